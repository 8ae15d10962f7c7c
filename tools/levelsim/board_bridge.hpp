// Between the player model and the live board: the board's piles read as a model game, and the differences
// between the two.
#pragma once
#include <optional>
#include <string>

#include "game/board_tripeaks/solitaire_pyramid.hpp"
#include "sim_game.hpp"

namespace fh::levelsim {

[[nodiscard]] SimCard SimCardOf(const game::CardModel& model);
[[nodiscard]] SimCard SimCardOf(const game::CardController& card);

// The board's deal as the model's: the table in deal order and the stock, next card first. Call it before the
// opening draw.
[[nodiscard]] std::vector<SimCard> DealtTable(const game::SolitairePyramid& board);
[[nodiscard]] std::vector<SimCard> DealtStock(const game::SolitairePyramid& board);

// The board in play as a model game, for choosing its next step. `dealt` is the number of table cards dealt.
[[nodiscard]] Snapshot SnapshotOf(const game::SolitairePyramid& board, int dealt, int freeJokers);

// The first way in which the model's game and the board differ, or nothing when they agree.
[[nodiscard]] std::optional<std::string> Difference(const Game& game, const game::SolitairePyramid& board);

}  // namespace fh::levelsim
