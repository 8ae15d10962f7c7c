/*
 * Keeps one set of replaceable callbacks, built with defaults at first use.
 */
#include "game/core/core_hooks.hpp"

#include "engine/context.hpp"
#include "game/economy/booster_model.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"

namespace fh::game {
namespace {

// The grant callbacks look up their model when called, so building the hooks creates no model.
CoreHooks StandIns() {
  CoreHooks hooks;
  hooks.openStore = [] {};
  hooks.playEffect = [](std::string_view) {};
  hooks.setPickCount = [](int count) { PickItemModel::Instance().SetCount(count); };
  hooks.setShovelCount = [](int count) { ShovelItemModel::Instance().SetCount(count); };
  hooks.setSickleCount = [](int count) { SickleItemModel::Instance().SetCount(count); };
  hooks.addBonusUndoBoosters = [](int count) { BoosterModel::Instance().ChangeCount(BoosterType::Undo, count, true); };
  hooks.researchBonusPercent = [](int, int) { return 0.0f; };
  hooks.gameNow = [] { return engine::Ctx().clock->Now(); };
  return hooks;
}

CoreHooks& Live() {
  static CoreHooks hooks = StandIns();
  return hooks;
}

}  // namespace

CoreHooks& Hooks() { return Live(); }
// Assigns into the same object, so references from Hooks() stay valid, but replacements made
// earlier are lost.
void ResetCoreHooks() { Live() = StandIns(); }

}  // namespace fh::game
