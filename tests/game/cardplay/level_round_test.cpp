/*
 * Drives a level from entry to win, loss or quit and checks what the store, the host, the panel
 * stack and the board receive. The tests tap by calling button handlers, step the virtual clock
 * with Run, and then read the results. EnterLevel brings up the level's display, but a board
 * exists only after Board() is called, which separates the cases with and without a live board.
 * Panels read static fields and stored counts, so those are set before the panel opens.
 */
#include <algorithm>
#include <cmath>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "fake_board.hpp"
#include "game/cardplay/booster_buttons.hpp"
#include "game/cardplay/free_joker.hpp"
#include "game/cardplay/game_ui_controller.hpp"
#include "game/cardplay/panda_booster.hpp"
#include "game/cardplay/solitaire_match_undo.hpp"
#include "game/cardplay/ui_add_moves.hpp"
#include "game/cardplay/ui_game_end.hpp"
#include "game/cardplay/ui_play.hpp"
#include "game/cardplay/ui_quit_level.hpp"
#include "game/cardplay/undo_ctrl.hpp"
#include "game/core/time_manager.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/lives_model.hpp"
#include "game/economy/ui_booster_panels.hpp"
#include "game/events/prize_wheel_models.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "level_flow_fixture.hpp"

namespace fh::game {
namespace {

using T = UIPanelType;

// Starts each test from the same state: 20 open levels, 1000 gems and level 12 current. Tests that
// need another state overwrite the store keys themselves.
class LevelRound : public LevelFlowFixture {
 protected:
  void SetUp() override {
    // The base step comes first because it triggers the first-run grants; the values set after it
    // replace whatever they gave, so gems start at exactly 1000.
    LevelFlowFixture::SetUp();
    store.SetInt("open_level_count", 20);
    store.SetInt("gems_count", 1000);
    levels().SetCurrentLevel(12);
    // The boosters unlocked by 20 levels were announced before.
    for (int b = 0; b < kBoosterCount; ++b) BoosterModel::Instance().SetNewShowed(static_cast<BoosterType>(b));
  }
  // The board view with its display, as a level starts.
  GameUIController& EnterLevel() {
    views->ChangeView(BottomViewType::ViewSolitairePyramid);
    // The change of view needs time to run before the display is used; the same two seconds follow
    // the changes back to the map.
    Run(2.0f);
    return *GameUIController::Instance();
  }
  // Makes the board at the first call and returns the same one afterwards, so its recorded calls
  // add up over a test. The handle is checked each time, and an empty one leads to a new board
  // with an empty list.
  FakeBoard& Board() {
    if (!board_) board_ = world.SceneRoot().AddChild<FakeBoard>().HandleAs<FakeBoard>();
    return *board_;
  }
  UIAddMoves& OpenOffer() {
    ui().OpenPanel(T::UIAddMoves);
    return *UIAddMoves::Instance();
  }
  int Lives() { return LivesModel::Instance().CurrentLives(); }
  // Looks through the whole recorded list, so a command sent at any earlier moment of the test
  // counts too.
  bool Sent(int command) {
    return std::find(host.commands.begin(), host.commands.end(), command) != host.commands.end();
  }
  engine::Handle<FakeBoard> board_;
};

// --- the display and the win flow ---

TEST_F(LevelRound, TheCountdownOnlyCountsAndTheStarsNeedAScoreAboveTheTarget) {
  auto& hud = EnterLevel();
  EXPECT_LE(hud.totalSeconds, 120);
  // The level allows at most 120 seconds, so 121 is past the end whatever its exact total is.
  Run(121.0f);
  EXPECT_EQ(hud.textLeftTime->Text(), "00:00");
  EXPECT_TRUE(views->currentType == BottomViewType::ViewSolitairePyramid) << "reaching 0 ends nothing";

  StarProgress& bar = *hud.starProgress;
  const int first = levels().GetLevelTargetScore(12, 0), second = levels().GetLevelTargetScore(12, 1);
  // The score equals the first target of 1000 here, which is not enough: a star needs at least one
  // point more.
  levels().SetCurrentScore(first);
  EXPECT_EQ(bar.starCount, 0);
  // 1501 is above both 1000 and 1500, so the bar must go from no star to two in a single update.
  levels().SetCurrentScore(second + 1);  // one change passes two targets
  EXPECT_EQ(bar.starCount, 2);
  levels().SetCurrentScore(0);  // an undo takes no star away
  EXPECT_EQ(bar.starCount, 2);
  // The fill follows the score back down to 0 although the two stars stay, so the two must not be
  // derived from each other.
  EXPECT_FLOAT_EQ(bar.progress->fillAmount, 0.0f);
}

// Mended: the stars kept are at least those of the final score, even while the bar is still lighting one.
TEST_F(LevelRound, AFirstWinAtTheFirstAttemptCelebratesAndKeepsTheFinalScoresStars) {
  auto& hud = EnterLevel();
  // One play so far makes this win a first-attempt win, which selects the UIPassedFirst panel;
  // three plays lead to UILevelCompleted in the next test.
  store.SetInt("level_play_times12", 1);
  hud.starProgress->isAnimation = true;  // a star is still being lit
  // 2050 points against a third target of 2000, so three stars are due even though the bar has not
  // lit them.
  levels().SetCurrentScore(levels().GetLevelTargetScore(12, 2) + 50);
  hud.ShowGameWin();
  EXPECT_EQ(views->currentType, BottomViewType::ViewFinish);
  Run(0.2f);
  EXPECT_TRUE(Sent(30012));
  EXPECT_EQ(levels().GetLevelStarCount(12), 3);
  EXPECT_EQ(levels().GetLevelWinTimes(12), 1);
  EXPECT_TRUE(levels().IsPassedFirst(12));
  EXPECT_TRUE(ui().IsOpen(T::UIPassedFirst));
  EXPECT_EQ(store.GetInt("guide_use_sickle_ready", 0), 1);
  EXPECT_EQ(store.GetInt("QuestPassLevels", 0), 1);
  // Calling the end-of-close step directly skips the closing animation, and the finish chain goes
  // on from there at once.
  ui().GetPanel(T::UIPassedFirst)->OnCloseAnimationFinshied();
  EXPECT_TRUE(ui().IsOpen(T::UIGameEnd)) << "the chain ends with the end panel";
}

// Plays two wins in a row. The first closes its own panel within three seconds; the second finds a
// win already stored and goes straight to the end panel.
TEST_F(LevelRound, LaterWinsOpenTheirOwnPanelsAndKeepTheBestStars) {
  store.SetInt("level_play_times12", 3);
  store.SetInt("LevelStar12", 0);
  EnterLevel().ShowGameWin();
  Run(0.2f);
  EXPECT_TRUE(ui().IsOpen(T::UILevelCompleted)) << "a first win after losses";
  Run(3.0f);
  EXPECT_TRUE(ui().IsOpen(T::UIGameEnd)) << "it closes by itself and runs the chain";
  ui().GetPanel(T::UIGameEnd)->OnCloseAnimationFinshied();

  // Three stored stars against a win that earns none: the count must still read 3 afterwards,
  // while the win times go from 1 to 2.
  store.SetInt("LevelStar12", 3);
  views->ChangeView(BottomViewType::ViewMapFarm);
  Run(2.0f);
  EnterLevel().ShowGameWin();  // a repeated win with no star
  Run(0.2f);
  EXPECT_TRUE(ui().IsOpen(T::UIGameEnd));
  EXPECT_FALSE(ui().IsOpen(T::UILevelCompleted));
  EXPECT_EQ(levels().GetLevelStarCount(12), 3);
  EXPECT_EQ(levels().GetLevelWinTimes(12), 2);
}

// The win arrives while the offer is up, so ShowGameWin has to deactivate it; the check reads the
// panel's own flag straight away, with no time run in between.
TEST_F(LevelRound, AWinWhileTheOfferShowsClosesTheOfferFirst) {
  auto& hud = EnterLevel();
  OpenOffer();
  hud.ShowGameWin();
  EXPECT_FALSE(UIAddMoves::Instance()->isActive);
}

// Two panels are queued but the stack holds just the first. The second appears after the first has
// closed and been removed from the queue, so both steps are needed here.
TEST_F(LevelRound, TheFinishQueueShowsOnePanelAtATime) {
  ViewFinishController::AddWinPanels(T::UIHelp);
  ViewFinishController::AddWinPanels(T::UIVideoBonus);
  EXPECT_EQ(Stack(), std::vector<T>{T::UIHelp});
  ui().GetPanel(T::UIHelp)->OnCloseAnimationFinshied();
  ViewFinishController::RemoveWinPanels(T::UIHelp);
  EXPECT_EQ(Stack(), std::vector<T>{T::UIVideoBonus});
}

TEST_F(LevelRound, TheFinishChainTakesEachMemberOncePerShowing) {
  store.SetInt("open_level_count", 6);
  // SetUp marked the boosters as announced; clearing this one key makes Wild the single unlock the
  // chain has to show.
  store.SetInt("booster_showed_Wild", 0);
  ViewFinishController::CheckPopUp();
  EXPECT_TRUE(ViewFinishController::isNewBoosterChecked) << "Wild unlocks at 6";
  EXPECT_EQ(UIBoosterUnlock::boosterType, BoosterType::Wild);
  EXPECT_EQ(Stack(), std::vector<T>{T::UIBoosterUnlock});
  // Collecting closes the panel through its animation, unlike the direct close calls below, hence
  // the second of running time before the next member is checked.
  ui().GetPanelAs<UIBoosterUnlock>(T::UIBoosterUnlock)->OnButtonCollectTaped();
  Run(1.0f);  // the closing animation, then the chain again
  EXPECT_TRUE(ViewFinishController::isNameInputChecked);
  EXPECT_EQ(Stack(), std::vector<T>{T::UINameInput});
  // The weekly race is open from level 19 on, with the network's time.
  store.SetInt("open_level_count", 19);
  // With the open level count alone the race would not show; this flag must be set before the name
  // panel closes, because that close runs the chain again.
  TimeManager::Instance().isNetworkTimeReady = true;
  ui().GetPanel(T::UINameInput)->OnCloseAnimationFinshied();  // its close runs the chain again
  EXPECT_TRUE(ViewFinishController::isWeeklyChecked);
  ASSERT_TRUE(ui().IsOpen(T::UIWeeklyRace));
  ui().GetPanel(T::UIWeeklyRace)->OnCloseAnimationFinshied();  // and so does the race's
  EXPECT_TRUE(ui().IsOpen(T::UIGameEnd));
}

// --- the out-of-cards offer and giving up ---

TEST_F(LevelRound, TheOfferPriceRisesPerPurchaseAndStartsAgainEachLevel) {
  EnterLevel();
  auto& board = Board();
  // Three purchases in one level cost 90, 120 and 150, a step of 30 each. Together that is 360 of
  // the 1000 gems, so the wallet never limits the test.
  for (int price : {90, 120, 150}) {
    const int gems = store.GetInt("gems_count", 0);
    OpenOffer().OnButtonAddMovesTaped();
    EXPECT_EQ(gems - store.GetInt("gems_count", 0), price);
  }
  EXPECT_EQ(board.calls, (std::vector<std::string>{"stock +5", "stock +5", "stock +5"}));
  EXPECT_FALSE(ui().IsOpen(T::UIAddMoves));
  // Leaving for the map and entering again is what brings the price back to 90; buying or closing
  // the offer does not.
  views->ChangeView(BottomViewType::ViewMapFarm);
  Run(2.0f);
  EnterLevel();
  EXPECT_EQ(UIAddMoves::Price(), 90);
}

TEST_F(LevelRound, TheVideoOfferCountsPerDayAndPerLevel) {
  SystemNotify::Instance().isVideoReady = true;
  // The rows sit on both limits: 14 videos today and 1 this level still allow one, 15 today
  // refuses it, and so does 2 in this level even with none today.
  for (auto [today, level, shown] : {std::tuple{14, 1, true}, {15, 0, false}, {0, 2, false}}) {
    for (int i = 0; i < 20; ++i) store.DeleteKey("add_by_video2027" + std::to_string(4));
    store.SetInt("add_by_video20274", today);
    UIAddMoves::levelVideoAddCardsTimes = level;
    EXPECT_EQ(UIAddMoves::VideoOfferAvailable(), shown) << today << " " << level;
  }
}

// Mended: the video's three cards need a live board, and only the offer closes.
TEST_F(LevelRound, TheVideoRewardNeedsALiveBoardAndClosesOnlyTheOffer) {
  OpenOffer();
  // Another panel is put over the offer so that closing the top of the stack, instead of the offer
  // itself, would show up as a failure.
  ui().OpenPanel(T::UIHelp);
  SystemNotify::Instance().videoBonusType = VideoResquet::watch_add_3cards;
  SystemNotify::Instance().NotifyVideoWatched("");
  EXPECT_EQ(Stack(), std::vector<T>{T::UIHelp}) << "the stale offer went, the panel over it stayed";
  EXPECT_EQ(UIAddMoves::TodayVideoTimes(), 0) << "no board, nothing added or counted";

  auto& board = Board();
  OpenOffer();
  // The bonus type set above still applies, so the same reward runs again, this time with a board
  // to take the cards.
  SystemNotify::Instance().NotifyVideoWatched("");
  EXPECT_EQ(board.calls, std::vector<std::string>{"stock +3"});
  EXPECT_EQ(UIAddMoves::TodayVideoTimes(), 1);
  EXPECT_EQ(UIAddMoves::levelVideoAddCardsTimes, 1);
  EXPECT_EQ(Stack(), std::vector<T>{T::UIHelp});
}

// The older video's reward, three more moves, is for a level in play only.
TEST_F(LevelRound, TheVideosThreeMovesNeedALiveBoard) {
  // The move count stands at 10 for both notifications; it may change only at the second, after
  // Board() has made a board.
  SystemNotify::Instance().videoBonusType = VideoResquet::add_three_cards;
  levels().SetCurrentMoves(10);
  SystemNotify::Instance().NotifyVideoWatched("");
  EXPECT_EQ(levels().CurrentMoves(), 10) << "no board";
  (void)Board();
  SystemNotify::Instance().NotifyVideoWatched("");
  EXPECT_EQ(levels().CurrentMoves(), 10 + SystemNotify::kMovesPerVideo);
}

// A node's box on screen (no rotation on these panels).
engine::Rect ScreenBox(const engine::Node& n) {
  const engine::Rect box = n.LocalBox();
  // Two opposite corners are enough without rotation. The minimum and the absolute differences
  // keep width and height positive even if an axis is flipped.
  const engine::Vec2 a = n.LocalToWorld({box.x, box.y}), b = n.LocalToWorld({box.x + box.w, box.y + box.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}
// The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and one
// from 10 to 20 are clear of each other.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
float CentreX(const engine::Node& n) { return ScreenBox(n).x + ScreenBox(n).w / 2; }

// The offer stands in the middle; the wheel stands beside the video offer, or alone in the middle; its wait
// fits whole, clear of the give-up button and of the confirmation over it.
TEST_F(LevelRound, TheOfferKeepsItsWheelWaitWholeAndClearOfGivingUp) {
  EnterLevel();
  // The wheel is open with the network's time, and its next free spin is 46:59:46 away on the game clock.
  TimeManager& time = TimeManager::Instance();
  time.isNetworkTimeReady = true;
  time.dateTime = clock.Now();
  WinMovesWheelModel::Instance().SaveSpinTime();
  // Moves the clock on from the saved spin until 169186 seconds of the period are left: 46 hours
  // are 165600, and the remaining 3586 are 59 minutes and 46 seconds.
  time.dateTime += (WinMovesWheelModel::kPeriod - 169186) * platform::kTicksPerSecond;
  for (const bool video : {false, true}) {
    SCOPED_TRACE(video);
    // Set before the offer opens, since the second pass needs the wheel laid out beside the video
    // button.
    SystemNotify::Instance().isVideoReady = video;
    auto& offer = OpenOffer();
    Run(3.1f);
    offer.OnButtonEndGameTaped();  // the confirmation shows, above the give-up button
    ASSERT_TRUE(offer.ConfirmationShowing());
    // The cast gives null both for a missing node and for one that is not a label, and the
    // assertion below stops the test before it is used.
    auto* wait = dynamic_cast<engine::Label*>(offer.FindDeep("NextSpin"));
    ASSERT_TRUE(wait && wait->ActiveInHierarchy());
    EXPECT_EQ(wait->Text(), "46:59:46 to next free spin!");
    EXPECT_TRUE(wait->Fits());
    for (const char* other : {"ButtonEndGame", "ButtonEndGameSmall", "DoubleCheck", "ButtonWheel", "ButtonVideo"}) {
      const engine::Node* n = offer.FindDeep(other);
      // Which buttons show differs between the two passes, so a missing or hidden one is passed
      // over.
      if (n && n->ActiveInHierarchy()) {
        EXPECT_FALSE(Overlap(ScreenBox(*wait), ScreenBox(*n))) << other;
      }
    }
    EXPECT_NEAR(CentreX(*offer.FindDeep("Frame")), 0.0f, 1.0f);
    const engine::Node& wheel = *offer.FindDeep("ButtonWheel");
    // With the video button the two centres must cancel out, as -150 and 150 would; without it the
    // second term is 0 and the wheel itself must be in the middle.
    const float pair = video ? CentreX(*offer.FindDeep("ButtonVideo")) : 0.0f;
    EXPECT_NEAR(CentreX(wheel) + pair, 0.0f, 1.0f);
    EXPECT_NEAR(CentreX(*wait), CentreX(wheel), 1.0f);
    // Closes the offer so that the next pass opens it afresh with the other video state.
    offer.OnCloseAnimationFinshied();
    Run(0.5f);
  }
}

TEST_F(LevelRound, GivingUpTakesASecondTapThenALifeAndEndsTheLevel) {
  EnterLevel();
  // Both statics feed the confirmation's text and are set before the offer opens; the 1 here is
  // the number in the expected sentence.
  UIAddMoves::doubleCheckType = DoubleCheckType::LeftFewGoldCards;
  UIAddMoves::leftCards = 1;
  auto& offer = OpenOffer();
  Run(3.1f);
  const int lives = Lives();
  offer.OnButtonEndGameTaped();
  EXPECT_TRUE(offer.ConfirmationShowing());
  EXPECT_EQ(Lives(), lives);
  auto* clear = offer.FindAs<engine::Label>("Frame/Content/DoubleCheck/Clear");
  EXPECT_EQ(clear->VisibleText(), "There are only 1 gold card to clear");
  offer.OnButtonEndGameTaped();
  EXPECT_EQ(Lives(), lives - 1);
  EXPECT_FALSE(ui().IsOpen(T::UIAddMoves));
  // Brackets the delay of the end panel: still closed after 1.8 seconds, open after 2.0.
  Run(1.8f);
  EXPECT_FALSE(ui().IsOpen(T::UIGameEnd));
  Run(0.2f);
  EXPECT_TRUE(ui().IsOpen(T::UIGameEnd));
  EXPECT_EQ(UIGameEnd::type, UIGameEnd::kFailed);
  EXPECT_TRUE(Sent(40012));
}

// Covers both ways of quitting. With the offer open, OK counts as its first give-up tap and costs
// nothing; with the offer closed, OK ends the level and takes the life immediately.
TEST_F(LevelRound, QuittingGoesThroughAnOpenOfferAndCostsALifeEvenUnderUnlimitedLives) {
  EnterLevel();
  auto& offer = OpenOffer();
  const int lives = Lives();
  ui().OpenPanel(T::UIQuitLevel);
  ui().GetPanelAs<UIQuitLevel>(T::UIQuitLevel)->OnButtonOkTaped();
  EXPECT_TRUE(offer.ConfirmationShowing()) << "the offer asks first";
  EXPECT_EQ(Lives(), lives);
  offer.OnCloseAnimationFinshied();

  LivesModel::Instance().AddUnlimitedLivesTime(3600);
  ui().OpenPanel(T::UIQuitLevel);
  ui().GetPanelAs<UIQuitLevel>(T::UIQuitLevel)->OnButtonOkTaped();
  EXPECT_EQ(Lives(), lives - 1) << "kept as written: a life even with unlimited lives";
  Run(2.0f);
  EXPECT_TRUE(ui().IsOpen(T::UIGameEnd));
}

// --- boosters ---

TEST_F(LevelRound, InLevelBoostersBuyAndUseAtOnceAndAreLeftReachableUnderTheOffer) {
  store.SetInt("booster_checked_Fireworks", 1);
  EnterLevel();
  // The fallback of 1 matters: a missing key would read as still selected, so the check passes
  // only if a 0 was stored.
  EXPECT_EQ(store.GetInt("booster_checked_Fireworks", 1), 0) << "entering a level clears the selection";
  auto& board = Board();
  OpenOffer();
  auto* fireworks = GameUIController::Instance()->FindAs<BoosterItemSolitaireMatch>("Boosters/Fireworks");
  ASSERT_NE(fireworks, nullptr);
  EXPECT_FALSE(ui().HasPanelShowing()) << "the offer dims nothing";
  const int gems = store.GetInt("gems_count", 0);
  fireworks->OnButtonBoosterTyped();
  EXPECT_EQ(gems - store.GetInt("gems_count", 0), 290);
  // The price is paid but the count stays 0, because the bought booster is used in the same tap.
  EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Fireworks), 0);
  EXPECT_EQ(board.calls, std::vector<std::string>{"fireworks"});
  EXPECT_FALSE(ui().IsOpen(T::UIAddMoves)) << "the booster closes the offer";
  ASSERT_FALSE(host.statistics.empty());
  EXPECT_EQ(host.statistics.back(), "buy_booster_1Fireworks");

  BoosterModel::Instance().AddUnlimitedTime(BoosterType::Wild, 600);
  GameUIController::Instance()->FindAs<BoosterItemSolitaireMatch>("Boosters/Wild")->OnButtonBoosterTyped();
  // The list still holds just the earlier fireworks entry, so the tap on Wild reached the board
  // with nothing.
  EXPECT_EQ(board.calls.size(), 1u) << "an unlimited booster cannot be tapped";
}

TEST_F(LevelRound, TheUndoControlDimsWithNothingToTakeBackAndTheFireworksButtonSetsOffTheCelebration) {
  GameUIController& hud = EnterLevel();
  auto* undo = hud.FindAs<UndoCtrl>("Boosters/UndoControl");
  ASSERT_NE(undo, nullptr);
  SolitaireMatchUndo::Clear();
  // The alpha is read after half a second each time, which leaves the control time to follow the
  // undo stack.
  Run(0.5f);
  EXPECT_FLOAT_EQ(undo->WorldAlpha(), UndoCtrl::kPutAwayAlpha) << "an empty stack dims the control";
  SolitaireMatchUndo::Push(std::make_shared<SolitaireMatchUndo>(UserAction::TurnOneCard));
  Run(0.5f);
  EXPECT_FLOAT_EQ(undo->WorldAlpha(), 1.0f) << "a move to take back shows it";
  SolitaireMatchUndo::Clear();
  Run(0.5f);
  EXPECT_FLOAT_EQ(undo->WorldAlpha(), UndoCtrl::kPutAwayAlpha);

  auto* celebration = hud.FindAs<FireworksCtrl>("Celebration");
  ASSERT_NE(celebration, nullptr);
  EXPECT_FALSE(celebration->ActiveSelf()) << "hidden until the fireworks go up";
  Board();
  // Raises the button's own click event, so the wiring from button to handler is tested as well.
  // The fake board merely records the request, so the celebration cannot come from it.
  hud.FindAs<engine::Button>("Boosters/Fireworks/Button")->onClick.Raise();
  Run(1.0f);
  EXPECT_TRUE(celebration->ActiveSelf());
  Run(2.5f);
  EXPECT_FALSE(celebration->ActiveSelf()) << "gone once its show is over";
}

TEST_F(LevelRound, ThePreLevelPanelChoosesBuysAndOffersTheRetryVideo) {
  ui().OpenPanel(T::UIPlay);
  auto* turnover = ui().GetPanel(T::UIPlay)->FindAs<BoosterItemSolitaireMatch>("Frame/Content/Boosters/Turnover");
  const int gems = store.GetInt("gems_count", 0);
  // Before a level, one tap buys for 50 and selects, and the booster stays in stock with a count
  // of 1; the next tap takes the selection off.
  turnover->OnButtonBoosterTyped();
  EXPECT_EQ(gems - store.GetInt("gems_count", 0), 50);
  EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Turnover), 1);
  EXPECT_TRUE(BoosterModel::Instance().IsChecked(BoosterType::Turnover));
  turnover->OnButtonBoosterTyped();
  EXPECT_FALSE(BoosterModel::Instance().IsChecked(BoosterType::Turnover));
  ui().GetPanel(T::UIPlay)->OnCloseAnimationFinshied();

