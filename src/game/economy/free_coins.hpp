// The free rewards. FreeCoins is the timed free reward: a button that pays one random reward (gems, farm cash,
// a pick or a sickle) and then waits 1800 seconds of game clock; it waits for the network time. FreeCoinsTip
// is a marker elsewhere that shows when the reward is ready, or its time left.
//
// UIGemsTreasueBox is the panel of three gem chests (one free, each further one after a rewarded video), and
// UIFreeGift the prompt that offers gems for a rewarded video.
#pragma once
#include <array>
#include <string>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/rig.hpp"
#include "engine/routine.hpp"
#include "game/economy/pulse.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "platform/clock.hpp"

namespace fh::game {

class FreeCoins : public engine::Controller {
 public:
  static constexpr int rewardTime = 1800;
  static constexpr int kMinGems = 17, kMaxGems = 22;
  static constexpr float kCashCycles = 60.0f, kCashFactor = 2.0f;  // the cash: the output of 60 cycles, doubled

  FreeCoins() : Controller("FreeCoins") {}

  [[nodiscard]] static platform::Ticks GetLastCollectTime();
  // With network time: more than rewardTime seconds since the last collection (always before the first).
  [[nodiscard]] static bool CanCollect();
  // The seconds still to wait; -1 without network time or once the wait is over.
  [[nodiscard]] static int GetRewardLeftTime();
  // "29:59": minutes and seconds of the wait left.
  [[nodiscard]] static std::string CountDownText(int seconds);
  static void SetLastCollectTime();

  // Pays one random reward when it can be collected; a tap at any other time does nothing.
  void OnButtonCollectTaped();
  void RefreshContent();
  void OnBind() override;

  engine::Handle<engine::Label> textCountDown;
  engine::Handle<engine::Label> textCollect;
  engine::Handle<engine::Node> objTips;
  engine::Handle<engine::Button> buttonCollect;

 protected:
  void Start() override;

 private:
  Pulse pulse_;
};

class FreeCoinsTip : public engine::Controller {
 public:
  FreeCoinsTip() : Controller("FreeCoinsTip") {}
  engine::Handle<engine::Node> objTips;
  engine::Handle<engine::Label> textLeftTime;  // may be absent
  void CheckTips();
  void OnBind() override;

 protected:
  void Start() override;
};

class UIGemsTreasueBox : public UIPanelSingleton<UIGemsTreasueBox> {
 public:
  static constexpr int kChests = 3;
  static constexpr int kMinGems = 8, kMaxGems = 15;
  static constexpr float kOpenWait = 0.5f, kShowWait = 1.3f, kLandWait = 1.0f;

  UIGemsTreasueBox() : UIPanelSingleton("UIGemsTreasueBox") {}

  void OnButtonChestOpenTaped(int chest);
  void OnButtonOpenMoreTaped();
  // A video asked by the video button was watched: one more chest may open.
  void VideoFinished();
  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;
  void OnExit() override;

  engine::Handle<engine::Node> objButtonWatch, objButtonClose, objButtonNext;
  engine::Handle<engine::Node> transformGemsToAdd;
  engine::Handle<engine::Label> textGemsAddCount;
  std::array<engine::Handle<engine::Rig>, kChests> saChests;
  std::array<engine::Handle<engine::Button>, kChests> buttonsOpenChest;
  std::array<bool, kChests> isChestOpened{};
  bool couldOpen1Chest = false;

  [[nodiscard]] int PendingGems() const { return pendingGems_; }

 private:
  engine::Routine GemSequence(int chest);
  // Pays the opened chest's gems once, at the end of its sequence or when the panel goes before that.
  void PayPending();
  int pendingGems_ = 0;
};

class UIFreeGift : public UIBasePanel {
 public:
  static constexpr int kVideosPerDay = 10;
  UIFreeGift() : UIBasePanel("UIFreeGift") {}
  void OnButtonVideoTaped();
  void OnBind() override;
};

}  // namespace fh::game
