#include "game/core/system_notify.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "engine/context.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/time_manager.hpp"
#include "game/wiring/core_calls.hpp"

namespace fh::game {
namespace {

// A signed 32-bit decimal integer, with an optional sign and surrounding blanks; anything else is none.
std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

constexpr std::string_view kVideoWatched = "NotifyVideoWatched";
constexpr const char* kHeldKey = "held_host_messages";
constexpr int kVideoReasons = static_cast<int>(kVideoResquetNames.size());

struct MessageEntry {
  std::string_view method;
  void (SystemNotify::*handle)(std::string_view);
  bool waitsForGameScene;  // a reward or grant, which needs the game scene's panels and models
};

constexpr std::array<MessageEntry, 7> kMessages = {{
    {"NotifyVideoReady", &SystemNotify::NotifyVideoReady, false},
    {"NotifyVideoWatched", &SystemNotify::NotifyVideoWatched, true},
    {"NotifyItemBought", &SystemNotify::NotifyItemBought, true},
    {"NotifyOnResume", &SystemNotify::NotifyOnResume, false},
    {"NotifyOfferwallStatus", &SystemNotify::NotifyOfferwallStatus, false},
    {"NotifyShareCompleted", &SystemNotify::NotifyShareCompleted, false},
    {"NotifyOfferwallCoinsGot", &SystemNotify::NotifyOfferwallCoinsGot, false},
}};

const MessageEntry* FindMessage(std::string_view method) {
  for (const auto& entry : kMessages) {
    if (entry.method == method) return &entry;
  }
  return nullptr;
}

}  // namespace

SystemNotify::SystemNotify() {
  if (GameSwitches::isTestMode) isVideoReady = true;
  LoadHeld();
}

void SystemNotify::Receive(const platform::HostMessage& message) {
  const MessageEntry* entry = FindMessage(message.method);
  if (entry == nullptr) return;
  // Held messages keep their order: a later one waits behind them even once the scene stands.
  if (entry->waitsForGameScene && (!gameSceneReady_ || !held_.empty())) {
    platform::HostMessage kept = message;
    // A video's reward is the one asked for when it arrived, whenever it is given.
    if (kept.method == kVideoWatched) kept.text = std::to_string(static_cast<int>(videoBonusType));
    held_.push_back(std::move(kept));
    StoreHeld();
    ReleaseHeld();
    return;
  }
  Run(message);
}

// What is held is stored with the frame it arrived in, and leaves the store with the frame that grants it: a
// purchase reported before the game scene stands survives a kill or a quit at any moment, and is granted once.
void SystemNotify::StoreHeld() {
  if (!engine::HasContext()) return;  // made by a tool or test before the game's services are in
  platform::PreferenceStore* prefs = engine::Ctx().prefs;
  if (prefs == nullptr) return;
  if (held_.empty()) {
    prefs->DeleteKey(kHeldKey);
    return;
  }
  std::string text;
  for (const auto& m : held_) text += m.method + '\t' + m.text + '\n';
  prefs->SetString(kHeldKey, text);
}

void SystemNotify::LoadHeld() {
  if (!engine::HasContext()) return;
  platform::PreferenceStore* prefs = engine::Ctx().prefs;
  if (prefs == nullptr) return;
  const std::string text = prefs->GetString(kHeldKey);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    const std::string_view method = line.substr(0, tab);
    const MessageEntry* entry = FindMessage(method);
    if (entry == nullptr || !entry->waitsForGameScene) continue;  // only what a grant needs was ever stored
    held_.push_back({std::string(method), std::string(line.substr(tab + 1))});
  }
}

void SystemNotify::SetSceneReady(bool ready) {
  gameSceneReady_ = ready;
  ReleaseHeld();
}

void SystemNotify::ReleaseHeld() {
  if (releasing_) return;  // the outer release takes it from the queue in turn
  releasing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{releasing_};
  while (gameSceneReady_ && !held_.empty()) {
    platform::HostMessage next = std::move(held_.front());
    held_.pop_front();
    StoreHeld();
    if (next.method == kVideoWatched) {
      if (const std::optional<int> reason = ParseInt(next.text); reason && *reason >= 0 && *reason < kVideoReasons)
        GiveVideoReward(static_cast<VideoResquet>(*reason));
      continue;
    }
    Run(next);
  }
}

