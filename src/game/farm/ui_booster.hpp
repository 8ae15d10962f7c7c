// The farm booster panel: eight offers bought for gems, the owned boosters with a use button each, and the
// running ones with their time left; the farm view's shortest-time display and its booster button.
#pragma once
#include <array>
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/core/action.hpp"
#include "game/core/big_num.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/farm/booster_data_manager.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {

class ActiveBoosterItem : public engine::Controller {
 public:
  static constexpr std::array<const char*, kTimedBoosterTypes> stringX = {"2x",  "4x",  "5x",   "10x",
                                                                          "20x", "50x", "100x", "500x"};
  ActiveBoosterItem() : Controller("ActiveBoosterItem") {}
  BOOSTER_TYPE boosterType = BOOSTER_TYPE::BOOSTER_2X;
  void SetType(BOOSTER_TYPE type);
  void RefreshContent();
  // At most two parts, largest first: "1d 5h ", "5m 7s ", "59s ".
  [[nodiscard]] static std::string LeftText(double seconds);
  void OnBind() override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Label> textContent, textTime;
  engine::Handle<engine::Sprite> icon_;
};

class UIBooster : public UIBasePanel {
 public:
  static constexpr const char* kBuyFreeKey = "buy_free_boost";
  static constexpr const char* kUseFreeKey = "use_free_boost";
  static constexpr int kCashUseBase = 101;
  static constexpr int kRows = kTimedBoosterTypes * kBoosterTimes;  // owned timed items: kind x 7 + duration

  struct Offer {
    BOOSTER_TYPE type;
    BOOSTER_TIME time;
    const char* label;  // the factor and the duration, or nothing for cash
    UISuccessfullType picture;
  };
  static const std::array<Offer, 8>& Offers();

  static inline Action<> actionBoosterChanged;

  UIBooster() : UIBasePanel("UIBooster") {}
  BigNum oneDayCash, sixDayCash;
  bool haveAmounts = false;

  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;
  void OnButtonBoosterBuyTaped(int index);
  void OnButtonUseTaped(int index);
  [[nodiscard]] int ActiveRows() const { return static_cast<int>(activeBoosters.size()); }

 protected:
  void OnDestroy() override;

 private:
  void AddActiveItemToGridLayout(BOOSTER_TYPE type);
  void BuildRows();
  std::array<engine::Handle<engine::Label>, 8> textCost;
  engine::Handle<engine::Node> gameObjectInventory;
  std::vector<engine::Handle<engine::Node>> inventoryBoosterItems;  // kRows timed rows, then 4 cash rows
  std::vector<engine::Handle<engine::Label>> textInventoryLeft;
  std::array<engine::Handle<engine::Label>, 6> textCashItemValues;
  engine::Handle<engine::Node> gameObjectNoActive, activeGridViewTransform;
  engine::Handle<engine::Label> totolTimes;
  engine::Handle<engine::Node> objectFingerBuy, objectFingerUse;
  std::vector<engine::Handle<ActiveBoosterItem>> activeBoosters;
};

class BoosterLeftTime : public engine::Controller {
 public:
  BoosterLeftTime() : Controller("BoosterLeftTime") {}
  bool checkVideo = true;
  [[nodiscard]] static float GetMinBoosterTime(bool withRain);
  void RefreshContent();
  void OnBind() override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Node> objsLeftTime;
  engine::Handle<engine::Label> textLeftTime;
  engine::Handle<engine::Node> caption_;  // where there is one
};

class ButtonFarmBooster : public MonoSingleton<ButtonFarmBooster, engine::Controller> {
 public:
  ButtonFarmBooster() : MonoSingleton("ButtonFarmBooster") {}
  void RefreshContent();
  void OnBind() override;

 protected:
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override { levels_ = {}; }

 private:
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Node> sgFinger, flowLight;
  Action<>::Subscription levels_;
  bool wantsHand_ = false;  // the first-use hand is due
};

}  // namespace fh::game
