/*
 * Shows the farm login reward in two places and hands it out. The button on the farm view redraws
 * when the model signals a change, and a tap on it opens the panel. The panel redraws on a
 * one-second timer between entry and exit, since its countdown and collect button follow the
 * model's remaining time. Collecting grants the day's boosters, opens the success panel and then
 * records the claim. Both classes read the reward state afresh from DailyLoginFarmModel at each
 * refresh.
 */
#include "game/farm/ui_daily_login_farm.hpp"

#include "engine/handle_calls.hpp"
#include "engine/world.hpp"
#include "game/core/utility.hpp"
#include "game/farm/daily_login_farm_model.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

constexpr int kSlots = DailyLoginFarmModel::kDays;
constexpr const char* kNormalArt = "art/farm/day_slot.svg";
constexpr const char* kCurrentArt = "art/farm/day_slot_current.svg";

// The enum value is the index, so the names must stay in enum order and the type must lie below
// kTimedBoosterTypes; nothing here checks it.
std::string FactorName(BOOSTER_TYPE type) {
  static constexpr std::array<const char*, kTimedBoosterTypes> kNames = {"2x",  "4x",  "5x",   "10x",
                                                                         "20x", "50x", "100x", "500x"};
  return kNames[static_cast<std::size_t>(type)];
}

}  // namespace

void DailyLoginFarmItem::OnBind() {
  content_ = Bind<engine::Node>("Content").GetHandle();
  textLeftTime = Bind<engine::Label>("Content/Countdown/Time").HandleAs<engine::Label>();
  buttonOpen = Bind<engine::Button>("Content/Button").HandleAs<engine::Button>();
  objTips = Bind<engine::Node>("Content/Tips").GetHandle();
  // The click handler holds a handle instead of this, so a click after the item is gone does
  // nothing.
  auto self = HandleAs<DailyLoginFarmItem>();
  buttonOpen->onClick = [self] {
    if (self) self->OnButtonOpenTaped();
  };
}

// Subscribed at wake, not at the first frame: the item is built hidden and shown only by this very signal.
void DailyLoginFarmItem::Awake() {
  auto self = HandleAs<DailyLoginFarmItem>();
  status_ = DailyLoginFarmModel::actioStatusChanged.Subscribe([self] {
    if (self) self->RefreshContent();
  });
  RefreshContent();  // the signal is raised only when the count changes, which a due login never does
}

// The sign of the remaining seconds picks the look: above zero shows the countdown, zero shows the
// badge instead, and a negative value leaves both as they last were.
void DailyLoginFarmItem::RefreshContent() {
  DailyLoginFarmModel& model = DailyLoginFarmModel::Instance();
  engine::Show(content_, model.IsValid());
  const int n = model.GetNextBonusTime();
  engine::Label* time = textLeftTime.Get();
  if (n > 0) {
    engine::SetText(textLeftTime, Utility::GetWatchString(static_cast<float>(n)));
    if (time) engine::Show(time->Parent(), true);
    engine::Show(objTips, false);
  } else if (n == 0) {
    if (time) engine::Show(time->Parent(), false);
    engine::Show(objTips, true);
  }
  if (n >= 0)
    if (engine::Button* b = buttonOpen.Get()) b->SetEnabled(true);
}

void DailyLoginFarmItem::OnButtonOpenTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIDailyLoginFarm);
}

// Takes a day from 0 to kDays - 1 and does not wrap it. The 10M is fixed text and has to match the
// BOOSTER_TIME_10M that OnButtonCollectTaped grants.
std::string UIDailyLoginFarm::DayContent(int day) {
  const auto& boosters = DailyLoginFarmModel::Rewards()[static_cast<std::size_t>(day)].boosters;
  std::string out;
  for (std::size_t i = 0; i < boosters.size(); ++i) {
    if (i > 0) out += ", ";
    out += FactorName(boosters[i]) + " " + TextOf(kTextIncome) + " 10M";
  }
  return out;
}

