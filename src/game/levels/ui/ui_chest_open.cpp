#include "game/levels/ui/ui_chest_open.hpp"

#include "game/levels/ui/map_text.hpp"

#include <string>

#include "engine/button.hpp"
#include "game/levels/chest_models.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr float kPicture = 128.0f;
constexpr int kTextLevel = 59;
constexpr int kTextStarChest = 45;

struct Look {
  const char* icon;   // a picture of our own, or nullptr
  const char* emoji;  // else an emoji in the round badge
};

Look LookOf(GameItem item) {
  switch (item) {
    case GameItem::Gems:
      return {"icon_gem", nullptr};
    case GameItem::Coins:
      return {"icon_coin", nullptr};
    case GameItem::Lives:
      return {"icon_heart", nullptr};
    case GameItem::Points:
      return {"icon_points", nullptr};
    case GameItem::Turnover:
      return {nullptr, "🔄"};
    case GameItem::Add3Cards:
      return {nullptr, "🃏"};
    case GameItem::AddJoker:
      return {nullptr, "🃏"};
    case GameItem::Wild:
      return {nullptr, "🌈"};
    case GameItem::Fireworks:
      return {nullptr, "🎆"};
    case GameItem::Undo:
      return {nullptr, "↩️"};
    case GameItem::Add5Cards:
      return {nullptr, "🃏"};
  }
  return {"icon_gem", nullptr};
}

}  // namespace

RewardSlot::RewardSlot() : Node("RewardSlot") {
  size = {kPicture + 40.0f, kPicture + 60.0f};
  auto& badge = AddChild<engine::Sprite>("Badge", "button_icon");
  badge.size = {kPicture, kPicture};
  badge.position = {0.0f, 20.0f};
  badge_ = badge.HandleAs<engine::Sprite>();
  auto& emoji = AddChild<engine::Label>("Emoji");
  emoji.size = {kPicture * 0.8f, kPicture * 0.8f};
  emoji.position = {0.0f, 24.0f};
  emoji.style.size = 64.0f;
  emoji.style.wrap = false;
  emoji_ = emoji.HandleAs<engine::Label>();
  auto& icon = AddChild<engine::Sprite>("Icon", "icon_gem");
  icon.size = {kPicture, kPicture};
  icon.position = {0.0f, 20.0f};
  icon.preserveAspect = true;
  icon_ = icon.HandleAs<engine::Sprite>();
  auto& amount = AddChild<engine::Label>("Amount", "+0");
  amount.size = {kPicture + 40.0f, 56.0f};
  amount.position = {0.0f, -kPicture * 0.5f - 10.0f};
  amount.style.size = 44.0f;
  amount.style.wrap = false;
  amount.style.outlineWidth = 3.0f;
  amount.style.outlineColour = 0xFF23512Fu;
  amount_ = amount.HandleAs<engine::Label>();
}

void RewardSlot::Set(Reward reward) {
  const Look look = LookOf(reward.item);
  icon_->SetActive(look.icon != nullptr);
  if (look.icon) icon_->SetArt(look.icon);
  badge_->SetActive(look.emoji != nullptr);
  emoji_->SetActive(look.emoji != nullptr);
  if (look.emoji) ShowText(*emoji_, look.emoji);
  ShowText(*amount_, "+" + std::to_string(reward.count));
}

void UIChestOpen::OnBind() {
  UIPanelSingleton::OnBind();
  for (std::size_t i = 0; i < slots_.size(); ++i)
    slots_[i] = Bind<RewardSlot>("Frame/Content/Reward" + std::to_string(i)).HandleAs<RewardSlot>();
  title_ = Bind<engine::Label>("Frame/Title/Label").HandleAs<engine::Label>();
  chest_ = Bind<engine::Sprite>("Frame/Content/Chest").HandleAs<engine::Sprite>();
  auto self = HandleAs<UIChestOpen>();
  Bind<engine::Button>("Frame/Content/ButtonClaim").onClick.Add([self] {
    if (UIChestOpen* panel = self.Get()) panel->OnButtonClaimTaped();
  });
}

void UIChestOpen::OnEnter() {
  UIPanelSingleton::OnEnter();
  claimed_ = false;
  PlayUiEffect("chest_open");
  RefreshContent();
}

void UIChestOpen::RefreshContent() {
  if (chestType == kStarChest) {
    shown_ = StarChestModel::Instance().Rewards();
    title_->textId.reset();
    ShowText(*title_, TextOf(kTextStarChest));
    chest_->SetArt("art/maps/chest_star_open.svg");
  } else {
    const int level = LevelDataManager::Instance().CurrentLevel();
    shown_ = LevelChestModel::Instance().Rewards(LevelChestModel::ChestOfLevel(level));
    title_->textId.reset();
    ShowText(*title_, TextOf(kTextLevel) + " " + std::to_string(level));
    chest_->SetArt("art/maps/chest_open.svg");
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->Set(shown_[i]);
}

void UIChestOpen::OnButtonClaimTaped() {
  if (claimed_) return;
  claimed_ = true;
  PlayUiEffect("button_taped");
  if (chestType == kStarChest)
    StarChestModel::Instance().Claim();
  else
    LevelChestModel::Instance().Claim(LevelDataManager::Instance().CurrentLevel());
  PlayUiEffect("successful");
  Close();
}

}  // namespace fh::game
