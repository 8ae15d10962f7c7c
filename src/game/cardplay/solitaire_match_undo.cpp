/*
 * Holds the undo records and matches late ones to the stack they were announced for. The ticket is
 * the generation number, which Init and Clear raise, so older tickets no longer count.
 */
#include "game/cardplay/solitaire_match_undo.hpp"

#include "game/cardplay/solitare_match_score.hpp"

namespace fh::game {

SolitaireMatchUndo::SolitaireMatchUndo(UserAction action) : userAction(action) {
  if (const SolitareMatchScore* shown = SolitareMatchScore::Instance()) score = shown->Score();
}

void SolitaireMatchUndo::Init() {
  // Unlike Clear, this raises no event.
  undoStack_.clear();
  ++generation_;
  pending_ = 0;
}

void SolitaireMatchUndo::Push(std::shared_ptr<SolitaireMatchUndo> record) {
  undoStack_.push_back(std::move(record));
  actionChange.Raise();
}

std::shared_ptr<SolitaireMatchUndo> SolitaireMatchUndo::Pop() {
  if (undoStack_.empty()) return nullptr;
  auto top = std::move(undoStack_.back());
  undoStack_.pop_back();
  // Listeners hear of a pop only when it empties the stack, but of every push.
  if (undoStack_.empty()) actionChange.Raise();
  return top;
}

void SolitaireMatchUndo::Clear() {
  undoStack_.clear();
  ++generation_;
  pending_ = 0;
  actionChange.Raise();
}

void SolitaireMatchUndo::SetCanDoUndo(bool value) {
  canDoUndo_ = value;
  canUndoChanged.Raise();
}

bool SolitaireMatchUndo::CanUndoNow() { return canDoUndo_ && !undoStack_.empty() && pending_ == 0; }

std::uint64_t SolitaireMatchUndo::Announce() {
  ++pending_;
  return generation_;
}

bool SolitaireMatchUndo::Deliver(std::uint64_t ticket, std::shared_ptr<SolitaireMatchUndo> record) {
  // After a Clear, ticket 1 meets generation 2: pending_ is already 0 and must not drop to -1.
  if (ticket != generation_) return false;
  --pending_;
  Push(std::move(record));
  return true;
}

void SolitaireMatchUndo::Withdraw(std::uint64_t ticket) {
  if (ticket == generation_ && pending_ > 0) --pending_;
}

}  // namespace fh::game
