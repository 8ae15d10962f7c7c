/*
 * Registers the farm's node classes with the templates under fixed string names. Classes that can
 * be built without arguments are registered by type; the physics nodes need constructor arguments
 * and so come with a factory.
 */
#include "game/farm/farm_classes.hpp"

#include "engine/physics.hpp"
#include "game/farm/bee_pack.hpp"
#include "game/farm/farm_bottom.hpp"
#include "game/farm/farm_decorations.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/farm_land.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/farm_tools_view.hpp"
#include "game/farm/ui_booster.hpp"
#include "game/farm/ui_daily_login_farm.hpp"
#include "game/farm/ui_idle_seeds.hpp"
#include "game/farm/ware_house_boosters.hpp"

namespace fh::game {

// The strings are the lookup keys, so a class can be renamed freely while its string must stay in
// step with whatever asks for it.
void RegisterFarmClasses(engine::Templates& t) {
  // The plots and their collection, the cash displays.
  t.Register<FarmLand>("FarmLand");
  t.Register<FarmCrop>("FarmCrop");
  t.Register<FarmLandItems>("FarmLandItems");
  t.Register<ItemSeed>("ItemSeed");
  t.Register<SeedCount>("SeedCount");
  t.Register<SeedText>("SeedText");
  t.Register<IdleCash>("IdleCash");
  // The plots' field: a physics world without gravity, and each plot's trigger.
  t.Register("FarmField", [] { return std::make_unique<engine::PhysicsWorld>("Field", engine::Vec2{0.0f, 0.0f}); });
  // The body takes its spec and name at construction, hence the factory; each call builds a
  // separate body with the same static box.
  t.Register("PlotTrigger", [] {
    return std::make_unique<engine::PhysicsBody>(
        engine::BodySpec{engine::BodyType::Static, {engine::Shape::Box({150.0f, 130.0f})}}, "Body");
  });
  // Tools, the bottom bar and the farm's buttons.
  t.Register<PickItem>("PickItem");
  t.Register<ShovelItem>("ShovelItem");
  t.Register<SickleItem>("SickleItem");
  t.Register<SickleButton>("SickleButton");
  t.Register<FarmBottom>("FarmBottom");
  // This is the map's button to the farm, registered here because it shares its source with the
  // bottom bar.
  t.Register<FernhollowItem>("FernhollowItem");
  t.Register<UpgradeTimes>("UpgradeTimes");
  t.Register<WareHouseBoosters>("WareHouseBoosters");
  t.Register<ButtonFarmBooster>("ButtonFarmBooster");
  t.Register<BoosterLeftTime>("BoosterLeftTime");
  t.Register<ActiveBoosterItem>("ActiveBoosterItem");
  t.Register<RainItem>("RainItem");
  t.Register<DailyLoginFarmItem>("DailyLoginFarmItem");
  t.Register<FarmGuide>("FarmGuide");
  // A plain node rather than a controller: it draws the veil and takes taps itself, and FarmGuide
  // binds it as "Panel/Dim".
  t.Register<FarmDim>("FarmDim");
  t.Register<BeePack>("BeePack");
  t.Register<BeeController>("BeeController");
  t.Register<CowVideoIcon>("CowVideoIcon");
  // Panels.
  t.Register<UIIdleSeeds>("UIIdleSeeds");
  t.Register<UIMakeItRain>("UIMakeItRain");
  t.Register<UIBooster>("UIBooster");
  t.Register<UIDailyLoginFarm>("UIDailyLoginFarm");
  t.Register<UIOutOfTools>("UIOutOfTools");
  t.Register<UICowVideo>("UICowVideo");
}

}  // namespace fh::game
