#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board_fixture.hpp"

namespace fh::game {
namespace {

FixtureLevel Peak(std::vector<int> table, std::vector<int> stock, std::array<int, 6> codes = {1, 1, 1, 1, 1, 1}) {
  FixtureLevel level;
  level.rows = {Row(7, {{3, codes[0]}}), Row(7, {{2, codes[1]}, {4, codes[2]}}),
                Row(7, {{1, codes[3]}, {3, codes[4]}, {5, codes[5]}})};
  level.tableRanks = std::move(table);
  level.stockRanks = std::move(stock);
  return level;
}

void Suit(CardController& card, CardKind kind) {
  card.M().cardKind = kind;
  card.RefreshContent();
}

void MakeLucky(CardController& card, CardType type) {
  card.M().cardType = type;
  card.M().cardKind = CardKind::invalid;
  card.M().number = -1;
  card.RefreshContent();
}

TEST(UndoStack, NotificationsGateAndLateRecords) {
  SolitaireMatchUndo::Init();
  int changes = 0, gates = 0;
  auto a = SolitaireMatchUndo::actionChange.Subscribe([&] { ++changes; });
  auto b = SolitaireMatchUndo::canUndoChanged.Subscribe([&] { ++gates; });
  EXPECT_FALSE(SolitaireMatchUndo::CanUndoNow()) << "a fresh level has nothing to undo";
  SolitaireMatchUndo::Push(std::make_shared<SolitaireMatchUndo>(UserAction::TurnOneCard));
  SolitaireMatchUndo::Push(std::make_shared<SolitaireMatchUndo>(UserAction::TurnOneCard));
  EXPECT_NE(SolitaireMatchUndo::Pop(), nullptr);
  EXPECT_EQ(changes, 2) << "a pop that leaves records raises nothing";
  EXPECT_NE(SolitaireMatchUndo::Pop(), nullptr);
  EXPECT_EQ(changes, 3);
  SolitaireMatchUndo::SetCanDoUndo(true);
  SolitaireMatchUndo::SetCanDoUndo(true);
  EXPECT_EQ(gates, 2) << "setting the gate always tells";

  // A record on its way keeps undo shut; clearing the stack drops it when it arrives.
  SolitaireMatchUndo::Push(std::make_shared<SolitaireMatchUndo>(UserAction::TurnOneCard));
  const auto ticket = SolitaireMatchUndo::Announce();
  EXPECT_FALSE(SolitaireMatchUndo::CanUndoNow());
  SolitaireMatchUndo::Clear();
  EXPECT_FALSE(SolitaireMatchUndo::Deliver(ticket, std::make_shared<SolitaireMatchUndo>(UserAction::TableToReserve)));
  EXPECT_EQ(SolitaireMatchUndo::Count(), 0u);
  EXPECT_EQ(SolitaireMatchUndo::Pending(), 0);
  SolitaireMatchUndo::Clear();
  EXPECT_EQ(changes, 6) << "clearing an empty stack still tells";
}

TEST_F(BoardFixture, ALuckySweepTakesItsColourRemovesItselfAndOnlyThenChecksForALoss) {
  // Waste 7; the stock's last card is a lucky red card. Bottom row: two free hearts and a spade; card 1 (covered)
  // is a diamond, card 2 bears vines whose moss lies on the first heart.
  Start(Peak({0, 1, 2, 3, 4, 5}, {6, 9}, {1, 1, 43, 41, 1, 1}));
  Suit(Table(3), CardKind::heart);
  Suit(Table(4), CardKind::spade);
  Suit(Table(5), CardKind::heart);
  Suit(Table(1), CardKind::diamond);
  CardController& lucky = *board->leftCards.front();
  MakeLucky(lucky, CardType::LuckyRed);
  TapStock();
  Run(0.25f);
  EXPECT_EQ(board->WasteTop(), &lucky);
  EXPECT_FALSE(board->CanGameResponse());
  ASSERT_FALSE(panels.empty());
  EXPECT_EQ(panels.back(), "UITipsLucky");
  // A joker lands on the waste during the sweep's opening pause; the sweep still takes the lucky card itself.
  board->AddJokerToReserveCards({0, -100});
  Run(2.0f);
  EXPECT_FALSE(Contains(board->reserveCards, &lucky));
  ASSERT_NE(board->WasteTop(), nullptr);
  EXPECT_EQ(board->WasteTop()->M().cardType, CardType::joker);
  EXPECT_EQ(board->leftCards.size(), 2u) << "the two free hearts went to the stock; the covered diamond stays";
  EXPECT_TRUE(Contains(board->tableCards, &Table(1)));
  EXPECT_FALSE(Table(2).M().Has(CardTop::VineGreen)) << "the moss left with its heart, so the vines fall";
  EXPECT_TRUE(board->CanGameResponse());
  for (const auto& p : panels)
    EXPECT_NE(p, "UIAddMoves") << "no loss check ran before the sweep had refilled the stock";
  ExpectPilesSound();
}

// Each swept card runs the win check as it lands in the stock, so the level can be won while the sweep goes on;
// the sweep still ends with its face-up pass, and the board counts as busy until then.
TEST_F(BoardFixture, ASweepThatWinsOnTheWayStillTurnsTheCardsItUncovered) {
  // The only gold card is card 3; the bottom row is all hearts, so the sweep takes 3, 4 and 5, 0.2 s apart.
  Start(Peak({0, 1, 2, 3, 4, 5}, {6, 9}, {1, 1, 1, 3, 1, 1}));
  for (int i : {3, 4, 5}) Suit(Table(i), CardKind::heart);
  MakeLucky(*board->leftCards.front(), CardType::LuckyRed);
  TapStock();
  for (int i = 0; i < 300 && !board->IsFinish(); ++i) Run(kFrame);
  ASSERT_TRUE(board->IsFinish()) << "the gold card's landing wins";
  EXPECT_FALSE(Table(1).M().isFaceUp) << "the sweep's face-up pass is still to come";
  int frames = 0;
  for (; frames < 60 && !Table(1).M().isFaceUp; ++frames) {
    EXPECT_TRUE(board->Busy()) << "busy until the sweep has turned the faces";
    Run(kFrame);
  }
  EXPECT_GT(frames, 0);
  Run(0.1f);
  EXPECT_FALSE(board->Busy());
  for (int i : {1, 2}) {
    EXPECT_TRUE(Table(i).M().isFaceUp) << i;
    EXPECT_TRUE(board->IsTableCardTapable(Table(i))) << i;
  }
  EXPECT_FALSE(Table(0).M().isFaceUp);
}

TEST_F(BoardFixture, AJokerInFlightCannotBeUndoneIntoTheStock) {
  Start(Peak({0, 1, 2, 3, 4, 5}, {6, 9, 10, 11}));
  TapStock();
  Run(0.3f);
  ASSERT_TRUE(SolitaireMatchUndo::CanUndoNow());
  board->AddJokerToReserveCards({-300, -200});
  EXPECT_FALSE(board->Undo()) << "the joker cleared the stack";
  TapStock();  // a fast player draws while the joker flies
  Run(0.25f);
  EXPECT_FALSE(board->Undo()) << "nothing is undone while the joker is in the air";
  Run(0.4f);
  EXPECT_EQ(board->WasteTop()->M().cardType, CardType::joker);
  EXPECT_FALSE(board->Undo()) << "the joker's landing clears what the flight allowed";
  ExpectPilesSound();
  for (const CardController* c : board->leftCards) EXPECT_NE(c->M().cardType, CardType::joker);
}

TEST_F(BoardFixture, ALuckySuitCardTakesItsSuitAndClearsUndo) {
  Start(Peak({0, 1, 2, 10, 11, 12}, {6, 9}));
  Suit(Table(3), CardKind::club);
  Suit(Table(4), CardKind::heart);
  board->AddLuckCardToReserveCards(CardType::LuckyClub, {200, 0});
  Run(0.6f);
  ASSERT_EQ(board->WasteTop()->M().cardType, CardType::LuckyClub);
  Tap(Table(4));
  Run(0.6f);
  EXPECT_EQ(Played("can_not_select"), 1);
  CardController& club = Table(3);
  Tap(club);
  EXPECT_EQ(board->WasteTop(), &club);
  Run(1.0f);
  EXPECT_TRUE(SolitaireMatchUndo::CanUndoNow()) << "the move after the lucky card can be undone";
}

TEST_F(BoardFixture, FireworksBlowUpToFiveFaceUpCardsIntoTheStockAndScoreThem) {
  Start(Peak({0, 1, 2, 3, 4, 5}, {6, 9}, {1, 1, 1, 13, 1, 1}));  // card 3 is locked: fireworks still take it
  board->UseFireworks({500, -300});
  EXPECT_FALSE(board->CanGameResponse());
  Run(6.0f);
  EXPECT_EQ(board->tableCards.size(), 1u) << "at most five cards, over passes as bombs uncover more";
  EXPECT_EQ(board->leftCards.size(), 1u + 5u);
  EXPECT_EQ(board->leftCards.front()->M().isFaceUp, false);
  EXPECT_EQ(SolitaireMatchUndo::Count(), 0u);
  EXPECT_GT(board->Score(), 0);
  EXPECT_TRUE(board->IsFinish() || board->CanGameResponse());
  ExpectPilesSound();
}

TEST_F(BoardFixture, CoinsInFlightNeverTouchABoardThatHasGone) {
  FixtureLevel level;
  level.rows = {Row(13, {{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}, {11, 1}})};
  level.tableRanks = {7, 8, 9, 10, 11, 12};
  level.stockRanks = {6, 1, 2};
  Start(level);
  for (int i = 0; i < 5; ++i) Tap(Table(i));
  EXPECT_EQ(board->coinBonus->combo, 5);
  Run(0.5f);
  EXPECT_GT(board->coinBonus->CoinsInTheAir(), 0);
  board->Destroy();
  board = nullptr;
  Run(3.0f);  // the coins land on the kept runner without a board or a score to pay into
  SUCCEED();
}

TEST(CoinBonusFill, StepsPerPlayInARow) {
  const float expected[] = {0.0f, 0.122f, 0.281f, 0.422f, 0.615f, 0.85f, 0.122f};
  for (int i = 0; i <= 6; ++i) EXPECT_FLOAT_EQ(CoinBonus::FillOf(i, 0.85f), expected[i]) << i;
}

// Three small peaks and a row over their feet, with marks and ranks drawn from `rnd`.
FixtureLevel RandomPeaks(platform::Random& rnd) {
  FixtureLevel level;
  const int codes[] = {1, 1, 1, 1, 3, 5, 7, 11, 13, 41, 43, 53, 55, 57, 61, 65, 1, 1, 15, 17};
  auto code = [&] { return codes[rnd.Range(0, static_cast<int>(std::size(codes)))]; };
  std::vector<int> r0(17, 0), r1(17, 0), r2(17, 0), r3(17, 0);
  for (int p : {2, 8, 14}) {
    r0[static_cast<std::size_t>(p)] = code();
    r1[static_cast<std::size_t>(p - 1)] = code();
    r1[static_cast<std::size_t>(p + 1)] = code();
    for (int d : {-2, 0, 2}) r2[static_cast<std::size_t>(p + d)] = code();
  }
  for (int c = 1; c < 16; c += 2) r3[static_cast<std::size_t>(c)] = code();
  level.rows = {r0, r1, r2, r3};
  for (int i = 0; i < 26; ++i) level.tableRanks.push_back(rnd.Range(0, 13));
  for (int i = 0; i < 16; ++i) level.stockRanks.push_back(rnd.Range(0, 13));
  level.leaves = 2;
  level.chains = 2;
  return level;
}

// A seeded player taps, draws, undoes and uses boosters at random short intervals: no card is ever lost or in
// two piles, and the board never stays locked.
TEST_F(BoardFixture, RandomPlayKeepsEveryCardInOnePileAndNeverLocksTheBoard) {
  for (std::uint32_t seed : {1u, 7u, 42u, 2027u}) {
    platform::Random rnd(seed);
    Start(RandomPeaks(rnd));
    auto sound = [&] {
      // Every live card node under the roots is in exactly one pile, except swept lucky cards on their way out.
      std::set<const CardController*> inPiles;
      for (const CardController* c : board->AllCards()) ASSERT_TRUE(inPiles.insert(c).second) << "seed " << seed;
      for (engine::Node* root : {board->rootTable.Get(), board->rootLeft.Get(), board->rootReserves.Get()})
        for (const auto& child : root->Children()) {
          auto* card = dynamic_cast<CardController*>(child.get());
          if (!card || card->IsDestroyed() || inPiles.count(card)) continue;
          const CardType t = card->M().cardType;
          ASSERT_TRUE(t == CardType::LuckyRed || t == CardType::LuckyBlack) << "a card left every pile, seed " << seed;
        }
    };
    PlayAtRandom(rnd, 300, sound);
    Run(8.0f);
    sound();
    EXPECT_TRUE(board->IsFinish() || board->CanGameResponse()) << "the board stayed locked, seed " << seed;
    EXPECT_TRUE(SolitaireMatchUndo::CanDoUndo()) << "the undo gate stayed shut, seed " << seed;
    EXPECT_EQ(SolitaireMatchUndo::Pending(), 0) << "seed " << seed;
    board->Destroy();
    board = nullptr;
    world.Step(kFrame);
  }
}

// The same player, held to the uncovering rule whenever the board has come to rest: a table card shows its face
// exactly when no table card lies over it, the stock shows backs and the waste faces. Refused taps shake cards,
// undo flies them home, keys swell them, fireworks and sweeps take them away; none of it may leave a free card
// face down or a covered one face up.
TEST_F(BoardFixture, RandomPlayLeavesEveryFreeCardAndNoOtherFaceUpOnceTheBoardRests) {
  for (std::uint32_t seed : {3u, 11u, 99u, 2026u}) {
    platform::Random rnd(seed);
    Start(RandomPeaks(rnd));
    int rests = 0;
    std::string fault;
    auto faces = [&] {
      auto flipping = [](const Pile& pile) {
        return std::any_of(pile.begin(), pile.end(), [](const CardController* c) { return !c->Side().AtRest(); });
      };
      if (!fault.empty() || !(board->CanGameResponse() || board->IsFinish()) || board->Busy() ||
          flipping(board->tableCards) || flipping(board->leftCards) || flipping(board->reserveCards))
        return;
      ++rests;
      for (const CardController* c : board->tableCards) {
        const bool free = board->IsTableCardTapable(*c);
        if (c->M().isFaceUp != free || c->Side().ShowsBack() == free)
          fault = "table card " + std::to_string(c->Index()) +
                  (free ? " is free but face down" : " is covered but face up");
      }
      for (const CardController* c : board->leftCards)
        if (!c->Side().ShowsBack()) fault = "a stock card shows its face";
      for (const CardController* c : board->reserveCards)
        if (c->Side().ShowsBack()) fault = "a waste card shows its back";
    };
    PlayAtRandom(rnd, 300, faces);
    Run(8.0f);
    faces();
    EXPECT_EQ(fault, "") << "seed " << seed;
    EXPECT_GT(rests, 10) << "seed " << seed << ": the board was seldom seen at rest";
    board->Destroy();
    board = nullptr;
    world.Step(kFrame);
  }
}

}  // namespace
}  // namespace fh::game
