/*
 * Pays rewards and shows their icons, both driven by the numeric order of GameItem. A reward
 * list's entries go one by one either to the booster model as unlimited time or to AddItem, which
 * passes the amount to the model holding that kind. The name table, the booster offset and the
 * icon children rely on the same numbering, so a new kind has to fit all three.
 */
#include "game/economy/game_items.hpp"

#include <array>

#include "game/core/data_manager.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/lives_model.hpp"

namespace fh::game {
namespace {

constexpr std::array<std::string_view, kGameItemCount> kItemNames = {
    "Gems", "Coins", "Lives", "Points", "Turnover", "Add3Cards", "AddJoker", "Wild", "Fireworks", "Undo", "Add5Cards"};

bool IsBooster(GameItem item) {
  const int v = static_cast<int>(item);
  return v >= kFirstBoosterItem && v < kGameItemCount;
}

// Wild is 7, so it becomes booster type 3; call this only after IsBooster has accepted the item.
BoosterType BoosterOf(GameItem item) { return static_cast<BoosterType>(static_cast<int>(item) - kFirstBoosterItem); }

}  // namespace

std::string_view GameItemName(GameItem item) {
  // A negative value becomes a huge unsigned index, so the single upper check covers both ends.
  const auto i = static_cast<std::size_t>(item);
  return i < kItemNames.size() ? kItemNames[i] : std::string_view();
}

void GameItems::AddItem(GameItem item, int count) {
  switch (item) {
    case GameItem::Gems:
      DataManager::Instance().ChangeGemsCount(count);
      return;
    case GameItem::Coins:
      DataManager::Instance().ChangeCoinsCount(count);
      return;
    case GameItem::Lives:
      LivesModel::Instance().AddLives(count);
      return;
    case GameItem::Points:
      DataManager::Instance().ChangePointsCount(count);
      return;
    default:
      if (IsBooster(item)) BoosterModel::Instance().ChangeCount(BoosterOf(item), count, true);
      return;
  }
}

void RewardItems::Grant() const {
  for (const Entry& e : entries) {
    // A positive count wins: 2 Wilds with 600 seconds pay the 2 and drop the seconds.
    if (IsBooster(e.item) && e.count <= 0 && e.unlimitedSeconds > 0)
      BoosterModel::Instance().AddUnlimitedTime(BoosterOf(e.item), e.unlimitedSeconds);
    else
      GameItems::AddItem(e.item, e.count);
  }
}

void GameItems::SetItem(GameItem value) {
  gameItem = value;
  RefreshContent();
}

void GameItems::RefreshContent() {
  if (objItems.empty())
    for (const auto& child : Children()) objItems.push_back(child->GetHandle());
  for (std::size_t i = 0; i < objItems.size(); ++i)
    if (engine::Node* n = objItems[i].Get()) n->SetActive(static_cast<int>(i) == static_cast<int>(gameItem));
}

}  // namespace fh::game
