// The farm view's thirty plots as one collection, which answers how much farm cash the opened plots make in
// one cycle and decides when the offline-earnings offer is due; and the small displays of farm cash: the
// counter that flying cash lands in, its plain twins for other screens, and the cash-per-second label.
#pragma once
#include <vector>

#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/core/action.hpp"
#include "game/core/big_num.hpp"
#include "game/core/mono_singleton.hpp"

namespace fh::game {

class FarmLand;

class FarmLandItems : public MonoSingleton<FarmLandItems, engine::Controller> {
 public:
  static constexpr float kCheckDelay = 0.2f;

  FarmLandItems() : MonoSingleton("FarmLandItems") {}

  std::vector<engine::Handle<engine::Node>> createPoses;  // one anchor per plot, in plot order
  std::vector<engine::Handle<FarmLand>> farmLands;
  bool shouldShowIdleSeed = false;
  bool shouldCheckIdle = false;

  // The farm cash of one cycle of every opened plot at its level, without the output factor.
  [[nodiscard]] static BigNum GetTotalOutPut();
  void ShowIdleSeed();
  void CheckIdleSeeds();
  void CheckIdle();
  [[nodiscard]] FarmLand* Plot(int index) const;

  void OnBind() override;
  // How many whole rows of plots the field's window shows at this window shape.
  [[nodiscard]] static int RowsShown(float visibleHalfHeight);

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  // Sizes the window to whole rows, so no row stands cut at its edge or behind the bottom bar.
  void FitRows();
  Action<>::Subscription networkTime_;
  engine::Handle<engine::Node> frame_, scroll_, field_;
  int rowsShown_ = 0;
};

// A farm cash label: shows the current farm cash while enabled and redraws on every change.
class SeedText : public engine::Controller {
 public:
  SeedText() : Controller("SeedText") {}
  void RenewCashText();
  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  engine::Handle<engine::Label> textCount;

 private:
  Action<>::Subscription cash_;
};

// A farm cash counter with its icon, where flying cash lands.
class SeedCount : public SeedText {
 public:
  SeedCount() { SetName("SeedCount"); }
  // The icon's centre, in world space.
  [[nodiscard]] engine::Vec2 GetSeedIconPos() const;
  // The arrival sparkle at the icon.
  void Sparkle();
  void OnBind() override;

 protected:
  engine::Handle<engine::Sprite> imageSeed;
};

// The farm view's own counter, reached by class.
class ItemSeed : public SeedCount {
 public:
  ItemSeed() { SetName("ItemSeed"); }
  [[nodiscard]] static ItemSeed* Instance() { return slot().Get(); }

 protected:
  void Awake() override;

 private:
  static engine::Handle<ItemSeed>& slot();
};

// The farm's cash per second: a tenth of the output per cycle, times the output factor.
class IdleCash : public engine::Controller {
 public:
  static inline BigNum idleCash;

  IdleCash() : Controller("IdleCash") {}
  [[nodiscard]] static BigNum GetCurrentIdleCash() { return FarmLandItems::GetTotalOutPut() / 10.0f; }
  void RefreshContent();
  void OutputHasChanged();
  void UpdateIdleDataAndTime(const BigNum& cash);
  void OnBind() override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Label> text;
};

}  // namespace fh::game
