// The farm map's play side: the stars of a first win carried one by one to the star chest, and the handlers
// of the map buttons shared by both maps.
//
// After the first win of a level its stars still have to be carried. Shown with such stars due, the farm map
// leaves the flight to its pop-up chain (ShowStars), which ends it by asking for the next level's pre-level
// panel; the level map flies them at once from the won level's button. A level's stars are marked carried as
// their flight starts, so they fly once; a flight cut short by hiding the map still credits every star.
#pragma once
#include <array>
#include <functional>
#include <optional>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/routine.hpp"
#include "game/levels/ui/view_map_controller.hpp"

namespace fh::game {

// The values in which the two maps' flights differ.
struct StarFlightSpec {
  float showUpTime = 0.3f;                         // a star rises and turns into its pause place
  float showUpWait = 0.25f;                        // after each star's rise
  float allShownWait = 0.3f;                       // once all are shown
  float dipWait = 0.1f;                            // after each star's dip
  float flightTime = 0.5f;                         // to the chest
  float removeAfter = 0.53f;                       // the star goes, counted from its flight start
  float flightStartWait = 0.25f;                   // after each star's flight starts
  std::array<float, 3> showUpY{0.0f, 0.0f, 0.0f};  // rise above the start, design units
  bool middleAtCentre = false;                     // star 2 pauses at x 0 of its layer, whatever its anchor says
  bool showPlayAtEnd = false;                      // the end asks the chain for the next level's pre-level panel

  static StarFlightSpec Farm();
  static StarFlightSpec LevelMap();
};

// A map component that flies stars: owns the routine and credits the stars of a flight cut short.
class StarFlightMap : public engine::Controller {
 public:
  static constexpr std::array<float, 3> kShowUpScale{0.8f, 1.0f, 0.8f};
  static constexpr std::array<float, 3> kShowUpRotate{0.0f, 15.0f, 30.0f};
  static constexpr float kDip = 20.0f;
  static constexpr float kDipTime = 0.2f;
  static constexpr float kArrivedScale = 0.3f;
  static constexpr float kFirstWait = 0.1f;
  static constexpr float kEndWait = 1.0f;

  using Controller::Controller;

  engine::Handle<ViewMapController> viewMapController;
  engine::Handle<engine::Node> transformStarEndPos;                  // the star chest
  std::array<engine::Handle<engine::Node>, 3> transformstarStayPos;  // where stars 1 to 3 pause

  [[nodiscard]] bool Flying() const { return flying_; }
  // Stars of the running flight that have not reached the chest yet.
  [[nodiscard]] int PendingStars() const { return pending_; }

 protected:
  // The flight of `count` stars (0 to 3). `start` gives a star's start in world space, asked anew per star;
  // new stars are placed under `layer`.
  void StartFlight(int count, StarFlightSpec spec, std::function<engine::Vec2()> start, engine::Node& layer);
  void OnDisable() override;

 private:
  engine::Routine Fly(int count, StarFlightSpec spec, std::function<engine::Vec2()> start,
                      engine::Handle<engine::Node> layer);
  void Arrive();

  bool flying_ = false;
  int pending_ = 0;
  int soundIdx_ = 1;
};

// The farm map's scene singleton: notices stars to carry when shown; the chain starts their flight.
class MapFarm : public StarFlightMap {
 public:
  MapFarm() : StarFlightMap("MapFarm") {}

  [[nodiscard]] static MapFarm* Instance() { return slot().Get(); }

  bool shouldShowStars = false;
  engine::Handle<engine::Node> transformStarStartPos;

  // Starts the flight of the newest won level's stars and marks them carried; called by the map chain.
  void ShowStars();

  void OnBind() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static engine::Handle<MapFarm>& slot();
};

// The handlers of the map buttons, on both maps: settings, the level map and the booster store. Each
// button is optional; a map has those it shows. (The rate button is the rating prompt's own RateItem.)
class MapUIController : public BottomViewController {
 public:
  MapUIController() : BottomViewController("MapUIController") {}

  void OnButtonSettingTaped();
  void OnButtonMapTaped();
  void OnButtonStoreTaped();
  void OnButtonPlayTaped();
  // Opens the pre-level panel for the current level; the level is not used.
  void ShowUIPlay(int level);

  void OnBind() override;
};

}  // namespace fh::game
