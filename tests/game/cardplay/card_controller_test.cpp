/*
 * Checks single cards in a bare world, with no board or piles around them. Make gives a
 * CardController its CardModel and refreshes it; the tests then call the controller directly and
 * read back its counters, rank, side and sorting order. Animations move only while Run steps the
 * world, so a test has to wait before it reads a finished flip or fade.
 */
#include "game/cardplay/card_controller.hpp"

#include <gtest/gtest.h>

#include "engine/world.hpp"
#include "game/cardplay/card_sound.hpp"

namespace fh::game {
namespace {

class CardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CardSoundListener() = [this](std::string_view clip) { sounds.emplace_back(clip); };
  }
  // The listener is shared by all cards and its lambda holds this fixture, so it must be gone
  // before the fixture is destroyed.
  void TearDown() override { CardSoundListener() = nullptr; }
  CardController& Make(int number, CardKind kind, std::initializer_list<CardTop> tops = {}) {
    auto& card = world.SceneRoot().AddChild<CardController>();
    auto m = std::make_shared<CardModel>();
    m->number = number;
    m->cardKind = kind;
    m->scale = 1.0f;
    // These are the full counts, which the leaves and the chain start from and do not exceed.
    m->leavesLayer = 2;
    m->chainsLayer = 3;
    // Marks go in before SetModel and RefreshContent, so that the refresh already finds them.
    for (CardTop t : tops) m->Set(t);
    card.SetModel(m);
    card.RefreshContent();
    return card;
  }
  void Run(float s) {
    for (float t = 0; t < s; t += 1.0f / 60) world.Step(1.0f / 60);
  }
  engine::World world;
  std::vector<std::string> sounds;
};

TEST_F(CardTest, MarksThatHoldACardBack) {
  struct Case {
    CardTop top;
    bool selectable;
  } cases[] = {{CardTop::Bandage, true},     {CardTop::KeyRed, true},     {CardTop::LockRed, false},
               {CardTop::LockPurple, false}, {CardTop::VineGreen, false}, {CardTop::MossRed, true},
               {CardTop::Leaves, false},     {CardTop::Chain, false},     {CardTop::Add, true},
               {CardTop::Lucky, true},       {CardTop::Letter, false},    {CardTop::UpperTriangle, false}};
  // Leaves and chain hold the card here because Make gives them layers; at a count of zero leaves
  // no longer do.
  for (const Case& c : cases) EXPECT_EQ(Make(5, CardKind::club, {c.top}).IsSelectable(), c.selectable);
}

TEST_F(CardTest, CountersStepAndUndoOneValuePerStep) {
  CardController& card = Make(5, CardKind::spade, {CardTop::Leaves, CardTop::Chain});
  card.TryAddLeaves();  // at the full count: pushes, changes nothing
  EXPECT_EQ(card.LeftLeaves(), 2);
  card.TrySubtractLeaves();
  card.TrySubtractLeaves();
  card.TrySubtractLeaves();
  EXPECT_EQ(card.LeftLeaves(), 0);
  EXPECT_TRUE(card.IsSelectable() == false) << "the chain still holds it";
  // Four undos answer the four steps above, one add and three subtracts, and end at the full 2.
  for (int i = 0; i < 4; ++i) card.TryUndoLeaves();
  EXPECT_EQ(card.LeftLeaves(), 2);
  // The chain goes 3, 2, then 3 by the reset. The undos walk back through 2 to 3, and one more
  // leaves it at 3.
  card.TrySubtractChain();
  card.TryResetChain();
  EXPECT_EQ(card.LeftChains(), 3);
  card.TryUndoChain();
  EXPECT_EQ(card.LeftChains(), 2);
  card.TryUndoChain();
  EXPECT_EQ(card.LeftChains(), 3);
  card.TryUndoChain();  // nothing left to take back
  EXPECT_EQ(card.LeftChains(), 3);
}

TEST_F(CardTest, ArrowsWrapKingAndAceBothWays) {
  CardController& up = Make(13, CardKind::heart, {CardTop::Add});
  CardController& down = Make(1, CardKind::club, {CardTop::Subtract});
  // False makes the step a draw makes and true takes it back, so Add wraps 13 to 1 and returns,
  // while Subtract wraps 1 to 13 and returns.
  up.ArrowCardTryChangeNum(false);
  down.ArrowCardTryChangeNum(false);
  EXPECT_EQ(up.M().number, 1);
  EXPECT_EQ(down.M().number, 13);
  up.ArrowCardTryChangeNum(true);
  down.ArrowCardTryChangeNum(true);
  EXPECT_EQ(up.M().number, 13);
  EXPECT_EQ(down.M().number, 1);
  Run(0.7f);
  EXPECT_FLOAT_EQ(up.Find("CardSide/Front/Normal/Content/Number")->alpha, 1.0f) << "the rank fades back in";
}

TEST_F(CardTest, FlipsTurnTheSideAndShowFrontOrBack) {
  CardController& card = Make(7, CardKind::diamond);
  card.SetFaceUp(false);
  // The result tells whether a turn to the face has begun, not whether the card turns: this call
  // returns false although the card goes to its back.
  EXPECT_FALSE(card.RefreshFaceUp(0.1f));
  Run(0.6f);
  EXPECT_FLOAT_EQ(card.Side().Turn(), 180.0f);
  EXPECT_TRUE(card.Find("CardSide/Back")->ActiveSelf());
  EXPECT_FALSE(card.Find("CardSide/Front")->ActiveSelf());
  card.SetFaceUp(true);
  EXPECT_TRUE(card.RefreshFaceUp(0.1f));
  Run(0.7f);
  EXPECT_FLOAT_EQ(card.Side().Turn(), 0.0f);
  EXPECT_TRUE(card.Find("CardSide/Front")->ActiveSelf());
  // Two turns have run by now, but the sound is heard once.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "flip_card"), 1);
  EXPECT_FALSE(card.RefreshFaceUp(0.1f)) << "already showing its face";
  CardController& letter = Make(7, CardKind::diamond, {CardTop::Letter});
  letter.SetFaceUp(false);
  letter.RefreshContent();
  EXPECT_FLOAT_EQ(letter.Side().Turn(), 0.0f) << "a letter shows its face whatever the record says";
}

TEST_F(CardTest, SelectionOnTheWasteKeepsItsOrder) {
  CardController& card = Make(3, CardKind::spade);
  card.SetIndex(4);
  card.M().location = CardLocation::Reserve1;
  card.SetSelect(true);
  EXPECT_EQ(card.SortOrder(), 4);
  card.M().location = CardLocation::Table;
  card.SetSelect(true);
  // On the table a selected card is lifted by 100 above its index, 4 to 104; on the waste it stays
  // at 4.
  EXPECT_EQ(card.SortOrder(), 104);
  card.SetSelect(false);
  EXPECT_EQ(card.SortOrder(), 4);
}

TEST_F(CardTest, OverlapNeedsTheCardsWithinReach) {
  CardController& a = Make(3, CardKind::spade);
  CardController& b = Make(4, CardKind::spade);
  b.position = {50, -70};
  EXPECT_TRUE(a.IsOverlap(b));
  // Twice the sideways or the downward part of the overlapping offset {50, -70} is already out of
  // reach.
  b.position = {100, 0};
  EXPECT_FALSE(a.IsOverlap(b));
  b.position = {0, -140};
  EXPECT_FALSE(a.IsOverlap(b));
  b.position = {170, 0};
  EXPECT_FALSE(a.IsOverlap(b)) << "beyond the size bound";
}

}  // namespace
}  // namespace fh::game
