/*
 * Registers the prize panels, their items and the pinball parts under the names templates use, and
 * puts the prize models on the game clock. Classes must be registered before a template naming
 * them is built.
 */
#include "game/events/prize_classes.hpp"

#include <memory>

#include "game/events/event_items.hpp"
#include "game/events/pinball_field.hpp"
#include "game/events/prize_wheel_models.hpp"
#include "game/events/ui_jackpot.hpp"
#include "game/events/ui_power_ups.hpp"
#include "game/events/ui_prize_wheels.hpp"

namespace fh::game {

void RegisterPrizeClasses(engine::Templates& t) {
  t.Register<UIJackpot>("UIJackpot");
  t.Register<UIDailyBoosterWheel>("UIDailyBoosterWheel");
  t.Register<UIWinMovesWheel>("UIWinMovesWheel");
  t.Register<UILuckyWheel>("UILuckyWheel");
  t.Register<UIBonus>("UIBonus");
  t.Register<UIPowerUps>("UIPowerUps");
  t.Register<JackpotItem>("JackpotItem");
  t.Register<DailyBoosterWheelItem>("DailyBoosterWheelItem");
  t.Register<PowerUpsItem>("PowerUpsItem");
  RegisterPinballClasses(t);
}

// Needs TimeManager to exist, as RegisterPrizeTicks sets its listeners there.
void InstallPrizeHooks() { RegisterPrizeTicks(); }

}  // namespace fh::game
