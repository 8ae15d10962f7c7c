// The daily coin delivery: once bought it pays 1000 coins, then 300 coins a collection, one collection every
// 86400 seconds of game clock, for 30 collections. Nothing sells it (no product stands for it), so in play it
// shows its offer, whose detail button opens the store.
#pragma once
#include <string_view>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/ui/ui_panel_type.hpp"

namespace fh::game {

class PremiumDelibery : public MonoSingleton<PremiumDelibery, engine::Controller> {
 public:
  static constexpr int firstCoins = 1000;
  static constexpr int dailyCoins = 300;
  static constexpr int kCollections = 30;
  static constexpr int kWaitSeconds = 86400;
  static constexpr std::string_view dataPrefix = "p_delibery_";
  static inline UIPanelType uiPanel = UIPanelType::UIStore;

  PremiumDelibery() : MonoSingleton("PremiumDelibery") {}

  [[nodiscard]] static bool HasBought();
  [[nodiscard]] static int GetCollectTimes();
  // Seconds on the game clock since the purchase or the last collection; 0 when unset or not in the past.
  [[nodiscard]] static float GetCollectPassedTime();
  static void SetBought();
  static void SetCollectTime();
  // The purchase's grant; nothing calls it.
  static void NotifyUserBought();

  void RefreshContent();
  void OnButtonCollectTaped();
  void OnButtonDetailTaped();
  void OnBind() override;

  engine::Handle<engine::Node> objNotBuy, objHaveBuy;
  engine::Handle<engine::Label> textLeftCoins, textLeftTime, textCollect;
  engine::Handle<engine::Button> buttonCollect;

 protected:
  void Start() override { RefreshContent(); }
  void Update(float) override { RefreshContent(); }
};

}  // namespace fh::game
