/*
 * Checks the card record by itself, without controller, board or engine world: its starting
 * values, the questions it answers from its decoration flags, the colour rule and the names of its
 * enumerators. Every test builds its records afresh, so no state passes between them.
 */
#include "game/cardplay/card_model.hpp"

#include <gtest/gtest.h>

namespace fh::game {
namespace {

TEST(CardModel, ANewRecordIsAFaceUpTableCardWithoutRankSuitOrDecorations) {
  const CardModel card;
  EXPECT_EQ(card.number, -1);
  EXPECT_EQ(card.cardType, CardType::normal);
  EXPECT_EQ(card.cardKind, CardKind::invalid);
  EXPECT_EQ(card.location, CardLocation::Table);
  EXPECT_TRUE(card.isFaceUp);
  EXPECT_EQ(card.isTopsValid.size(), 30u);
  for (bool top : card.isTopsValid) EXPECT_FALSE(top);
  EXPECT_EQ(card.pos, (engine::Vec2{0, 0}));
  EXPECT_EQ(card.angle, 0.0f);
  // A new record has scale 0, so code that builds a card to be shown has to set it, as the
  // controller tests do with 1.
  EXPECT_EQ(card.scale, 0.0f);
  EXPECT_EQ(card.leavesLayer, 0);
  EXPECT_EQ(card.chainsLayer, 0);
}

TEST(CardModel, QueriesReadOnlyTheirOwnDecorations) {
  struct Case {
    CardTop top;
    bool triangle, letter, vine, kindFill;
  };
  // Near relatives are listed on purpose: moss is no vine and RemoveLetter is no letter, so a
  // query that read a neighbouring flag would fail here.
  const Case cases[] = {
      {CardTop::UpperTriangle, true, false, false, false}, {CardTop::LowerTriangle, true, false, false, false},
      {CardTop::Letter, false, true, false, false},        {CardTop::LetterRed, false, true, false, false},
      {CardTop::RemoveLetter, false, false, false, false}, {CardTop::RemoveLetterRed, false, false, false, false},
      {CardTop::VineGreen, false, false, true, false},     {CardTop::VineRed, false, false, true, false},
      {CardTop::MossGreen, false, false, false, false},    {CardTop::Spade, false, false, false, true},
      {CardTop::Heart, false, false, false, true},         {CardTop::Club, false, false, false, true},
      {CardTop::Diamond, false, false, false, true},       {CardTop::LockPurple, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CardTopName(c.top));
    CardModel card;
    card.Set(c.top);
    EXPECT_EQ(card.IsTriangle(), c.triangle);
    EXPECT_EQ(card.IsLetter(), c.letter);
    EXPECT_EQ(card.IsVine(), c.vine);
    EXPECT_EQ(card.IsKindFillCard(), c.kindFill);
  }
}

TEST(CardModel, OnlyPlainGoldAndBlueCardsHaveAColour) {
  // Both loops walk the enumerators by value from 0, so a type added after LuckyDiamond or a kind
  // added after invalid would not be reached.
  for (int t = 0; t <= static_cast<int>(CardType::LuckyDiamond); ++t) {
    const auto type = static_cast<CardType>(t);
    const bool coloured = type == CardType::normal || type == CardType::gold || type == CardType::blue;
    for (int k = 0; k <= static_cast<int>(CardKind::invalid); ++k) {
      CardModel card;
      card.cardType = type;
      card.cardKind = static_cast<CardKind>(k);
      // Kinds 1 and 3 are red, 0 and 2 black, and the rest, joker and invalid among them, are
      // neither.
      const bool red = k == 1 || k == 3, black = k == 0 || k == 2;
      SCOPED_TRACE(std::string(CardTypeName(type)) + " " + std::string(CardKindName(card.cardKind)));
      EXPECT_EQ(IsRedCard(card), coloured && red);
      EXPECT_EQ(IsBlackCard(card), coloured && black);
    }
  }
  // IsRedKind looks at the suit alone, whereas IsRedCard also needs a plain, gold or blue card.
  EXPECT_TRUE(IsRedKind(CardKind::heart));
  EXPECT_FALSE(IsRedKind(CardKind::club));
}

TEST(CardModel, EnumeratorNamesMatchTheirValues) {
  EXPECT_EQ(CardTypeName(CardType::LuckyDiamond), "LuckyDiamond");
  EXPECT_EQ(CardKindName(CardKind::joker), "joker");
  EXPECT_EQ(CardLocationName(CardLocation::Reserve1), "Reserve1");
  EXPECT_EQ(CardTopName(CardTop::LockPurple), "LockPurple");
  EXPECT_EQ(CardTopName(CardTop::RemoveLetterRed), "RemoveLetterRed");
  // A record has 30 flags, so 31 lies past the last of them and gets an empty name.
  EXPECT_EQ(CardTopName(static_cast<CardTop>(31)), "");
}

}  // namespace
}  // namespace fh::game
