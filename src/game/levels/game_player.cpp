/*
 * Draws random players, checks their ranges and turns lists of them into record streams and back.
 * Writing goes from players to records to a stream handed to the file writer; reading a file
 * reverses this and adds two checks, the expected count and the ranges of each player. A read
 * gives the full list or nothing.
 */
#include "game/levels/game_player.hpp"

#include <system_error>

#include "engine/record_file.hpp"
#include "game/levels/level_random.hpp"
#include "platform/files.hpp"
#include "platform/later_writes.hpp"

namespace fh::game {
namespace {

// A list of a few dozen three-integer records is far below this; anything larger is not such a file.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

// Member order is the format: records hold icon, frame and name at 0, 1 and 2, and both
// conversions below rely on it.
const engine::RecordClass& PlayerClass() {
  static const engine::RecordClass recordClass{"GamePlayer",
                                               {{"iconIndex", engine::MemberType::Int32},
                                                {"frameIndex", engine::MemberType::Int32},
                                                {"nameIndex", engine::MemberType::Int32}}};
  return recordClass;
}

}  // namespace

GamePlayer GamePlayer::Random() {
  GamePlayer player;
  player.iconIndex = DrawBetween(0, kPictures - 1);
  player.frameIndex = DrawBetween(0, kPictures - 1);
  player.nameIndex = DrawBetween(kFirstName, kLastName);
  return player;
}

bool GamePlayer::IsValid() const {
  return iconIndex >= 0 && iconIndex < kPictures && frameIndex >= 0 && frameIndex < kPictures &&
         nameIndex >= kFirstName && nameIndex <= kLastName;
}

std::string GamePlayersStream(const std::vector<GamePlayer>& players) {
  std::vector<engine::Record> records;
  records.reserve(players.size());
  for (const GamePlayer& p : players) records.push_back({p.iconIndex, p.frameIndex, p.nameIndex});
  return engine::WriteRecordList(PlayerClass(), records);
}

std::optional<std::vector<GamePlayer>> GamePlayersFromStream(std::string_view stream) {
  auto records = engine::ReadRecordList(stream, PlayerClass());
  if (!records) return std::nullopt;
  std::vector<GamePlayer> players;
  players.reserve(records->size());
  for (const engine::Record& record : *records) {
    if (record.size() != 3) return std::nullopt;
    GamePlayer p;
    for (std::size_t i = 0; i < 3; ++i) {
      // get_if gives null when the member holds another type, and the whole list is then refused.
      const auto* value = std::get_if<std::int32_t>(&record[i]);
      if (!value) return std::nullopt;
      (i == 0 ? p.iconIndex : i == 1 ? p.frameIndex : p.nameIndex) = *value;
    }
    players.push_back(p);
  }
  return players;
}

std::optional<std::vector<GamePlayer>> ReadGamePlayers(const std::string& path, std::size_t count) {
  const auto bytes = platform::ReadWholeFile(path, kMaxFileBytes);
  if (!bytes) return std::nullopt;
  auto players = GamePlayersFromStream(*bytes);
  // Too few or too many players fail like an unreadable file, so a caller given a list can index
  // up to count.
  if (!players || players->size() != count) return std::nullopt;
  for (const GamePlayer& p : *players)
    if (!p.IsValid()) return std::nullopt;
  return players;
}

void WriteGamePlayers(const std::string& path, const std::vector<GamePlayer>& players) {
  // The stream is built before the call, so later changes to players do not reach this write.
  platform::WriteFileAtomicallyLater(path, GamePlayersStream(players));
}

}  // namespace fh::game
