/*
 * Runs the prize wheels from the tap to the payout. A tap handler checks or charges the spin,
 * draws a segment and hands it to StartSpin; Update then turns the wheel frame by frame and, once
 * it stops, calls the panel's OnResult, which pays the prize. RefreshContent redraws a panel from
 * its model but does nothing during a turn, so it has to run before StartSpin or after the stop.
 * The base class holds the turn, one delayed refresh and one button tween; OnEnter resets the turn
 * and cancels the refresh, so a reopened panel starts at rest.
 */
#include "game/events/ui_prize_wheels.hpp"

#include <string>

#include "engine/context.hpp"
#include "engine/handle_calls.hpp"
#include "engine/tween.hpp"
#include "game/cardplay/card_board.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/utility.hpp"
#include "game/economy/lives_model.hpp"
#include "game/events/jackpot_modle.hpp"
#include "game/events/prize_wheel_models.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

// Keys for TextOf. The booster names take a run of keys that starts at kTextFirstBooster; the
// BoosterType value is added to reach the others.
constexpr int kTextCongratulations = 224, kTextYouHaveGot = 253, kTextFirstBooster = 343;
constexpr int kTextGems = 86, kTextFreeLife = 26, kTextFreeDrop = 225;

// The upper bound is excluded: DrawInt(0, 7) gives 0 to 6.
int DrawInt(int lo, int hiExclusive) { return engine::Ctx().random->Range(lo, hiExclusive); }

}  // namespace

// --- the shared wheel ---

void UIPrizeWheel::OnBind() {
  UIBasePanel::OnBind();
  rectTransformWheel = Bind<engine::Node>("Frame/Content/Wheel").GetHandle();
  buttonSpin = Bind<engine::Button>("Frame/Content/ButtonSpin").HandleAs<engine::Button>();
  buttonClose = Bind<engine::Button>("Frame/ButtonClose").HandleAs<engine::Button>();
  // The handler holds a handle rather than `this`, so a tap that arrives after the panel is gone
  // finds a null pointer and does nothing.
  auto self = HandleAs<UIPrizeWheel>();
  buttonSpin->clickSound.clear();  // the handler plays it
  buttonSpin->onClick = [self] {
    if (UIPrizeWheel* panel = self.Get()) panel->OnButtonSpinTaped();
  };
}

// The turn is cleared before RefreshContent, which returns early while one is running. The buttons
// are unlocked before it too, because the daily wheel may disable its spin button there and a
// later unlock would undo that.
void UIPrizeWheel::OnEnter() {
  UIBasePanel::OnEnter();
  engine::World::Current().CancelInvoke(refresh_);
  spin_ = WheelSpin{};
  if (engine::Node* wheel = rectTransformWheel.Get()) wheel->rotation = 0.0f;
  SetButtonsLocked(false);
  RefreshContent();
  SetSpinLook(false);
}

void UIPrizeWheel::OnExit() {
  UIBasePanel::OnExit();
  engine::World::Current().CancelInvoke(refresh_);
}

// Reads the angle from the node on screen rather than from spin_; without a wheel node it answers
// for angle 0.
int UIPrizeWheel::SegmentShown() const {
  const engine::Node* wheel = rectTransformWheel.Get();
  return WheelSpin::SegmentAt(wheel ? wheel->rotation : 0.0f);
}

// During a turn startAngle is the current angle: Advance moves it and the node copies it.
// Unlocking comes before OnResult so that a result may disable a button again, as the daily wheel
// does once its spin is used; in the other order the unlock would enable it.
void UIPrizeWheel::Update(float dt) {
  if (!spin_.Turning()) return;
  const bool stopped = spin_.Advance(dt);
  if (engine::Node* wheel = rectTransformWheel.Get()) wheel->rotation = spin_.startAngle;
  if (!stopped) return;
  SetButtonsLocked(false);
  // The prize is the segment the wheel came to rest on; the turn was aimed there, so it is the one drawn.
  OnResult(WheelSpin::SegmentAt(spin_.startAngle));
}

// The caller must have checked or charged the spin already, as nothing is checked here. A refresh
// left over from the previous result is cancelled, and both buttons stay locked until Update sees
// the wheel stop.
void UIPrizeWheel::StartSpin(int rewardId) {
  engine::World::Current().CancelInvoke(refresh_);
  PlayUiEffect("spin");
  spin_.Begin(rewardId, DrawInt(WheelSpin::kJitterLow, WheelSpin::kJitterHigh));
  SetButtonsLocked(true);
  SetSpinLook(true);
}

