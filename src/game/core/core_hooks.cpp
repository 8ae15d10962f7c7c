#include "game/core/core_hooks.hpp"

#include <string>

#include "engine/context.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kUndoBooster = "Undo";

CoreHooks StandIns() {
  CoreHooks hooks;
  hooks.openStore = [] {};
  hooks.playEffect = [](std::string_view) {};
  hooks.setPickCount = [](int count) { engine::Ctx().prefs->SetInt("pick_count", count); };
  hooks.setShovelCount = [](int count) { engine::Ctx().prefs->SetInt("shovel_count", count); };
  hooks.setSickleCount = [](int count) { engine::Ctx().prefs->SetInt("Sickle_count", count); };
  hooks.addBonusUndoBoosters = [](int count) {
    auto& prefs = *engine::Ctx().prefs;
    const std::string countKey = std::string("booster_count_").append(kUndoBooster);
    const int now = prefs.GetInt(countKey, 0) + count;
    if (now < 0) return;
    prefs.SetInt(countKey, now);
    if (count > 0) prefs.SetInt(std::string("booster_new_add_").append(kUndoBooster), 1);
  };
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
void ResetCoreHooks() { Live() = StandIns(); }

}  // namespace fh::game
