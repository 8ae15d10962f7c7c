/*
 * Ties the names that templates use for node classes to the C++ types behind them, from the
 * board's own controllers and boosters to the panels, the finish view, the farm shelves and the
 * currency displays. One function makes a separate Register call per class and keeps no state of
 * its own. The string is the key and the compiler does not check it against the type, so changing
 * one means changing the templates that use it too.
 */
#include "game/cardplay/level_flow_classes.hpp"

#include <memory>
#include <string>

#include "game/cardplay/booster_buttons.hpp"
#include "game/cardplay/card_board.hpp"
#include "game/cardplay/free_joker.hpp"
#include "game/cardplay/game_ui_controller.hpp"
#include "game/cardplay/panda_booster.hpp"
#include "game/cardplay/tally.hpp"
#include "game/cardplay/ui_add_moves.hpp"
#include "game/cardplay/ui_game_end.hpp"
#include "game/cardplay/ui_play.hpp"
#include "game/cardplay/ui_quit_level.hpp"
#include "game/cardplay/view_finish_controller.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/currency_counters.hpp"
#include "game/economy/game_items.hpp"
#include "game/economy/piggy_bank_model.hpp"
#include "game/economy/ui_break_heart.hpp"
#include "game/events/quest_model.hpp"
#include "game/farm/shelf_views.hpp"
#include "game/farm/shelves_model.hpp"
#include "game/levels/ui/map_farm.hpp"
#include "game/levels/ui/ui_level_up.hpp"
#include "game/levels/ui/user_level_view.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {

void RegisterLevelFlowClasses(engine::Templates& t) {
  t.Register<GameUIController>("GameUIController");
  t.Register<StarProgress>("StarProgress");
  t.Register<BoosterItemSolitaireMatch>("BoosterItemSolitaireMatch");
  t.Register<BoosterItem>("BoosterItem");
  t.Register<FireworksCtrl>("FireworksCtrl");
  t.Register<FreeJoker>("FreeJoker");
  // One entry serves all four suits: PandaBooster::OnBind picks the suit from the node's own name,
  // so the templates tell the pandas apart by node name and not by this string.
  t.Register<PandaBooster>("PandaBooster");
  t.Register<UIPandaBooster>("UIPandaBooster");
  t.Register<UIAddMoves>("UIAddMoves");
  t.Register<UIQuitLevel>("UIQuitLevel");
  t.Register<UIPlay>("UIPlay");
  t.Register<PlayCurrentItem>("PlayCurrentItem");
  t.Register<UIGameEnd>("UIGameEnd");
  t.Register<GameEndWinPoints>("GameEndWinPoints");
  t.Register<ViewFinishController>("ViewFinishController");
  t.Register<UIPassedFirst>("UIPassedFirst");
  t.Register<UILevelCompleted>("UILevelCompleted");
  t.Register<ShelvesController>("ShelvesController");
  t.Register<GameItems>("GameItems");
  t.Register<UIBreakHeart>("UIBreakHeart");
  t.Register<TopCoinsItem>("TopCoinsItem");
  t.Register<TopGemsItem>("TopGemsItem");
  t.Register<TotalPointsItem>("TotalPointsItem");
  t.Register<PointsItem>("PointsItem");
}

}  // namespace fh::game
