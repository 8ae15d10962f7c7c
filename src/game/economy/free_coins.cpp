/*
 * Hands out free rewards in three ways: a timed button, a panel of chests and a prompt for a
 * video. The timed reward rests on one stored instant, the last collection, which the button and
 * the separate marker both read again every second. A chest tap fixes its gems at once as a
 * pending amount, which a timed routine or the panel's exit then pays. Result and tip panels take
 * their content from static fields, so these are filled before the panel is opened.
 */
#include "game/economy/free_coins.hpp"

#include "engine/context.hpp"
#include "engine/handle_calls.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/utility.hpp"
#include "game/farm/farm_clock.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/promotion/video_buttons.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {
namespace {

constexpr const char* kLastCollect = "free_coins_collect";
constexpr int kTextYouHaveGot = 253;
constexpr int kTextGems = 86;
constexpr int kTextCoins = 87;
constexpr int kTextPick = 294;
constexpr int kTextSickle = 295;
constexpr int kTextMaxTimes = 373;
constexpr engine::Vec2 kGemsMarkerAt{-13.0f, 39.0f};

// Seconds on the game clock since the last collection; nothing when never collected.
std::optional<double> PassedSinceCollect() {
  // A stored 0 means never collected and gives no value, which callers treat as ready. The
  // division is done in double, so parts of a second survive for the comparisons with rewardTime.
  const platform::Ticks last = FreeCoins::GetLastCollectTime();
  if (last == 0) return std::nullopt;
  return static_cast<double>(farm::Now() - last) / static_cast<double>(platform::kTicksPerSecond);
}

void RepeatEverySecond(engine::Node& owner, std::function<void()> refresh) {
  // Called once directly so the display is right from the start, and before the move below, which
  // empties refresh.
  refresh();
  engine::World::Current().InvokeRepeating(owner, 1.0f, 1.0f, std::move(refresh));
}

}  // namespace

platform::Ticks FreeCoins::GetLastCollectTime() { return ReadInstant(kLastCollect); }

bool FreeCoins::CanCollect() {
  if (!farm::NetworkTimeReady()) return false;
  const auto passed = PassedSinceCollect();
  // The comparison is strict: at exactly 1800 seconds the reward is still waiting.
  return !passed || *passed > rewardTime;
}

int FreeCoins::GetRewardLeftTime() {
  if (!farm::NetworkTimeReady()) return -1;
  const auto passed = PassedSinceCollect();
  if (!passed || *passed >= rewardTime) return -1;
  // The passed time is cut to whole seconds before the subtraction, so the wait is rounded up:
  // after 1799.5 seconds this gives 1, and a running wait never reads 0.
  return rewardTime - static_cast<int>(*passed);
}

std::string FreeCoins::CountDownText(int s) {
  // Below 600 seconds the minutes have one digit and get a leading zero: 65 gives "01:05", 599
  // gives "09:59" and 1800 gives "30:00". The input must not be negative.
  std::string text = s < 600 ? "0" : "";
  text += std::to_string(s / 60) + ":";
  if (s % 60 < 10) text += "0";
  return text + std::to_string(s % 60);
}

void FreeCoins::SetLastCollectTime() { WriteInstant(kLastCollect, farm::Now()); }

void FreeCoins::OnBind() {
  textCountDown = Bind<engine::Label>("CountDown").HandleAs<engine::Label>();
  textCollect = Bind<engine::Label>("Collect").HandleAs<engine::Label>();
  objTips = Bind<engine::Node>("Tips").GetHandle();
  buttonCollect = Bind<engine::Button>("ButtonCollect").HandleAs<engine::Button>();
  // The handler plays its own sound, and only once the tap is accepted.
  buttonCollect->clickSound.clear();
  auto self = HandleAs<FreeCoins>();
  // The callback holds a handle and checks it, so a click that outlives the controller does
  // nothing.
  buttonCollect->onClick.Add([self] {
    if (self) self->OnButtonCollectTaped();
  });
}

