/*
 * Adds the promotion views to the running scene and registers the classes that templates can name.
 * Each view is looked up first and built when absent, so connecting again adds no second copy. The
 * strip goes under the UI manager's root and the start-up picture under the scene root, which is
 * why nothing happens without a current world.
 */
#include "game/promotion/promotion_seams.hpp"

#include "engine/template.hpp"
#include "engine/world.hpp"
#include "game/promotion/bottom_ads.hpp"
#include "game/promotion/ui_big_ad.hpp"
#include "game/promotion/ui_more_games.hpp"
#include "game/promotion/video_buttons.hpp"
#include "game/ui/ui_manager.hpp"

namespace fh::game {

void promo::ConnectSceneViews() {
  if (!engine::World::HasCurrent()) return;
  engine::Node& panels = UIManager::Instance().Root();
  if (!panels.Find("BottomAds")) {
    panels.Adopt(BottomAds::Build());
    // Set after Adopt, since an index has meaning among the root's children.
    if (auto* strip = BottomAds::Instance()) strip->SetSiblingIndex(1);  // over the mask, under every panel
  }
  engine::Node& scene = engine::World::Current().SceneRoot();
  if (!scene.FindDeep("StartAd")) scene.Adopt(StartAd::Build());
}

void RegisterPromotionClasses(engine::Templates& t) {
  t.Register<PromoPicture>("PromoPicture");
  t.Register<UIBigAd>("UIBigAd");
  t.Register<UIMoreGames>("UIMoreGames");
  t.Register<MoreAdContent>("MoreAdContent");
  t.Register<MoreAdButton>("MoreAdButton");
  t.Register<MoreGamesItem>("MoreGamesItem");
  t.Register<MoreAdCountTip>("MoreAdCountTip");
  t.Register<LeftAd>("LeftAd");
  t.Register<VideoGiftItem>("VideoGiftItem");
  t.Register<VideoButton>("VideoButton");
  t.Register<VideoStatus>("VideoStatus");
  t.Register<ShareButton>("ShareButton");
  t.Register<WatchAd>("WatchAd");
}

}  // namespace fh::game
