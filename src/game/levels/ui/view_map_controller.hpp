// The controller of both map views (the level map and the farm map) and the maps' pop-up chain.
//
// Every showing of a map view counts the visit, reports funnel step 1 and, 0.55 s later, runs CheckPopUp: a
// fixed, ordered list of pop-ups of which one run opens only the first that is due. A panel the chain opened
// is marked (shouldCheckPopUp) and runs the chain again once it has closed, so the pop-ups follow one another
// until none is due. Asked for through shouldShowPlay, the chain ends by opening the pre-level panel for the
// highest open level.
//
// Most rows belong to other parts of the game (offer packs, daily events, promotion, the farm tutorial and
// offline earnings), which answer them through the functions of game/wiring/map_calls.hpp; the rating prompt
// is the rating model's, the farm map's star flight and the last rows are the maps' own.
#pragma once
#include <optional>

#include "engine/handle.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_panel_type.hpp"

namespace fh::game {

class ViewMapController : public BottomViewController {
 public:
  static constexpr float kFirstCheckDelay = 0.55f;
  static constexpr int kFunnelMapShown = 1;

  ViewMapController() : BottomViewController("ViewMapController") {}

  // A full-screen layer that swallows taps while the stars fly; the template's child "ButtonBlocking".
  engine::Handle<engine::Node> buttonBlocking;

  // The chain's last row is wanted: open the pre-level panel for the highest open level.
  static inline bool shouldShowPlay = false;
  // The chain opened the full-screen promotion during this showing of a map view.
  static inline bool hasShowBigAd = false;

  // Map views shown so far ("enter_map_times").
  [[nodiscard]] static int EnterMapTimes();
  static void SetEnterMapTimes(int times);

  // One run of the chain.
  static void CheckPopUp();
  void DelayCheckPopUp() { CheckPopUp(); }
  void SetTapable(bool isTapable);
  [[nodiscard]] bool Tapable() const;
  void ShevelCheckChanged();

  // The controller of the map view shown now, if a map view shows.
  [[nodiscard]] static ViewMapController* Shown();

  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  engine::TimerId delayCheck_;
  Action<>::Subscription shovel_;
};

// Makes a level current and opens the pre-level panel for it, or the lives panel without a life (naming the
// level to it when asked to). A panel whose template is not there yet does not open (see UIManager).
void OpenPlayForLevel(int level, bool rememberForLives);

}  // namespace fh::game