void UIDailyLoginFarm::OnBind() {
  UIBasePanel::OnBind();
  // The four lists grow together, so index i is the same day in each; RefreshContent indexes them
  // unchecked and relies on this loop having run.
  for (int i = 0; i < kSlots; ++i) {
    const std::string slot = "Frame/Content/Days/Day" + std::to_string(i);
    itemBottoms.push_back(Bind<engine::Sprite>(slot).HandleAs<engine::Sprite>());
    itemFrames.push_back(Bind<engine::Node>(slot + "/Frame").GetHandle());
    itemChecks.push_back(Bind<engine::Node>(slot + "/Check").GetHandle());
    textDays.push_back(Bind<engine::Label>(slot + "/Label").HandleAs<engine::Label>());
  }
  textNextRewardTime = Bind<engine::Label>("Frame/Content/Next").HandleAs<engine::Label>();
  buttonCollect = Bind<engine::Button>("Frame/Content/ButtonCollect").HandleAs<engine::Button>();
  glow_ = Bind<engine::Node>("Frame/Content/Glow").GetHandle();
  auto self = HandleAs<UIDailyLoginFarm>();
  buttonCollect->onClick = [self] {
    if (self) self->OnButtonCollectTaped();
  };
}

void UIDailyLoginFarm::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  auto self = HandleAs<UIDailyLoginFarm>();
  // Cancelling first keeps a second entry without an exit from leaving two timers running.
  engine::World::Current().CancelInvoke(repeat_);
  repeat_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->RefreshContent();
  });
}

void UIDailyLoginFarm::OnExit() {
  UIBasePanel::OnExit();
  engine::World::Current().CancelInvoke(repeat_);
}

void UIDailyLoginFarm::RefreshContent() {
  DailyLoginFarmModel& model = DailyLoginFarmModel::Instance();
  const int s = model.GetNextBonusTime();
  const int next = model.BonusIndex();
  const int current = model.CurrentBonusInex();
  // A negative time is shown as zero, yet the collect button and the glow need exactly zero.
  engine::SetText(textNextRewardTime,
                  TextOf(kTextNext) + " " + Utility::GetFullTimeSting(static_cast<float>(std::max(s, 0))));
  if (engine::Button* b = buttonCollect.Get()) b->SetEnabled(s == 0);
  engine::Show(glow_, s == 0);
  // With current and next both 2, slots 0 and 1 are ticked and slot 2 is framed without a tick;
  // with next at 3, slot 2 is ticked as well.
  for (int i = 0; i < kSlots; ++i) {
    const auto k = static_cast<std::size_t>(i);
    engine::Label* label = textDays[k].Get();
    if (label) {
      // Starting from the plain text and colour takes the highlight off a slot that was today at
      // an earlier refresh.
      label->SetText(TextOf(kTextDay) + " " + std::to_string(i + 1));
      label->style.colour = kDayColour;
    }
    engine::Sprite* bottom = itemBottoms[k].Get();
    if (i < current) {
      if (bottom) bottom->SetArt(kCurrentArt);
      engine::Show(itemFrames[k], false);
      engine::Show(itemChecks[k], true);
    } else if (i == current) {
      if (bottom) bottom->SetArt(kCurrentArt);
      engine::Show(itemFrames[k], true);
      engine::Show(itemChecks[k], current != next);
      if (label) {
        label->SetText(TextOf(kTextToday));
        label->style.colour = kTodayColour;
      }
    } else {
      if (bottom) bottom->SetArt(kNormalArt);
      engine::Show(itemFrames[k], false);
      engine::Show(itemChecks[k], false);
    }
  }
}

void UIDailyLoginFarm::OnButtonCollectTaped() {
  PlayUiEffect("button_taped");
  DailyLoginFarmModel& model = DailyLoginFarmModel::Instance();
  if (model.GetNextBonusTime() != 0) return;  // not due: a second tap or a stale panel grants nothing
  // Wraps the index into the reward table: with seven days, 7 gives day 0. It is taken before
  // SaveBonusTime, so the grant, the text and the picture all describe the same day.
  const int day = model.BonusIndex() % DailyLoginFarmModel::kDays;
  const auto& reward = DailyLoginFarmModel::Rewards()[static_cast<std::size_t>(day)];
  for (BOOSTER_TYPE type : reward.boosters)
    BoosterDataManager::Instance().ChangeBooster(type, 1, BOOSTER_TIME::BOOSTER_TIME_10M);
  UISuccessful::title = TextOf(kTextTitle);
  UISuccessful::content = DayContent(day);
  UISuccessful::type = reward.picture;
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  model.SaveBonusTime();
  RefreshContent();
}

}  // namespace fh::game
