// The farm's entries in the host bridge, the game clock's tick and the core's research bonus.
#include "game/farm/farm_hooks.hpp"
#include "game/economy/ui_lives.hpp"

#include "game/core/system_notify.hpp"
#include "game/farm/bee_pack.hpp"
#include "game/farm/daily_login_farm_model.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/research_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/ui_idle_seeds.hpp"
#include "game/farm/ware_house_boosters.hpp"
#include "game/levels/ui/view_map_controller.hpp"

namespace fh::game {

// Each hook is assigned, not added, so a second call replaces the entries instead of doubling
// them. The lambdas look up their panel or model when they run, which lets this be called before
// any farm view exists.
void InstallFarmHooks() {
  SystemNotify::Handlers& h = SystemNotify::Instance().handlers;
  // The finished video is passed on only if the panel exists at that moment; otherwise the call
  // does nothing.
  h.doubleIdleCash = [] {
    if (UIIdleSeeds* panel = UIIdleSeeds::Instance()) panel->VideoFinished();
  };
  h.doubleOutputByRain = [] {
    if (UIMakeItRain* panel = UIMakeItRain::Instance()) panel->VideoFinished();
  };
  h.beePackBought = [](int pack) { BeePack::NotifyUserHaveBought(pack); };
  DailyLoginFarmModel::RegisterTick();

  // The farm map's rows of the pop-up chain.
  MapHooks& map = MapHooks::Live();
  map.farmFirstOpenDue = [] { return !FarmGuide::FinishFirstOpen(); };
  map.farmFirstGameDue = [] { return !FarmGuide::FinishPlayFirstGame(); };
  map.farmCheckGuide = [] { FarmGuide::CheckGuideIfAny(); };
  // Without a farm view there are no plots to ask, and the row counts as not due.
  map.idleSeedsDue = [] {
    FarmLandItems* items = FarmLandItems::Instance();
    return items && items->shouldShowIdleSeed;
  };
  map.showIdleSeeds = [] {
    if (FarmLandItems* items = FarmLandItems::Instance()) items->ShowIdleSeed();
  };
  // The same condition as the sickle step in CheckGuide; the two must change together, or the
  // chain would stop for a step the guide does not show.
  map.farmSickleDue = [] { return FarmGuide::IsReadyUseSickle() && !FarmGuide::FinishUseSickle(); };
  // Hands out the address of the model's own action, so the map can subscribe to it without
  // knowing the model.
  map.shovelCheckAction = [] { return &ShovelItemModel::Instance().actionCheckChanged; };
  map.shovelChecked = [] { return ShovelItemModel::Instance().IsChecked(); };
}

}  // namespace fh::game
