// A booster's button. On the board (use mode) it uses an owned booster, or buys one for gems and uses it at
// once: Wild puts a joker on the waste, Fireworks blows table cards into the stock, Undo takes a move back. On
// the pre-level panel (selection mode) a tap marks the booster for the next level, buying one when none is
// left. Either way it shows whether the booster is unlocked, the count or the price, and the unlimited time.
#pragma once
#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/economy/booster_model.hpp"

namespace fh::game {

class BoosterItemSolitaireMatch : public engine::Controller {
 public:
  BoosterItemSolitaireMatch() : Controller("BoosterItemSolitaireMatch") {}

  BoosterType type = BoosterType::Wild;
  bool isInGameUse = true;

  void OnButtonBoosterTyped();
  void RefreshContent();

  // The node's name is the booster's type name (<BoosterItemSolitaireMatch name="Wild">).
  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UseBooster();

  engine::Handle<engine::Button> buttonBooster_;
  engine::Handle<engine::Node> objUnlimited_;
  engine::Handle<engine::Label> textUnlimitedTime_;
  engine::Handle<engine::Node> haveBooster_;
  engine::Handle<engine::Label> textHaveCount_;
  engine::Handle<engine::Node> objHaveCheck_;
  engine::Handle<engine::Node> noBoooster_;
  engine::Handle<engine::Label> textNoPrice_;
  engine::Handle<engine::Node> objUIMask_;
  std::vector<Action<>::Subscription> subscriptions_;
  engine::TimerId refresh_;
};

// The pre-level panel's booster button: the same button in selection mode.
class BoosterItem : public BoosterItemSolitaireMatch {
 public:
  BoosterItem() { isInGameUse = false; }
};

// The celebration fireworks: a sound sequence with the display shown for its length.
class FireworksCtrl : public engine::Node {
 public:
  static constexpr float kShowSeconds = 2.95f;
  FireworksCtrl() : Node("FireworksCtrl") {}
  void ShowFireworks();

 protected:
  void Awake() override { SetActive(false); }

 private:
  engine::Routine Show();
};

}  // namespace fh::game
