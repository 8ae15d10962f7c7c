// The end-of-level tally after a win: the level's stars one by one, each paying farm tools, experience that
// flies to the player's badge, farm cash and a gem for the piggy bank; then the level's points (and on a first
// win its time and win points) counting up into the player's points; then, on OK, every point the player has
// flying in batches onto the garden shelves. When the last points have landed it tells the end panel.
//
// Only one transfer runs at a time, and every point taken from the wallet reaches a shelf or goes back.
#pragma once
#include <array>
#include <deque>
#include <functional>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/core/action.hpp"

namespace fh::game {

class ShelvesController;

class GameEndWinPoints : public engine::Controller {
 public:
  static constexpr float kFirstWait = 0.8f;
  static constexpr float kStarWait = 0.7f;
  static constexpr float kStarShrink = 0.5f;
  static constexpr float kStarStartScale = 3.9f;
  static constexpr int kFragmentsPerStar = 8;
  static constexpr int kCashCycles = 30;
  static constexpr int kCountUpSteps = 19;
  static constexpr float kCountUpTick = 0.05f;
  static constexpr float kFlightSeconds = 0.8f;
  static constexpr float kFlightGap = 0.08f;
  static constexpr float kEmptyFinishWait = 0.9f;

  GameEndWinPoints() : Controller("GameEndWinPoints") {}

  std::array<engine::Handle<engine::Label>, 3> textItemPoints;
  engine::Handle<engine::Label> textPiggyBank;
  engine::Handle<engine::Node> objPiggyBank;
  std::array<engine::Handle<engine::Node>, 3> transformStars;
  std::array<engine::Handle<engine::Node>, 3> transformsPointItems;
  engine::Handle<engine::Button> buttonOK;
  // Takes OK's place once it is tapped: the points still to fly to the shelves, counting down.
  engine::Handle<engine::Node> objSending;
  engine::Handle<engine::Label> textSending;
  engine::Handle<ShelvesController> shelvesController;
  engine::Handle<engine::Node> transformRankFragmentEnd;
  engine::Handle<engine::Node> pointAnimationStarPos;
  int starIndex = 0;
  std::function<void()> actionFinishAddPoints;
  bool shouldWait = false;

  void InitContent();
  void Show();
  void RefreshPiggyContent();
  void OnButtonOKTaped();
  // Moves all of the player's points onto the shelves; a second start while one runs changes nothing.
  void StartTransfer();
  [[nodiscard]] bool TransferRunning() const { return transferRunning_; }
  [[nodiscard]] std::size_t InFlight() const { return inFlight_.size(); }
  void FinishGrow() { shouldWait = false; }
  void AddExpToShelf(int amount);

  // One tick of a count-up: the amount a row adds next, at least 1 while anything remains.
  [[nodiscard]] static int CountUpStep(int total) { return std::max(1, total / kCountUpSteps); }
  // The flights of one batch: how many, and the amount of each but the last.
  [[nodiscard]] static int FlightsFor(int batch);

  void OnBind() override;

 protected:
  void OnDisable() override;

 private:
  engine::Routine ShowRoutine();
  engine::Routine CountUp(int row, int total);
  engine::Routine Transfer();
  void PayStar(int slot, int number);
  void FlyFragments(engine::Node& from);
  void FlyGem(engine::Node& from);
  void Land(int amount);
  void ShowSending();

  bool countSending_ = false;  // the transfer OK started shows its count in OK's place
  bool transferRunning_ = false;
  std::deque<int> inFlight_;  // amounts taken from the wallet and not yet on a shelf
  Action<>::Subscription growToken_;
};

}  // namespace fh::game
