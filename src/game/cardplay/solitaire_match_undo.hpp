// One step the player can take back, and the level's stack of them with the gate that keeps undo shut while a
// move still animates. Records may be announced before they are pushed (a table move's record arrives 0.8 s
// after the tap): while any announced record is still on its way, undo stays shut, and clearing the stack drops
// those late records too, so a record never lands on a stack that no longer matches the piles.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/handle.hpp"
#include "game/core/action.hpp"

namespace fh::game {

class CardController;

enum class UserAction : std::int32_t {
  MatchTwoCards = 0,
  TurnOneCard = 1,
  TurnTwoCards = 2,
  TriangleMerge = 3,
  LetterOpen = 4,
  LetterRedOpen = 5,
  KindCardMerge = 6,
  BandageRemove = 7,
  VineGreenRemove = 8,
  VineRedRemove = 9,
  TableToReserve = 10,
  KeyLockGray = 11,
  KeyLockBlue = 12,
  KeyLockGreen = 13,
  KeyLockRed = 14,
  KeyLockPurple = 15,
};

class SolitaireMatchUndo {
 public:
  // Takes the score shown now (0 without a score display).
  explicit SolitaireMatchUndo(UserAction action);

  UserAction userAction;
  std::vector<engine::Handle<CardController>> listCards;
  std::int32_t param = 0;
  std::int32_t paramSecond = 0;
  std::int32_t score = 0;

  // --- the level's stack ---
  static void Init();  // a new empty stack; the gate keeps its value
  static void Push(std::shared_ptr<SolitaireMatchUndo> record);
  [[nodiscard]] static std::shared_ptr<SolitaireMatchUndo> Pop();
  static void Clear();  // also drops every announced record
  [[nodiscard]] static bool CanDoUndo() { return canDoUndo_; }
  static void SetCanDoUndo(bool value);
  // The gate is open, a record is there and none is on its way.
  [[nodiscard]] static bool CanUndoNow();
  [[nodiscard]] static std::size_t Count() { return undoStack_.size(); }
  [[nodiscard]] static const std::vector<std::shared_ptr<SolitaireMatchUndo>>& Records() { return undoStack_; }

  // A record on its way: Announce returns a ticket; Deliver pushes the record unless the stack was cleared or
  // made new since, and either way the record is no longer on its way.
  [[nodiscard]] static std::uint64_t Announce();
  static bool Deliver(std::uint64_t ticket, std::shared_ptr<SolitaireMatchUndo> record);
  // An announced step that ends without a record (a joker that has landed).
  static void Withdraw(std::uint64_t ticket);
  [[nodiscard]] static int Pending() { return pending_; }

  static inline Action<> actionChange;
  static inline Action<> canUndoChanged;

 private:
  static inline bool canDoUndo_ = true;
  static inline std::vector<std::shared_ptr<SolitaireMatchUndo>> undoStack_;
  static inline std::uint64_t generation_ = 1;
  static inline int pending_ = 0;
};

}  // namespace fh::game
