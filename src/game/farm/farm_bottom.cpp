/*
 * Shows or hides the farm's small controls from stored values and the models' counts. The map
 * button refreshes when it is enabled and when the open level count changes, while the bottom
 * bar's own code refreshes only on enabling. The upgrade-step button holds no state: a tap asks
 * UpgradeTimesModel to change the step, and the label is redrawn through the subscriptions made in
 * Start. Callbacks hold a handle to their controller and test it first, so a call that comes after
 * the controller is gone does nothing.
 */
#include "game/farm/farm_bottom.hpp"

#include "engine/button.hpp"
#include "engine/handle_calls.hpp"
#include "game/core/stored_value.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/upgrade_times_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/language.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {
// A stored version of 2 or lower is never gated; from 3 on the button waits for openLevel.
constexpr int kVersionWithGate = 2;
}

// --- the farm button ---

bool FernhollowItem::HasShowTips() {
  // The store is read afresh on each call, and the static copy is only brought up to date on the
  // way. Despite the key's name, this flag rules the finger, not objTips.
  hasShowTips = ReadInt(kTipsKey) == 1;
  return hasShowTips;
}

void FernhollowItem::SetHasShowTips(bool value) {
  hasShowTips = value;
  WriteInt(kTipsKey, value ? 1 : 0);
}

void FernhollowItem::OnBind() {
  button_ = Bind<engine::Node>("ButtonFarm").GetHandle();
  objTips = Bind<engine::Node>("Tips").GetHandle();
  objFinger = Bind<engine::Node>("Finger").GetHandle();
  objSeeds = Bind<engine::Node>("Seeds").GetHandle();
  auto self = HandleAs<FernhollowItem>();
  Bind<engine::Button>("ButtonFarm").onClick = [self] {
    if (self) self->OnButtonOpenFarmTaped();
  };
}

void FernhollowItem::OnEnable() {
  RefreshContent();
  auto self = HandleAs<FernhollowItem>();
  levels_ = LevelDataManager::Instance().actionOpenLevelChanged.Subscribe([self] {
    if (self) self->RefreshContent();
  });
}

// Dropping the subscription here pairs with OnEnable, so a disabled button no longer follows level
// changes.
void FernhollowItem::OnDisable() { levels_ = {}; }

void FernhollowItem::RefreshContent() {
  // With version 3 and no open level the button and the seeds are hidden; one open level is
  // enough, as openLevel is 1.
  const bool gated =
      ReadInt("version") > kVersionWithGate && LevelDataManager::Instance().OpenLevelsCount() < openLevel;
  engine::Show(button_, !gated);
  engine::Show(objSeeds, !gated);
  engine::Show(objFinger, !HasShowTips());
  engine::Show(objTips, ShovelItemModel::Instance().Count() > 0);
}

void FernhollowItem::OnButtonOpenFarmTaped() {
  PlayUiEffect("button_taped");
  if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(BottomViewType::ViewMapFarm);
  // The tips are hidden only until the next RefreshContent, which shows them again while shovels
  // are left; the finger stays away, because its flag is stored.
  engine::Show(objTips, false);
  SetHasShowTips(true);
  engine::Show(objFinger, false);
}

// --- the bottom bar ---

void FarmBottom::OnBind() {
  objFarmBottomItems = Bind<engine::Node>("Items").GetHandle();
  objUpgradeTimes = Bind<engine::Node>("UpgradeTimes").GetHandle();
  objQuestItem = Bind<engine::Node>("QuestItem").GetHandle();
}

void FarmBottom::RefreshContent() {
  const int n = LevelDataManager::Instance().OpenLevelsCount();
  engine::Show(objFarmBottomItems, n > 1);
  // kUpgradeStepsFrom works out as 1 + 5 = 6, so with 7 open levels the items and the step button
  // show, and the quest item waits for 9.
  engine::Show(objUpgradeTimes, n >= kUpgradeStepsFrom);
  engine::Show(objQuestItem, n >= kQuestFrom);
}

// --- the upgrade-step button ---

void UpgradeTimes::OnBind() {
  textSteps = Bind<engine::Label>("Button/Label").HandleAs<engine::Label>();
  auto self = HandleAs<UpgradeTimes>();
  Bind<engine::Button>("Button").onClick = [self] {
    if (self) self->OnButtonTaped();
  };
}

// These subscriptions last from Start to OnDestroy, so the label is kept right even while the
// button is disabled.
void UpgradeTimes::Start() {
  auto self = HandleAs<UpgradeTimes>();
  auto refresh = [self] {
    if (self) self->RefreshContent();
  };
  subs_.push_back(UpgradeTimesModel::Instance().actionStepsChanged.Subscribe(refresh));
  subs_.push_back(ShovelItemModel::Instance().actionCheckChanged.Subscribe(refresh));
  subs_.push_back(Language::languageChangeAction.Subscribe(refresh));  // "Max" is a text
  RefreshContent();
}

void UpgradeTimes::OnDestroy() { subs_.clear(); }

void UpgradeTimes::RefreshContent() {
  switch (UpgradeTimesModel::Instance().Steps()) {
    case UpgradeSteps::Upgrade1:
      engine::SetText(textSteps, "1x");
      break;
    case UpgradeSteps::Upgrade10:
      engine::SetText(textSteps, "10x");
      break;
    case UpgradeSteps::UpgradeMax:
      engine::SetText(textSteps, TextOf(kTextMax));
      break;
  }
}

void UpgradeTimes::OnButtonTaped() {
  PlayUiEffect("button_taped");
  UpgradeTimesModel::Instance().ChangeSteps();
}

}  // namespace fh::game
