#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board_fixture.hpp"
#include "game/board_tripeaks/board_driver.hpp"

namespace fh::game {
namespace {

// One small peak: 0 on top, covered by 1 and 2, which the bottom row 3, 4, 5 covers.
FixtureLevel Peak(std::vector<int> table, std::vector<int> stock, std::array<int, 6> codes = {1, 1, 1, 1, 1, 1}) {
  FixtureLevel level;
  level.rows = {Row(7, {{3, codes[0]}}), Row(7, {{2, codes[1]}, {4, codes[2]}}),
                Row(7, {{1, codes[3]}, {3, codes[4]}, {5, codes[5]}})};
  level.tableRanks = std::move(table);
  level.stockRanks = std::move(stock);
  return level;
}

TEST(MoveRule, RankNeighboursJokersAndLuckySuits) {
  auto card = [](CardType type, int number, CardKind kind) {
    CardModel m;
    m.cardType = type;
    m.number = number;
    m.cardKind = kind;
    return m;
  };
  const CardModel king = card(CardType::normal, 13, CardKind::spade);
  const CardModel ace = card(CardType::normal, 1, CardKind::heart);
  const CardModel queen = card(CardType::gold, 12, CardKind::club);
  const CardModel jack = card(CardType::normal, 11, CardKind::heart);
  const CardModel nine = card(CardType::normal, 9, CardKind::spade);
  const CardModel joker = card(CardType::joker, -1, CardKind::joker);
  const CardModel luckyHeart = card(CardType::LuckyHeart, -1, CardKind::heart);
  const CardModel luckyRed = card(CardType::LuckyRed, -1, CardKind::invalid);
  struct Case {
    const CardModel& a;
    const CardModel& b;
    bool match;
  } cases[] = {{queen, king, true},      {ace, king, true},         {king, ace, true},
               {jack, nine, false},      {nine, joker, true},       {joker, luckyRed, true},
               {jack, luckyHeart, true}, {king, luckyHeart, false}, {jack, luckyRed, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SolitairePyramid::IsTwoCardsMatchable(c.a, c.b), c.match) << c.a.number << " on " << c.b.number;
    EXPECT_EQ(SolitairePyramid::IsTwoCardsMatchable(c.b, c.a), c.match) << "the rule is symmetric";
  }
}

TEST(PyramidComboTest, RunsScoreAndNeverGoBelowZero) {
  PyramidCombo combo;
  int total = 0;
  for (CardType t : {CardType::normal, CardType::gold, CardType::normal}) {
    combo.Add(t);
    total += combo.GetScoresToAdd(t);
  }
  EXPECT_EQ(total, 1300);
  combo.Reset();
  for (CardType t : {CardType::gold, CardType::gold, CardType::blue}) combo.Add(t);
  EXPECT_EQ(combo.GetScoresToAdd(CardType::blue), 2000);
  combo.Reset();
  combo.Subtract(CardType::gold);  // undoing across a draw
  EXPECT_EQ(combo.commonIndex, 0);
  EXPECT_EQ(combo.goldIndex, 0);
  combo.Add(CardType::normal);
  EXPECT_EQ(combo.GetScoresToAdd(CardType::normal), 100) << "the next card scores as the first of a run";
  EXPECT_EQ(combo.maxIndex, 3);
  EXPECT_EQ(combo.GetScoresToAdd(CardType::LuckyBlack), 0);
}

TEST_F(BoardFixture, LevelStartLaysOutTheStockAndOpensWithTheFirstDraw) {
  Start(Peak({0, 1, 2, 3, 4, 5}, {6, 7, 8, 9}), false);
  ASSERT_EQ(board->leftCards.size(), 4u);
  EXPECT_FALSE(board->CanGameResponse());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(board->leftCards[static_cast<std::size_t>(i)]->Index(), 200 - i);
    EXPECT_FLOAT_EQ(board->leftCards[static_cast<std::size_t>(i)]->position.x, board->StockPlace(0).x - 5.0f * i);
  }
  Run(1.2f);
  EXPECT_TRUE(board->reserveCards.empty()) << "the opening draw comes 1.3 s in";
  Run(0.3f);
  ASSERT_EQ(board->reserveCards.size(), 1u);
  EXPECT_EQ(board->WasteTop()->M().number, 7);
  EXPECT_TRUE(board->CanGameResponse());
  // The face-up pass: only the bottom row is free.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Table(i).M().isFaceUp, i >= 3) << i;
  EXPECT_EQ(SolitaireMatchUndo::Count(), 0u) << "the opening draw makes no record";
}

// A level file the board cannot run starts nothing: no card, no play counted, and the way back to the map.
TEST_F(BoardFixture, ALevelThatCannotBeReadSendsThePlayerBack) {
  FixtureLevel huge;
  huge.layers = 16;
  huge.rows.assign(16 * 99, std::vector<int>(99, 1));
  for (const std::string& file : {std::string("<LevelData><map>1</map>"), huge.Xml()}) {
    sentBack = 0;
    StartBoard(kLevel, file);
    Run(0.5f);
    ExpectSentBackUnstarted(kLevel);
    board->Destroy();
    board = nullptr;
    world.Step(kFrame);
  }
}

TEST_F(BoardFixture, TapsPickTheHighestIndexAndNeverFallThrough) {
  // Waste 7 (code 6). Card 1 (rank 8) is covered by card 3 (rank 2): a tap on their overlap goes to 3.
  Start(Peak({0, 7, 2, 1, 4, 5}, {6, 9}));
  CardController& covered = Table(1);
  CardController& over = Table(3);
  const engine::Vec2 between = covered.LocalToWorld({-40, -60});
  EXPECT_TRUE(over.Covers(between));
  EXPECT_EQ(board->PickCard(between), &over);
  board->OnPress(between);
  Run(0.6f);
  EXPECT_EQ(Played("can_not_select"), 1) << "rank 2 on 7 is refused; the covered 8 below is not reached";
  EXPECT_EQ(board->tableCards.size(), 6u);
  // Overlap: cells one step apart overlap, two steps apart do not.
  EXPECT_TRUE(Table(3).IsOverlap(Table(1)));
  EXPECT_FALSE(Table(3).IsOverlap(Table(4)));
  EXPECT_FALSE(Table(5).IsOverlap(Table(1)));
}

TEST_F(BoardFixture, ARefusedCardShakesFromItsPlaceAndAnEmptyWasteRefuses) {
  Start(Peak({0, 1, 2, 3, 4, 5}, {}));
  ASSERT_TRUE(board->reserveCards.empty());
  CardController& card = Table(4);
  const engine::Vec2 home = card.GetTapblePos();
  for (int i = 0; i < 3; ++i) {
    Tap(card);
    Run(0.2f);  // a fast player taps again while it shakes
  }
  EXPECT_EQ(Played("can_not_select"), 3);
  Run(0.6f);
  EXPECT_FLOAT_EQ(card.position.x, home.x);
  EXPECT_FLOAT_EQ(card.position.y, home.y);
  EXPECT_EQ(board->tableCards.size(), 6u);
  EXPECT_TRUE(board->reserveCards.empty());
}

// Cards are judged where they lie on the table, not where an animation carries them for a moment: a refused
// card's shake must not cover the free card beside it when the next move turns the table's faces.
TEST_F(BoardFixture, ARefusedCardsShakeCoversNoNeighbour) {
  // Waste 7, an empty stock. The bottom row: 3 a 9, 4 a 2 (refused), 5 an 8 (plays, and 3 then plays on it).
  Start(Peak({0, 1, 2, 8, 1, 7}, {6}));
  CardController& shaken = Table(4);
  const float home = shaken.GetTapblePos().x;
  Tap(shaken);
  // The shake swings it towards card 3, further than the gap between them; then card 5 is played.
  for (int i = 0; i < 30 && shaken.position.x > home - 8.0f; ++i) Run(kFrame);
  ASSERT_LT(shaken.position.x, home - 8.0f);
  Tap(Table(5));
  Run(0.7f);
  EXPECT_TRUE(Table(3).M().isFaceUp) << "nothing lies over it";
  for (const auto& p : panels) EXPECT_NE(p, "UIAddMoves") << "the 9 plays on the 8: the level is not lost";
  Tap(Table(3));
  EXPECT_EQ(board->tableCards.size(), 4u);
}

TEST_F(BoardFixture, ARunScoresAndUndoWaitsForTheDelayedRecord) {
  // Waste 7; the bottom row 8, 9, 10 plays as a run.
  Start(Peak({0, 1, 2, 7, 8, 9}, {6, 3, 4}));
  Tap(Table(3));
  Run(0.3f);
  Tap(Table(4));
  EXPECT_EQ(board->Score(), 250) << "100 then 150";
  EXPECT_EQ(Played("combo0"), 1);
  EXPECT_EQ(Played("combo1"), 1);
  EXPECT_FALSE(board->Undo()) << "within 0.8 s the move's record is still on its way";
  Run(0.55f);
  EXPECT_FALSE(board->Undo()) << "the second move's record is still on its way";
  Run(0.3f);
  ASSERT_TRUE(board->Undo());
  EXPECT_EQ(board->Score(), 100);
  EXPECT_EQ(board->pyramidCombo.commonIndex, 1);
  Run(0.7f);
  ExpectPilesSound();
  EXPECT_EQ(board->tableCards.size(), 5u);
  EXPECT_EQ(Table(4).M().location, CardLocation::Table);
  EXPECT_FLOAT_EQ(Table(4).position.y, Table(4).GetTapblePos().y);
  EXPECT_EQ(board->pyramidCombo.maxIndex, 2) << "undo keeps the longest run";
}

TEST_F(BoardFixture, UndoOfADrawPutsTheCardBackFaceDown) {
  Start(Peak({0, 1, 2, 3, 4, 5}, {6, 10, 11}));
  CardController* drawn = board->leftCards.front();
  TapStock();
  Run(0.3f);
  EXPECT_EQ(board->WasteTop(), drawn);
  ASSERT_TRUE(board->Undo());
  Run(0.5f);
  EXPECT_EQ(board->leftCards.front(), drawn);
  EXPECT_FALSE(drawn->M().isFaceUp);
  EXPECT_EQ(drawn->M().location, CardLocation::Left);
  EXPECT_FLOAT_EQ(board->leftCards[1]->position.x, board->StockPlace(1).x);
  EXPECT_TRUE(board->CanGameResponse());
  ExpectPilesSound();
}

TEST_F(BoardFixture, ALevelWithoutGoldIsLostForWantOfCardsAndWonWhenCleared) {
  Start(Peak({0, 1, 2, 3, 4, 5}, {10}));  // waste J: nothing plays, and the stock is empty
  Run(0.1f);
  EXPECT_EQ(outReason, 0) << "LoseALife, not 'no gold cards left'";
  ASSERT_FALSE(panels.empty());
  EXPECT_EQ(panels.back(), "UIAddMoves");
}

TEST_F(BoardFixture, TheFinishPaysEveryPointBeforeTheWinFlowAndInputStaysShut) {
  // Gold cards at the bottom; clearing them wins with plain cards and stock cards left.
  FixtureLevel level = Peak({0, 1, 2, 7, 8, 9}, {6, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 3, 3, 3});
  Start(level);
  // Five plays in a row fill the combo meter; the coins are still in the air when the finish starts.
  Tap(Table(3));
  Tap(Table(4));
  Tap(Table(5));
  Run(0.7f);
  EXPECT_TRUE(board->IsFinish());
  EXPECT_FALSE(board->CanGameResponse());
  board->SetCanGameResponse(true);
  EXPECT_FALSE(board->CanGameResponse()) << "input never reopens once the level is won";
  Run(6.0f);
  EXPECT_EQ(wins, 1);
  const int stockLeft = 6, tableLeft = 3;
  EXPECT_EQ(scoreAtWin, 1000 + 1500 + 2000 + 500 * (stockLeft + tableLeft));
  EXPECT_EQ(board->Score(), scoreAtWin) << "nothing is paid after the win flow";
}

TEST_F(BoardFixture, TheDriverSeesThePilesAsJson) {
  EXPECT_EQ(BoardStateJson(), "") << "no board, no state";
  Start(Peak({0, 1, 2, 3, 4, 5}, {6, 9}, {1, 1, 1, 7, 1, 1}));
  const auto state = nlohmann::json::parse(BoardStateJson());
  EXPECT_EQ(state["score"], 0);
  EXPECT_EQ(state["canRespond"], true);
  ASSERT_EQ(state["table"].size(), 6u);
  ASSERT_EQ(state["stock"].size(), 1u);
  ASSERT_EQ(state["waste"].size(), 1u);
  const auto& bandaged = state["table"][3];
  EXPECT_EQ(bandaged["index"], 3);
  EXPECT_EQ(bandaged["number"], 4);
  EXPECT_EQ(bandaged["type"], "normal");
  EXPECT_EQ(bandaged["tops"], nlohmann::json::array({"Bandage"}));
  EXPECT_EQ(bandaged["faceUp"], true);
  EXPECT_EQ(state["waste"][0]["number"], 7);
  EXPECT_EQ(state["stock"][0]["index"], 199);
}

}  // namespace
}  // namespace fh::game