void UIPrizeWheel::SetButtonsLocked(bool locked) {
  if (engine::Button* b = buttonSpin.Get()) b->SetEnabled(!locked);
  if (engine::Button* b = buttonClose.Get()) b->SetEnabled(!locked);
}

// The old tween is killed first, since it loops without end and two of them would fight over the
// scale. The scale is then set outright, so the new loop starts from a known size: 0.92 towards
// 0.96 while pressed, 1.0 towards 1.05 while waiting.
void UIPrizeWheel::SetSpinLook(bool pressed) {
  engine::Button* spin = buttonSpin.Get();
  if (!spin || !engine::World::HasCurrent()) return;
  // Waiting, the button breathes; while the wheel turns it sinks and throbs.
  engine::World::Current().KillTween(spinLook_);
  spin->scale = pressed ? engine::Vec2{0.92f, 0.92f} : engine::Vec2{1.0f, 1.0f};
  const float to = pressed ? 0.96f : 1.05f;
  spinLook_ = engine::Play(
      *spin, engine::ScaleTo(*spin, {to, to}, pressed ? 0.25f : 0.8f).Eased(engine::Ease::InOutSine).Looped(-1, true));
}

// At most one refresh waits at a time, as a new one replaces the old. The panel may be gone or
// inactive when the delay ends, so the callback checks for both.
void UIPrizeWheel::RefreshLater() {
  auto& world = engine::World::Current();
  world.CancelInvoke(refresh_);
  auto self = HandleAs<UIPrizeWheel>();
  refresh_ = world.Invoke(*this, kRefreshDelay, [self] {
    if (UIPrizeWheel* panel = self.Get(); panel && panel->isActive) panel->RefreshContent();
  });
}

