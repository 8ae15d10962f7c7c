// One farm plot on the farm map: its four faces (locked; unlockable with its prices and buy button; producing,
// with the crop, its output, its stored cash and the cycle ring; and, in upgrade mode, the upgrade board), its
// production timer, its harvest when the sickle passes over it, and its offline check when the farm is shown.
// Everything stored belongs to FarmLandModel; a plot keeps only display state and the offline amount.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/animator.hpp"
#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/core/action.hpp"
#include "game/core/big_num.hpp"
#include "game/farm/farm_land_model.hpp"
#include "platform/clock.hpp"

namespace fh::game {

class OnlyOneGuide;

// The crop of a plot: its produce in a badge of our own, more of it as the plot grows, with the three
// animations a plot asks for: "standby" (a gentle sway, looped), "create" (springs up) and "touch" (a bounce).
class FarmCrop : public engine::Controller {
 public:
  FarmCrop() : Controller("FarmCrop") {}

  // The produce of each plot, and which bed it grows in (0 a field, 1 flowers, 2 an orchard, 3 a pen).
  static constexpr std::array<std::string_view, FarmLandModel::kPlots> kProduce = {
      "🥕", "🌽",    "🍅", "🥔", "🍓", "🌻", "🥬", "🍆", "🌷", "🍎",    "🐔", "🎃", "🍇",    "🌹",    "🐑",
      "🍐",    "🥦", "🐖", "🌸",    "🍑", "🍋", "🐄",    "🍒", "🍉", "🪻", "🐐", "🍍", "🦆", "🥥", "🐝"};
  static constexpr std::array<int, FarmLandModel::kPlots> kBed = {0, 0, 0, 0, 0, 1, 0, 0, 1, 2, 3, 0, 2, 1, 3,
                                                                  2, 0, 3, 1, 2, 2, 3, 2, 0, 1, 3, 0, 3, 2, 1};
  [[nodiscard]] static std::string BedArt(int plot);

  void SetPlot(int plot, int level);
  // Plays an animation: "standby" loops; the others play once and then go back to standby.
  void Play(std::string_view animation);
  [[nodiscard]] const std::string& Animation() const { return animation_; }

  void OnBind() override;

 private:
  engine::Handle<engine::Label> emoji_;
  engine::Handle<engine::Node> body_;
  engine::TweenId tween_;
  std::string animation_;
};

class FarmLand : public engine::Controller {
 public:
  static constexpr float kUnlockDelay = 0.633f;
  static constexpr double kOfflineMinSeconds = 120.0;
  static constexpr int kFragmentChance = 20;
  static constexpr float kTokenFlight = 1.0f;
  static constexpr int kFunnelFirstPlot = 2;
  static constexpr int kFunnelUpgrade = 9;

  FarmLand() : Controller("FarmLand") {}

  // The collect button; the sickle button starts a flight on it.
  static inline Action<> actionCollectTaped;
  // The farm-wide last save time.
  [[nodiscard]] static std::string LastSaveKey();
  // The last save time as it stood when this showing of the farm began, before any plot's offline check moved
  // it; the plot collection takes it as it is enabled, before its plots are.
  static inline platform::Ticks enablingLastSave = 0;

  [[nodiscard]] int Index() const { return index; }
  void SetIndex(int plot);
  // The number alone, for a plot about to join the scene: its first offline check then reads its own plot.
  void PresetIndex(int plot) { index = plot; }
  void RefreshContent();
  void ChangeAddInvoke();
  void AddSeed();
  void ShowSeedAnimation();
  void CheckIdleCash();
  void ShovelCheckChanged();
  void UnlockChanged();
  void RefreshUpgradeArrow();
  [[nodiscard]] BigNum GetStepsCash(int n) const;
  [[nodiscard]] BigNum GetNextStepUpgradeCash(int k) const;
  // The upgrade a tap buys now, by the farm-wide step choice: its levels and their price. The price is what
  // the label shows, what decides the tap and what is charged: in 1x and 10x the sum of the level costs, in
  // Max the blocks the cash buys (or the next level when it buys none).
  struct UpgradeOffer {
    int levels = 0;
    BigNum price;
  };
  [[nodiscard]] UpgradeOffer CurrentOffer() const;
  void OnButtonOpenTaped();
  void OnButtonUpgradeTaped();
  void OnButtonCollectTaped();
  void LevelUp(int n);
  // The sickle's collider touched this plot.
  void OnSickleTouch(engine::Node& other);

  [[nodiscard]] const BigNum& IdleSeeds() const { return idleSeeds; }
  void ClearIdleSeeds() { idleSeeds = BigNum(0.0f); }  // once offered
  [[nodiscard]] int UpgradeLevels() const { return upgradeLevels; }
  [[nodiscard]] std::string_view Face() const;

  void OnBind() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Harvest();
  void FlyFragment();
  void Fireworks();
  void PopCropIcon();
  void FillBar(float seconds);
  [[nodiscard]] bool IsUpgradeMode() const;

  // Faces and parts, by their names in the plot template.
  engine::Handle<engine::Node> objLocked, objUnLocked, objContent, objUpgrade;
  engine::Handle<OnlyOneGuide> objFinger;
  engine::Handle<FarmCrop> saItem;
  engine::Handle<engine::Label> textSpeed, textTotalSeed, textSpeedAdd;
  engine::Handle<engine::Sprite> imageFill;
  engine::Handle<engine::Node> animationSeed, sgArrow;
  engine::Handle<engine::Label> textSeedNeeded, textPickNeeded;
  engine::Handle<engine::Label> textLevel, textUpgradeSeedNeeded, textUpgradeShovelNeeded;
  engine::Handle<engine::Label> imageContent;
  engine::Handle<engine::Sprite> ImageLevelFill;
  engine::Handle<engine::Node> objAddCoins;

  int index = 0;
  BigNum idleSeeds;
  platform::Ticks lastTicks = 0;
  int upgradeLevels = 0;
  engine::TimerId production_;
  engine::TweenId fill_;
  engine::TimerId seedJump_;
  std::vector<Action<>::Subscription> enabledSubs_;
  std::vector<Action<>::Subscription> lifeSubs_;
};

}  // namespace fh::game
