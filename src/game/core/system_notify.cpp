#include "game/core/system_notify.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "engine/context.hpp"
#include "game/core/game_switches.hpp"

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

template <class F, class... Args>
void CallIfSet(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace

SystemNotify::SystemNotify() {
  if (GameSwitches::isTestMode) isVideoReady = true;
}

void SystemNotify::Receive(const platform::HostMessage& message) {
  const MessageEntry* entry = FindMessage(message.method);
  if (entry == nullptr) return;
  // Held messages keep their order: a later one waits behind them even once the scene stands.
  if (entry->waitsForGameScene && (!gameSceneReady_ || !held_.empty())) {
    held_.push_back(message);
    ReleaseHeld();
    return;
  }
  Run(message);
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

void SystemNotify::NotifyVideoWatched(std::string_view) {
  SystemPorting::SendStatisticsToAndroid("video_watched_type_" + VideoResquetName(videoBonusType));
  GrantVideo(videoBonusType);
}

void SystemNotify::GrantVideo(VideoResquet reason) {
  const Handlers& h = handlers;
  switch (reason) {
    case VideoResquet::win_double:
      return CallIfSet(h.winDoublePoints);
    case VideoResquet::failed_get_points:
      return CallIfSet(h.failedGetPoints);
    case VideoResquet::get_one_life:
      return CallIfSet(h.getOneLife);
    case VideoResquet::double_idle_cash:
      return CallIfSet(h.doubleIdleCash);
    case VideoResquet::double_output_by_rain:
      return CallIfSet(h.doubleOutputByRain);
    case VideoResquet::add_three_cards:
      if (h.boardIsLive && h.boardIsLive()) CallIfSet(h.addMoves, kMovesPerVideo);
      return;
    case VideoResquet::watch_add_3cards:
      // A late answer may find the board gone: then nothing is added, but the stale offer still closes.
      if (h.addThreeStockCards && h.boardIsLive && h.boardIsLive()) h.addThreeStockCards();
      return CallIfSet(h.closeOutOfCardsPanel);
    case VideoResquet::retry_add_booster:
      CallIfSet(h.openPanel, kUIRetryBooster);
      return CallIfSet(h.countRetryVideo);
    case VideoResquet::free_gems:
      CallIfSet(h.openPanel, kUIVideoBonus);
      CallIfSet(h.addGems, kFreeGemsReward);
      return CallIfSet(h.countGiftVideo);
    case VideoResquet::more_gems_chest:
      return CallIfSet(h.moreGemsChest);
  }
}

void SystemNotify::NotifyItemBought(std::string_view result) {
  const std::optional<int> n = ParseInt(result);
  if (!n) return;
  const Handlers& h = handlers;
  const auto item = static_cast<InAppPurchaseItem>(*n);
  if ((*n >= 1 && *n <= 11) || item == InAppPurchaseItem::bundle0) {
    CallIfSet(h.storeBought, item);
  } else if (item == InAppPurchaseItem::piggyBank) {
    CallIfSet(h.closePiggyBankPanel);
    CallIfSet(h.piggyBankBought);
  } else if (*n >= static_cast<int>(InAppPurchaseItem::BeePackBig) &&
             *n <= static_cast<int>(InAppPurchaseItem::BeePackSmall)) {
    CallIfSet(h.beePackBought, *n - static_cast<int>(InAppPurchaseItem::BeePackBig));
  }
  engine::Ctx().prefs->SetInt("no_ads", 1);
}

void SystemNotify::NotifyOnResume(std::string_view timeString) {
  const std::optional<int> seconds = ParseInt(timeString);
  if (!seconds || *seconds <= kResumeThresholdSeconds) return;
  CallIfSet(handlers.advanceClock, *seconds);
}

void SystemNotify::NotifyOfferwallStatus(std::string_view value) {
  isOfferwallsReady = value == "1";
  OnOfferWall.Raise();
}

void DeliverHostMessage(const platform::HostMessage& message) { SystemNotify::Instance().Receive(message); }

}  // namespace fh::game
