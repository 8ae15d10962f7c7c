/*
 * Pays out what the farm earned during an absence: cash as a burst of coins, and shovels and picks
 * by the length of the absence. OnEnter fills the panel from idleSeeds and totolSeconds, so both
 * must be set before it opens. A finished video doubles the tool count directly and the cash
 * through its label, from which collecting reads the amount back. The coin flights run on the
 * ItemSeed counter, so they do not depend on the panel staying open. Payout objects track who
 * still owes which share of the cash.
 */
#include "game/farm/ui_idle_seeds.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/context.hpp"
#include "engine/handle_calls.hpp"
#include "engine/particles.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/utility.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/farm_view_util.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/promotion/ui_big_ad.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {

namespace {
// Pays its share once: when the coin arrives, or when the flight is cut short (its owner hidden or gone).
class Payout {
 public:
  // The amount is the worth of one share, not the total.
  Payout(BigNum amount, int shares) : amount_(std::move(amount)), shares_(shares) {}
  // A copy would owe the same shares and pay them a second time from its destructor.
  Payout(const Payout&) = delete;
  Payout& operator=(const Payout&) = delete;
  ~Payout() { Pay(shares_); }
  // A share that another payer now owes.
  void HandOver() { shares_ = std::max(shares_ - 1, 0); }
  // Clamps to the shares still owed, so the destructor adds nothing after a full payment. Of 10
  // shares with 3 handed over, the destructor pays the other 7 in one change of cash.
  void Pay(int shares) {
    shares = std::min(shares, shares_);
    if (shares <= 0) return;
    shares_ -= shares;
    DataManager& data = DataManager::Instance();
    data.ChangeCash(data.GetCurrentCashType(), amount_ * static_cast<float>(shares));
  }

 private:
  BigNum amount_;
  int shares_;
};
}  // namespace

// One tool per full kHour, rounded down, so a time just short of two of them gives 1. From
// kMaxBonusFrom on, the result stays at kMaxBonus.
int UIIdleSeeds::ToolBonus(int seconds) { return seconds < kMaxBonusFrom ? seconds / kHour : kMaxBonus; }

void UIIdleSeeds::OnBind() {
  UIBasePanel::OnBind();
  textIdleSeeds = Bind<engine::Label>("Frame/Content/Amount/Text").HandleAs<engine::Label>();
  textLeaveTime = Bind<engine::Label>("Frame/Content/Away").HandleAs<engine::Label>();
  textShovelCount = Bind<engine::Label>("Frame/Content/Tools/Shovel/Count").HandleAs<engine::Label>();
  textSickleCount = Bind<engine::Label>("Frame/Content/Tools/Pick/Count").HandleAs<engine::Label>();
  objPlus = Bind<engine::Node>("Frame/Content/Plus").GetHandle();
  objVerticalShovelAndSickle = Bind<engine::Node>("Frame/Content/Tools").GetHandle();
  objCoin = Bind<engine::Node>("Frame/Content/Coin").GetHandle();
  startPos = Bind<engine::Node>("Frame/Content/Amount").GetHandle();
  buttonVideo = Bind<engine::Button>("Frame/Content/Video/ButtonVideo").HandleAs<engine::Button>();
  buttonAwesome = Bind<engine::Button>("Frame/Content/ButtonAwesome").HandleAs<engine::Button>();
  buttonCollect = Bind<engine::Button>("Frame/Content/ButtonCollect").HandleAs<engine::Button>();
  auto self = HandleAs<UIIdleSeeds>();
  buttonVideo->onClick = [self] {
    if (self) self->OnButtonVideoTaped();
  };
  auto collect = [self] {
    if (self) self->OnButtonCollectSeedsTaped();
  };
  buttonAwesome->onClick = collect;
  buttonCollect->onClick = collect;
}