void FreeCoins::Start() {
  auto self = HandleAs<FreeCoins>();
  RepeatEverySecond(*this, [self] {
    if (self) self->RefreshContent();
  });
}

void FreeCoins::RefreshContent() {
  engine::Button* button = buttonCollect.Get();
  const bool network = farm::NetworkTimeReady();
  const auto passed = PassedSinceCollect();
  // The rule of CanCollect, worked out here from one reading of the clock so that the label, the
  // button and the countdown agree within a refresh.
  const bool ready = network && (!passed || *passed > rewardTime);
  engine::Show(objTips, ready);
  // Without network time the collect label shows on a disabled button; during the wait the
  // countdown takes its place.
  engine::Show(textCollect, !network || ready);
  engine::Show(textCountDown, network && !ready);
  // passed holds a value here: with network time, an empty one would have made ready true. The
  // remainder is rounded down, so 0.4 seconds after a collection the text is "29:59".
  if (network && !ready) engine::SetText(textCountDown, CountDownText(static_cast<int>(rewardTime - *passed)));
  if (button) button->SetEnabled(ready);
  if (ready && button)
    pulse_.Start(*button);
  else
    pulse_.Stop(button);
}

void FreeCoins::OnButtonCollectTaped() {
  if (!CanCollect()) return;  // a second tap, or a tap on a waiting button, pays nothing
  PlayUiEffect("button_taped");
  // The wait starts before anything is paid, so a further tap already fails CanCollect.
  SetLastCollectTime();
  UISuccessful::title = TextOf(kTextYouHaveGot);
  // The four rewards are equally likely if Range draws evenly; its upper bound is exclusive, so 3
  // lands in the default case. The + 1 below lets kMaxGems itself be drawn.
  switch (engine::Ctx().random->Range(0, 4)) {
    case 0: {
      const int gems = engine::Ctx().random->Range(kMinGems, kMaxGems + 1);
      DataManager::Instance().ChangeGemsCount(gems);
      UISuccessful::content = std::to_string(gems) + " " + TextOf(kTextGems);
      UISuccessful::type = UISuccessfullType::Gems;
      break;
    }
    case 1: {
      // An output of 50 per cycle pays 50 * 60 * 2 = 6000, in the cash type that is current at the
      // tap.
      const BigNum cash = FarmLandItems::GetTotalOutPut() * kCashCycles * kCashFactor;
      DataManager& data = DataManager::Instance();
      data.ChangeCash(data.GetCurrentCashType(), cash);
      UISuccessful::content = cash.GetStringForShow() + " " + TextOf(kTextCoins);
      UISuccessful::type = UISuccessfullType::Coins;
      break;
    }
    case 2: {
      PickItemModel& picks = PickItemModel::Instance();
      picks.SetCount(SaturatingAdd(picks.Count(), 1));
      UISuccessful::content = "1 " + TextOf(kTextPick);
      UISuccessful::type = UISuccessfullType::Pick;
      break;
    }
    default: {
      SickleItemModel& sickles = SickleItemModel::Instance();
      sickles.SetCount(SaturatingAdd(sickles.Count(), 1));
      UISuccessful::content = "1 " + TextOf(kTextSickle);
      UISuccessful::type = UISuccessfullType::Sickle;
      break;
    }
  }
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  // Switches the button to its countdown now instead of at the next one-second tick.
  RefreshContent();
}

void FreeCoinsTip::OnBind() {
  objTips = Bind<engine::Node>("Tips").GetHandle();
  if (auto* label = FindAs<engine::Label>("LeftTime")) textLeftTime = label->HandleAs<engine::Label>();
}

void FreeCoinsTip::Start() {
  auto self = HandleAs<FreeCoinsTip>();
  RepeatEverySecond(*this, [self] {
    if (self) self->CheckTips();
  });
}

