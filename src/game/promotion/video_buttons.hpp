// The parts around the host's rewarded videos and sharing: the video gift (5 gems a video, ten a day), the
// ready, loading and not-ready displays of a video button, the share button's one-time gems at eight levels,
// and the coin-video bar, whose reward step nothing calls.
#pragma once
#include <string>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/core/mono_singleton.hpp"

namespace fh::game {

class VideoGiftItem : public engine::Controller {
 public:
  static constexpr int kOpenLevel = 8;
  static constexpr int kDailyLimit = 10;
  static constexpr int kIntroTaps = 2;  // the intro panel shows while earlier taps are at most this
  static constexpr const char* kDialogShowTimes = "video_dialog_show_times";

  VideoGiftItem() : Controller("VideoGiftItem") {}

  // Today's gift videos by the device's calendar; setting it stores the value under today's key.
  static int VideoWatchTimesToday();
  static void SetVideoWatchTimesToday(int value);
  static inline int videoWatchTimesToday = 0;

  engine::Handle<engine::Node> objContent;
  int openLevel = kOpenLevel;

  void OnBind() override;
  void RefreshContent();
  void OnButtonTaped();
  void OnButtonWatchTapd();

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Action<>::Subscription videoReady_;
};

// Takes on a video button's state each time it is enabled: usable and shining only with a video ready.
class VideoButton : public engine::Node {
 public:
  VideoButton() : Node("VideoButton") {}
  std::string materialFlowLight = "art/promotion/video_shine.svg";

 protected:
  void OnEnable() override;
};

// Shows ready, loading (the first ten seconds) or not ready, once a second.
class VideoStatus : public engine::Controller {
 public:
  VideoStatus() : Controller("VideoStatus") {}
  void OnBind() override;
  void RefreshContent();

  engine::Handle<engine::Node> objReady, objLoading, objNotReady;
  float loadingTime = 10.0f;
  engine::Handle<engine::Button> button;

 protected:
  void Start() override;
};

class ShareButton : public engine::Controller {
 public:
  static constexpr int GemsCount = 10;
  static constexpr int showLevels[] = {1, 10, 21, 35, 47, 62, 88, 105};
  static constexpr const char* kShareReward = "share_reward_";

  ShareButton() : Controller("ShareButton") {}
  void OnBind() override;
  void RefreshContent();
  void OnButtonShareTaped();

  bool shouldShowGems = false;
  engine::Handle<engine::Label> textCount;
  engine::Handle<engine::Node> imageType;

 protected:
  void OnEnable() override;
};

class WatchAd : public MonoSingleton<WatchAd> {
 public:
  static constexpr int kVideosPerDay = 5;
  WatchAd() : MonoSingleton("WatchAd") {}

  void RefreshContent();
  void OnButtonWatchTaped();
  void VideoWatched();
  void AddCoinsAndShow();
  engine::Routine Show10xBooster();
  static int GetLastWatchDay();
  static void SetLastWatchDay(int day);
  static int GettWatchTimes();
  static void SetWatchTimes(int times);

  engine::Handle<engine::Sprite> slider;  // a horizontal fill from 0 to 1

 protected:
  void Start() override;
};

}  // namespace fh::game
