/*
 * Plays small six-card levels on a real board to check what marked cards do when tapped, how a
 * draw changes them and how much one undo takes back. Peak builds the level and Start brings it
 * past the opening draw, so the first stock rank is already the waste card when a test begins.
 * From there a test taps, lets frames pass with Run and reads the cards' marks and counters. The
 * waits matter because some records reach SolitaireMatchUndo only after a delay, and an undo asked
 * for earlier is refused.
 */
#include <gtest/gtest.h>

#include "board_fixture.hpp"

namespace fh::game {
namespace {

// The peak of the play tests, with cell codes per card: 0 on top, 1 and 2, then the free row 3, 4, 5.
FixtureLevel Peak(std::vector<int> table, std::vector<int> stock, std::array<int, 6> codes) {
  FixtureLevel level;
  // The columns make the cover: cells one column apart in neighbouring rows overlap, two apart do
  // not. So 3 and 4 lie over 1, 4 and 5 lie over 2, and only 3, 4 and 5 can be played at the
  // start.
  level.rows = {Row(7, {{3, codes[0]}}), Row(7, {{2, codes[1]}, {4, codes[2]}}),
                Row(7, {{1, codes[3]}, {3, codes[4]}, {5, codes[5]}})};
  // Rank codes count from zero: 0 is an Ace, 6 a 7 and 12 a King. They go to the cards in the same
  // order as the cell codes.
  level.tableRanks = std::move(table);
  level.stockRanks = std::move(stock);
  return level;
}

constexpr int kPlain = 1, kBandage = 7, kKeyGray = 11, kLockGray = 13, kMossGreen = 41, kVineGreen = 43, kAdd = 53,
              kSubtract = 55, kChain = 57, kLeaves = 61, kLucky = 65;

TEST_F(BoardFixture, AKeyOpensEveryLockOfItsColourAndOneUndoGivesAllBack) {
  // Waste 7; card 4 (an 8) bears the gray key, cards 0 and 3 the gray lock.
  Start(Peak({0, 1, 2, 3, 7, 5}, {6, 9}, {kLockGray, kPlain, kPlain, kLockGray, kKeyGray, kPlain}));
  // Card 3 is in the free bottom row, so the lock alone holds it back.
  EXPECT_FALSE(Table(3).IsSelectable());
  // A face-up card that its lock holds back looks held back; a free one is bright.
  auto shaded = [this](int i) { return !(Table(i).Side().front->tint == engine::Colour{}); };
  EXPECT_TRUE(shaded(3));
  EXPECT_FALSE(shaded(5));
  Tap(Table(4));
  EXPECT_EQ(Played("unlock"), 1);
  EXPECT_FALSE(Table(0).M().Has(CardTop::LockGray));
  EXPECT_FALSE(Table(3).M().Has(CardTop::LockGray));
  EXPECT_TRUE(Table(3).IsSelectable());
  EXPECT_FALSE(shaded(3));
  // A plain move can be undone after about 0.8 s, but the key's own record lands later, so at 0.85
  // s undo still has to be refused.
  Run(0.85f);
  EXPECT_FALSE(board->Undo()) << "the key record is still on its way";
  Run(0.1f);
  // One tap leaves two records, the move and above it the key's. The single undo below must take
  // both, which the count of 0 afterwards proves.
  ASSERT_EQ(SolitaireMatchUndo::Count(), 2u);
  const auto& keyRecord = *SolitaireMatchUndo::Records().back();
  EXPECT_EQ(keyRecord.userAction, UserAction::KeyLockGray);
  EXPECT_EQ(keyRecord.param, 1);
  EXPECT_EQ(keyRecord.listCards.size(), 3u);
  ASSERT_TRUE(board->Undo());
  Run(0.8f);
  EXPECT_TRUE(Table(0).M().Has(CardTop::LockGray));
  EXPECT_TRUE(Table(3).M().Has(CardTop::LockGray));
  EXPECT_TRUE(Table(4).M().Has(CardTop::KeyGray));
  EXPECT_TRUE(shaded(3));
  EXPECT_EQ(board->tableCards.size(), 6u);
  EXPECT_EQ(SolitaireMatchUndo::Count(), 0u);
  ExpectPilesSound();
}

TEST_F(BoardFixture, VinesFallWithTheirMossAndComeBackWithTheNextUndo) {
  // Card 3 is an 8 and plays on the waste 7, taking the green moss with it. The vines' record lies
  // under the move's, so unlike a key this tap needs two undos.
  Start(Peak({0, 1, 2, 7, 3, 4}, {6, 9, 10}, {kVineGreen, kVineGreen, kPlain, kMossGreen, kPlain, kPlain}));
  EXPECT_FALSE(Table(0).IsSelectable());
  Tap(Table(3));
  EXPECT_FALSE(Table(0).M().Has(CardTop::VineGreen));
  EXPECT_FALSE(Table(1).M().Has(CardTop::VineGreen));
  Run(0.9f);
  ASSERT_TRUE(board->Undo());
  Run(0.8f);
  EXPECT_FALSE(Table(1).M().Has(CardTop::VineGreen)) << "the first undo takes back the move alone";
  EXPECT_FALSE(Table(3).M().Has(CardTop::MossGreen)) << "moss cleared on leaving is not restored";
  // The vines are expected back at once, before any frame runs. The wait that follows is for the
  // board to take input again.
  ASSERT_TRUE(board->Undo());
  EXPECT_TRUE(Table(0).M().Has(CardTop::VineGreen));
  EXPECT_TRUE(Table(1).M().Has(CardTop::VineGreen));
  Run(0.5f);
  EXPECT_TRUE(board->CanGameResponse());
  ExpectPilesSound();
}

TEST_F(BoardFixture, UndoingABandageTapRestoresLeavesAndChainsAndTheDraw) {
  FixtureLevel level = Peak({0, 1, 2, 7, 8, 9}, {6, 3, 4}, {kPlain, kPlain, kPlain, kBandage, kLeaves, kChain});
  level.leaves = 2;
  level.chains = 3;
  Start(level);
  // The opening draw stepped the counters up, which changes nothing at their full counts.
  EXPECT_EQ(Table(4).LeftLeaves(), 2);
  EXPECT_EQ(Table(5).LeftChains(), 3);
  // Kept before the tap, because the draw changes which card is at the front of the stock.
  CardController* next = board->leftCards.front();
  Tap(Table(3));
  EXPECT_FALSE(Table(3).M().Has(CardTop::Bandage));
  // Straight after the tap the drawn card may still be in the stock or already on the waste; only
  // after the wait must it be the waste's top.
  EXPECT_EQ(board->WasteTop() == next || Contains(board->leftCards, next), true);
  Run(0.5f);
  EXPECT_EQ(board->WasteTop(), next) << "the bandage tap draws the next stock card";
  EXPECT_TRUE(Contains(board->tableCards, &Table(3)));
  ASSERT_TRUE(board->Undo());
  Run(0.6f);
  EXPECT_TRUE(Table(3).M().Has(CardTop::Bandage));
  EXPECT_EQ(board->leftCards.front(), next);
  // The tap took the leaves from 2 to 1 and its draw grew them back to 2; the chain went from 3 to
  // 2 and back to 3. The undo has to take back both steps of each counter.
  EXPECT_EQ(Table(4).LeftLeaves(), 2);
  EXPECT_EQ(Table(5).LeftChains(), 3);
  // Two table moves now wear both down as they would have without the bandage tap.
  Tap(Table(3));
  Run(0.5f);
  EXPECT_EQ(Table(4).LeftLeaves(), 2) << "a bandage tap wears down, then its draw grows back";
  EXPECT_TRUE(board->CanGameResponse());
  ExpectPilesSound();
}

TEST_F(BoardFixture, ABandageTapWithAnEmptyStockUndoesAloneAndReopens) {
  // Waste 7, nothing left in the stock: the bandage comes off without a draw.
  Start(Peak({0, 1, 2, 7, 8, 9}, {6}, {kPlain, kPlain, kPlain, kPlain, kBandage, kPlain}));
  Tap(Table(3));  // a plain move underneath the bandage record
  Run(1.0f);
  ASSERT_EQ(SolitaireMatchUndo::Count(), 1u);
  // The opening draw used the only stock card, so no draw follows and the record is there at once.
  // That is why undo is tried here without a Run.
  Tap(Table(4));  // 9 on 8: the bandage comes off
  EXPECT_FALSE(Table(4).M().Has(CardTop::Bandage));
  EXPECT_EQ(SolitaireMatchUndo::Count(), 2u);
  EXPECT_TRUE(SolitaireMatchUndo::CanUndoNow()) << "with no draw there is nothing to wait for";
  ASSERT_TRUE(board->Undo());
  EXPECT_TRUE(Table(4).M().Has(CardTop::Bandage));
  EXPECT_EQ(SolitaireMatchUndo::Count(), 1u) << "the move below stays";
  EXPECT_TRUE(SolitaireMatchUndo::CanDoUndo());
  EXPECT_TRUE(board->Undo());
}

TEST_F(BoardFixture, ChainsOpenAfterMovesInARowAndResetOnADraw) {
  FixtureLevel level = Peak({0, 1, 2, 7, 8, 9}, {6, 3, 4, 5}, {kPlain, kPlain, kPlain, kPlain, kPlain, kChain});
  level.chains = 2;
  Start(level);
  EXPECT_FALSE(Table(5).IsSelectable());
  Tap(Table(3));
  EXPECT_EQ(Table(5).LeftChains(), 1);
  // Long enough for the move's record to land before the draw adds its own on top.
  Run(0.9f);
  TapStock();
  Run(0.4f);
  EXPECT_EQ(Table(5).LeftChains(), 2) << "a draw puts every link back";
  ASSERT_TRUE(board->Undo());
  Run(0.5f);
  // Undoing the draw brings back the count from before it, 1, and not the full 2.
  EXPECT_EQ(Table(5).LeftChains(), 1);
}

TEST_F(BoardFixture, LeavesFallOneAMoveAndGrowBackOneADraw) {
  FixtureLevel level = Peak({0, 1, 2, 7, 8, 9}, {6, 3, 4, 5}, {kPlain, kPlain, kPlain, kPlain, kPlain, kLeaves});
  level.leaves = 2;
  Start(level);
  EXPECT_FALSE(Table(5).IsSelectable());
  Tap(Table(3));
  // Card 3 is an 8 on the 7 and card 4 a 9 on that 8, so two plays in a row take the leaves from 2
  // to 0.
  Tap(Table(4));
  EXPECT_EQ(Table(5).LeftLeaves(), 0);
  EXPECT_TRUE(Table(5).IsSelectable()) << "two moves in a row uncover it";
  Run(1.0f);
  TapStock();
  Run(0.4f);
  EXPECT_EQ(Table(5).LeftLeaves(), 1) << "a draw grows one layer back";
  ASSERT_TRUE(board->Undo());
  Run(0.5f);
  EXPECT_EQ(Table(5).LeftLeaves(), 0);
}

TEST_F(BoardFixture, ArrowCardsStepWithEveryDrawAndBackOnItsUndo) {
  // Table codes 12 (King) on the Add card and 0 (Ace) on the Subtract card.
  Start(Peak({0, 1, 2, 12, 0, 9}, {6, 3}, {kPlain, kPlain, kPlain, kAdd, kSubtract, kPlain}));
  EXPECT_EQ(Table(3).M().number, 1) << "the opening draw already stepped the King to an Ace";
  EXPECT_EQ(Table(4).M().number, 13);
  TapStock();
  Run(0.4f);
  EXPECT_EQ(Table(3).M().number, 2);
  EXPECT_EQ(Table(4).M().number, 12);
  // Add goes 13, 1, 2 and Subtract goes 1, 13, 12 over the two draws. The undo takes back the
  // second draw's step alone, as the opening draw leaves no record.
  ASSERT_TRUE(board->Undo());
  Run(0.5f);
  EXPECT_EQ(Table(3).M().number, 1);
  EXPECT_EQ(Table(4).M().number, 13);
}

TEST_F(BoardFixture, ALuckyMarkAddsFiveCardsAndClearsTheUndoStack) {
  Start(Peak({0, 1, 2, 7, 3, 4}, {6, 9}, {kPlain, kPlain, kPlain, kLucky, kPlain, kPlain}));
  TapStock();  // a draw that could be undone
  Run(0.5f);
  ASSERT_TRUE(board->Undo());
  Run(0.5f);
  // Kept as a reference because Table searches only the table pile, and the tap moves this card to
  // the waste.
  CardController& lucky = Table(3);
  Tap(lucky);  // the 8 with the lucky mark onto the 7
  EXPECT_EQ(board->WasteTop(), &lucky);
  Run(1.2f);
  // Of the two stock cards one went to the opening draw, so 1 + 5 = 6. The loop below then expects
  // indexes from 200 at the front down to 195.
  EXPECT_EQ(board->leftCards.size(), 6u) << "five plain cards join the stock";
  EXPECT_FALSE(board->WasteTop()->M().Has(CardTop::Lucky));
  EXPECT_EQ(SolitaireMatchUndo::Count(), 0u);
  EXPECT_FALSE(board->Undo());
  for (std::size_t i = 0; i < board->leftCards.size(); ++i)
    EXPECT_EQ(board->leftCards[i]->Index(), 200 - static_cast<int>(i));
  ExpectPilesSound();
}

}  // namespace
}  // namespace fh::game
