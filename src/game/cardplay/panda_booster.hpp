// The four panda boosters beside the table, one per suit. Each has a charge from 0 to 100, kept between
// levels, that grows as cards of its suit leave the table. A tap opens the panda panel, where a charged panda
// is used for free (the charge goes back to 0) or any panda is bought for 90 gems (the charge stays); either
// way a lucky suit card of that suit flies onto the waste.
#pragma once
#include <array>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/cardplay/card_model.hpp"
#include "game/core/base_singleton.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class PandaBoosterModel : public BaseSingleton<PandaBoosterModel> {
 public:
  static constexpr std::array<int, 4> openLevels = {8, 13, 18, 21};  // spade, heart, club, diamond
  static constexpr int kFull = 100;

  // A lucky suit type's place among the four (spade 0 to diamond 3).
  [[nodiscard]] static int Kind(CardType type) {
    return static_cast<int>(type) - static_cast<int>(CardType::LuckySpade);
  }
  [[nodiscard]] static CardType TypeOf(int kind) {
    return static_cast<CardType>(static_cast<int>(CardType::LuckySpade) + kind);
  }
  [[nodiscard]] bool IsValid(CardType type) const;
  [[nodiscard]] int GetProgress(CardType type) const;
  void SaveProgress(CardType type, int progress);  // at most 100
};

class PandaBooster : public engine::Controller {
 public:
  PandaBooster() : Controller("PandaBooster") {}

  CardType cardType = CardType::LuckySpade;  // from the node's name: LuckySpade, LuckyHeart, ...

  [[nodiscard]] int Progress() const { return PandaBoosterModel::Instance().GetProgress(cardType); }
  void SetProgress(int value);
  void OnButtonTaped();
  void BoosterToReserve(bool isClearProgress);
  void RefreshContent();
  // The panda of a suit on the board view now, or nullptr.
  [[nodiscard]] static PandaBooster* OfKind(int kind);

  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void IdleLoop();
  void PlayComplete();

  engine::Handle<engine::Sprite> imageFill_;
  engine::Handle<engine::Node> sgPanda_;
  engine::Handle<engine::Node> textFree_;
  engine::Handle<engine::Node> objCardParticle_;
  static inline std::array<engine::Handle<PandaBooster>, 4> live_;
};

class UIPandaBooster : public UIBasePanel {
 public:
  static constexpr int kPrice = 90;
  static constexpr int kTitleBase = 414;
  static constexpr int kContentBase = 418;

  static inline CardType cardType = CardType::LuckySpade;
  static inline engine::Handle<PandaBooster> pandaBooster;

  UIPandaBooster() : UIBasePanel("UIPandaBooster") {}

  void OnEnter() override;
  void RefreshContent() override;
  void OnButtonBuyTaped();
  void OnButtonFreeTaped();
  [[nodiscard]] bool FreeEnabled() const { return buttonFree_ && buttonFree_->Enabled(); }

  void OnBind() override;

 private:
  engine::Handle<engine::Label> textTitle_;
  engine::Handle<engine::Label> textContent_;
  engine::Handle<engine::Button> buttonFree_;
  engine::Handle<engine::Label> suit_;
};

}  // namespace fh::game