void FreeCoinsTip::CheckTips() {
  const bool ready = FreeCoins::CanCollect();
  engine::Show(objTips, ready);
  if (!textLeftTime) return;
  // Without network time both calls refuse, left is -1, and the marker and the time are both
  // hidden.
  const int left = ready ? -1 : FreeCoins::GetRewardLeftTime();
  engine::Show(textLeftTime, left >= 0);
  if (left >= 0) engine::SetText(textLeftTime, Utility::GetTimeShortSting(static_cast<float>(left)));
}

// --- the gem chests ---

void UIGemsTreasueBox::OnBind() {
  UIPanelSingleton::OnBind();
  objButtonWatch = Bind<engine::Node>("Frame/Content/ButtonWatch").GetHandle();
  objButtonClose = Bind<engine::Node>("Frame/Content/ButtonClose").GetHandle();
  objButtonNext = Bind<engine::Node>("Frame/Content/ButtonNext").GetHandle();
  transformGemsToAdd = Bind<engine::Node>("Frame/Content/GemsToAdd").GetHandle();
  textGemsAddCount = Bind<engine::Label>("Frame/Content/GemsToAdd/Count").HandleAs<engine::Label>();
  auto self = HandleAs<UIGemsTreasueBox>();
  for (int i = 0; i < kChests; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string path = "Frame/Content/Chest" + std::to_string(i);
    auto& holder = Bind<engine::Node>(path);
    auto& rig = holder.AddChild<engine::Rig>("Rig");
    rig.Load("gem_chest");
    rig.SetSiblingIndex(0);  // behind the chest's button
    saChests[k] = rig.HandleAs<engine::Rig>();
    auto& button = Bind<engine::Button>(path + "/Button");
    button.clickSound.clear();
    button.onClick.Add([self, i] {
      if (self) self->OnButtonChestOpenTaped(i);
    });
    buttonsOpenChest[k] = button.HandleAs<engine::Button>();
  }
  auto& watch = Bind<engine::Button>("Frame/Content/ButtonWatch");
  watch.clickSound.clear();
  watch.onClick.Add([self] {
    if (self) self->OnButtonOpenMoreTaped();
  });
  // Close and Next are the ways out: both close the panel.
  for (const char* way : {"Frame/Content/ButtonClose", "Frame/Content/ButtonNext"}) {
    auto& button = Bind<engine::Button>(way);
    button.clickSound.clear();
    button.onClick.Add([self] {
      if (self) self->OnCloseButtonTaped();
    });
  }
}

void UIGemsTreasueBox::OnEnter() {
  UIPanelSingleton::OnEnter();
  // Each opening of the panel starts afresh with three closed chests and one free choice.
  isChestOpened.fill(false);
  couldOpen1Chest = true;
  engine::Show(transformGemsToAdd, false);
  RefreshContent();
}

void UIGemsTreasueBox::OnButtonChestOpenTaped(int chest) {
  PlayUiEffect("button_taped");
  if (chest < 0 || chest >= kChests) return;
  const auto k = static_cast<std::size_t>(chest);
  // One permission opens one chest: it is used up on the next line and comes back only through
  // VideoFinished or a new OnEnter.
  if (isChestOpened[k] || !couldOpen1Chest) return;
  couldOpen1Chest = false;
  isChestOpened[k] = true;
  if (engine::Rig* rig = saChests[k].Get()) rig->SetAnimation(0, "open", false);
  // All three buttons go dead at once; RefreshContent decides about them again when the sequence
  // ends.
  for (const auto& button : buttonsOpenChest)
    if (engine::Button* b = button.Get()) b->SetEnabled(false);
  // The gems are the chest's from the tap on: they are paid even if the panel goes before the chest lands.
  pendingGems_ += engine::Ctx().random->Range(kMinGems, kMaxGems + 1);
  StartRoutine(GemSequence(chest));
}

