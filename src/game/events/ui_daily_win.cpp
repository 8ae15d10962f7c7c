/*
 * Drives the daily win card, a small companion panel and the box that pays the card's rewards.
 * ShowPanelState draws the stored stickers and, when a win is pending, AddDailyWinCount adds one
 * on top. ButtonClaim turns a full card into owed rewards and opens UIRewardsOpen, telling it
 * through the static panelType who asked. The box copies the reward list, deals it as cards and
 * pays in ClosePanel, so the debt outlives a box that is left early.
 */
#include "game/events/ui_daily_win.hpp"

#include <algorithm>

#include <utility>

#include "engine/handle_calls.hpp"
#include "engine/tween.hpp"
#include "game/events/daily_win_model.hpp"
#include "game/events/event_clock.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"
#include "game/wiring/ui_calls.hpp"

namespace fh::game {

void UIDailyWin::OnBind() {
  UIPanelSingleton::OnBind();
  for (int i = 0; i < 6; ++i) {
    const std::string slot = "Frame/Content/Card/Slot" + std::to_string(i);
    DailyWinCounts[static_cast<std::size_t>(i)] = Bind<engine::Node>(slot + "/Sticker").GetHandle();
    starParticle[static_cast<std::size_t>(i)] = Bind<engine::Node>(slot + "/Stars").GetHandle();
  }
  DailyButtons[0] = Bind<engine::Node>("Frame/Content/ButtonOk").GetHandle();
  DailyButtons[1] = Bind<engine::Node>("Frame/Content/ButtonClaim").GetHandle();
  tipText = Bind<engine::Label>("Frame/Content/Tip").HandleAs<engine::Label>();
  auto self = HandleAs<UIDailyWin>();
  Bind<engine::Button>("Frame/Content/ButtonClaim").onClick.Add([self] {
    if (UIDailyWin* panel = self.Get()) panel->ButtonClaim();
  });
}

void UIDailyWin::OnEnter() {
  UIPanelSingleton::OnEnter();
  ShowPanelState();
}

void UIDailyWin::OnResume() {
  UIPanelSingleton::OnResume();
  // A pending win is dropped here, so coming back to the panel redraws it and adds no sticker.
  isGetDailyWin = false;
  ShowPanelState();
}

// ChangeFirstWinCount(0) adds nothing and is called for its result, whether the card can be
// claimed.
void UIDailyWin::ShowControls() {
  DailyWinModel& model = DailyWinModel::Instance();
  // A claimed card whose box was never opened keeps its claim control.
  const bool claimable = model.ChangeFirstWinCount(0) || model.RewardsOwed();
  engine::Show(DailyButtons[0], !claimable);
  engine::Show(DailyButtons[1], claimable);
}

void UIDailyWin::ShowPanelState() {
  DailyWinModel& model = DailyWinModel::Instance();
  const int count = model.GetFirsrtWinCount();
  for (int i = 0; i < 6; ++i) {
    const auto k = static_cast<std::size_t>(i);
    engine::Show(starParticle[k], false);
    // With a count of 4, slots 0 to 3 carry stickers.
    engine::Show(DailyWinCounts[k], i < count);
    // The animation in AddDailyWinCount may have been cut short with the sticker still small or
    // oversized.
    if (engine::Node* sticker = DailyWinCounts[k].Get()) sticker->scale = {1.0f, 1.0f};
  }
  ShowControls();
  const bool full = model.ChangeFirstWinCount(0) || model.RewardsOwed();
  tipText->SetTextId(full ? kTextFull : kTextHint);
  // Comes after the redraw, which hides the stars and the new slot that this call then shows. The
  // flag is cleared afterwards so that one win is counted once.
  if (isGetDailyWin && model.IsDailyFirstWin()) AddDailyWinCount();
  isGetDailyWin = false;
}

void UIDailyWin::AddDailyWinCount() {
  DailyWinModel& model = DailyWinModel::Instance();
  model.SetDailyWineTime(events::GameNow());
  // The count before this win is the index of the first empty slot: with 3 stickers it is slot 3,
  // the fourth. The limit of 5 keeps a full card inside the six slots.
  const int slot = std::min(model.GetFirsrtWinCount(), 5);
  const auto k = static_cast<std::size_t>(slot);
  engine::Show(starParticle[k], true);
  if (engine::Node* sticker = DailyWinCounts[k].Get()) {
    sticker->SetActive(true);
    sticker->scale = {0.2f, 0.2f};
    engine::Play(*sticker,
                 std::move(engine::Sequence()
                               .Append(engine::ScaleTo(*sticker, {1.5f, 1.5f}, 0.5f).Eased(engine::Ease::OutBack))
                               .Append(engine::ScaleTo(*sticker, {1.0f, 1.0f}, 0.2f)))
                     .Build());
  }
  PlayUiEffect("new_item");
  // Raised only after the slot was read, and before ShowControls, since this win may fill the
  // card.
  model.ChangeFirstWinCount(1);
  ShowControls();
}

void UIDailyWin::ButtonClaim() {
  DailyWinModel& model = DailyWinModel::Instance();
  // The card is emptied and its rewards owed in one step; the box pays them. A card already claimed but not
  // paid opens the box again.
  if (!model.RewardsOwed() && !model.ClaimCard()) return;
  PlayUiEffect("button_taped");
  // Keeps ShowPanelState from adding a pending win to the card just emptied.
  isGetDailyWin = false;
  ShowPanelState();
  // Set before the panel opens: for another value its OnEnter deals no cards and its ClosePanel
  // pays nothing.
  UIRewardsOpen::panelType = UIPanelType::UIDailyWin;
  UIManager::Instance().OpenPanel(UIPanelType::UIRewardsOpen);
}

void UIDailyWin::OnCloseAnimationFinshied() {
  UIPanelSingleton::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  shouldCheckPopUp = false;
  ViewMapController::CheckPopUp();
}

void UIDailyWinEnd::OnEnter() {
  UIBasePanel::OnEnter();
  PlayUiEffect("daily_win_end");
}

void UIDailyWinEnd::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  // The same one-shot flag as in the card panel, but the follow-up goes to CheckFinishPopUp, not
  // to the map's check.
  shouldCheckPopUp = false;
  wiring::CheckFinishPopUp();
}

