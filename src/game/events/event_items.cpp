/*
 * Drives three entry buttons, each of which redraws itself from its model and opens one panel when
 * tapped. OnBind resolves the template's nodes and wires the click, Awake or Start subscribes to
 * the model's changes, and RefreshContent turns the model's state into visible nodes and texts.
 * Callbacks hold handles, not pointers, so one that fires after its item is gone does nothing. The
 * jackpot's refresh also changes its model: it starts the next period when the countdown reaches
 * zero.
 */
#include "game/events/event_items.hpp"

#include <string>

#include "engine/handle_calls.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/utility.hpp"
#include "game/events/jackpot_modle.hpp"
#include "game/events/prize_wheel_models.hpp"
#include "game/events/ui_power_ups.hpp"
#include "game/farm/daily_login_farm_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr int kTextOpen = 53, kTextSpin = 105, kTextSpinDescription = 104, kTextComeBack = 211;
constexpr int kPowerUpsFromLevels = 6;

// Switches the label's parent, so whatever stands beside the label in that group is shown or
// hidden with it.
void ShowParent(const engine::Handle<engine::Label>& label, bool on) {
  if (engine::Label* l = label.Get())
    if (engine::Node* p = l->Parent()) p->SetActive(on);
}
void SetText(const engine::Handle<engine::Label>& label, int id) {
  if (engine::Label* l = label.Get()) {
    // The id is set with the text so that both name the same string.
    l->textId = id;
    l->SetText(std::string(MultiLanguageSolitaire::GetLanguageStringById(id)));
  }
}
template <class T>
void WireClick(engine::Button& button, engine::Handle<T> self, void (T::*handler)()) {
  // The button's own sound is cleared because the handlers wired here play button_taped
  // themselves; otherwise a tap could sound twice.
  button.clickSound.clear();
  button.onClick = [self, handler] {
    if (T* item = self.Get()) (item->*handler)();
  };
}

}  // namespace

// --- the jackpot's button ---

void JackpotItem::OnBind() {
  content = Bind<engine::Node>("Content").GetHandle();
  buttonOpen = Bind<engine::Button>("Content/Button").HandleAs<engine::Button>();
  objTips = Bind<engine::Node>("Content/Button/Tips").GetHandle();
  textLeftTime = Bind<engine::Label>("Content/Countdown/Time").HandleAs<engine::Label>();
  WireClick(*buttonOpen, HandleAs<JackpotItem>(), &JackpotItem::OnButtonOpenJackpotTaped);
}

void JackpotItem::Awake() {
  auto self = HandleAs<JackpotItem>();
  auto refresh = [self] {
    if (JackpotItem* item = self.Get()) item->RefreshContent();
  };
  // Both events lead to the same full refresh: a changed number of free drops updates the tip, and
  // the passing second moves the countdown.
  freeTimes_ = JackpotModle::Instance().OnChangeFreeTimes.Subscribe(refresh);
  second_ = JackpotModle::Instance().OnPassOneSecond.Subscribe(refresh);
}

void JackpotItem::OnDestroy() {
  freeTimes_.Reset();
  second_.Reset();
}

void JackpotItem::RefreshContent() {
  JackpotModle& model = JackpotModle::Instance();
  const bool valid = model.IsValid();
  engine::Show(content, valid);
  if (engine::Button* b = buttonOpen.Get()) b->SetEnabled(valid);
  engine::Show(objTips, model.GetFreeCount() > 0);
  // Without a live time label the refresh ends here, before the countdown and the refill.
  if (!textLeftTime) return;
  // The sign selects the case: above zero the countdown runs, zero starts the refill, and below
  // zero the caption and the countdown stay as they are.
  const int t = model.GetNextJackpotTime();
  // The countdown stands in the caption's place while it runs.
  if (engine::Node* caption = Find("Content/Label"); caption && t >= 0) caption->SetActive(t == 0);
  if (t > 0) {
    ShowParent(textLeftTime, true);
    textLeftTime->SetText(Utility::GetWatchString(static_cast<float>(t)));
    return;
  }
  if (t < 0) return;
  // The period is over: the next begins now, and a player without free drops gets one.
  model.ChangeJackpotTime();
  ShowParent(textLeftTime, false);
  // Free drops do not pile up: a player with 2 keeps 2, one with 0 gets 1. The new period is
  // started first because a change of the free count can lead back into this method through
  // OnChangeFreeTimes, where the old countdown would still read zero.
  if (model.GetFreeCount() <= 0) model.ChangeFreeCount(1);
}

void JackpotItem::OnButtonOpenJackpotTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
}

// --- the daily booster wheel's card ---

void DailyBoosterWheelItem::OnBind() {
  textDescription = Bind<engine::Label>("Description").HandleAs<engine::Label>();
  buttonOpen = Bind<engine::Button>("ButtonOpen").HandleAs<engine::Button>();
  textButton = Bind<engine::Label>("ButtonOpen/Label").HandleAs<engine::Label>();
  textLeftTime = Bind<engine::Label>("Countdown/Time").HandleAs<engine::Label>();
  objTips = Bind<engine::Node>("Tips").GetHandle();
  WireClick(*buttonOpen, HandleAs<DailyBoosterWheelItem>(), &DailyBoosterWheelItem::OnButtonOpenTaped);
}

void DailyBoosterWheelItem::Awake() {
  auto self = HandleAs<DailyBoosterWheelItem>();
  // The status event is a static member of the model class, so subscribing needs no model
  // instance.
  status_ = DailyBoosterWheelModel::actioStatusChanged.Subscribe([self] {
    if (DailyBoosterWheelItem* item = self.Get()) item->RefreshContent();
  });
}

void DailyBoosterWheelItem::RefreshContent() {
  DailyBoosterWheelModel& model = DailyBoosterWheelModel::Instance();
  // The card stands in the hub, which shows or hides it by the same rule.
  const int t = model.GetNextSpinTime();
  engine::Button* open = buttonOpen.Get();
  // Waiting: the remaining time is shown, the button is disabled and the tip hidden. Zero reverses
  // all three, and a negative time leaves the card unchanged.
  if (t > 0) {
    if (engine::Label* l = textLeftTime.Get()) l->SetText(Utility::GetWatchString(static_cast<float>(t)));
    SetText(textButton, kTextOpen);
    SetText(textDescription, kTextComeBack);
    if (open) open->SetEnabled(false);
    ShowParent(textLeftTime, true);
    engine::Show(objTips, false);
  } else if (t == 0) {
    SetText(textButton, kTextSpin);
    SetText(textDescription, kTextSpinDescription);
    if (open) open->SetEnabled(true);
    ShowParent(textLeftTime, false);
    engine::Show(objTips, true);
  }
}

void DailyBoosterWheelItem::OnButtonOpenTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIDailyBoosterWheel);
}

// --- the hub's button ---

void PowerUpsItem::OnBind() {
  content = Bind<engine::Node>("Content").GetHandle();
  tip = Bind<engine::Node>("Content/Button/Tips").GetHandle();
  tipCount = Bind<engine::Label>("Content/Button/Tips/Count").HandleAs<engine::Label>();
  WireClick(Bind<engine::Button>("Content/Button"), HandleAs<PowerUpsItem>(), &PowerUpsItem::OnButtonRowerUpsTaped);
}

void PowerUpsItem::Start() {
  auto self = HandleAs<PowerUpsItem>();
  // A change of open levels can reveal the whole button, so it needs the full refresh; a change of
  // the wheel's status affects only the count in the tip.
  levels_ = LevelDataManager::Instance().actionOpenLevelChanged.Subscribe([self] {
    if (PowerUpsItem* item = self.Get()) item->RefreshContent();
  });
  wheel_ = DailyBoosterWheelModel::actioStatusChanged.Subscribe([self] {
    if (PowerUpsItem* item = self.Get()) item->ShowTip();
  });
  // The subscriptions report later changes only, so the first state is drawn here.
  RefreshContent();
}

void PowerUpsItem::OnDestroy() {
  levels_.Reset();
  wheel_.Reset();
}

void PowerUpsItem::RefreshContent() {
  // The comparison is strict: the button appears with 7 open levels, not with 6, while test mode
  // shows it at any level.
  engine::Show(content,
               LevelDataManager::Instance().OpenLevelsCount() > kPowerUpsFromLevels || GameSwitches::isTestMode);
  ShowTip();
}

void PowerUpsItem::ShowTip() {
  const int n = UIPowerUps::ReadyCount();
  // The tip is hidden at zero, though the label's text is still updated.
  engine::Show(tip, n > 0);
  if (engine::Label* l = tipCount.Get()) l->SetText(std::to_string(n));
}

void PowerUpsItem::OnButtonRowerUpsTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIPowerUps);
}

}  // namespace fh::game
