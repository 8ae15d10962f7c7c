// The panels that sell or give card boosters: the booster shop's packs of 3 or 10 for gems, the announcement
// of a booster the player's progress has unlocked (its free count is given by Collect, its only way out), the
// one-time gift of three jokers, and the free booster of a watched video before a level.
#pragma once
#include <array>
#include <string_view>

#include "engine/button.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/game_items.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIBoosterStore : public UIBasePanel {
 public:
  static constexpr int kPackCount = 6;
  static constexpr std::array<int, kPackCount> price = {250, 800, 138, 720, 2300, 400};
  static constexpr std::array<std::string_view, kPackCount> kStatistics = {
      "buy_booster_3wild",  "buy_booster_3fireworks",  "buy_booster_3undo",
      "buy_booster_10wild", "buy_booster_10fireworks", "buy_booster_10undo"};
  static constexpr int kTextBought = 321, kTextFirstName = 346;

  // The booster and the size of a pack.
  [[nodiscard]] static BoosterType PackBooster(int index);
  [[nodiscard]] static int PackSize(int index) { return index < 3 ? 3 : 10; }
  [[nodiscard]] static std::string PackDescription(int index);

  UIBoosterStore() : UIBasePanel("UIBoosterStore") {}

  void OnEnter() override;
  void OnButtonBuyTaped(int index);

  void OnBind() override;

 private:
  std::array<engine::Handle<engine::Label>, kPackCount> textPrices_;
  std::array<engine::Handle<engine::Label>, kPackCount> textDescriptions_;
};

class UIBoosterUnlock : public UIBasePanel {
 public:
  static constexpr int kTextFirstName = 343;
  static inline BoosterType boosterType = BoosterType::Turnover;  // set by the opener

  UIBoosterUnlock() : UIBasePanel("UIBoosterUnlock") {}

  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void OnButtonCollectTaped();

  void OnBind() override;

 private:
  engine::Handle<engine::Label> textName_;
  engine::Handle<engine::Label> textCount_;
  engine::Handle<engine::Node> transformGameItemsParent_;
  engine::Handle<GameItems> gameItems_;
  bool collected_ = false;
};

class UIBoosterReceived : public UIBasePanel {
 public:
  static constexpr int kGiftCount = 3;
  static constexpr int kOpenLevelsAbove = 32;
  static constexpr int kCommandRating = 30;

  // Due once: more than 32 levels are open and the gift was never shown.
  [[nodiscard]] static bool IsValid();

  UIBoosterReceived() : UIBasePanel("UIBoosterReceived") {}

  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void OnButtonRateTaped();

  void OnBind() override;
};

class UIRetryBooster : public UIBasePanel {
 public:
  static constexpr int kNone = -1;
  // The free booster as a GameItem value (Turnover 4, Add3Cards 5, AddJoker 6), kNone when there is none.
  static inline int boosterType = kNone;
  // The board takes the free booster once, as it is built.
  [[nodiscard]] static int TakeGift();

  UIRetryBooster() : UIBasePanel("UIRetryBooster") {}

  void OnEnter() override;
  void OnButtonOkTaped();

  void OnBind() override;

 private:
  engine::Handle<GameItems> items_;
  engine::Handle<engine::Label> textName_;
};

// Builds the reward icon template under a parent, first among its siblings when asked; nullptr without it.
GameItems* MakeGameItems(engine::Node& parent, engine::Vec2 at, bool behind);

}  // namespace fh::game
