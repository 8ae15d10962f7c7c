// The pairs board: the pair rule, pairs and merges, the stock and waste, undo, and the faults the rules left
// open: what can be picked, the order and gate of undo, what undo gives back, when the level ends, the input
// holds, the points undo takes back and the order the waste draws in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/board_tripeaks/board_driver.hpp"
#include "match_fixture.hpp"

namespace fh::game {
namespace {

CardModel Card(CardType type, CardKind kind, int number) {
  CardModel m;
  m.cardType = type;
  m.cardKind = kind;
  m.number = number;
  return m;
}

TEST(PairRule, EqualNumbersJokersAndLuckySuits) {
  const CardModel s5 = Card(CardType::normal, CardKind::spade, 5), h5 = Card(CardType::normal, CardKind::heart, 5);
  const CardModel h6 = Card(CardType::normal, CardKind::heart, 6), joker = Card(CardType::joker, CardKind::joker, -1);
  const CardModel luckyHeart = Card(CardType::LuckyHeart, CardKind::heart, -1);
  const CardModel luckyRed = Card(CardType::LuckyRed, CardKind::invalid, -1);
  struct Case {
    const CardModel &a, &b;
    bool match;
  } cases[] = {{s5, h5, true},         {s5, h6, false},         {joker, h6, true},
               {luckyHeart, h6, true}, {luckyHeart, s5, false}, {luckyRed, luckyRed, false},
               {luckyRed, h5, false},  {luckyRed, joker, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(SolitaireMatch::IsTwoCardsMatchable(c.a, c.b), c.match);
    EXPECT_EQ(SolitaireMatch::IsTwoCardsMatchable(c.b, c.a), c.match);
  }
  CardModel fill;
  fill.Set(CardTop::Heart);
  EXPECT_TRUE(SolitaireMatch::IsTwoCardKindFillable(fill, h6));
  EXPECT_TRUE(SolitaireMatch::IsTwoCardKindFillable(h6, fill));
  EXPECT_FALSE(SolitaireMatch::IsTwoCardKindFillable(fill, s5));
  // Only a ranked card has a rank to give.
  EXPECT_FALSE(SolitaireMatch::IsTwoCardKindFillable(fill, luckyHeart));
  EXPECT_FALSE(SolitaireMatch::IsTwoCardKindFillable(fill, fill));
}

MatchLevel ThreePairs() {
  MatchLevel level;
  level.cells = RowOf(6);
  level.deal = {Spade(5), Heart(5), Club(9), Diamond(9), Spade(12), Heart(12),
                Club(1),  Club(2),  Club(3), Club(4),    Club(6)};
  return level;
}

// A pairs level file that cannot be read starts nothing and sends the player back, as on the tri-peaks board.
TEST_F(MatchFixture, ALevelThatCannotBeReadSendsThePlayerBack) {
  StartBoard(kLevel, "<LevelData><map>1</map>");
  Run(0.5f);
  ExpectSentBackUnstarted(kLevel);
}

TEST_F(MatchFixture, APairLeavesPaysWhenItsPopUpArrivesAndUndoPutsItBack) {
  Start(ThreePairs());
  ASSERT_TRUE(board->CanGameResponse());
  EXPECT_TRUE(board->reserveCards.empty()) << "no card is drawn at the start";
  Tap(Table(0));
  EXPECT_EQ(board->currentSelectCard, &Table(0));
  Tap(Table(2));  // 5 and 9: the selection moves
  EXPECT_EQ(board->currentSelectCard, &Table(2));
  Tap(Table(3));
  EXPECT_EQ(board->tableCards.size(), 4u);
  EXPECT_EQ(board->Score(), 0) << "the points are on their way";
  Run(2.0f);
  EXPECT_EQ(board->Score(), 5) << "a black and a red nine";
  ExpectPilesSound();
  ASSERT_TRUE(board->Undo());
  Run(1.0f);
  EXPECT_EQ(board->Score(), 0);
  ASSERT_EQ(board->tableCards.size(), 6u);
  EXPECT_EQ(Table(2).M().number, 9);
  EXPECT_EQ(Table(3).position, Table(3).M().pos);
  ExpectPilesSound();
}

// Fault 6: undo takes back what was paid, nothing more; a pop-up still on its way never pays.
TEST_F(MatchFixture, UndoTakesBackExactlyThePointsThatWerePaid) {
  MatchLevel level = ThreePairs();
  level.deal[4] = kJoker;
  level.deal[5] = kJoker;
  Start(level);
  Tap(Table(0));
  Tap(Table(1));
  Run(0.9f);  // the record is in, the pop-up is still flying
  ASSERT_TRUE(board->Undo());
  Run(2.0f);
  EXPECT_EQ(board->Score(), 0) << "the cancelled pop-up did not pay";
  Tap(Table(4));
  Tap(Table(5));
  Run(2.0f);
  EXPECT_EQ(board->Score(), 0) << "two jokers pay nothing";
  ASSERT_TRUE(board->Undo());
  Run(1.0f);
  EXPECT_EQ(board->Score(), 0) << "and undo takes nothing";
}

// Fault 2: records keep move order; undo waits for a pair's record and is shut during a sweep.
TEST_F(MatchFixture, UndoRecordsKeepMoveOrderAndWaitForThePair) {
  Start(ThreePairs());
  Tap(Table(0));
  Tap(Table(1));
  EXPECT_FALSE(board->Undo()) << "the pair's record is still on its way";
  TapStock();  // a draw at once, before the pair's wait is over
  Run(1.0f);
  EXPECT_EQ(Actions(), (std::vector<UserAction>{UserAction::MatchTwoCards, UserAction::TurnOneCard}));
  ASSERT_TRUE(board->Undo());
  Run(0.6f);
  EXPECT_TRUE(board->reserveCards.empty()) << "the draw is taken back first";
  EXPECT_EQ(board->tableCards.size(), 4u);
  board->UseFireworks({500, -300});
  Run(0.1f);
  EXPECT_FALSE(board->Undo()) << "no undo during the fireworks";
  Run(4.0f);
  EXPECT_TRUE(SolitaireMatchUndo::Records().empty());
  EXPECT_TRUE(board->IsFinish()) << "the fireworks blew the last four cards to the stock";
}

TEST_F(MatchFixture, ClearingTheStackDropsARecordOnItsWayAndBandagesReopenUndo) {
  MatchLevel level = ThreePairs();
  level.cells[0].type = 13;
  level.cells[1].type = 13;
  Start(level);
  Tap(Table(0));
  Tap(Table(1));
  EXPECT_EQ(board->tableCards.size(), 6u) << "two bandaged cards stay";
  EXPECT_FALSE(Table(0).M().Has(CardTop::Bandage));
  Run(1.0f);
  EXPECT_TRUE(SolitaireMatchUndo::CanUndoNow()) << "a pair that removes no card reopens undo";
  ASSERT_TRUE(board->Undo());
  Run(1.0f);
  EXPECT_TRUE(Table(0).M().Has(CardTop::Bandage));
  EXPECT_TRUE(Table(1).M().Has(CardTop::Bandage));
  EXPECT_TRUE(SolitaireMatchUndo::CanDoUndo());
  Tap(Table(2));
  Tap(Table(3));
  board->AddCardsToLeftCards(2);
  Run(1.5f);
  EXPECT_EQ(SolitaireMatchUndo::Pending(), 0);
  EXPECT_TRUE(SolitaireMatchUndo::Records().empty()) << "the late pair record did not land on a cleared stack";
}

// Fault 3: a card undone from the stock gets back its pile, Index, tilt and marks; the stock is renumbered.
TEST_F(MatchFixture, AJokersPartnerComesBackFromTheStockAsItWas) {
  MatchLevel level = ThreePairs();
  level.cells[1].angle = 12;
  level.cells[1].type = 14;  // green moss, lost on the way to the stock
  level.deal[0] = kJoker;
  Start(level);
  CardController& partner = Table(1);
  Tap(Table(0));
  Tap(partner);
  Run(1.0f);
  EXPECT_EQ(board->leftCards.front(), &partner);
  EXPECT_EQ(partner.Index(), 200);
  EXPECT_FALSE(partner.M().Has(CardTop::MossGreen));
  ASSERT_TRUE(board->Undo());
  Run(1.0f);
  ASSERT_TRUE(Contains(board->tableCards, &partner));
  EXPECT_EQ(partner.Index(), 1);
  EXPECT_EQ(partner.M().location, CardLocation::Table);
  EXPECT_TRUE(partner.M().Has(CardTop::MossGreen));
  EXPECT_FLOAT_EQ(partner.rotation, -12.0f);
  for (std::size_t i = 0; i < board->leftCards.size(); ++i)
    EXPECT_EQ(board->leftCards[i]->Index(), 200 - static_cast<int>(i));
  ExpectPilesSound();
}

// Faults 3 and 4: a merge takes the card's rank, undo gives the suit-fill card back its own; a merge that
// empties the table wins, and only a ranked card merges.
TEST_F(MatchFixture, SuitFillMergesUndoAndWinning) {
  MatchLevel level;
  level.cells = RowOf(2);
  level.cells[0].type = 7;  // hearts fill, takes no code
  level.deal = {Heart(8), Club(1), Club(2), Club(3), Club(4), Club(5), Club(6), Club(7), Club(9), Club(10), Club(11)};
  Start(level);
  CardController& fill = Table(0);
  const CardKind kindBefore = fill.M().cardKind;
  Tap(fill);
  Tap(Table(1));
  Tap(Table(1));  // merging cards cannot be picked
  Run(0.3f);
  EXPECT_EQ(board->currentSelectCard, nullptr);
  Run(0.5f);
  EXPECT_EQ(fill.M().number, 8);
  EXPECT_EQ(board->tableCards.size(), 1u);
  ASSERT_TRUE(board->Undo());
  Run(0.5f);
  EXPECT_TRUE(fill.M().Has(CardTop::Heart));
  EXPECT_EQ(fill.M().number, -1);
  EXPECT_EQ(fill.M().cardKind, kindBefore);
  EXPECT_EQ(board->tableCards.size(), 2u);
  // A lucky heart on the waste pairs nothing here and cannot merge.
  board->AddLuckCardToReserveCards(CardType::LuckyHeart, {0, -200});
  Run(1.0f);
  Tap(fill);
  board->OnButtonReserve1Taped();
  Run(1.0f);
  EXPECT_TRUE(fill.M().Has(CardTop::Heart)) << "a lucky card has no rank to give";
}

TEST_F(MatchFixture, TheLastPairsPointsAreInTheScoreWhenTheLevelIsWon) {
  MatchLevel level;
  level.cells = RowOf(2);
  level.deal = {Spade(4), Club(4), Club(1), Club(2), Club(3), Club(5), Club(6), Club(7), Club(9), Club(10), Club(11)};
  Start(level);
  Tap(Table(0));
  Tap(Table(1));
  EXPECT_TRUE(board->IsFinish());
  EXPECT_FALSE(board->CanGameResponse());
  Run(5.0f);
  ASSERT_TRUE(board->WonWith().has_value());
  EXPECT_EQ(ScoreAtWin(), 10 + 9 * 10) << "the black pair and ten points a stock card";
  board->Release("start");
  EXPECT_FALSE(board->CanGameResponse()) << "nothing opens the board after the win";
}

MatchLevel NoPairs() {
  MatchLevel level;
  level.cells = RowOf(3);
  level.deal = {Spade(1), Heart(2), Club(3), Club(4), Club(5), Club(6), Club(7), Club(8), Club(9), Club(10), Club(11)};
  return level;
}

// Fault 4: the loss check waits for a sweep to end; fault 1: a bomb drops the selection.
TEST_F(MatchFixture, TheLossCheckWaitsForTheFireworksAndBombsDropTheSelection) {
  Start(NoPairs());
  for (int i = 0; i < 8; ++i) {
    TapStock();
    Run(0.5f);
  }
  ASSERT_EQ(Panels(), std::vector<std::string>{"UIAddMoves"});
  ClosePanels();
  Tap(Table(2));
  board->UseFireworks({500, -300});
  Run(0.8f);
  EXPECT_EQ(board->currentSelectCard, nullptr);
  board->CheckGameEnd();
  Run(4.0f);
  EXPECT_TRUE(Panels().empty()) << "the check waited and found the table cleared";
  EXPECT_TRUE(board->IsFinish()) << "all three cards were blown to the stock";
}

TEST_F(MatchFixture, AStuckBoardOpensTheOutOfCardsOffer) {
  Start(NoPairs());
  for (int i = 0; i < 8; ++i) {
    TapStock();
    Run(0.5f);
  }
  ASSERT_TRUE(board->leftCards.empty());
  ASSERT_EQ(Panels(), std::vector<std::string>{"UIAddMoves"});
  EXPECT_EQ(OutReason(), DoubleCheckType::LeftFewCards);
  EXPECT_EQ(OutLeft(), 3);
}

// Fault 5: a triangle merge during a draw leaves the draw's hold on input; halves merge once.
TEST_F(MatchFixture, TriangleHalvesMergeOnceAndKeepOtherHolds) {
  MatchLevel level;
  level.cells = {{2, -260, 0, 0}, {3, -130, 0, 0}, {1, 100, 0, 0}, {1, 230, 0, 0}};
  level.deal = {Diamond(7), Spade(3), Heart(3), Club(1), Club(2), Club(4),
                Club(5),    Club(6),  Club(8),  Club(9), Club(10)};
  Start(level);
  EXPECT_TRUE(Table(0).M().Has(CardTop::UpperTriangle)) << "halves merge after a move, not at the start";
  board->Hold("test");
  board->DoSelect(Table(2));
  board->DoSelect(Table(3));
  Run(1.5f);
  EXPECT_FALSE(board->CanGameResponse()) << "a triangle check released only its own hold";
  board->Release("test");
  EXPECT_TRUE(board->CanGameResponse());
  ASSERT_EQ(board->tableCards.size(), 1u);
  EXPECT_FALSE(Table(0).M().Has(CardTop::UpperTriangle));
  EXPECT_EQ(Table(0).M().number, 7);
  const auto actions = Actions();
  EXPECT_EQ(std::count(actions.begin(), actions.end(), UserAction::TriangleMerge), 1);
  ASSERT_TRUE(board->Undo());
  Run(1.0f);
  EXPECT_EQ(board->tableCards.size(), 4u) << "one undo takes back the pair and the merge it caused";
  EXPECT_TRUE(Table(0).M().Has(CardTop::UpperTriangle));
}

// Fault 7: the waste draws in pile order; a deal shorter than the table is reported and leaves no board.
TEST_F(MatchFixture, TheWasteDrawsInPileOrderAndAShortDealIsRefused) {
  Start(ThreePairs());
  TapStock();
  Run(0.5f);
  TapStock();
  Run(0.5f);
  board->AddJokerToReserveCards({-400, -200});
  Run(1.0f);
  ASSERT_EQ(board->reserveCards.size(), 3u);
  for (std::size_t i = 1; i < board->reserveCards.size(); ++i)
    EXPECT_GT(board->reserveCards[i]->SortOrder(), board->reserveCards[i - 1]->SortOrder());
}

TEST_F(MatchFixture, ADealShorterThanTheTableIsReportedAndLeavesNoBoard) {
  MatchLevel shortDeal = ThreePairs();
  shortDeal.cells = RowOf(12);
  Start(shortDeal);
  EXPECT_TRUE(board->tableCards.empty());
  board->AddCardsToLeftCards(3);
  Run(1.0f);
  EXPECT_TRUE(board->leftCards.empty()) << "no deck, no cards to add";
}

TEST_F(MatchFixture, ATurnoverCardTurnsTheWasteBackInDrawingOrder) {
  MatchLevel level = ThreePairs();
  level.turnovers = 1;
  Start(level);
  ASSERT_EQ(board->leftCards.back()->M().cardType, CardType::turnover);
  const std::size_t plain = board->leftCards.size() - 1;
  std::vector<CardController*> drawn;
  for (std::size_t i = 0; i < plain; ++i) {
    drawn.push_back(board->leftCards.front());
    TapStock();
    Run(0.5f);
  }
  TapStock();  // the turnover card
  Run(1.5f);
  EXPECT_EQ(board->leftCards, drawn);
  EXPECT_TRUE(board->reserveCards.empty());
  EXPECT_TRUE(SolitaireMatchUndo::Records().empty());
  EXPECT_EQ(Played("UseTool"), 1);
  EXPECT_TRUE(board->CanGameResponse());
}

TEST_F(MatchFixture, TheDriverSeesTheRemovedPileAndPlaysPairsByTaps) {
  Start(ThreePairs());
  const auto state = nlohmann::json::parse(BoardStateJson());
  EXPECT_EQ(state["table"].size(), 6u);
  EXPECT_TRUE(state["matched"].empty());
  const auto taps = board->NextUsefulTaps();
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0]->M().number, taps[1]->M().number);
}

}  // namespace
}  // namespace fh::game
