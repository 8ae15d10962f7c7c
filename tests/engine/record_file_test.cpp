#include "engine/record_file.hpp"

#include <gtest/gtest.h>

#include <random>

namespace fh::engine {
namespace {

const RecordClass kPlayer{
    "GamePlayer",
    {{"iconIndex", MemberType::Int32}, {"frameIndex", MemberType::Int32}, {"nameIndex", MemberType::Int32}}};

const RecordClass kManager{"BoostManager",
                           {{"id", MemberType::Int32},
                            {"nameIdx", MemberType::Int32},
                            {"gender", MemberType::Int32},
                            {"rank", MemberType::Int32},
                            {"type", MemberType::Int32},
                            {"boostEffect", MemberType::Int32},
                            {"hiredCash", MemberType::String},
                            {"assignedPos", MemberType::Int32},
                            {"boostTime", MemberType::Int32},
                            {"leftBoostTime", MemberType::Single},
                            {"freezTime", MemberType::Int32},
                            {"leftFreezTime", MemberType::Single}}};

// Builds a stream by hand, field by field, as the format describes it.
struct Bytes {
  Bytes& u8(int v) {
    s.push_back(static_cast<char>(v));
    return *this;
  }
  Bytes& i32(std::int32_t v) {
    for (int k = 0; k < 4; ++k) u8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xff));
    return *this;
  }
  Bytes& text(std::string_view t) {
    u8(static_cast<int>(t.size()));  // short names: one length byte
    s.append(t);
    return *this;
  }
  std::string s;
};

// A list of two players with room for four, in the shape a platform serialiser writes: the library first, the
// list class with its member types, the element array by reference with a run of nulls, the first record with
// its class description and the second by class id.
std::string ForeignPlayerList() {
  const std::string lib = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  Bytes b;
  b.u8(0).i32(1).i32(-1).i32(1).i32(0);
  b.u8(12).i32(2).text(lib);
  b.u8(4).i32(1).text("System.Collections.Generic.List`1[[GamePlayer, " + lib + "]]").i32(3);
  b.text("_items").text("_size").text("_version").u8(4).u8(0).u8(0).text("GamePlayer[]").i32(2).u8(8).u8(8);
  b.u8(9).i32(3).i32(2).i32(7);
  b.u8(7).i32(3).u8(0).i32(1).i32(4).u8(4).text("GamePlayer").i32(2);
  b.u8(9).i32(4).u8(9).i32(5).u8(13).u8(2);
  b.u8(5).i32(4).text("GamePlayer").i32(3).text("frameIndex").text("iconIndex").text("nameIndex");
  b.u8(0).u8(0).u8(0).u8(8).u8(8).u8(8).i32(2);
  b.i32(11).i32(10).i32(120);
  b.u8(1).i32(5).i32(4).i32(29).i32(0).i32(178);
  b.u8(11);
  return b.s;
}

TEST(RecordFile, ReadsAForeignWrittenList) {
  const auto players = ReadRecordList(ForeignPlayerList(), kPlayer);
  ASSERT_TRUE(players);
  // Members are found by name: the foreign stream lists frameIndex first.
  const std::vector<Record> expected{{10, 11, 120}, {0, 29, 178}};
  EXPECT_EQ(*players, expected);
  EXPECT_FALSE(ReadRecordList(ForeignPlayerList(), kManager));  // another class
  EXPECT_FALSE(ReadIntList(ForeignPlayerList()));
}

TEST(RecordFile, RoundTripsRecordsAndIntegers) {
  std::vector<Record> players;
  for (int k = 0; k < 49; ++k) players.push_back({k % 30, (k * 7) % 30, 120 + k});
  const std::string stream = WriteRecordList(kPlayer, players);
  EXPECT_EQ(ReadRecordList(stream, kPlayer), players);

  const std::vector<Record> managers{
      {1, 4, 0, 2, 1, 25, std::string("1.5e12"), -1, 300, 12.5f, 600, 0.0f},
      {2, 29, 1, 0, 2, 10, std::string(""), 3, 60, -0.25f, 30, 1e-3f},
      {3, 0, 0, 1, 0, 5, std::string(300, 'x'), 7, 1, 3.0f, 2, 4.0f},  // a length of two bytes
  };
  EXPECT_EQ(ReadRecordList(WriteRecordList(kManager, managers), kManager), managers);
  EXPECT_EQ(ReadRecordList(WriteRecordList(kPlayer, {}), kPlayer), std::vector<Record>{});

  const std::vector<std::int32_t> order{3, 0, 24, 17, -5, 2147483647};
  EXPECT_EQ(ReadIntList(WriteIntList(order)), order);
  EXPECT_FALSE(ReadRecordList(WriteIntList(order), kPlayer));
  EXPECT_FALSE(ReadIntList(stream));
}

