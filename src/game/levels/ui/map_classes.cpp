/*
 * Registers the node classes of the maps and their panels under string keys, so that a template
 * naming a key gets an object of the matching class.
 */
#include "game/levels/ui/map_classes.hpp"

#include "game/levels/ui/level_map.hpp"
#include "game/levels/ui/map_chests.hpp"
#include "game/levels/ui/map_farm.hpp"
#include "game/levels/ui/ui_chest_open.hpp"
#include "game/levels/ui/ui_level_chest_info.hpp"
#include "game/levels/ui/ui_level_rank.hpp"
#include "game/levels/ui/ui_level_up.hpp"
#include "game/levels/ui/ui_star_chest_info.hpp"
#include "game/levels/ui/user_level_view.hpp"
#include "game/levels/ui/view_map_controller.hpp"

namespace fh::game {

// The strings stand apart from the C++ types beside them: renaming a class does not change its
// key, and a changed key no longer matches the templates that use it.
void RegisterMapClasses(engine::Templates& t) {
  t.Register<ViewMapController>("ViewMapController");
  t.Register<MapUIController>("MapUIController");
  t.Register<MapFarm>("MapFarm");
  t.Register<ScrollLevelMap>("ScrollLevelMap");
  t.Register<LevelButtonItem>("LevelButtonItem");
  t.Register<LevelChestItem>("LevelChestItem");
  t.Register<StarChestItem>("StarChestItem");
  t.Register<UserLevel>("UserLevel");
  t.Register("AvatarBadge", [] { return std::make_unique<AvatarBadge>(); });
  // The chest-opening panel binds its reward nodes as RewardSlot, so this key has to produce that
  // very type.
  t.Register("RewardSlot", [] { return std::make_unique<RewardSlot>(); });
  t.Register<UILevelUP>("UILevelUP");
  t.Register<UILevelChestInfo>("UILevelChestInfo");
  t.Register<UIStarChestInfo>("UIStarChestInfo");
  t.Register<UIChestOpen>("UIChestOpen");
  t.Register<UILevelRank>("UILevelRank");
}

}  // namespace fh::game
