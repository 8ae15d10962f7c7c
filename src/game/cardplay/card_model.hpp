// One playing card as plain data: what it is, where it lies, what it bears and how it is laid out. The deal
// generators make these records, the boards and the card object change them in place while the card moves.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace fh::game {

enum class CardType : std::int32_t {
  normal = 0,
  gold = 1,
  blue = 2,
  joker = 3,
  turnover = 4,
  LuckyBlack = 5,
  LuckyRed = 6,
  LuckySpade = 7,
  LuckyHeart = 8,
  LuckyClub = 9,
  LuckyDiamond = 10,
};

// The suit. Red suits have the odd values.
enum class CardKind : std::int32_t { spade = 0, heart = 1, club = 2, diamond = 3, joker = 4, invalid = 5 };

// Reserve2 and Matched are declared for the record format; no rule puts a card there.
enum class CardLocation : std::int32_t { Table = 0, Left = 1, Reserve1 = 2, Reserve2 = 3, Matched = 4 };

// The decorations a card may bear; the index into CardModel::isTopsValid.
enum class CardTop : std::int32_t {
  Bandage = 0,
  KeyGray = 1,
  KeyBlue = 2,
  KeyGreen = 3,
  KeyRed = 4,
  LockGray = 5,
  LockBlue = 6,
  LockGreen = 7,
  LockRed = 8,
  MossGreen = 9,
  MossRed = 10,
  VineGreen = 11,
  VineRed = 12,
  Leaves = 13,
  Chain = 14,
  Add = 15,
  Subtract = 16,
  Lucky = 17,
  UpperTriangle = 18,
  LowerTriangle = 19,
  RemoveLetter = 20,
  Letter = 21,
  Spade = 22,
  Heart = 23,
  Club = 24,
  Diamond = 25,
  RemoveLetterRed = 26,
  LetterRed = 27,
  KeyPurple = 28,
  LockPurple = 29,
  Count = 30,
};

inline constexpr int kCardTopCount = static_cast<int>(CardTop::Count);

struct CardModel {
  CardType cardType = CardType::normal;
  CardKind cardKind = CardKind::invalid;
  CardLocation location = CardLocation::Table;
  std::int32_t number = -1;  // 1 Ace .. 13 King; -1 for none
  bool isFaceUp = true;
  std::array<bool, kCardTopCount> isTopsValid{};
  engine::Vec2 pos;
  float angle = 0.0f;  // degrees; the card object turns by -angle
  float scale = 0.0f;  // the card object's scale is 48/55 of this; every creator sets it
  std::int32_t leavesLayer = 0;
  std::int32_t chainsLayer = 0;

  [[nodiscard]] bool Has(CardTop top) const { return isTopsValid[static_cast<std::size_t>(top)]; }
  void Set(CardTop top, bool on = true) { isTopsValid[static_cast<std::size_t>(top)] = on; }

  [[nodiscard]] bool IsTriangle() const { return Has(CardTop::UpperTriangle) || Has(CardTop::LowerTriangle); }
  // The remover marks do not count.
  [[nodiscard]] bool IsLetter() const { return Has(CardTop::Letter) || Has(CardTop::LetterRed); }
  [[nodiscard]] bool IsVine() const { return Has(CardTop::VineGreen) || Has(CardTop::VineRed); }
  [[nodiscard]] bool IsKindFillCard() const {
    return Has(CardTop::Spade) || Has(CardTop::Heart) || Has(CardTop::Club) || Has(CardTop::Diamond);
  }
};

// Each record belongs to one card; the deal's lists and the card object share it.
using CardList = std::vector<std::shared_ptr<CardModel>>;

// Only plain, gold and blue cards have a colour; jokers and lucky cards are neither red nor black.
[[nodiscard]] bool IsRedCard(const CardModel& card);
[[nodiscard]] bool IsBlackCard(const CardModel& card);
// The colour of a suit for rank artwork and colour scoring: odd kinds are red, whatever the card's type.
[[nodiscard]] constexpr bool IsRedKind(CardKind kind) { return (static_cast<int>(kind) & 1) != 0; }

// The suit a lucky suit card names; invalid for every other type.
[[nodiscard]] CardKind LuckySuitOf(CardType type);
// One card is a lucky suit card and the other is of the suit it names, in either order.
[[nodiscard]] bool LuckySuitMatches(const CardModel& a, const CardModel& b);

// Enumerator names, as preference keys and the driver's state carry them ("panda_booster_progress_gold").
[[nodiscard]] std::string_view CardTypeName(CardType type);
[[nodiscard]] std::string_view CardKindName(CardKind kind);
[[nodiscard]] std::string_view CardLocationName(CardLocation location);
[[nodiscard]] std::string_view CardTopName(CardTop top);

}  // namespace fh::game
