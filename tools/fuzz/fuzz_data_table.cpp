// The farm's data tables and their unscramblers: the input's first byte picks the table it stands for, the
// tables before it are small stand-ins, and the rest is the table's text; it also goes through both unscramblers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "fuzz_support.hpp"
#include "game/core/data_util.hpp"

namespace {

using fh::game::DataUtil;

// What stands for the tables read before the picked one: the smallest texts that pass, so that each input
// costs little. The elevator and warehouse may be empty; the managers come as shipped.
std::optional<std::string> StandIn(std::string_view resource) {
  if (resource == "DataEn/elevator" || resource == "DataEn/warehouse") return std::string();
  if (resource == "DataEn/managers") {
    static const std::string managers = [] {
      std::ifstream in(std::filesystem::path(FH_SOURCE_ASSETS) / DataUtil::TablePath("DataEn/managers"),
                       std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return managers;
  }
  static const std::string open = [] {
    std::string rows;
    for (int k = 0; k < DataUtil::kLevels; ++k) rows += "0\t0\n";
    return rows;
  }();
  return open;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fh::fuzz::Text(data, size);
  if (text.empty()) return 0;
  const std::vector<std::string> names = DataUtil::TableResources();
  // One table of each reader: elevator and warehouse (rows by number, as the plots too), managers and the first
  // plot's "_open" table (leading rows). A plot itself would cost thirty "_open" tables before it for the same
  // reader. Tables after the picked one are not read at all.
  const std::size_t kinds[] = {0, 1, 2, 3};
  const std::size_t pick = kinds[static_cast<unsigned char>(text[0]) % std::size(kinds)];
  text.remove_prefix(1);
  bool past = false;
  const std::string input(text);
  DataUtil::Tables tables;
  (void)DataUtil::LoadTables(
      [&](std::string_view resource) -> std::optional<std::string> {
        if (past) return std::nullopt;
        if (resource == names[pick]) {
          past = true;
          return input;
        }
        return StandIn(resource);
      },
      tables);
  (void)DataUtil::GetEncryptString(input);
  (void)DataUtil::GetEncryptBytes(input);
  return 0;
}