  SystemNotify::Instance().isVideoReady = true;
  // The video is offered with 13 open levels and 2 watched, but not after 3 watched, nor with 12
  // open levels even when none was watched.
  for (auto [open, watched, offered] : {std::tuple{13, 2, true}, {13, 3, false}, {12, 0, false}}) {
    store.SetInt("open_level_count", open);
    store.SetInt("play_free_booster_by_video20274", watched);
    UIPlay::isRetry = true;
    ui().OpenPanel(T::UIPlay);
    auto* panel = ui().GetPanelAs<UIPlay>(T::UIPlay);
    EXPECT_EQ(panel->RetryOffered(), offered) << open << " " << watched;
    panel->OnCloseAnimationFinshied();
    // The retry mark was used up by the first opening. The panel pointer from that opening is read
    // again, so this relies on the panel being kept when it closes.
    ui().OpenPanel(T::UIPlay);
    EXPECT_FALSE(panel->RetryOffered()) << "only the first opening after a retry";
    panel->OnCloseAnimationFinshied();
  }
}

TEST_F(LevelRound, ThePlayItemWaitsForTheSickleAndReportsItsFunnelSteps) {
  // The item is built by hand instead of from a template, so the button and its number label must
  // be in place before OnBind is called.
  auto& item = world.SceneRoot().AddChild<PlayCurrentItem>();
  auto& button = item.AddChild<engine::Button>("ButtonPlay");
  button.AddChild<engine::Label>("Number");
  item.OnBind();
  store.SetInt("guide_use_sickle_ready", 1);
  item.OnButtonPlayTaped();
  EXPECT_TRUE(Stack().empty()) << "the sickle step comes first";
  // With the sickle ready but not yet used the tap was refused; storing its use lets the same tap
  // open the play panel.
  store.SetInt("guide_use_sickle", 1);
  store.SetInt("open_level_count", 3);
  item.OnButtonPlayTaped();
  EXPECT_EQ(Stack(), std::vector<T>{T::UIPlay});
  EXPECT_EQ(store.GetInt("progress3", 0), 1);
  EXPECT_EQ(store.GetInt("progress10", 0), 1);
  EXPECT_EQ(store.GetInt("guide_play_first_game", 0), 1);
  EXPECT_EQ(levels().CurrentLevel(), 3);
  ShovelItemModel::Instance().SetIsChecked(true);
  Run(0.1f);
  EXPECT_FALSE(button.ActiveSelf()) << "hidden in shovel mode";
}

