// The game's only way to reach its host: integer commands and statistics texts out, never waiting for an answer.
// The answers come back later as messages to SystemNotify.
#pragma once
#include <functional>
#include <string_view>

#include "game/core/action.hpp"
#include "game/core/video_request.hpp"

namespace fh::game {

// The store products by number; a purchase is asked for with ANDROID_MSG_BUY_ITEM1 - 1 plus the number.
enum class InAppPurchaseItem {
  gems1 = 1,
  gems2 = 2,
  gems3 = 3,
  gems4 = 4,
  gems5 = 5,
  gems6 = 6,
  bundle1 = 7,
  bundle2 = 8,
  bundle3 = 9,
  bundle4 = 10,
  bundle5 = 11,
  piggyBank = 12,
  BeePackBig = 13,
  BeePackMid = 14,
  BeePackSmall = 15,
  bundle0 = 16,
};

class SystemPorting {
 public:
  SystemPorting() = delete;

  static constexpr std::string_view package = "fernhollow.app";

  static constexpr int ANDROID_MSG_GOOD = 0;
  static constexpr int ANDROID_MSG_SHARE = 1;
  static constexpr int ANDROID_MSG_SHOW_DIALOG = 2;
  static constexpr int ANDROID_MSG_SHOW_AD = 3;
  static constexpr int ANDROID_MSG_SHOW_RATE = 6;
  static constexpr int ANDROID_MSG_SHOW_MORE = 7;
  static constexpr int ANDROID_MSG_SHOW_VIDEO_AD = 8;
  static constexpr int ANDROID_MSG_SHOW_TAP_AD = 9;
  static constexpr int ANDROID_MSG_SHOW_OFFERWALL = 10;
  static constexpr int ANDROID_MSG_QUIT = 11;
  static constexpr int ANDROID_MSG_SHOW_NATIVE_AD_MID = 20;
  static constexpr int ANDROID_MSG_HIDE_NATIVE_AD_MID = 21;
  static constexpr int ANDROID_MSG_SHOW_NATIVE_AD_LEFT = 22;
  static constexpr int ANDROID_MSG_HIDE_NATIVE_AD_LEFT = 23;
  static constexpr int ANDROID_MSG_GOTO_RATE = 30;
  static constexpr int ANDROID_MSG_SHOW_NATIVE_AD_SMALL = 31;
  static constexpr int ANDROID_MSG_HIDE_NATIVE_AD_SMALL = 32;
  static constexpr int ANDROID_MSG_BUY_ITEM1 = 51;
  static constexpr int kEnterLevelBase = 20000;
  static constexpr int kWinLevelBase = 30000;
  static constexpr int kFailedLevelBase = 40000;

  // The command sender and its gate. An error of the host call passes on to the caller.
  static void SendMesseageToAndroid(int msg);
  // Logs the text, then sends it; an error of the host call is dropped.
  static void SendStatisticsToAndroid(std::string_view msg);
  // A web or store page, opened by the host (by the system without one); false when refused.
  static bool OpenLink(std::string_view url);

  static void EnterLevel(int stage);
  static void WinLevel(int stage);
  static void FailedLevel(int stage);
  static void OpenVideoAd(VideoResquet requestId);
  static void BuyItem(InAppPurchaseItem item);
  static void OpenBigAd();
  static void OpenMoreGames();
  static void Open5Star();
  static void JackpotDrop(int index);
  // Reports a funnel step once per installation.
  static void SendProgress(int progress);
  static void PassTestLevel(int index, std::string_view isTest);

  static inline Action<> onOpenMore;
  // The application's debug log, one line per call; empty means no log.
  static inline std::function<void(std::string_view)> debugLog;
};

}  // namespace fh::game
