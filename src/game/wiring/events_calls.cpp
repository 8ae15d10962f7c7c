/*
 * Looks up the board in play afresh on each call, so no pointer to a board is kept between calls.
 */
#include "game/wiring/events_calls.hpp"

#include "game/cardplay/card_board.hpp"

namespace fh::game::wiring {

engine::Handle<engine::Node> BoardInPlay() {
  CardBoard* board = CardBoard::InPlay();
  return board ? board->GetHandle() : engine::Handle<engine::Node>{};
}

void AddCardsToBoardInPlay(int count) {
  if (CardBoard* board = CardBoard::InPlay()) board->AddCardsToLeftCards(count);
}

}  // namespace fh::game::wiring