void SystemNotify::Run(const platform::HostMessage& message) {
  if (const MessageEntry* entry = FindMessage(message.method)) (this->*entry->handle)(message.text);
}

void SystemNotify::NotifyVideoReady(std::string_view param) {
  const std::optional<int> value = ParseInt(param);
  if (!value) return;
  if (*value != 1) {
    isVideoReady = false;
    return;
  }
  if (isVideoReady) return;
  isVideoReady = true;
  actionVideoReady.Raise();
}

void SystemNotify::NotifyVideoWatched(std::string_view) { GiveVideoReward(videoBonusType); }

void SystemNotify::GiveVideoReward(VideoResquet reason) {
  SystemPorting::SendStatisticsToAndroid("video_watched_type_" + VideoResquetName(reason));
  GrantVideo(reason);
}

void SystemNotify::GrantVideo(VideoResquet reason) {
  switch (reason) {
    case VideoResquet::win_double:
      return wiring::VideoWinDoublePoints();
    case VideoResquet::failed_get_points:
      return wiring::VideoFailedGetPoints();
    case VideoResquet::get_one_life:
      return wiring::VideoGetOneLife();
    case VideoResquet::double_idle_cash:
      return wiring::VideoDoubleIdleCash();
    case VideoResquet::double_output_by_rain:
      return wiring::VideoDoubleOutputByRain();
    case VideoResquet::add_three_cards:
      if (wiring::BoardIsLive()) wiring::AddMovesToLevel(kMovesPerVideo);
      return;
    case VideoResquet::watch_add_3cards:
      // A late answer may find the board gone: then nothing is added, but the stale offer still closes.
      if (wiring::BoardIsLive()) wiring::AddThreeStockCards();
      return wiring::CloseOutOfCardsPanel();
    case VideoResquet::retry_add_booster:
      wiring::OpenPanelForReward(UIPanelType::UIRetryBooster);
      return wiring::CountRetryVideo();
    case VideoResquet::free_gems:
      wiring::OpenPanelForReward(UIPanelType::UIVideoBonus);
      DataManager::Instance().ChangeGemsCount(kFreeGemsReward);
      return wiring::CountGiftVideo();
    case VideoResquet::more_gems_chest:
      return wiring::VideoMoreGemsChest();
  }
}

void SystemNotify::NotifyItemBought(std::string_view result) {
  const std::optional<int> n = ParseInt(result);
  if (!n) return;
  const auto item = static_cast<InAppPurchaseItem>(*n);
  if ((*n >= 1 && *n <= 11) || item == InAppPurchaseItem::bundle0) {
    wiring::GrantStorePurchase(item);
  } else if (item == InAppPurchaseItem::piggyBank) {
    wiring::ClosePiggyBankPanel();
    wiring::GrantPiggyBank();
  } else if (*n >= static_cast<int>(InAppPurchaseItem::BeePackBig) &&
             *n <= static_cast<int>(InAppPurchaseItem::BeePackSmall)) {
    wiring::GrantBeePack(*n - static_cast<int>(InAppPurchaseItem::BeePackBig));
  }
  engine::Ctx().prefs->SetInt("no_ads", 1);
}

void SystemNotify::NotifyOnResume(std::string_view timeString) {
  const std::optional<int> seconds = ParseInt(timeString);
  if (!seconds || *seconds <= kResumeThresholdSeconds) return;
  // The game clock stands once the game's kept objects do; a resume before them has nothing to move.
  if (TimeManager::Exists()) TimeManager::Instance().NotifyOnResume(*seconds);
}

void SystemNotify::NotifyOfferwallStatus(std::string_view value) {
  isOfferwallsReady = value == "1";
  OnOfferWall.Raise();
}

void DeliverHostMessage(const platform::HostMessage& message) { SystemNotify::Instance().Receive(message); }

}  // namespace fh::game
