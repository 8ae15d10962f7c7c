/*
 * Runs a bought series of timed coin collections and the widget that shows it. Everything that
 * must last lives in the store under one prefix, as a bought flag, a collection count and the time
 * of the last payment, and the static functions work on those alone. RefreshContent rebuilds the
 * display from them at start and on each update, so the tap handlers only change the store and
 * leave the redraw to the next update.
 */
#include "game/economy/premium_delibery.hpp"

#include <string>

#include "engine/handle_calls.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/utility.hpp"
#include "game/farm/farm_clock.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

constexpr int kTextLeft = 13;
constexpr int kTextYouHaveGot = 253;
constexpr int kTextCoins = 87;

// Joins prefix and name, so the count is stored as "p_delibery_collect_times".
std::string Key(std::string_view name) { return std::string(PremiumDelibery::dataPrefix) + std::string(name); }

void Pay(int coins) {
  UISuccessful::title = TextOf(kTextYouHaveGot);
  UISuccessful::content = std::to_string(coins) + " " + TextOf(kTextCoins);
  UISuccessful::type = UISuccessfullType::Coins;
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  DataManager::Instance().ChangeCoinsCount(coins);
}

}  // namespace

bool PremiumDelibery::HasBought() { return ReadInt(Key("collect_bought")) == 1; }
int PremiumDelibery::GetCollectTimes() { return ReadInt(Key("collect_times")); }

float PremiumDelibery::GetCollectPassedTime() {
  const platform::Ticks at = farm::ReadSignedTicks(Key("collect_time"));
  const platform::Ticks now = farm::Now();
  // A clock set back behind the stored time reads as nothing passed, so the full wait shows again
  // rather than a negative one.
  if (at <= 0 || at >= now) return 0.0f;
  // Divided as doubles and narrowed last, because a float cannot hold large tick counts exactly.
  return static_cast<float>(static_cast<double>(now - at) / static_cast<double>(platform::kTicksPerSecond));
}

void PremiumDelibery::SetBought() { WriteInt(Key("collect_bought"), 1); }
void PremiumDelibery::SetCollectTime() { WriteInstant(Key("collect_time"), farm::Now()); }

// Starting the wait here makes the first collection due a full 86400 seconds after the purchase.
// The 1000 coins do not count as one of the 30 collections.
void PremiumDelibery::NotifyUserBought() {
  SetBought();
  SetCollectTime();
  Pay(firstCoins);
}

void PremiumDelibery::OnBind() {
  objNotBuy = Bind<engine::Node>("NotBuy").GetHandle();
  objHaveBuy = Bind<engine::Node>("HaveBuy").GetHandle();
  textLeftCoins = Bind<engine::Label>("HaveBuy/LeftCoins").HandleAs<engine::Label>();
  textLeftTime = Bind<engine::Label>("HaveBuy/LeftTime").HandleAs<engine::Label>();
  buttonCollect = Bind<engine::Button>("HaveBuy/ButtonCollect").HandleAs<engine::Button>();
  textCollect = Bind<engine::Label>("HaveBuy/ButtonCollect/Label").HandleAs<engine::Label>();
  // The click handlers hold a handle instead of the bare pointer, so a click after this node is
  // gone does nothing.
  auto self = HandleAs<PremiumDelibery>();
  // The default click sound is cleared because the handler plays its own, and only for a tap that
  // is accepted.
  buttonCollect->clickSound.clear();
  buttonCollect->onClick.Add([self] {
    if (self) self->OnButtonCollectTaped();
  });
  auto& detail = Bind<engine::Button>("NotBuy/ButtonDetail");
  detail.clickSound.clear();
  detail.onClick.Add([self] {
    if (self) self->OnButtonDetailTaped();
  });
}

void PremiumDelibery::RefreshContent() {
  const bool bought = HasBought();
  engine::Show(objNotBuy, !bought);
  engine::Show(objHaveBuy, bought);
  if (!bought) return;
  // After 4 collections this shows 9000 - 1200 = 7800 coins left.
  engine::SetText(textLeftCoins,
                  std::to_string(dailyCoins * kCollections - dailyCoins * GetCollectTimes()) + TextOf(kTextLeft));
  const float passed = GetCollectPassedTime();
  const bool due = passed >= static_cast<float>(kWaitSeconds);
  engine::Show(textCollect, due);
  engine::Show(textLeftTime, !due);
  if (!due) engine::SetText(textLeftTime, Utility::GetFullTimeSting(static_cast<float>(kWaitSeconds) - passed));
  if (engine::Button* b = buttonCollect.Get()) b->SetEnabled(due);
}

void PremiumDelibery::OnButtonCollectTaped() {
  // Only a due collection pays: the button is disabled otherwise, and a second tap finds the wait restarted.
  if (!HasBought() || GetCollectPassedTime() < static_cast<float>(kWaitSeconds)) return;
  // Read before the count is raised: 29 here means this tap is the thirtieth collection, which
  // ends the series below.
  const int made = GetCollectTimes();
  PlayUiEffect("button_taped");
  SetCollectTime();
  AddToCount(Key("collect_times"));
  Pay(dailyCoins);
  if (made >= kCollections - 1) {
    // Clearing the flag brings the offer back, and the zeroed count gives a later purchase its
    // full 30 collections.
    WriteInt(Key("collect_bought"), 0);
    WriteInt(Key("collect_times"), 0);
  }
}

void PremiumDelibery::OnButtonDetailTaped() {
  if (HasBought()) return;
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(uiPanel);
}

}  // namespace fh::game
