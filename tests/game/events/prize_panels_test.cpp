// The wheel and jackpot panels played by their buttons: what a spin costs is decided at the tap, the panel is
// locked while its wheel turns, every spin pays the segment it stops on, a play-on pays once and survives
// later spins, and the jackpot's drop, landing, likes and resting ball.
#include <gtest/gtest.h>

#include "game/economy/booster_model.hpp"
#include "game/economy/lives_model.hpp"
#include "game/events/jackpot_modle.hpp"
#include "game/events/prize_wheel_models.hpp"
#include "game/events/ui_jackpot.hpp"
#include "game/events/ui_prize_wheels.hpp"
#include "game/ui/ui_successful.hpp"
#include "prize_fixture.hpp"

namespace fh::game {
namespace {

// Plays the wheels and the jackpot by calling the panels' tap handlers, stepping the world frame
// by frame until the wheel or ball is done, and then comparing what the models, the host's
// statistics and the static fields of the success panel hold. The models keep their counts from
// one spin to the next, so the tests compare a count before and after. A wheel refreshes its look
// about two seconds after it stops; tests either run past that moment to see the settled panel or
// act before it to meet a stale one.
class PrizePanels : public PrizeFixture {
 protected:
  // Taps spin and runs until the wheel has stopped.
  void SpinAndStop(UIPrizeWheel& wheel) {
    wheel.OnButtonSpinTaped();
    // Gives up after 1800 frames. A refused tap leaves the loop at once and passes the check
    // below, so a caller that needs a real spin must also look at the gems, the statistics or the
    // reward.
    for (int frames = 0; wheel.Turning() && frames < 60 * 30; ++frames) world.Step(kFrame);
    ASSERT_FALSE(wheel.Turning());
  }
  static bool SpinEnabled(UIPrizeWheel& wheel) { return wheel.buttonSpin->Enabled(); }
};

TEST_F(PrizePanels, TheLuckyWheelPaysTheSegmentItStopsOnAndUsesUpTheDailyFreeSpin) {
  auto& wheel = Open<UILuckyWheel>(UIPanelType::UILuckyWheel);
  // One gem short of the price: a refused tap must start nothing, report nothing to the host and
  // leave the daily free spin due.
  SetGems(34);
  wheel.OnButtonSpinTaped();
  EXPECT_FALSE(wheel.Turning());
  EXPECT_EQ(Statistics("lucky_wheel_spin"), 0);
  EXPECT_EQ(DailyBoosterWheelModel::Instance().GetNextSpinTime(), 0);

  std::array<int, 7> seen{};
  for (int spin = 0; spin < 120; ++spin) {
    // Exactly the price, so the gems left after the spin are the win alone: 35 - 35 + 28 = 28 on
    // segments 1 and 4, and 0 on the others.
    SetGems(35);
    const int lives = LivesModel::Instance().RewardLivesCount();
    const int wild = BoosterModel::Instance().GetCount(BoosterType::Wild);
    const int undo = BoosterModel::Instance().GetCount(BoosterType::Undo);
    const int drops = JackpotModle::Instance().GetFreeCount();
    SpinAndStop(wheel);
    const int shown = wheel.SegmentShown();
    ++seen[static_cast<std::size_t>(shown)];
    // The success panel must announce the reward of the segment under the pointer, not one chosen
    // apart from it.
    EXPECT_EQ(UISuccessful::type, wheel.rewardItems[static_cast<std::size_t>(shown)]);
    const int gemsWon = Gems();
    EXPECT_EQ(gemsWon, shown == 1 || shown == 4 ? 28 : 0) << "segment " << shown;
    EXPECT_EQ(LivesModel::Instance().RewardLivesCount() - lives, shown == 2 || shown == 6 ? 1 : 0);
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Wild) - wild, shown == 0 ? 1 : 0);
    EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Undo) - undo, shown == 5 ? 1 : 0);
    EXPECT_EQ(JackpotModle::Instance().GetFreeCount() - drops, shown == 3 ? 1 : 0);
    // Lets the result's refresh fall, which unlocks the wheel for the next tap.
    Run(2.2f);
  }
  EXPECT_EQ(Statistics("lucky_wheel_spin"), 120);
  // Segments 1 to 6 must each have come up in the 120 spins; segment 0 is not asked for, so a run
  // without it passes.
  for (int n = 1; n < 7; ++n) EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << n;
  EXPECT_GT(DailyBoosterWheelModel::Instance().GetNextSpinTime(), 0) << "a paid spin uses up the free one";
}

