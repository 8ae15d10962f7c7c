// A made-up rival: avatar picture, avatar frame and the text id of a name, drawn once and kept in a record
// file of the data folder. The level-rank list and the weekly race keep their rivals this way.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fh::game {

struct GamePlayer {
  std::int32_t iconIndex = 0;    // avatar picture 0 to 29
  std::int32_t frameIndex = 0;   // avatar frame 0 to 29
  std::int32_t nameIndex = 120;  // text id of a name, 120 to 178
  friend bool operator==(const GamePlayer&, const GamePlayer&) = default;

  static constexpr int kPictures = 30;
  static constexpr int kFirstName = 120;
  static constexpr int kLastName = 178;

  // A new rival drawn from the game's random source: picture, frame, then name.
  static GamePlayer Random();
  [[nodiscard]] bool IsValid() const;
};

// The rivals of a record file under the data folder ("/level_rank_list"), when the file holds exactly `count`
// valid rivals; nothing when it is missing, too large, damaged or of another shape.
[[nodiscard]] std::optional<std::vector<GamePlayer>> ReadGamePlayers(const std::string& path, std::size_t count);
// Creates or replaces the file, crash-safe, without waiting for the disk: the rivals are first drawn on the
// frame that opens their panel, and they read back at once as written. A failed write means new rivals next
// time.
void WriteGamePlayers(const std::string& path, const std::vector<GamePlayer>& players);
// The record file's stream of a list of rivals, and back.
[[nodiscard]] std::string GamePlayersStream(const std::vector<GamePlayer>& players);
[[nodiscard]] std::optional<std::vector<GamePlayer>> GamePlayersFromStream(std::string_view stream);

}  // namespace fh::game