// Also undoes what the last showing left behind: collecting disables both collect buttons, and a
// doubling hides the video button and leaves the labels at 1.1 scale.
void UIIdleSeeds::OnEnter() {
  UIBasePanel::OnEnter();
  doubled = false;
  engine::SetText(textIdleSeeds, idleSeeds.GetStringForShow());
  engine::SetText(textLeaveTime, Utility::GetFullTimeSting(static_cast<float>(totolSeconds)));
  if (engine::Button* v = buttonVideo.Get()) engine::Show(v->Parent(), true);
  engine::Show(buttonAwesome, false);
  engine::Show(buttonCollect, true);
  for (engine::Button* b : {buttonAwesome.Get(), buttonCollect.Get()})
    if (b) b->SetEnabled(true);
  for (engine::Label* l : {textIdleSeeds.Get(), textShovelCount.Get(), textSickleCount.Get()})
    if (l) l->scale = {1, 1};
  // Below kHour the bonus is 0, so the tool row is hidden and collecting adds no tools.
  const bool hours = totolSeconds >= kHour;
  engine::Show(objPlus, hours);
  engine::Show(objVerticalShovelAndSickle, hours);
  rewardShovleAndSickleCount = ToolBonus(totolSeconds);
  const std::string bonus = "+" + std::to_string(rewardShovleAndSickleCount);
  engine::SetText(textShovelCount, bonus);
  engine::SetText(textSickleCount, bonus);
}

void UIIdleSeeds::Update(float) {
  const StartAd* start = StartAd::Instance();
  const bool startAd = start && start->IsShow();
  engine::Show(objCoin, !startAd);
}

void UIIdleSeeds::OnButtonVideoTaped() {
  PlayUiEffect("button_taped");
  SystemPorting::OpenVideoAd(VideoResquet::double_idle_cash);
}

// Doubles at most once per entry. Both collect buttons stay hidden while the label changes: its
// text doubles after 0.5 s and buttonAwesome appears after 1 s. That order matters because
// collecting takes the amount from the label; idleSeeds itself is not changed.
void UIIdleSeeds::VideoFinished() {
  if (doubled) return;
  doubled = true;
  if (engine::Button* v = buttonVideo.Get()) engine::Show(v->Parent(), false);
  engine::Show(buttonAwesome, false);
  engine::Show(buttonCollect, false);
  rewardShovleAndSickleCount *= 2;
  auto self = HandleAs<UIIdleSeeds>();
  if (engine::Label* amount = textIdleSeeds.Get()) {
    auto h = textIdleSeeds;
    engine::Play(*amount, engine::ScaleTo(*amount, {0.5f, 0.5f}, 0.5f).Then([h] {
      engine::SetText(h, (idleSeeds * 2.0f).GetStringForShow());
    }));
    engine::Play(*amount, engine::ScaleTo(*amount, {1.1f, 1.1f}, 0.5f).Delayed(0.5f).Then([self] {
      if (self) engine::Show(self->buttonAwesome, true);
    }));
  }
  const std::string bonus = "+" + std::to_string(rewardShovleAndSickleCount);
  for (const auto& h : {textShovelCount, textSickleCount}) {
    engine::Label* label = h.Get();
    if (!label) continue;
    engine::Play(*label, engine::ScaleTo(*label, {0.5f, 0.5f}, 0.5f).Then([h, bonus] { engine::SetText(h, bonus); }));
    engine::Play(*label, engine::ScaleTo(*label, {1.1f, 1.1f}, 0.5f).Delayed(0.3f));
  }
}

void UIIdleSeeds::OnButtonCollectSeedsTaped() {
  PlayUiEffect("button_taped");
  goldGoCount = kCoins;
  // The worth of one coin: a shown 500 split over 10 coins would give 50 each. ShowGold reads this
  // and goldGoCount, so both are set before it starts.
  goldAddTimes = farm::ShownAmount(textIdleSeeds.Get()) / static_cast<float>(kCoins);
  StartRoutine(ShowGold());
  StartRoutine(ClosePanel());
  // Disabled so that a second tap during the closing delay cannot collect again.
  for (engine::Button* b : {buttonAwesome.Get(), buttonCollect.Get()})
    if (b) b->SetEnabled(false);
  ShovelItemModel& shovels = ShovelItemModel::Instance();
  shovels.SetCount(SaturatingAdd(shovels.Count(), rewardShovleAndSickleCount));
  PickItemModel& picks = PickItemModel::Instance();
  picks.SetCount(SaturatingAdd(picks.Count(), rewardShovleAndSickleCount));
}

// Twelve waits of 0.1 s leave about 1.2 s for coins to set off before the panel closes.
engine::Routine UIIdleSeeds::ClosePanel() {
  for (int i = 0; i < 12; ++i) co_await engine::Seconds{0.1f};
  OnCloseButtonTaped();
}