TEST_F(PrizePanels, AWheelStaysLockedWhileItTurnsEvenWhenAnEarlierRefreshFalls) {
  auto& wheel = Open<UILuckyWheel>(UIPanelType::UILuckyWheel);
  SpinAndStop(wheel);
  Run(1.0f);  // the result's refresh is due in another second
  // Read after the first spin has paid, so the difference below is the price of the second spin
  // alone.
  const int gems = Gems();
  wheel.OnButtonSpinTaped();
  ASSERT_TRUE(wheel.Turning());
  wheel.OnButtonSpinTaped();
  EXPECT_EQ(Gems(), gems - UILuckyWheel::kSpinPrice) << "a tap while turning is not a second spin";
  // Runs past the first spin's refresh, which falls one second in. It must not unlock the buttons,
  // because the second spin is still turning.
  Run(1.5f);
  EXPECT_TRUE(wheel.Turning());
  EXPECT_FALSE(SpinEnabled(wheel));
  EXPECT_FALSE(wheel.buttonClose->Enabled());
}

TEST_F(PrizePanels, TheDailyWheelGivesOneSpinADayHoweverFastItIsTapped) {
  auto& wheel = Open<UIDailyBoosterWheel>(UIPanelType::UIDailyBoosterWheel);
  int boosters = 0;
  // Sums over all booster types, so the test need not know which one the wheel stops on.
  auto count = [] {
    int n = 0;
    for (int t = 0; t < static_cast<int>(BoosterType::Count); ++t)
      n += BoosterModel::Instance().GetCount(static_cast<BoosterType>(t));
    return n;
  };
  boosters = count();
  SpinAndStop(wheel);
  EXPECT_EQ(count(), boosters + 1);
  // The success panel's type is the segment's reward value plus 5, so a reward of value 2 would be
  // announced as type 7.
  EXPECT_EQ(UISuccessful::type,
            static_cast<UISuccessfullType>(
                static_cast<int>(wheel.rewardItems[static_cast<std::size_t>(wheel.SegmentShown())]) + 5));
  wheel.OnButtonSpinTaped();  // before the refresh hides the button
  EXPECT_FALSE(wheel.Turning());
  // Past the refresh the button is gone, and the second tap has added no booster.
  Run(2.5f);
  EXPECT_FALSE(wheel.buttonSpin->ActiveSelf());
  EXPECT_EQ(count(), boosters + 1);
}

TEST_F(PrizePanels, TheWinMovesSpinIsPricedByTheModelAtTheTap) {
  Board();
  auto& wheel = Open<UIWinMovesWheel>(UIPanelType::UIWinMovesWheel);
  ASSERT_TRUE(wheel.objSpinFree->ActiveSelf());
  WinMovesWheelModel::Instance().SaveSpinTime();  // spent elsewhere; the look is stale
  SpinAndStop(wheel);
  EXPECT_EQ(Gems(), 500 - WinMovesWheelModel::kSpinPrice);
  // By the time the wheel stops, the look has caught up with the model and shows the price in
  // gems.
  EXPECT_TRUE(wheel.objSpinGems->ActiveSelf());

  // A stored spin time of 0 lies further back than the period, so the model calls the spin free.
  store.SetString(WinMovesWheelModel::kKey, "0");  // free again; the look still says gems
  const int gems = Gems();
  SpinAndStop(wheel);
  EXPECT_EQ(Gems(), gems) << "free, as the model says";
  SetGems(69);
  store.SetString(WinMovesWheelModel::kKey, "0");
  // Marks the free spin as used, so the next tap has to be paid for and meets the 69 gems.
  WinMovesWheelModel::Instance().SaveSpinTime();
  wheel.OnButtonSpinTaped();
  EXPECT_FALSE(wheel.Turning()) << "69 gems do not pay a spin";
}

TEST_F(PrizePanels, APlayOnPaysOnceAndLaterSpinsDoNotHideIt) {
  FakeBoard& board = Board();
  // Opened before the wheel so that it lies on the stack as well: the play-on has to close both.
  ui().OpenPanel(UIPanelType::UIAddMoves);
  auto& wheel = Open<UIWinMovesWheel>(UIPanelType::UIWinMovesWheel);
  // The segment is random, so it spins until one brings a play-on; the bound keeps an unlucky run
  // from going on for ever.
  for (int spin = 0; spin < 60 && !wheel.PlayOnPending(); ++spin) {
    SpinAndStop(wheel);
    Run(2.2f);
  }
  ASSERT_TRUE(wheel.PlayOnPending());
  // Spins on until a booster comes, whose refresh would once have hidden the play-on.
  for (int spin = 0; spin < 60 && wheel.SegmentShown() % 2 == 1; ++spin) SpinAndStop(wheel);
  // Lets the last spin's refresh fall; the pending play-on has to stay visible through it.
  Run(2.5f);
  EXPECT_TRUE(wheel.objPlayOn->ActiveSelf());
  wheel.OnButtonPlayOnTaped();
  // The second tap finds the play-on already taken, so the board must have recorded a single call
  // for five cards.
  wheel.OnButtonPlayOnTaped();
  Run(1.0f);
  EXPECT_EQ(std::count(board.calls.begin(), board.calls.end(), "stock +5"), 1);
  EXPECT_EQ(Stack(), std::vector<UIPanelType>{}) << "the wheel and the out-of-cards offer both close";
}