// Shows the gain over the chest and pays it 0.5 + 1.3 + 1.0 = 2.8 seconds after the tap. If the
// panel exits earlier, OnExit has paid already and the PayPending call here finds nothing left.
engine::Routine UIGemsTreasueBox::GemSequence(int chest) {
  co_await engine::Seconds{kOpenWait};
  engine::SetText(textGemsAddCount, "+" + std::to_string(pendingGems_));
  if (engine::Node* marker = transformGemsToAdd.Get()) {
    if (engine::Node* holder = saChests[static_cast<std::size_t>(chest)].Get()) {
      // The marker is moved under the holder of the opened chest, and its position is then set
      // relative to that holder.
      marker->SetParentKeepingPlace(*holder->Parent());
      marker->position = kGemsMarkerAt;
    }
    marker->SetActive(true);
  }
  PlayUiEffect("chest_open_short");
  co_await engine::Seconds{kShowWait};
  co_await engine::Seconds{kLandWait};
  PayPending();
  engine::Show(transformGemsToAdd, false);
  RefreshContent();
}

void UIGemsTreasueBox::PayPending() {
  if (pendingGems_ <= 0) return;
  const int gems = pendingGems_;
  // Cleared before the wallet is changed, so a listener that leads back here cannot cause a second
  // payment.
  pendingGems_ = 0;
  DataManager::Instance().ChangeGemsCount(gems);
}

void UIGemsTreasueBox::OnExit() {
  // Pays a chest whose sequence has not reached its end.
  PayPending();
  UIPanelSingleton::OnExit();
}

void UIGemsTreasueBox::RefreshContent() {
  int opened = 0;
  for (int i = 0; i < kChests; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool open = isChestOpened[k];
    opened += open ? 1 : 0;
    if (engine::Rig* rig = saChests[k].Get()) {
      const std::string_view want = open ? "standing" : "idle";
      // An animation that already plays is not restarted, and an opened chest still in "open" is
      // left to finish instead of jumping to "standing".
      if (rig->Current(0) != want && !(open && rig->Current(0) == "open")) rig->SetAnimation(0, want, true);
    }
    if (engine::Button* b = buttonsOpenChest[k].Get()) b->SetEnabled(!open && couldOpen1Chest);
  }
  const bool video = SystemNotify::Instance().isVideoReady;
  bool watch = false, close = false, next = false;
  // With no chest opened, no way out is shown, so the free chest comes first. With one or two
  // opened, a ready video offers Watch and Close, but neither while a granted chest is still
  // unopened; without a video there is only Next. With all three opened only Close remains.
  if (opened == kChests) {
    close = true;
  } else if (opened > 0) {
    if (!video)
      next = true;
    else if (!couldOpen1Chest)
      watch = close = true;
  }
  engine::Show(objButtonWatch, watch);
  engine::Show(objButtonClose, close);
  engine::Show(objButtonNext, next);
}

void UIGemsTreasueBox::OnButtonOpenMoreTaped() {
  PlayUiEffect("button_taped");
  SystemPorting::OpenVideoAd(VideoResquet::more_gems_chest);
}

void UIGemsTreasueBox::VideoFinished() {
  // A flag and not a counter: two calls before the next chest still allow just one.
  couldOpen1Chest = true;
  RefreshContent();
}

// --- the video gift prompt ---

void UIFreeGift::OnBind() {
  UIBasePanel::OnBind();
  auto self = HandleAs<UIFreeGift>();
  auto& watch = Bind<engine::Button>("Frame/Content/ButtonWatch");
  watch.clickSound.clear();
  watch.onClick.Add([self] {
    if (self) self->OnButtonVideoTaped();
  });
}

void UIFreeGift::OnButtonVideoTaped() {
  OnCloseAnimationFinshied();
  // With 9 videos watched today the tenth is still offered; with 10 the tip about the limit opens
  // instead. The prompt's close call above runs in both cases.
  if (VideoGiftItem::VideoWatchTimesToday() <= kVideosPerDay - 1) {
    SystemPorting::OpenVideoAd(VideoResquet::free_gems);
    return;
  }
  UITips::contentString = TextOf(kTextMaxTimes);
  UIManager::Instance().OpenPanel(UIPanelType::UITips);
}

}  // namespace fh::game
