// The table of node classes that templates may name. A subsystem adds its panels, views and parts here.
#include <iostream>
#include <memory>
#include <string>

#include "engine/animator.hpp"

#include "game/board_pairs/solitaire_match.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"
#include "game/cardplay/coin_bonus.hpp"
#include "game/cardplay/level_flow_classes.hpp"
#include "game/cardplay/match_combo.hpp"
#include "game/cardplay/solitare_match_score.hpp"
#include "game/cardplay/undo_ctrl.hpp"
#include "game/economy/economy_panels.hpp"
#include "game/economy/store_classes.hpp"
#include "game/events/event_classes.hpp"
#include "game/events/prize_classes.hpp"
#include "game/farm/farm_classes.hpp"
#include "game/levels/ui/map_classes.hpp"
#include "game/promotion/promotion_seams.hpp"
#include "game/ui/backdrop.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/display_effects.hpp"
#include "game/ui/name_field.hpp"
#include "game/ui/scene_pieces.hpp"
#include "game/ui/scroll_page.hpp"
#include "game/ui/ui_avatar.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "game/ui/ui_language.hpp"
#include "game/ui/ui_name_input.hpp"
#include "game/ui/ui_rate_us.hpp"
#include "game/ui/ui_setting.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_templates.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {
namespace {

template <class T, class... Args>
void Preset(engine::Templates& templates, const char* name, Args... args) {
  templates.Register(name, [=] {
    auto node = std::make_unique<T>(args...);
    node->SetName(name);
    return node;
  });
}

// The floating score's rise and fade, read once.
std::unique_ptr<engine::Animator> ScoreRiseAnimator() {
  static std::shared_ptr<const engine::AnimatorData> data;
  if (!data) {
    std::string error;
    data = engine::AnimatorData::Load("anims/score_rise.xml", &error);
    if (!data) std::clog << error << '\n';  // the score still pops in and goes, without rising
  }
  return std::make_unique<engine::Animator>(data, "ScoreRise");
}

}  // namespace

void RegisterGameClasses(engine::Templates& t) {
  // Panels of the shell; UIHelp and UIVideoBonus are plain panels of the base.
  t.Register<UIBasePanel>("UIBasePanel");
  t.Register<UISuccessful>("UISuccessful");
  t.Register<UITips>("UITips");
  t.Register<UITipsLucky>("UITipsLucky");
  t.Register<UIGuide>("UIGuide");
  t.Register<OnlyOneGuide>("OnlyOneGuide");
  t.Register<AnimationFinishHandler>("AnimationFinishHandler");
  t.Register<UISetting>("UISetting");
  t.Register<UILanguage>("UILanguage");
  t.Register<UIRateUs>("UIRateUs");
  t.Register<RateItem>("RateItem");
  t.Register<UIAvatar>("UIAvatar");
  t.Register<UINameInput>("UINameInput");
  t.Register<NameField>("NameField");

  // The board and its display.
  t.Register<SolitairePyramid>("SolitairePyramid");
  t.Register<SolitaireMatch>("SolitaireMatch");
  t.Register<SolitareMatchScore>("SolitareMatchScore");
  t.Register<CoinBonus>("CoinBonus");
  t.Register<Combo>("Combo");
  t.Register<UndoCtrl>("UndoCtrl");

  // Views and the curtain.
  t.Register<ViewGameController>("ViewGameController");
  t.Register<GameOpen>("GameOpen");

  // Scene parts.
  t.Register("Backdrop", [] { return std::make_unique<Backdrop>("Backdrop", ""); });
  t.Register<DriftingClouds>("DriftingClouds");
  t.Register<BackdropPin>("BackdropPin");
  t.Register<InputBlocker>("InputBlocker");
  Preset<EffectEmitter>(t, "StarBurst", std::string("star_burst"));
  Preset<EffectEmitter>(t, "CoinSparkle", std::string("coin_sparkle"));
  Preset<EffectEmitter>(t, "FallingLeaves", std::string("falling_leaves"));
  Preset<EffectEmitter>(t, "Rain", std::string("rain"));

  // Pager.
  t.Register<ScrollPage>("ScrollPage");
  t.Register<PageIndex>("PageIndex");

  // Display effects with their defaults, then the presets the templates use.
  t.Register<LayerController>("LayerController");
  t.Register<TrailRender>("TrailRender");
  t.Register<GradientText>("GradientText");
  t.Register<ImageNum>("ImageNum");
  t.Register<ToUpper>("ToUpper");
  t.Register<RollSlider>("RollSlider");
  t.Register<SetScale>("SetScale");
  t.Register<DelayShow>("DelayShow");
  t.Register<Swing>("Swing");
  Preset<Rotate>(t, "WindmillSails", 9.0f);
  Preset<Rotate>(t, "SlowGlow", 16.0f);
  Preset<Swing>(t, "FernSway", 2.5f, 2.2f);
  Preset<Swing>(t, "PictureSway", 5.0f, 0.9f);
  Preset<DelayShow>(t, "PopIn", 0.15f, 0.35f);
  // The board's floating score: it pops in at once, rises and fades, and is gone after a second.
  Preset<DelayShow>(t, "ScorePopIn", 0.0f, 0.2f);
  Preset<AutoDestroy>(t, "ScorePopRemove", 1.0f);
  t.Register("ScoreRise", [] { return ScoreRiseAnimator(); });
  RegisterMapClasses(t);
  RegisterPromotionClasses(t);
  RegisterLevelFlowClasses(t);  // the screens around a level
  RegisterFarmClasses(t);
  RegisterStoreClasses(t);   // the store, offer packs, piggy bank and free rewards
  RegisterEconomyPanels(t);  // lives, booster and inventory panels
  RegisterPrizeClasses(t);   // the jackpot, the wheels and the power-ups hub
  RegisterEventClasses(t);   // the daily and weekly events
}

}  // namespace fh::game
