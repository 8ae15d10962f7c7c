#include "game/levels/level_hooks.hpp"

#include <string>

#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/economy/lives_model.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kItemNames[] = {"Gems",     "Coins", "Lives",     "Points", "Turnover", "Add3Cards",
                                           "AddJoker", "Wild",  "Fireworks", "Undo",   "Add5Cards"};

void AddBoosters(GameItem item, int count) {
  const std::string name(GameItemName(item));
  const std::string countKey = "booster_count_" + name;
  const int now = ReadCount(countKey) + count;
  if (now < 0) return;
  WriteInt(countKey, now);
  if (count > 0) WriteInt("booster_new_add_" + name, 1);
}

LevelHooks StandIns() {
  LevelHooks hooks;
  hooks.addItem = [](GameItem item, int count) {
    switch (item) {
      case GameItem::Gems:
        DataManager::Instance().ChangeGemsCount(count);
        break;
      case GameItem::Coins:
        DataManager::Instance().ChangeCoinsCount(count);
        break;
      case GameItem::Lives:
        LivesModel::Instance().AddLives(count);
        break;
      case GameItem::Points:
        DataManager::Instance().ChangePointsCount(count);
        break;
      default:
        AddBoosters(item, count);
        break;
    }
  };
  hooks.addSickles = [](int count) { WriteInt("Sickle_count", ReadCount("Sickle_count") + count); };
  return hooks;
}

}  // namespace

std::string_view GameItemName(GameItem item) {
  const auto i = static_cast<std::size_t>(item);
  return i < std::size(kItemNames) ? kItemNames[i] : std::string_view();
}

LevelHooks& LevelHooks::Live() {
  static LevelHooks hooks = StandIns();
  return hooks;
}

void LevelHooks::Reset() { Live() = StandIns(); }

}  // namespace fh::game