// The reward panel's contents are static fields, so they are filled before it opens, and each call
// overwrites what the last one left there.
void UIPrizeWheel::ShowReward(UISuccessfullType picture, int amount, int itemText) {
  UISuccessful::title = TextOf(kTextCongratulations);
  UISuccessful::type = picture;
  UISuccessful::content = TextOf(kTextYouHaveGot) + " " + std::to_string(amount) + " " + TextOf(itemText);
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

// Picture and name are both computed from the booster's number, so UISuccessfullType must list the
// boosters in the order of BoosterType, 5 places higher, and the texts must follow the same order.
// A type of value 2 gets picture 7 and text 345.
void UIPrizeWheel::GrantBooster(BoosterType type, int amount) {
  BoosterModel::Instance().ChangeCount(type, amount, true);
  ShowReward(static_cast<UISuccessfullType>(static_cast<int>(type) + 5), amount,
             kTextFirstBooster + static_cast<int>(type));
}

// --- the daily booster wheel ---

void UIDailyBoosterWheel::OnBind() {
  UIPrizeWheel::OnBind();
  objComeBackLater = Bind<engine::Node>("Frame/Content/ComeBackLater").GetHandle();
  textComeBackTime = Bind<engine::Label>("Frame/Content/ComeBackLater/Time").HandleAs<engine::Label>();
}

// A wait of 0 means the spin is due: the button shows and the come-back note hides. Any other
// value does the reverse, and a positive one is printed as the time left.
void UIDailyBoosterWheel::RefreshContent() {
  if (Turning()) return;
  engine::Button* spin = buttonSpin.Get();
  if (!spin) return;
  const int next = DailyBoosterWheelModel::Instance().GetNextSpinTime();
  const bool due = next == 0;
  spin->SetActive(due);
  spin->SetEnabled(due);
  if (engine::Button* close = buttonClose.Get()) close->SetEnabled(true);
  engine::Show(objComeBackLater, !due);
  if (engine::Label* time = textComeBackTime.Get()) {
    time->SetActive(next > 0);
    if (next > 0) time->SetText(Utility::GetWatchString(static_cast<float>(next)));
  }
}

void UIDailyBoosterWheel::OnButtonSpinTaped() {
  if (Turning()) return;
  // A spin that is no longer due (taken already today) is not given, whatever the button still shows.
  if (DailyBoosterWheelModel::Instance().GetNextSpinTime() != 0) {
    RefreshContent();
    return;
  }
  PlayUiEffect("button_taped");
  StartSpin(DrawInt(0, 6));
}

// The day's spin is recorded here together with the prize, not at the tap, so a turn that never
// reaches its stop pays nothing and leaves the spin unused.
void UIDailyBoosterWheel::OnResult(int rewardId) {
  GrantBooster(rewardItems[static_cast<std::size_t>(rewardId)], 1);
  DailyBoosterWheelModel::Instance().SaveSpinTime();
  // The free spin is used up: the button goes at once rather than after the refresh.
  if (engine::Button* spin = buttonSpin.Get()) spin->SetEnabled(false);
  RefreshLater();
  SetSpinLook(false);
}

// --- the win-moves wheel ---

void UIWinMovesWheel::OnBind() {
  UIPrizeWheel::OnBind();
  objPlayOn = Bind<engine::Node>("Frame/Content/PlayOn").GetHandle();
  objSpinFree = Bind<engine::Node>("Frame/Content/ButtonSpin/Free").GetHandle();
  objSpinGems = Bind<engine::Node>("Frame/Content/ButtonSpin/Gems").GetHandle();
  auto self = HandleAs<UIWinMovesWheel>();
  auto& playOn = Bind<engine::Button>("Frame/Content/PlayOn/ButtonPlayOn");
  playOn.clickSound.clear();
  playOn.onClick = [self] {
    if (UIWinMovesWheel* panel = self.Get()) panel->OnButtonPlayOnTaped();
  };
}

void UIWinMovesWheel::OnEnter() {
  UIPrizeWheel::OnEnter();
  SetSpinLook(false);
}

// The play-on is tied to one board, so with a new board in play the pointers differ and the offer
// lapses. The test of `board` keeps an empty handle from matching when no board is in play.
bool UIWinMovesWheel::PlayOnPending() const {
  CardBoard* board = CardBoard::InPlay();
  return board && playOnBoard_.Get() == board;
}

void UIWinMovesWheel::RefreshContent() {
  if (Turning()) return;
  if (engine::Button* spin = buttonSpin.Get()) {
    spin->SetActive(true);
    spin->SetEnabled(true);
  }
  if (engine::Button* close = buttonClose.Get()) close->SetEnabled(true);
  // Only the label on the button follows the model. Unlike the daily wheel, the button is shown
  // either way, because gems can pay when no free spin is due.
  const bool free = WinMovesWheelModel::Instance().GetNextSpinTime() == 0;
  engine::Show(objSpinGems, !free);
  engine::Show(objSpinFree, free);
  // A play-on won on this board stays offered until it is used, whatever later spins bring.
  engine::Show(objPlayOn, PlayOnPending());
}

// The free spin is marked as used, or the gems are taken, before the wheel turns. When
// ChangeGemsCount returns false the tap ends without a turn.
void UIWinMovesWheel::OnButtonSpinTaped() {
  if (Turning()) return;
  PlayUiEffect("button_taped");
  WinMovesWheelModel& model = WinMovesWheelModel::Instance();
  if (model.GetNextSpinTime() == 0) {
    model.SaveSpinTime();
  } else if (!DataManager::Instance().ChangeGemsCount(-WinMovesWheelModel::kSpinPrice)) {
    return;
  }
  // This has to come before StartSpin: RefreshContent enables both buttons, and StartSpin then
  // locks them for the turn.
  RefreshContent();  // the look follows what this spin used up
  StartSpin(DrawInt(0, 7));
}

// Odd segments (1, 3, 5) win the play-on. Even ones win a booster, whose place in kPrizes is half
// the segment: 4 gives entry 2, two AddJoker, and 6 gives entry 3, one Wild.
void UIWinMovesWheel::OnResult(int rewardId) {
  SetSpinLook(false);
  if (rewardId % 2 == 1) {
    if (CardBoard* board = CardBoard::InPlay()) playOnBoard_ = board->GetHandle();
    engine::Show(objPlayOn, true);
    PlayUiEffect("successful");
  } else {
    static constexpr std::array<std::pair<BoosterType, int>, 4> kPrizes = {
        {{BoosterType::Turnover, 1}, {BoosterType::Undo, 1}, {BoosterType::AddJoker, 2}, {BoosterType::Wild, 1}}};
    const auto [type, amount] = kPrizes[static_cast<std::size_t>(rewardId / 2)];
    GrantBooster(type, amount);
    RefreshLater();
  }
  if (engine::Button* close = buttonClose.Get()) close->SetEnabled(true);
}

void UIWinMovesWheel::OnButtonPlayOnTaped() {
  // One play-on pays five cards once, however often it is tapped while the panel goes.
  if (!PlayOnPending() || Turning()) return;
  playOnBoard_ = {};
  engine::Show(objPlayOn, false);
  PlayUiEffect("button_taped");
  if (CardBoard* board = CardBoard::InPlay()) board->AddCardsToLeftCards(kPlayOnCards);
  // Set before Close, because OnCloseAnimationFinshied reads it to tell a close after a play-on
  // from a plain one.
  shouldCheckPopUp = true;
  Close();
}

// After a play-on, a UIAddMoves panel that is still active gets the same call, as if its own
// closing had ended. The flag is cleared first, so one play-on passes the call on once.
void UIWinMovesWheel::OnCloseAnimationFinshied() {
  UIPrizeWheel::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  shouldCheckPopUp = false;
  if (UIBasePanel* offer = UIManager::Instance().GetPanel(UIPanelType::UIAddMoves); offer && offer->isActive)
    offer->OnCloseAnimationFinshied();
}

// --- the lucky wheel ---

void UILuckyWheel::RefreshContent() {
  if (Turning()) return;
  // The spin button is enabled whatever the gem count is; the tap finds out whether the price can
  // be paid.
  if (engine::Button* spin = buttonSpin.Get()) {
    spin->SetActive(true);
    spin->SetEnabled(true);
  }
  if (engine::Button* close = buttonClose.Get()) close->SetEnabled(true);
}

// The first draw stands unless it is 0: a 5 stays 5, while a 0 is thrown again among 0, 1 and 2.
// Segment 0 therefore needs two zeros in a row.
int UILuckyWheel::DrawSegment() {
  const int first = DrawInt(0, 7);
  return first == 0 ? DrawInt(0, 3) : first;
}

void UILuckyWheel::OnButtonSpinTaped() {
  if (Turning()) return;
  PlayUiEffect("button_taped");
  // The gems go first, so only a paid spin is reported and turned.
  if (!DataManager::Instance().ChangeGemsCount(-kSpinPrice)) return;
  SystemPorting::SendStatisticsToAndroid("lucky_wheel_spin");
  StartSpin(DrawSegment());
}

// rewardItems supplies just the picture, while the switch decides what is paid. The two must agree
// segment by segment, so a change to one needs the matching change in the other.
void UILuckyWheel::OnResult(int rewardId) {
  const UISuccessfullType picture = rewardItems[static_cast<std::size_t>(rewardId)];
  switch (rewardId) {
    case 0:
      BoosterModel::Instance().ChangeCount(BoosterType::Wild, 1, true);
      ShowReward(picture, 1, kTextFirstBooster + static_cast<int>(BoosterType::Wild));
      break;
    case 1:
    case 4:
      DataManager::Instance().ChangeGemsCount(28);
      ShowReward(picture, 28, kTextGems);
      break;
    case 3:
      JackpotModle::Instance().ChangeFreeCount(1);
      ShowReward(picture, 1, kTextFreeDrop);
      break;
    case 5:
      BoosterModel::Instance().ChangeCount(BoosterType::Undo, 1, true);
      ShowReward(picture, 1, kTextFirstBooster + static_cast<int>(BoosterType::Undo));
      break;
    default: {  // 2 and 6
      LivesModel& lives = LivesModel::Instance();
      lives.SetRewardLivesCount(SaturatingAdd(lives.RewardLivesCount(), 1));
      ShowReward(picture, 1, kTextFreeLife);
    }
  }
  // A paid lucky spin uses up the day's free spin of the booster wheel.
  DailyBoosterWheelModel::Instance().SaveSpinTime();
  RefreshLater();
  SetSpinLook(false);
}

// --- the bonus panel ---

void UIBonus::OnBind() {
  UIBasePanel::OnBind();
  auto self = HandleAs<UIBonus>();
  auto& lucky = Bind<engine::Button>("Frame/Content/ButtonLuckyWheel");
  // Cleared because OnButtonLuckyWheelTaped plays the sound itself.
  lucky.clickSound.clear();
  lucky.onClick = [self] {
    if (UIBonus* panel = self.Get()) panel->OnButtonLuckyWheelTaped();
  };
}

void UIBonus::OnButtonLuckyWheelTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UILuckyWheel);
}

}  // namespace fh::game
