/*
 * Refreshes three views once a second: the output widget from ComputeFarmOutput, and the rain
 * button and rain panel from VideoDoubleModelFarm. A refresh reads the state afresh, so a tap or
 * an event only has to call it again. The widget also leaves the combined factor in the static
 * totalTimes for other code to read. In the rain panel a tap only asks for the video; the hours
 * are added when VideoFinished is called.
 */
#include "game/farm/ware_house_boosters.hpp"

#include <algorithm>

#include "engine/handle_calls.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/time_manager.hpp"
#include "game/core/utility.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/ui_booster.hpp"
#include "game/farm/video_double_model_farm.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {
namespace {

// Text ids in dry and rain pairs. The time line has only a dry text, because in rain it shows the
// time left instead.
constexpr int kTitleDry = 308, kTitleRain = 309, kTimeDry = 310, kContentDry = 313, kContentRain = 314,
              kButtonDry = 311, kButtonRain = 312;

std::string FloatText(float value) {
  if (value == static_cast<float>(static_cast<long long>(value))) return std::to_string(static_cast<long long>(value));
  // std::to_string gives six decimals, so 1.5 arrives as 1.500000 and loses its trailing zeros.
  std::string s = std::to_string(value);
  while (s.back() == '0') s.pop_back();
  // A tiny value such as 0.0000001 prints as 0.000000; stripping the zeros stops at the point,
  // which goes too, leaving 0.
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// --- the output widget ---

void WareHouseBoosters::OnBind() {
  for (int i = 0; i < kTimedBoosterTypes; ++i)
    boosterItems[static_cast<std::size_t>(i)] = Bind<engine::Node>("Frame/Icons/Icon" + std::to_string(i)).GetHandle();
  textTotalTimes = Bind<engine::Label>("Frame/Total").HandleAs<engine::Label>();
  rectTransform = Bind<engine::Node>("Frame").GetHandle();
  flowLight = Bind<engine::Node>("Glow").GetHandle();
  button_ = Bind<engine::Button>("Button").HandleAs<engine::Button>();
  auto self = HandleAs<WareHouseBoosters>();
  button_->onClick = [self] {
    if (self) self->OnButtonBoosterTaped();
  };
}

void WareHouseBoosters::Start() {
  RefreshContent();
  auto self = HandleAs<WareHouseBoosters>();
  engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->RefreshContent();
  });
  changed_ = UIBooster::actionBoosterChanged.Subscribe([self] {
    if (self) self->RefreshContent();
  });
}

void WareHouseBoosters::OnDestroy() { changed_ = {}; }

void WareHouseBoosters::RefreshContent() {
  const FarmOutput out = ComputeFarmOutput();
  for (int i = 0; i < kTimedBoosterTypes; ++i)
    engine::Show(boosterItems[static_cast<std::size_t>(i)], out.running[static_cast<std::size_t>(i)]);
  // Two results are used here: totalTimes goes to the static field, while the label below shows
  // shownSum.
  totalTimes = out.totalTimes;
  if (engine::Label* label = textTotalTimes.Get()) {
    label->SetActive(out.shownSum > 1.0f);
    label->SetText("x" + FloatText(out.shownSum));
  }
  // The frame widens by 12.45 for each running booster and keeps its height: two running give 72 +
  // 24.9 = 96.9.
  if (engine::Node* frame = rectTransform.Get())
    frame->size = {static_cast<float>(out.runningCount) * kIconStep + kFrameBase, kFrameBase};
  const bool open = LevelDataManager::Instance().OpenLevelsCount() >= kOpenFrom;
  if (engine::Button* b = button_.Get()) b->SetEnabled(open);
  engine::Show(flowLight, open);
}

void WareHouseBoosters::OnButtonBoosterTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIBooster);
}

BigNum WareHouseBoosters::GetIdleCashByTime(float timePassed, int cashType, int building) {
  const BigNum rate = DataManager::Instance().GetIdleCash(cashType, building);
  const float rain = static_cast<float>(VideoDoubleModelFarm::Instance().GetDoubleLeftTime());
  BigNum total(0.0f);
  for (int i = 0; i < kTimedBoosterTypes; ++i) {
    // A booster counts for the smaller of its time left and the time passed: 500 seconds left over
    // 3600 passed give 500.
    const float m =
        std::min(static_cast<float>(BoosterDataManager::Instance().GetBoosterLeftTime(static_cast<BOOSTER_TYPE>(i))),
                 timePassed);
    if (!(m > 0.0f)) continue;
    // Rain within the booster's seconds counts them a second time. A factor of 2 with 100 booster
    // seconds and 40 of rain pays 2 * 140 = 280 seconds of the rate.
    const float m2 = std::min(m, rain);
    if (m + m2 > 0.0f)
      total = total + rate * static_cast<float>(kBoosterFactors[static_cast<std::size_t>(i)]) * (m + m2);
  }
  // With no booster running the sum is 0, and the plain rate over the whole time is paid instead.
  if (total < BigNum(1.0f)) return rate * timePassed;
  return total;
}

