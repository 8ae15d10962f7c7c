// The controller of both map views (the level map and the farm map) and the maps' pop-up chain.
//
// Every showing of a map view counts the visit, reports funnel step 1 and, 0.55 s later, runs CheckPopUp: a
// fixed, ordered list of pop-ups of which one run opens only the first that is due. A panel the chain opened
// is marked (shouldCheckPopUp) and runs the chain again once it has closed, so the pop-ups follow one another
// until none is due. Asked for through shouldShowPlay, the chain ends by opening the pre-level panel for the
// highest open level.
//
// Most rows belong to other parts of the game (offer packs, daily events, the rating prompt, promotion, the
// farm tutorial and offline earnings). Each comes in through a hook of MapHooks; a row whose hook is unset is
// skipped as not due. The farm map's star flight and the last rows are built in.
#pragma once
#include <functional>
#include <optional>

#include "engine/handle.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_panel_type.hpp"

namespace fh::game {

// Where the maps meet panels and models that other parts of the game own. Unset members mean "not there".
struct MapHooks {
  // The chain's rows, in order. A condition answers whether its row is due now. The rating prompt's row starts
  // with the rating model's own answers.
  std::function<bool()> offerPackOpened;          // 1: an offer pack was due and its panel opened itself
  std::function<bool()> boosterGiftDue;           // 2: UIBoosterReceived opens
  std::function<void()> upToTheSky;               // 3: asked, never opens anything
  std::function<bool()> dailyLoginDue;            // 4: UIDailyLogin opens
  std::function<bool()> dailyWinDue;              // 5: UIDailyWin opens, after dailyWinPrepare
  std::function<void()> dailyWinPrepare;          //    sets what the daily-win panel shows
  std::function<bool(int open)> ratePromptDue;    // 6: UIRateUs opens, then ratePromptShown
  std::function<void(int open)> ratePromptShown;  //
  std::function<bool()> bigAdOpened;              // 7a: the full-screen promotion opened itself
  std::function<bool()> farmFirstOpenDue;         // 7b: the farm tutorial's first steps;
  std::function<bool()> farmFirstGameDue;         // 7c:  farmCheckGuide shows the due one
  std::function<bool()> idleSeedsDue;             // 7d: offline earnings, shown by showIdleSeeds
  std::function<void()> showIdleSeeds;            //
  std::function<bool()> farmSickleDue;            // 7f: the tutorial's sickle step
  std::function<void()> farmCheckGuide;           //
  // The level the lives panel opens the pre-level panel for once a life is back (-1 for none).
  std::function<void(int level)> livesPanelPlayLevel;
  // The farm's shovel (upgrade) mode: its change callback and whether it is on.
  std::function<Action<>*()> shovelCheckAction;
  std::function<bool()> shovelChecked;

  static MapHooks& Live();
  static void Reset();
};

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
