/*
 * Decides when the rewarded-video and share buttons show, what a tap on them does and how their
 * rewards are paid. Daily counts and one-time flags live in stored integers under string keys, and
 * the refresh methods read them back, so a handler first writes its change and then refreshes.
 * Video readiness comes from SystemNotify: the gift refreshes on its event, the status display
 * polls it once a second, and the video button reads it only when enabled. The coin bar keeps its
 * own count, which starts again when the day of the year changes.
 */
#include "game/promotion/video_buttons.hpp"

#include "engine/context.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/time_manager.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_tips.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

// Id of the text the tips panel shows once the day's gift videos are used up.
constexpr int kMaxTimesText = 373;

// The day is part of the key, so a new day starts at a fresh count without any reset: day 32 of
// 2025 gives "video_watch_times_202532".
std::string TodayKey() {
  const platform::CivilTime today = platform::CivilFromTicks(engine::Ctx().clock->Now());
  return "video_watch_times_" + std::to_string(today.year) + std::to_string(today.dayOfYear);
}

// A path that leads to no node, or to a node that is not a Button, is skipped silently, so a
// layout may leave a button out.
void WireButton(engine::Controller& owner, std::string_view path, std::function<void()> handler) {
  if (auto* button = dynamic_cast<engine::Button*>(owner.Find(path))) {
    button->clickSound.clear();  // the handlers play it
    button->onClick = std::move(handler);
  }
}

}  // namespace

// --- video gift ---

int VideoGiftItem::VideoWatchTimesToday() {
  // Read from the store at each call, since the key changes at midnight; the static field only
  // holds the result of the last read or write.
  videoWatchTimesToday = ReadInt(TodayKey());
  return videoWatchTimesToday;
}

void VideoGiftItem::SetVideoWatchTimesToday(int value) {
  videoWatchTimesToday = value;
  WriteInt(TodayKey(), value);
}

void VideoGiftItem::OnBind() {
  if (engine::Node* content = Find("Content")) objContent = content->GetHandle();
  WireButton(*this, "Content/Button", [this] { OnButtonTaped(); });
  WireButton(*this, "Content/ButtonWatch", [this] { OnButtonWatchTapd(); });
}

void VideoGiftItem::Start() {
  // The callback captures this, so OnDestroy has to end the subscription before the object goes.
  videoReady_ = SystemNotify::Instance().actionVideoReady.Subscribe([this] { RefreshContent(); });
}

void VideoGiftItem::OnDestroy() { videoReady_.Reset(); }

void VideoGiftItem::OnEnable() { RefreshContent(); }

void VideoGiftItem::RefreshContent() {
  // Test mode lowers the required level for good on this item, not just for this refresh.
  if (GameSwitches::isTestMode) openLevel = 1;
  engine::Node* content = objContent.Get();
  // Switched off first and on again only if enough levels are open. Going through off lets nodes
  // below that read their state in OnEnable, as VideoButton does, read it afresh.
  if (content) content->SetActive(false);
  if (content && LevelDataManager::Instance().OpenLevelsCount() >= openLevel) content->SetActive(true);
}

void VideoGiftItem::OnButtonTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIBonus);
}

void VideoGiftItem::OnButtonWatchTapd() {
  PlayUiEffect("button_taped");
  // Read before the count is raised, so taps holds the earlier taps only. With kIntroTaps at 2,
  // the first three taps (0, 1 and 2 earlier ones) open the intro panel and the fourth is the
  // first to open a video.
  const int taps = ReadInt(kDialogShowTimes);
  AddToCount(kDialogShowTimes);
  // The daily limit is tested before the intro, so a player who has reached it gets the tip
  // whatever the tap count. The tap has been counted by then in either case.
  if (VideoWatchTimesToday() >= kDailyLimit) {
    UITips::contentString = std::string(MultiLanguageSolitaire::GetLanguageStringById(kMaxTimesText));
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
  } else if (taps > kIntroTaps) {
    SystemPorting::OpenVideoAd(VideoResquet::free_gems);
  } else {
    UIManager::Instance().OpenPanel(UIPanelType::UIFreeGift);
  }
  RefreshContent();
}

// --- video button and status ---

void VideoButton::OnEnable() {
  const bool ready = SystemNotify::Instance().isVideoReady;
  // The button that is switched is the parent, so this node has to sit directly under it; the
  // shine is looked up below this node.
  if (auto* button = dynamic_cast<engine::Button*>(this->Parent())) button->SetEnabled(ready);
  if (auto* shine = dynamic_cast<engine::Sprite*>(Find("Shine"))) {
    if (!materialFlowLight.empty()) shine->SetArt(materialFlowLight);
    shine->SetActive(ready);
  }
}

void VideoStatus::OnBind() {
  objReady = Bind<engine::Node>("Ready").GetHandle();
  objLoading = Bind<engine::Node>("Loading").GetHandle();
  objNotReady = Bind<engine::Node>("NotReady").GetHandle();
}

void VideoStatus::Start() {
  // RefreshContent takes one off per call, so this counts calls, not measured time. The call below
  // sees 10 and the tick after nine seconds sees 1, both loading; the tick after ten seconds sees
  // 0 and shows not ready.
  loadingTime = 10.0f;
  if (auto* b = dynamic_cast<engine::Button*>(Parent())) button = b->HandleAs<engine::Button>();
  RefreshContent();
  // The repeating call holds a handle, so a tick that comes after the node is gone does nothing.
  auto self = HandleAs<VideoStatus>();
  engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (VideoStatus* s = self.Get()) s->RefreshContent();
  });
}