// --- the rain button ---

void RainItem::OnBind() {
  content_ = Bind<engine::Node>("Content").GetHandle();
  textTime = Bind<engine::Label>("Content/Time").HandleAs<engine::Label>();
  gameObjectRain = Bind<engine::Node>("Content/Rain").GetHandle();
  gameObjectFinger = Bind<OnlyOneGuide>("Content/Finger").HandleAs<OnlyOneGuide>();
  auto self = HandleAs<RainItem>();
  Bind<engine::Button>("Content/Button").onClick = [self] {
    if (self) self->OnButtonTaped();
  };
}

void RainItem::Start() {
  auto self = HandleAs<RainItem>();
  // IsValid depends on the network time being ready, so its arrival refreshes the button without
  // waiting for the next repeat.
  networkTime_ = TimeManager::Instance().notifyNetworkTimeGot.Subscribe([self] {
    if (self) self->RefreshContent();
  });
  RefreshContent();
  repeat_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->RefreshContent();
  });
}

void RainItem::OnDestroy() {
  networkTime_ = {};
  engine::World::Current().CancelInvoke(repeat_);
}

// The item's own object stays; its content is what shows and hides, so the repeat keeps running.
void RainItem::RefreshContent() {
  const bool shown = FarmGuide::FinishUseShovel() &&
                     LevelDataManager::Instance().OpenLevelsCount() >= WareHouseBoosters::kOpenFrom &&
                     VideoDoubleModelFarm::Instance().IsValid();
  engine::Show(content_, shown);
  const int left = VideoDoubleModelFarm::Instance().GetDoubleLeftTime();
  // Time and rain picture need a count above 0; both the 0 of never bought and the -1 of an ended
  // window hide them.
  engine::Show(textTime, left > 0);
  engine::Show(gameObjectRain, left > 0);
  if (left > 0) engine::SetText(textTime, Utility::GetFullTimeSting(static_cast<float>(left)));
  OnlyOneGuide* finger = gameObjectFinger.Get();
  if (!finger) return;
  // Once the key holds 1 the finger is hidden on each refresh. Before that it is shown only with
  // the content; otherwise it is left as it is, inside the hidden content.
  if (ReadInt(kGuideKey) == 1) {
    finger->Hide();
  } else if (shown) {
    finger->Show();
  }
}

void RainItem::OnButtonTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIMakeItRain);
  // Stored before the refresh, which reads the key and hides the finger in the same tap.
  WriteInt(kGuideKey, 1);
  RefreshContent();
}

// --- the rain panel ---

void UIMakeItRain::OnBind() {
  UIBasePanel::OnBind();
  textTitle = Bind<engine::Label>("Frame/Title/Label").HandleAs<engine::Label>();
  textTime = Bind<engine::Label>("Frame/Content/Time").HandleAs<engine::Label>();
  textContent = Bind<engine::Label>("Frame/Content/Text").HandleAs<engine::Label>();
  textButton = Bind<engine::Label>("Frame/Content/ButtonVideo/Label").HandleAs<engine::Label>();
  auto self = HandleAs<UIMakeItRain>();
  Bind<engine::Button>("Frame/Content/ButtonVideo").onClick = [self] {
    if (self) self->OnButtonVideoTaped();
  };
}

void UIMakeItRain::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  auto self = HandleAs<UIMakeItRain>();
  // Cancels a repeat left from an earlier opening, so entering twice without an exit does not
  // leave two running.
  engine::World::Current().CancelInvoke(repeat_);
  repeat_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->RefreshContent();
  });
}

void UIMakeItRain::OnExit() {
  UIBasePanel::OnExit();
  engine::World::Current().CancelInvoke(repeat_);
}

void UIMakeItRain::RefreshContent() {
  const int left = VideoDoubleModelFarm::Instance().GetDoubleLeftTime();
  const bool raining = left > 0;
  engine::SetText(textTitle, TextOf(raining ? kTitleRain : kTitleDry));
  engine::SetText(textTime, raining ? Utility::GetFullTimeSting(static_cast<float>(left)) : TextOf(kTimeDry));
  engine::SetText(textContent, TextOf(raining ? kContentRain : kContentDry));
  engine::SetText(textButton, TextOf(raining ? kButtonRain : kButtonDry));
  if (engine::Node* rain = FindDeep("Rain")) rain->SetActive(raining);
}

void UIMakeItRain::OnButtonVideoTaped() {
  PlayUiEffect("button_taped");
  SystemPorting::OpenVideoAd(VideoResquet::double_output_by_rain);
}

void UIMakeItRain::VideoFinished() {
  VideoDoubleModelFarm::Instance().AddDoubleTime();
  // Shows the new time at once rather than at the next repeat.
  RefreshContent();
}

}  // namespace fh::game
