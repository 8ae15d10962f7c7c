/*
 * Commands leave as plain integers and statistics as texts, both through the engine context's host
 * when there is one. Level reports and statistics swallow host errors, while ad, purchase and
 * rating commands let them reach the caller. In test mode a video request or a purchase delivers
 * its own answer to SystemNotify, so the reward path runs without a host.
 */
#include "game/core/system_porting.hpp"

#include <string>

#include "engine/context.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/system_notify.hpp"

namespace fh::game {
namespace {

platform::Host* HostOrNone() { return engine::Ctx().host; }

bool NoAdsBought() { return engine::Ctx().prefs->GetInt("no_ads", 0) != 0; }

void Log(std::string_view line) {
  if (SystemPorting::debugLog) SystemPorting::debugLog(line);
}

// Level reports never hold up the board that sends them.
void SendDroppingErrors(int msg) {
  try {
    SystemPorting::SendMesseageToAndroid(msg);
  } catch (...) {
  }
}

}  // namespace

bool SystemPorting::OpenLink(std::string_view url) {
  if (platform::Host* host = HostOrNone()) return host->OpenLink(url);
  return platform::OpenLink(url);
}

void SystemPorting::SendMesseageToAndroid(int msg) {
  const bool interstitial = msg == ANDROID_MSG_SHOW_AD || msg == ANDROID_MSG_SHOW_TAP_AD;
  // The no_ads flag, which SystemNotify sets when a purchase is reported, silences just the two
  // interstitial commands; reward videos still go out.
  if (interstitial && NoAdsBought()) return;
  if (msg == ANDROID_MSG_SHOW_AD && GameSwitches::isTestMode) return;
  if (platform::Host* host = HostOrNone()) host->SaveParam(msg);
}

void SystemPorting::SendStatisticsToAndroid(std::string_view msg) {
  Log(msg);
  try {
    if (platform::Host* host = HostOrNone()) host->SendStatistics(msg);
  } catch (...) {
  }
}

// Stage 12 is sent as 20012 here. The three bases lie 10000 apart, so stages 0 to 9999 keep the
// kinds of report distinct.
void SystemPorting::EnterLevel(int stage) { SendDroppingErrors(kEnterLevelBase + stage); }
void SystemPorting::WinLevel(int stage) { SendDroppingErrors(kWinLevelBase + stage); }
void SystemPorting::FailedLevel(int stage) { SendDroppingErrors(kFailedLevelBase + stage); }

void SystemPorting::OpenVideoAd(VideoResquet requestId) {
  // The reason is stored before the command goes out, because the watched message carries none:
  // SystemNotify reads videoBonusType when that message arrives.
  SystemNotify::Instance().videoBonusType = requestId;
  SendMesseageToAndroid(ANDROID_MSG_SHOW_VIDEO_AD);
  SendStatisticsToAndroid("video_" + VideoResquetName(requestId));
  if (GameSwitches::isTestMode) DeliverHostMessage({"NotifyVideoWatched", ""});
}

void SystemPorting::BuyItem(InAppPurchaseItem item) {
  const int number = static_cast<int>(item);
  // Product numbers start at 1, hence the minus one: gems1 sends 51 and bundle0, number 16, sends
  // 66.
  SendMesseageToAndroid(ANDROID_MSG_BUY_ITEM1 - 1 + number);
  if (GameSwitches::isTestMode) DeliverHostMessage({"NotifyItemBought", std::to_string(number)});
}

void SystemPorting::OpenBigAd() {
  Log("###OpenBigAd");
  if (!NoAdsBought()) SendMesseageToAndroid(ANDROID_MSG_SHOW_AD);
}

void SystemPorting::OpenMoreGames() {
  SendMesseageToAndroid(ANDROID_MSG_SHOW_MORE);
  onOpenMore.Raise();
}

void SystemPorting::Open5Star() { SendMesseageToAndroid(ANDROID_MSG_GOTO_RATE); }

void SystemPorting::JackpotDrop(int) { SendStatisticsToAndroid("jackpot_drop"); }

void SystemPorting::SendProgress(int progress) {
  const std::string key = "progress" + std::to_string(progress);
  platform::PreferenceStore& prefs = *engine::Ctx().prefs;
  if (prefs.GetInt(key, 0) != 0) return;
  // The marker goes first, so a report whose host call failed is not repeated.
  prefs.SetInt(key, 1);
  SendStatisticsToAndroid(key);
}

void SystemPorting::PassTestLevel(int index, std::string_view isTest) {
  SendStatisticsToAndroid("p" + std::to_string(index) + std::string(isTest));
}

}  // namespace fh::game
