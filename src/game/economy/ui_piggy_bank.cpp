/*
 * Shows the piggy bank's amount and status in a panel and on a map icon, both drawn from
 * PiggyBankModel at each refresh. The icon redraws whenever the model's changeAction fires; the
 * panel redraws as it opens. A tap on the icon opens the panel, and a tap on the collect button
 * only requests the purchase. The gems reach the wallet in NotifyUserHaveBought, which also
 * empties the piggy and marks it bought.
 */
#include "game/economy/ui_piggy_bank.hpp"

#include <string>

#include "engine/handle_calls.hpp"
#include "engine/world.hpp"
#include "game/cardplay/view_finish_controller.hpp"
#include "game/core/data_manager.hpp"
#include "game/economy/piggy_bank_model.hpp"
#include "game/economy/purchase_request.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

struct StatusTexts {
  int bold;
  int info;
};
constexpr StatusTexts kSaving = {32, 33};
constexpr StatusTexts kReady = {63, 64};
constexpr StatusTexts kFull = {65, 66};
constexpr int kTextBoughtTitle = 67;
constexpr int kTextBoughtContent = 68;
constexpr int kTextFull = 52;

}  // namespace

// The amount has to go to the wallet before SetCurrentGems(0) clears it, or the player would be
// paid 0. The texts and type of UISuccessful are static members, so they are filled in before the
// panel opens.
void UIPiggyBank::NotifyUserHaveBought() {
  UISuccessful::title = TextOf(kTextBoughtTitle);
  UISuccessful::content = TextOf(kTextBoughtContent);
  UISuccessful::type = UISuccessfullType::PiggyBank;
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  PiggyBankModel& piggy = PiggyBankModel::Instance();
  DataManager::Instance().ChangeGemsCount(piggy.CurrentGems());
  piggy.SetCurrentGems(0);
  piggy.SetPiggyBought();
}

void UIPiggyBank::OnBind() {
  UIPanelSingleton::OnBind();
  textBold = Bind<engine::Label>("Frame/Content/Bold").HandleAs<engine::Label>();
  textInfo = Bind<engine::Label>("Frame/Content/Info").HandleAs<engine::Label>();
  textGemsCount = Bind<engine::Label>("Frame/Content/Amount/Count").HandleAs<engine::Label>();
  buttonCollect = Bind<engine::Button>("Frame/Content/ButtonCollect").HandleAs<engine::Button>();
  auto& holder = Bind<engine::Node>("Frame/Content/Piggy");
  auto& rig = holder.AddChild<engine::Rig>("Rig");
  rig.Load("piggy");
  skeletonGraphicPiggy = rig.HandleAs<engine::Rig>();
  // OnButtonCollectTaped plays the tap sound itself; with the button's own sound left in, a tap
  // would sound twice.
  buttonCollect->clickSound.clear();
  // The callback holds a handle instead of this, so a tap that arrives after the panel is gone
  // does nothing.
  auto self = HandleAs<UIPiggyBank>();
  buttonCollect->onClick.Add([self] {
    if (self) self->OnButtonCollectTaped();
  });
}

void UIPiggyBank::OnEnter() {
  UIPanelSingleton::OnEnter();
  RefreshContent();
}

void UIPiggyBank::RefreshContent() {
  PiggyBankModel& piggy = PiggyBankModel::Instance();
  const PiggyStatus status = piggy.GetStatus();
  engine::Button* button = buttonCollect.Get();
  // Each refresh first puts the button back to disabled and unpulsed, so a panel whose piggy has
  // just been emptied does not keep a live button from the status before.
  if (button) button->SetEnabled(false);
  buttonPulse_.Stop(button);
  engine::SetText(textGemsCount, std::to_string(piggy.CurrentGems()));
  engine::Rig* rig = skeletonGraphicPiggy.Get();
  if (rig) rig->SetAnimation(0, "animation2", false);
  // The saving texts also serve NotReady: any status but ReadyToBuy and Full leaves the button
  // disabled.
  StatusTexts texts = kSaving;
  if (status == PiggyStatus::ReadyToBuy || status == PiggyStatus::Full) {
    texts = status == PiggyStatus::Full ? kFull : kReady;
    if (button) {
      button->SetEnabled(true);
      buttonPulse_.Start(*button);
    }
    if (rig) rig->SetAnimation(0, status == PiggyStatus::Full ? "animation2" : "standy", true);
  }
  if (engine::Label* l = textBold.Get()) l->SetTextId(texts.bold);
  if (engine::Label* l = textInfo.Get()) l->SetTextId(texts.info);
}

void UIPiggyBank::OnButtonCollectTaped() {
  PlayUiEffect("button_taped");
  RequestPurchase(InAppPurchaseItem::piggyBank);
}

void UIPiggyBank::OnCloseAnimationFinshied() {
  UIPanelSingleton::OnCloseAnimationFinshied();
  buttonPulse_.Stop(buttonCollect.Get());
  ViewFinishController::RemoveWinPanels(UIPanelType::UIPiggyBank);
}

void PiggyItem::OnBind() {
  content = Bind<engine::Node>("Content").GetHandle();
  textPiggyText = Bind<engine::Label>("Content/Text").HandleAs<engine::Label>();
  objTip = Bind<engine::Node>("Content/Tip").GetHandle();
  auto self = HandleAs<PiggyItem>();
  Bind<engine::Button>("Content/Button").onClick.Add([self] {
    if (self) self->OnButtonPiggyTaped();
  });
}

// The first draw is made directly, and later ones follow from the subscription, which OnDestroy
// ends.
void PiggyItem::Start() {
  RefreshContent();
  auto self = HandleAs<PiggyItem>();
  changed_ = PiggyBankModel::Instance().changeAction.Subscribe([self] {
    if (self) self->RefreshContent();
  });
}

void PiggyItem::RefreshContent() {
  PiggyBankModel& piggy = PiggyBankModel::Instance();
  const PiggyStatus status = piggy.GetStatus();
  engine::Show(content, status != PiggyStatus::NotReady);
  engine::Show(objTip, status == PiggyStatus::Full);
  // The label switches between a text id and a plain number: Full shows text 52, while 350 gems in
  // any other status show "350".
  if (engine::Label* label = textPiggyText.Get()) {
    if (status == PiggyStatus::Full)
      label->SetTextId(kTextFull);
    else {
      label->textId.reset();  // a number from now on, not "Full" again at a change of language
      label->SetText(std::to_string(piggy.CurrentGems()));
    }
  }
}

void PiggyItem::OnButtonPiggyTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
}

}  // namespace fh::game