// --- free jokers and pandas ---

TEST_F(LevelRound, FreeJokersGoOneATapUntilNoneIsLeft) {
  EnterLevel();
  auto& board = Board();
  FreeJoker& joker = *FreeJoker::Instance();
  // The count is written directly, so RefreshContent has to be called for the display to follow
  // it.
  joker.count = 2;
  joker.RefreshContent();
  joker.ShowGuide();
  joker.OnButtonTaped();
  EXPECT_FALSE(joker.GuideShowing());
  joker.OnButtonTaped();
  // The third tap finds a count of 0 and must neither reach the board nor take the count below
  // zero.
  joker.OnButtonTaped();
  EXPECT_EQ(board.calls, (std::vector<std::string>{"joker", "joker"}));
  EXPECT_EQ(joker.count, 0);
  EXPECT_FALSE(joker.FindAs<engine::Node>("Content")->ActiveSelf());
}

TEST_F(LevelRound, PandasShowFromTheirOpenLevelWhenTheLevelAllowsThem) {
  auto& model = PandaBoosterModel::Instance();
  (void)levels().GetLevelTargetScore(12, 0);  // the level is read
  struct Row {
    int open;
    bool spade, heart, club, diamond;
  };
  // Spades are valid at 10 open levels, hearts join by 13 and clubs by 25. Diamonds stay off in
  // each row, since the level's last panda flag is 0.
  for (Row r : {Row{10, true, false, false, false}, {13, true, true, false, false}, {25, true, true, true, false}}) {
    store.SetInt("open_level_count", r.open);
    EXPECT_EQ(model.IsValid(CardType::LuckySpade), r.spade) << r.open;
    EXPECT_EQ(model.IsValid(CardType::LuckyHeart), r.heart) << r.open;
    EXPECT_EQ(model.IsValid(CardType::LuckyClub), r.club) << r.open;
    EXPECT_EQ(model.IsValid(CardType::LuckyDiamond), r.diamond) << "the level's flag is off";
  }
  // Lowered before the level is entered, because the pandas shown are settled then: with 10 open
  // levels just the spade one remains.
  store.SetInt("open_level_count", 10);
  EnterLevel();
  Run(0.2f);
  PandaBooster* spade = PandaBooster::OfKind(0);
  ASSERT_NE(spade, nullptr);
  EXPECT_EQ(PandaBooster::OfKind(1), nullptr) << "hidden for the level";
  store.SetInt("panda_booster_progress_LuckySpade", 99);
  // 99 and 3 make 102, which must be stored as 100; reaching the cap is also what turns on the
  // free button.
  spade->SetProgress(spade->Progress() + 3);
  EXPECT_EQ(model.GetProgress(CardType::LuckySpade), 100) << "capped";
  EXPECT_TRUE(spade->FindAs<engine::Node>("Button/Free")->ActiveSelf());
  spade->OnButtonTaped();
  auto* panel = ui().GetPanelAs<UIPandaBooster>(T::UIPandaBooster);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->FreeEnabled());
  auto& board = Board();
  panel->OnButtonFreeTaped();
  EXPECT_EQ(board.calls, std::vector<std::string>{"lucky LuckySpade"});
  // Using the free panda empties its meter, in contrast to a bought one, which leaves the charge
  // alone.
  EXPECT_EQ(model.GetProgress(CardType::LuckySpade), 0);
  EXPECT_EQ(FreeJoker::Instance()->count, 2) << "the level's free jokers";
}

TEST_F(LevelRound, PandasChargeToAFullMeterAndABoughtOneKeepsItsCharge) {
  auto& model = PandaBoosterModel::Instance();
  store.SetInt("version", 0);
  store.SetInt("panda_booster_progress_LuckySpade", 99);
  EXPECT_EQ(model.GetProgress(CardType::LuckySpade), 99);
  model.SaveProgress(CardType::LuckySpade, 140);
  EXPECT_EQ(model.GetProgress(CardType::LuckySpade), 100);

  // Chooses the panda the panel is for and has to be set before opening; a charge of 60 is short
  // of 100, so buying is the way left.
  UIPandaBooster::cardType = CardType::LuckyHeart;
  store.SetInt("panda_booster_progress_LuckyHeart", 60);
  ui().OpenPanel(T::UIPandaBooster);
  auto* panel = ui().GetPanelAs<UIPandaBooster>(T::UIPandaBooster);
  EXPECT_FALSE(panel->FreeEnabled()) << "not charged";
  panel->OnButtonBuyTaped();
  EXPECT_EQ(model.GetProgress(CardType::LuckyHeart), 60);
  EXPECT_FALSE(ui().IsOpen(T::UIPandaBooster));
}

}  // namespace
}  // namespace fh::game