engine::Routine UIIdleSeeds::ShowGold() {
  // Coins that never set off are paid when this routine ends, however it ends.
  Payout unsent(goldAddTimes, goldGoCount);
  co_await engine::Seconds{0.25f};
  ItemSeed* counter = ItemSeed::Instance();
  engine::Node* start = startPos.Get();
  if (!counter || !start || !start->Parent()) co_return;
  PlayUiEffect("gold_coin_show");
  platform::Random& random = *engine::Ctx().random;
  std::vector<engine::Handle<engine::Node>> coins;
  for (int i = 0; i < goldGoCount; ++i) {
    auto& coin = start->Parent()->AddChild<engine::Sprite>("Coin", "icon_cash");
    coin.size = {30, 30};
    coin.position = start->position + engine::Vec2{static_cast<float>(random.Range(-50, 50)),
                                                   static_cast<float>(random.Range(-50, 50)) - 30.0f};
    coin.scale = {2.3f, 2.3f};
    // The coins fly over everything, so they travel on the panels' top layer under the counter's parent.
    coin.SetParentKeepingPlace(*counter);
    coin.sortingLayer = engine::layer::kOverlay;
    coin.inheritLayer = false;
    const engine::Vec2 spread = coin.position + engine::Vec2{static_cast<float>(random.Range(-190, 190)),
                                                             static_cast<float>(random.Range(-190, 190))};
    engine::Play(coin, engine::MoveTo(coin, spread, 0.5f).Eased(engine::Ease::OutQuad));
    coins.push_back(coin.GetHandle());
  }
  // The last coin is launched first, and AddGold gives it the longest wait. If the counter is
  // hidden when k reaches 6 of 10 coins, 9, 8 and 7 have been handed over and unsent pays the
  // remaining seven.
  for (int k = goldGoCount - 1; k >= 0; --k) {
    ItemSeed* live = ItemSeed::Instance();
    if (!live || !live->ActiveInHierarchy()) co_return;  // a hidden counter runs no routine
    // From here the share belongs to AddGold's own Payout; without this step the coin would be
    // paid twice if the routine ended early.
    unsent.HandOver();
    live->StartRoutine(AddGold(coins[static_cast<std::size_t>(k)], k, interval, goldAddTimes));
    co_await engine::Seconds{0.1f};
  }
  co_await engine::Seconds{static_cast<float>(goldGoCount) * interval + 1.0f};
  ViewMapController::CheckPopUp();
  co_await engine::Seconds{interval * 10.0f / 10.0f + 0.5f};
  co_await engine::Seconds{interval * 5.0f};
}

// Runs on the counter and works from its arguments alone, so it needs nothing from the panel. The
// share is paid even if the coin node has gone, and its destructor covers a flight that is cut
// short.
engine::Routine UIIdleSeeds::AddGold(engine::Handle<engine::Node> coin, int k, float interval, BigNum amount) {
  Payout share(std::move(amount), 1);
  co_await engine::Seconds{static_cast<float>(k) * interval / 5.0f + 0.2f};
  engine::Node* c = coin.Get();
  ItemSeed* counter = ItemSeed::Instance();
  if (c && counter) {
    // Stops the spreading move from ShowGold, which would otherwise compete with the new moves for
    // the position.
    engine::World::Current().KillTweens(*c);
    // The coin was reparented to the counter, so its position and this target are in the same
    // local space.
    const engine::Vec2 target = counter->WorldToLocal(counter->GetSeedIconPos());
    engine::Vec2 dir = target - c->position;
    const float len = dir.Length();
    // Shortens the direction to 1.01 units, so the coin first backs slightly away from the target.
    // A coin already on the target has no direction, and the check avoids dividing by zero.
    if (len > 0.0f) dir = dir * (1.01f / len);
    engine::Play(*c, engine::MoveTo(*c, c->position - dir, interval));
    engine::Play(*c, engine::MoveTo(*c, target, interval * 5.0f).Eased(engine::Ease::InQuad).Delayed(interval));
    engine::Play(*c, engine::ScaleTo(*c, {1.0f, 1.0f}, interval * 5.0f).Delayed(interval));
  }
  // Matches the flight: one interval of backing off plus five of travel.
  co_await engine::Seconds{interval * 6.0f};
  if (engine::Node* done = coin.Get()) done->Destroy();
  PlayUiEffect("gold_coin_collect");
  if (ItemSeed* seeds = ItemSeed::Instance()) seeds->Sparkle();
  share.Pay(1);
}

// The flag is cleared before the check, so one request leads to a single check even if that check
// closes a panel again.
void UIIdleSeeds::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  shouldCheckPopUp = false;
  ViewMapController::CheckPopUp();
}

}  // namespace fh::game
