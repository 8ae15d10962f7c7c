/*
 * Three tests deal the same six-card pyramid and drive it with taps and timed runs, then read the
 * outcome from the piles, the card guides and the recorded sounds. The length of each Run decides
 * whether a delayed step is seen before or after it happens. Boosters and the retry gift live
 * outside the board, so they must be set before Start, which uses them up.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/ui_booster_panels.hpp"

namespace fh::game {
namespace {

// Table ranks go row by row, left to right: index 0 is the tip, 1 and 2 the middle row, 3 to 5 the
// free bottom row. The first stock rank becomes the opening waste card. Ranks count from zero, so
// 7 is an 8.
FixtureLevel Peak(std::vector<int> table, std::vector<int> stock) {
  FixtureLevel level;
  level.rows = {Row(7, {{3, 1}}), Row(7, {{2, 1}, {4, 1}}), Row(7, {{1, 1}, {3, 1}, {5, 1}})};
  level.tableRanks = std::move(table);
  level.stockRanks = std::move(stock);
  return level;
}

TEST_F(BoardFixture, PreLevelBoostersAddAJokerThreeCardsAndOneLuckyCardBeforeTheOpeningDraw) {
  BoosterModel& boosters = BoosterModel::Instance();
  for (BoosterType b : {BoosterType::Turnover, BoosterType::Add3Cards, BoosterType::AddJoker}) {
    // Stocking two of each lets a count of 1 after Start prove that exactly one was spent.
    boosters.ChangeCount(b, 2, false);
    boosters.SetChecked(b, true);
  }
  boosters.AddUnlimitedTime(BoosterType::Turnover, 600);  // turn-over also under unlimited time
  UIRetryBooster::boosterType = 5;                        // a retry gift of three cards on top
  Start(Peak({0, 1, 2, 3, 4, 5}, {6, 7, 8}), false);
  EXPECT_EQ(boosters.GetCount(BoosterType::Turnover), 1) << "a selected turn-over booster is always taken";
  EXPECT_EQ(boosters.GetCount(BoosterType::Add3Cards), 1);
  EXPECT_EQ(boosters.GetCount(BoosterType::AddJoker), 1);
  EXPECT_EQ(UIRetryBooster::boosterType, UIRetryBooster::kNone) << "the gift is used once";
  Run(1.2f);
  EXPECT_TRUE(board->reserveCards.empty());
  Run(3.5f);
  ASSERT_FALSE(board->reserveCards.empty()) << "the opening draw comes after the booster cards";
  int jokers = 0, lucky = 0;
  for (const CardController* c : board->AllCards()) {
    jokers += c->M().cardType == CardType::joker;
    lucky += c->M().cardType == CardType::LuckyRed || c->M().cardType == CardType::LuckyBlack;
  }
  EXPECT_EQ(jokers, 1);
  EXPECT_EQ(lucky, 1) << "two turn-over sources still add one lucky colour card";
  // The opening draw only moves a card between these piles, so their sum still shows what was
  // added: 8.
  EXPECT_EQ(board->leftCards.size() + board->reserveCards.size(), 3u + 1u + 3u + 1u);
  // Numbered from 200 down when the cards were added; the opening draw took 200 and left the rest as they were.
  for (std::size_t i = 0; i < board->leftCards.size(); ++i)
    EXPECT_EQ(board->leftCards[i]->Index(), 199 - static_cast<int>(i));
  ExpectPilesSound();
}

TEST_F(BoardFixture, IdleHintsGlowOnOneOrTwoCardsAndAMissedMoveBobsThem) {
  // Waste 7: the 8 and the 6 on the bottom row play, the 3 does not.
  Start(Peak({0, 1, 2, 7, 5, 2}, {6, 11, 12}));
  Run(8.2f);
  EXPECT_TRUE(Table(3).IsGuide());
  EXPECT_TRUE(Table(4).IsGuide());
  EXPECT_FALSE(Table(5).IsGuide());
  TapStock();
  EXPECT_EQ(Played("should_undo"), 1);
  EXPECT_FALSE(Table(3).IsGuide()) << "the draw hides the hint";
  Run(0.7f);
  EXPECT_FLOAT_EQ(Table(3).position.y, Table(3).GetTapblePos().y) << "the bob ends where it began";
  // The waste is now rank 11, and the free cards 7, 5 and 2 are not next to it.
  TapStock();  // nothing plays on a Queen: no warning
  EXPECT_EQ(Played("should_undo"), 1);
}

TEST_F(BoardFixture, GuidedStepsPointAtThePlayableCardsUntilTheyRunOut) {
  FixtureLevel level = Peak({0, 1, 2, 7, 3, 4}, {6, 9, 10});
  // The opening draw, the tap and the stock draw use one step each: 3, 2, 1, 0.
  level.guideSteps = 3;
  Start(level, false);
  Run(1.6f);
  EXPECT_EQ(LevelDataManager::Instance().GuidSteps(), 2) << "the opening draw counts one step";
  Run(0.6f);
  EXPECT_TRUE(board->guideMask->ActiveSelf());
  EXPECT_TRUE(Table(3).IsGuide());
  EXPECT_NE(Table(3).imageGuide->Find("CardGuide"), nullptr);
  Tap(Table(3));
  EXPECT_EQ(LevelDataManager::Instance().GuidSteps(), 1);
  Run(1.0f);
  // The waste is now rank 7 and the free cards are 3 and 4, so a tip appears even with no table
  // play.
  EXPECT_FALSE(board->tipsCards.empty()) << "the next step shows 0.8 s later";
  TapStock();
  EXPECT_EQ(LevelDataManager::Instance().GuidSteps(), 0);
  Run(1.5f);
  EXPECT_TRUE(board->tipsCards.empty());
  EXPECT_FALSE(board->guideMask->ActiveSelf());
}

}  // namespace
}  // namespace fh::game