void VideoStatus::RefreshContent() {
  const bool ready = SystemNotify::Instance().isVideoReady;
  auto show = [](const engine::Handle<engine::Node>& h, bool on) {
    if (engine::Node* n = h.Get()) n->SetActive(on);
  };
  if (auto* b = button.Get()) b->SetEnabled(ready);
  show(objReady, ready);
  show(objLoading, !ready && loadingTime > 0);
  show(objNotReady, !ready && loadingTime <= 0);
  // Counts down even while a video is ready, so if readiness is lost after the first ten seconds
  // the display goes straight to not ready.
  loadingTime -= 1.0f;
}

// --- share ---

void ShareButton::OnBind() {
  if (auto* label = FindAs<engine::Label>("Count")) textCount = label->HandleAs<engine::Label>();
  if (engine::Node* icon = Find("Icon")) imageType = icon->GetHandle();
  WireButton(*this, "Button", [this] { OnButtonShareTaped(); });
}

void ShareButton::OnEnable() { RefreshContent(); }

void ShareButton::RefreshContent() {
  shouldShowGems = false;
  const int level = LevelDataManager::Instance().CurrentLevel();
  // Gems are on offer only at a listed level whose own flag is not yet 1: at level 10 the key is
  // "share_reward_10", and at level 11 nothing matches.
  for (int shown : showLevels)
    if (shown == level && ReadInt(kShareReward + std::to_string(shown)) != 1) shouldShowGems = true;
  if (auto* label = textCount.Get()) {
    label->SetText(std::to_string(GemsCount));
    label->SetActive(shouldShowGems);
  }
  if (auto* icon = imageType.Get()) icon->SetActive(shouldShowGems);
}

void ShareButton::OnButtonShareTaped() {
  PlayUiEffect("button_taped");
  // Sharing is tied to the reward: with no gems on offer, the tap only plays its sound.
  if (!shouldShowGems) return;
  DataManager::Instance().ChangeGemsCount(GemsCount);
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
  // The flag has to be stored before the refresh, which reads it to take the offer away.
  WriteInt(kShareReward + std::to_string(LevelDataManager::Instance().CurrentLevel()), 1);
  RefreshContent();
}

// --- coin-video bar ---

void WatchAd::Start() { RefreshContent(); }

int WatchAd::GetLastWatchDay() { return ReadInt("last_watch_day"); }
void WatchAd::SetLastWatchDay(int day) { WriteInt("last_watch_day", day); }
int WatchAd::GettWatchTimes() { return ReadInt("video_watch_times_coin"); }
void WatchAd::SetWatchTimes(int times) { WriteInt("video_watch_times_coin", times); }

// Fills the bar with the share of the day's videos watched, 3 of 5 giving 0.6, and holds it at 1
// from the fifth on. On a new day it zeroes the stored count and records the day, leaving the bar
// empty.
void WatchAd::RefreshContent() {
  const int day = platform::CivilFromTicks(TimeManager::Instance().dateTime).dayOfYear;
  float fill = 0.0f;
  if (day == GetLastWatchDay()) {
    const int times = GettWatchTimes();
    fill = times < kVideosPerDay ? static_cast<float>(times) / kVideosPerDay : 1.0f;
  } else {
    SetWatchTimes(0);
    SetLastWatchDay(day);
  }
  if (auto* bar = slider.Get()) bar->fillAmount = fill;
}

void WatchAd::OnButtonWatchTaped() { PlayUiEffect("button_taped"); }

void WatchAd::VideoWatched() {
  const int n = GettWatchTimes();
  SetWatchTimes(n + 1);
  // n is the count before this video, so 4 means the fifth has just been watched. Earlier and
  // later videos pay their coins at once.
  if (n == kVideosPerDay - 1) {
    StartRoutine(Show10xBooster());
  } else {
    AddCoinsAndShow();
  }
  RefreshContent();
}

void WatchAd::AddCoinsAndShow() {
  platform::Random& random = *engine::Ctx().random;
  const int r = random.Range(0, 100);
  // The roll picks a range and a second draw picks the amount: below 60 uses 2 to 6, 60 to 84 uses
  // 6 to 10, and the rest 5 to 20. A roll of 70 thus draws from 6 to 10.
  const int coins = r < 60 ? random.Range(2, 6) : r < 85 ? random.Range(6, 10) : random.Range(5, 20);
  // Title and content are static fields of the panel, so they are filled in before it opens.
  UISuccessful::title = std::string(MultiLanguageSolitaire::GetLanguageStringById(370));
  UISuccessful::content = "+" + std::to_string(coins);
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  DataManager::Instance().ChangeCoinsCount(coins);
}

engine::Routine WatchAd::Show10xBooster() {
  UISuccessful::title = std::string(MultiLanguageSolitaire::GetLanguageStringById(370));
  UISuccessful::content = "10x " + std::string(MultiLanguageSolitaire::GetLanguageStringById(198)) + " 5m";
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  // AddCoinsAndShow overwrites the same static title and content, so the first message gets 2.5
  // seconds on screen before the coins are announced.
  co_await engine::Seconds{2.5f};
  AddCoinsAndShow();
}

}  // namespace fh::game
