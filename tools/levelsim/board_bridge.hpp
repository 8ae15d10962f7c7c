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

// Whether the board has played out its last step: it takes input again or the level is won, no effect is still
// moving cards or turning faces (a sweep goes on after a win that one of its cards brought) and no card is caught
// in a flip. Only then do its piles show what the model's game should.
[[nodiscard]] bool AtRest(const game::SolitairePyramid& board);

// The first way in which the model's game and the board differ, or nothing when they agree: the piles card by
// card, every card's face as the rules decide it and as it shows, and the score.
[[nodiscard]] std::optional<std::string> Difference(const Game& game, const game::SolitairePyramid& board);

// For a game taken over from the board's snapshot, which copies the board's faces: the first table card whose
// face the uncovering rule does not give it, else Difference.
[[nodiscard]] std::optional<std::string> OpeningDifference(const Game& taken, const game::SolitairePyramid& board);

}  // namespace fh::levelsim