TEST_F(PrizePanels, AFreeDropCountsTwiceToTheHostAndPaysItsSlot) {
  JackpotModle& model = JackpotModle::Instance();
  (void)model.IsValid();
  // The call above lets the first-time gift arrive before the count is set; otherwise it could
  // come later and add two. With the gift in hand the change is 1 - 2 = -1.
  model.ChangeFreeCount(1 - model.GetFreeCount());
  auto& panel = Open<UIJackpot>(UIPanelType::UIJackpot);
  EXPECT_TRUE(panel.free->ActiveSelf());
  panel.ButtonDrop();
  EXPECT_EQ(model.GetFreeCount(), 0);
  EXPECT_EQ(model.GetJackpotDropCount(), 1);
  EXPECT_EQ(Statistics("jackpot_drop"), 2);
  EXPECT_TRUE(panel.crop->ActiveSelf());
  EXPECT_EQ(panel.dropCount->Text(), "35");
  // The ball is in play, so the exit must leave both the panel's state and the drop as they are.
  panel.OnExitButton();
  EXPECT_EQ(model.GetJackpotType(), JackpotType::Playing) << "no way out while the ball falls";
  for (int frames = 0; model.GetJackpotType() != JackpotType::Loading && frames < 60 * 30; ++frames) world.Step(kFrame);
  // Tells a landing from a loop that ran out of frames.
  ASSERT_EQ(model.GetJackpotType(), JackpotType::Loading);
  EXPECT_EQ(UISuccessful::title, "Congratulations");
  // Searching backwards from position 0 makes this a test of the beginning; the rest of the text
  // depends on the slot.
  EXPECT_EQ(UISuccessful::content.rfind("You have got ", 0), 0u);
  // The bonus is stored as well as held in the model, and the two must agree.
  EXPECT_EQ(static_cast<BonusType>(store.GetInt("JackpotBonusType", 0)), model.bonusType);
}

TEST_F(PrizePanels, ABallAtRestOnAPegIsNudgedIntoASlot) {
  auto& panel = Open<UIJackpot>(UIPanelType::UIJackpot);
  JackpotModle& model = JackpotModle::Instance();
  UIPinball& ball = *panel.uIPinball.Get();
  // Sets the state directly and not through the drop button, so no free drop or gems are needed.
  model.SetJackpotType(JackpotType::Playing);
  // Exactly on the crown of the peg at (0, -150), where nothing would ever roll it off.
  ball.position = {0.0f, -150.0f + 9.0f + UIPinball::kRadius};
  ball.PinballState(true);
  // Placed again after the ball is switched on, so the run starts on the crown whatever that call
  // did to the position. The height is the peg's centre, plus 9 up to its top, plus the ball's own
  // radius.
  ball.position = {0.0f, -150.0f + 9.0f + UIPinball::kRadius};
  // The position was written to the node, so the physics body has to be brought to it before the
  // first step.
  ball._rigidbody->SyncFromNode();
  for (int frames = 0; model.GetJackpotType() == JackpotType::Playing && frames < 60 * 20; ++frames) world.Step(kFrame);
  EXPECT_NE(model.GetJackpotType(), JackpotType::Playing);
}

TEST_F(PrizePanels, TheFifthLikeGivesAFreeDropUnderItsOwnTitle) {
  auto& panel = Open<UIJackpot>(UIPanelType::UIJackpot);
  JackpotModle& model = JackpotModle::Instance();
  const int drops = model.GetFreeCount();
  // One short of the five likes that pay a drop; paying it sets the count back to 0.
  store.SetInt("JackpotGoodCount", 4);
  // The title is static and outlives its panel, so an opener that did not set its own would show
  // this one.
  UISuccessful::title = "from an earlier opener";
  panel.ButtonGood();
  EXPECT_EQ(model.GetFreeCount(), drops + 1);
  EXPECT_EQ(model.GetJackpotGoodCount(), 0);
  EXPECT_EQ(UISuccessful::title, "Congratulations");
  EXPECT_EQ(UISuccessful::content, "You have got 1 Jackpot free drop");
  EXPECT_FALSE(panel.goodBtn->Enabled()) << "cooling down";
  EXPECT_GE(model.GetJackpotGoodTime(), 2 * 3600);
  // Calls the handler although the button is disabled: the handler itself must refuse while the
  // cooldown runs.
  panel.ButtonGood();
  EXPECT_EQ(model.GetJackpotGoodCount(), 0) << "no like during the cooldown";
}

}  // namespace
}  // namespace fh::game