// Four cards go to x -170, -50, 70 and 190, the two end ones at y 200 and the inner ones at 250.
// The first x is fixed, whatever n is.
engine::Vec2 UIRewardsOpen::CardSpot(int i, int n) {
  const bool end = i == 0 || i == n - 1;
  return {120.0f * static_cast<float>(i) - 170.0f, end ? 200.0f : 250.0f};
}

void UIRewardsOpen::OnBind() {
  UIPanelSingleton::OnBind();
  rewardsBox = Bind<engine::Sprite>("Box").HandleAs<engine::Sprite>();
  claimBtn = Bind<engine::Node>("ButtonClaim").GetHandle();
  cards_ = Bind<engine::Node>("Cards").GetHandle();
  burst_ = Bind<engine::Node>("Burst").GetHandle();
  auto self = HandleAs<UIRewardsOpen>();
  Bind<engine::Button>("ButtonClaim").onClick.Add([self] {
    if (UIRewardsOpen* panel = self.Get()) panel->ClosePanel();
  });
}

void UIRewardsOpen::OnEnter() {
  UIPanelSingleton::OnEnter();
  claimed_ = false;
  if (engine::Sprite* box = rewardsBox.Get()) box->SetActive(false);
  for (auto& card : rewardItems)
    if (Rewards* c = card.Get()) c->Destroy();
  rewardItems.clear();
  // The three lists run in step, index k being one entry in each, so they are cleared and filled
  // together.
  items.clear();
  itemsCount.clear();
  itemsUnlimitedSeconds.clear();
  if (panelType != UIPanelType::UIDailyWin) return;
  const RewardItems& list = DailyWinModel::Instance().rewards;
  for (int i = 0; i < list.GetItemsCount(); ++i) {
    items.push_back(list.GetItem(i));
    itemsCount.push_back(list.GetItemCount(i));
    itemsUnlimitedSeconds.push_back(list.GetUnlimitedTime(i));
  }
  StartRoutine(Reveal());
}

