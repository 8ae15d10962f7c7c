/*
 * Turns card enum values into their names and answers the suit and colour questions that depend on
 * a card's type as well as its kind. The name functions share one bounds-checked lookup, so a
 * value outside its table gives an empty view instead of a read past the end. The lucky suit test
 * rests on the type-to-suit switch, where invalid means that no suit is named.
 */
#include "game/cardplay/card_model.hpp"

namespace fh::game {
namespace {

// These tables are indexed by enum value, so their order must follow the enumerators; an entry out
// of place gives wrong names from there on.
constexpr std::string_view kTypeNames[] = {"normal",     "gold",       "blue",        "joker",
                                           "turnover",   "LuckyBlack", "LuckyRed",    "LuckySpade",
                                           "LuckyHeart", "LuckyClub",  "LuckyDiamond"};
constexpr std::string_view kKindNames[] = {"spade", "heart", "club", "diamond", "joker", "invalid"};
constexpr std::string_view kLocationNames[] = {"Table", "Left", "Reserve1", "Reserve2", "Matched"};
constexpr std::string_view kTopNames[] = {
    "Bandage",  "KeyGray",   "KeyBlue",         "KeyGreen",      "KeyRed",       "LockGray",   "LockBlue", "LockGreen",
    "LockRed",  "MossGreen", "MossRed",         "VineGreen",     "VineRed",      "Leaves",     "Chain",    "Add",
    "Subtract", "Lucky",     "UpperTriangle",   "LowerTriangle", "RemoveLetter", "Letter",     "Spade",    "Heart",
    "Club",     "Diamond",   "RemoveLetterRed", "LetterRed",     "KeyPurple",    "LockPurple", "Count"};

template <std::size_t N>
std::string_view NameIn(const std::string_view (&names)[N], int value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? names[value] : std::string_view();
}

// The type decides before the suit does: a LuckyHeart card is not red, even if its kind is heart.
bool HasColour(const CardModel& card) {
  return card.cardType == CardType::normal || card.cardType == CardType::gold || card.cardType == CardType::blue;
}

}  // namespace

bool IsRedCard(const CardModel& card) {
  return HasColour(card) && (card.cardKind == CardKind::heart || card.cardKind == CardKind::diamond);
}

bool IsBlackCard(const CardModel& card) {
  return HasColour(card) && (card.cardKind == CardKind::spade || card.cardKind == CardKind::club);
}

std::string_view CardTypeName(CardType type) { return NameIn(kTypeNames, static_cast<int>(type)); }
std::string_view CardKindName(CardKind kind) { return NameIn(kKindNames, static_cast<int>(kind)); }
std::string_view CardLocationName(CardLocation location) { return NameIn(kLocationNames, static_cast<int>(location)); }
std::string_view CardTopName(CardTop top) { return NameIn(kTopNames, static_cast<int>(top)); }

CardKind LuckySuitOf(CardType type) {
  switch (type) {
    case CardType::LuckySpade:
      return CardKind::spade;
    case CardType::LuckyHeart:
      return CardKind::heart;
    case CardType::LuckyClub:
      return CardKind::club;
    case CardType::LuckyDiamond:
      return CardKind::diamond;
    default:
      return CardKind::invalid;
  }
}

bool LuckySuitMatches(const CardModel& a, const CardModel& b) {
  const CardKind sa = LuckySuitOf(a.cardType), sb = LuckySuitOf(b.cardType);
  // The invalid checks keep two ordinary cards from matching through their missing lucky suits,
  // even when a kind is itself invalid. For LuckyHeart against a normal heart, sa is heart and
  // equals b.cardKind, so the answer is true.
  return (sa != CardKind::invalid && b.cardKind == sa) || (sb != CardKind::invalid && a.cardKind == sb);
}

}  // namespace fh::game