TEST(RecordFile, RejectsTruncatedAndDamagedStreams) {
  const std::vector<std::string> goods{
      ForeignPlayerList(), WriteRecordList(kManager, {{1, 2, 0, 1, 2, 3, std::string("9"), 4, 5, 6.0f, 7, 8.0f}}),
      WriteIntList({1, 2, 3})};
  for (const std::string& good : goods) {
    for (std::size_t n = 0; n < good.size(); ++n) {
      EXPECT_FALSE(ReadRecordList(good.substr(0, n), kPlayer)) << n;
      EXPECT_FALSE(ReadRecordList(good.substr(0, n), kManager)) << n;
      EXPECT_FALSE(ReadIntList(good.substr(0, n))) << n;
    }
    EXPECT_FALSE(ReadRecordList(good + '\0', kPlayer));  // bytes after the end
    EXPECT_FALSE(ReadIntList(good + '\0'));
  }

  // Every byte changed in turn, to a few values: the reader may accept or refuse, but never misbehaves.
  std::mt19937 rng(7);
  for (const std::string& good : goods) {
    for (std::size_t at = 0; at < good.size(); ++at) {
      for (int v : {0x00, 0x01, 0x7f, 0x80, 0xff, static_cast<int>(rng() & 0xff)}) {
        std::string bad = good;
        bad[at] = static_cast<char>(v);
        (void)ReadRecordList(bad, kPlayer);
        (void)ReadRecordList(bad, kManager);
        (void)ReadIntList(bad);
      }
    }
  }

  // Hand-made faults in an otherwise sound list.
  auto with = [](std::size_t at, std::string_view bytes) {
    std::string s = ForeignPlayerList();
    return s.replace(at, bytes.size(), bytes);
  };
  const std::string good = ForeignPlayerList();
  const std::size_t sizeAt = good.find("\x09\x03\x00\x00\x00", 0, 5) + 5;  // _size after the _items reference
  const std::size_t arrayAt = good.find(std::string("\x07\x03\x00\x00\x00", 5));
  struct Case {
    const char* what;
    std::string stream;
  };
  const Case cases[] = {
      {"size beyond the array", with(sizeAt, std::string("\x05\x00\x00\x00", 4))},
      {"negative size", with(sizeAt, std::string("\xff\xff\xff\xff", 4))},
      {"size reaching a null", with(sizeAt, std::string("\x03\x00\x00\x00", 4))},
      {"items refer to nothing", with(sizeAt - 4, std::string("\x63\x00\x00\x00", 4))},
      {"items refer to the list", with(sizeAt - 4, std::string("\x01\x00\x00\x00", 4))},
      {"huge array", with(arrayAt + 10, std::string("\xff\xff\xff\x7f", 4))},
      {"nulls past the end", with(good.find(std::string("\x0d\x02", 2)), std::string("\x0d\x03", 2))},
      {"version 2", with(9, std::string("\x02", 1))},
      {"unknown record", with(arrayAt, std::string("\x2a", 1))},
  };
  for (const Case& c : cases) EXPECT_FALSE(ReadRecordList(c.stream, kPlayer)) << c.what;

  // A record that lacks a member, or carries it with another type.
  RecordClass renamed = kPlayer;
  renamed.members[2].name = "nameIdx";
  EXPECT_FALSE(ReadRecordList(good, renamed));
  RecordClass retyped = kPlayer;
  retyped.members[0].type = MemberType::Single;
  EXPECT_FALSE(ReadRecordList(good, retyped));
}

}  // namespace
}  // namespace fh::engine