engine::Routine UIRewardsOpen::Reveal() {
  engine::Sprite& box = *rewardsBox.Get();
  box.SetActive(true);
  box.SetArt("art/events/gift_gold_closed.svg");
  box.scale = {0.2f, 0.2f};
  // Stays hidden until the last card is turned, so payment is not offered before the rewards are
  // seen.
  engine::Show(claimBtn, false);
  engine::Play(box, engine::ScaleTo(box, {1.0f, 1.0f}, 0.4f).Eased(engine::Ease::OutBack));
  PlayUiEffect("chest_land");
  co_await engine::Seconds{0.5f};
  box.SetArt("art/events/gift_gold_open.svg");
  PlayUiEffect("chest_open");
  if (engine::Node* burst = burst_.Get()) {
    burst->SetActive(false);
    burst->SetActive(true);
  }
  co_await engine::Seconds{0.3f};
  const int n = static_cast<int>(items.size());
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    auto& card = cards_->AddChild<Rewards>();
    card.position = {0.0f, 0.0f};
    card.scale = {0.1f, 0.1f};
    card.Init(itemsCount[k], itemsUnlimitedSeconds[k], items[k], false);
    // Face down for the flip: the picture stays hidden until the card is edge-on.
    card.ShowIcon(false);
    rewardItems.push_back(card.HandleAs<Rewards>());
    // Each card takes 0.3 seconds of waiting (0.2 + 0.05 + 0.05), so four need 1.2 after the box's
    // own 0.8.
    const engine::Vec2 spot = CardSpot(i, n);
    engine::Play(card, engine::ScaleTo(card, {1.0f, 1.0f}, 0.1f));
    engine::Play(card, engine::MoveTo(card, spot, 0.1f));
    co_await engine::Seconds{0.2f};
    // The flip: the card turns edge-on, shows its reward and turns back.
    engine::Play(card, engine::ScaleTo(card, {0.0f, 1.0f}, 0.05f).Eased(engine::Ease::Linear));
    co_await engine::Seconds{0.05f};
    if (Rewards* c = rewardItems.back().Get()) {
      c->ShowIcon(true);
      engine::Play(*c, engine::ScaleTo(*c, {1.0f, 1.0f}, 0.05f).Eased(engine::Ease::Linear));
    }
    PlayUiEffect("flip_card");
    co_await engine::Seconds{0.05f};
    if (Rewards* c = rewardItems.back().Get()) {
      engine::Play(*c, engine::ScaleTo(*c, {1.0f, 1.0f}, 0.05f).Eased(engine::Ease::InBack));
      engine::Play(*c, engine::MoveTo(*c, spot, 0.05f).Eased(engine::Ease::InQuad));
    }
  }
  engine::Show(claimBtn, true);
  if (engine::Node* claim = claimBtn.Get()) {
    claim->scale = {0.0f, 0.0f};
    engine::Play(*claim, engine::ScaleTo(*claim, {1.0f, 1.0f}, 0.3f).Eased(engine::Ease::OutBack));
  }
}

// Payment happens here and not during Reveal; until then the rewards stay owed and the win card
// keeps offering its claim button.
void UIRewardsOpen::ClosePanel() {
  if (claimed_) return;  // one payment per showing, however often Claim is tapped
  claimed_ = true;
  for (auto& card : rewardItems)
    if (Rewards* c = card.Get()) c->Destroy();
  rewardItems.clear();
  // Pays what the card owes, which is what the cards showed; nothing when it was paid already.
  if (panelType == UIPanelType::UIDailyWin) DailyWinModel::Instance().PayOwedRewards();
  PlayUiEffect("button_taped");
  PlayUiEffect("successful");
  Close();
}

}  // namespace fh::game
