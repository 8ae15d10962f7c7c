/*
 * Runs the daily calendar from opening to payment. OnBind looks up the tiles and adds the reward
 * icons; OnEnter then fixes the day, draws the tiles and, if the day is still to be collected,
 * starts Reveal. Reveal is pure show: it hides the calendar, opens the box and ends by offering
 * Collect. CollectBonus grants the items, marks the day and brings the calendar back. dayIndex,
 * today_ and collected_ carry the state between these steps, so OnEnter has to run before Reveal
 * or CollectBonus.
 */
#include "game/events/ui_daily_login.hpp"

#include <cstdio>

#include <utility>

#include "engine/handle_calls.hpp"
#include "engine/tween.hpp"
#include "game/economy/game_items.hpp"
#include "game/events/daily_login_model.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

constexpr float kIconSize = 50.0f;
constexpr engine::Vec2 kBoxStart{0.0f, 1000.0f};
// Under the headline the box stands on the left, and its cards gather in a row on the right, above Collect.
constexpr engine::Vec2 kBoxSpot{-250.0f, 0.0f};
constexpr float kBoxScale = 2.0f;
constexpr float kCardGap = 140.0f;  // in the row's own units, which the template scales

// Where entry e lies on its tile: one in the middle, two or three side by side.
engine::Vec2 IconSpot(int entry) {
  // Centres the entries about x 0: two lie at -24 and 24, three at -34, 0 and 34 with the middle
  // one at y 10 and the others at -10. An entry that no day lists gets the tile's origin.
  for (int day = 1; day <= DailyLoginModel::kDays; ++day) {
    const std::vector<int> entries = DailyLoginModel::EntriesOfDay(day);
    for (std::size_t k = 0; k < entries.size(); ++k) {
      if (entries[k] != entry) continue;
      const float n = static_cast<float>(entries.size());
      const float x = (static_cast<float>(k) - (n - 1.0f) * 0.5f) * (n > 2 ? 34.0f : 48.0f);
      const float y = n > 2 && k == 1 ? 10.0f : -10.0f;
      return {x, y};
    }
  }
  return {};
}

int DayOfEntry(int entry) {
  for (int day = 1; day <= DailyLoginModel::kDays; ++day)
    for (int e : DailyLoginModel::EntriesOfDay(day))
      if (e == entry) return day;
  // The fallback keeps OnBind's tile number, day - 1, at 0 rather than below it.
  return 1;
}

}  // namespace

const char* UIDailyLogin::BoxArt(int day, bool open) {
  // Three looks by day: 1 to 3 plain, 4 to 6 green, 7 gold. The test for 7 must come first, since
  // 7 also passes the next one.
  if (day == 7) return open ? "art/events/gift_gold_open.svg" : "art/events/gift_gold_closed.svg";
  if (day >= 4) return open ? "art/events/gift_green_open.svg" : "art/events/gift_green_closed.svg";
  return open ? "art/events/gift_open.svg" : "art/events/gift_closed.svg";
}

std::string UIDailyLogin::TimeText(int seconds) {
  char tail[32];
  // 18429 seconds give "5H 07M 09S": 18429 / 60 is 307 whole minutes, and 307 % 60 leaves 7. Hours
  // are not padded.
  std::snprintf(tail, sizeof tail, "%dH %02dM %02dS", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return TextOf(kTextNext) + " " + tail;
}

void UIDailyLogin::OnBind() {
  UIPanelSingleton::OnBind();
  for (int i = 0; i < 7; ++i) {
    const std::string tile = "Frame/Content/Days/Day" + std::to_string(i);
    const auto k = static_cast<std::size_t>(i);
    dailyBgs[k] = Bind<engine::Sprite>(tile).HandleAs<engine::Sprite>();
    daysText[k] = Bind<engine::Label>(tile + "/Label").HandleAs<engine::Label>();
    dailyBorders[k] = Bind<engine::Node>(tile + "/Border").GetHandle();
    rewardsVariety[k] = Bind<engine::Node>(tile + "/Gift").GetHandle();
    checks[k] = Bind<engine::Node>(tile + "/Check").GetHandle();
    // The handle is kept as a plain node, so this cast relies on the template's Gift being a
    // sprite.
    static_cast<engine::Sprite*>(rewardsVariety[k].Get())->SetArt(BoxArt(i + 1, false));
  }
  // The twelve reward icons, each on its day's tile.
  for (int e = 0; e < 12; ++e) {
    engine::Node& tile = Bind<engine::Node>("Frame/Content/Days/Day" + std::to_string(DayOfEntry(e) - 1));
    auto& icon = tile.AddChild<engine::Sprite>("Item" + std::to_string(e),
                                               RewardArt(DailyLoginModel::itemList[static_cast<std::size_t>(e)]));
    icon.size = {kIconSize, kIconSize};
    icon.preserveAspect = true;
    icon.position = IconSpot(e);
    icon.SetActive(false);
    gameItem[static_cast<std::size_t>(e)] = icon.HandleAs<engine::Sprite>();
  }
  timeText = Bind<engine::Label>("Frame/Content/Next").HandleAs<engine::Label>();
  calendar_ = {Bind<engine::Node>("Frame/Content/Days").GetHandle(), timeText->GetHandle()};
  bttonClose = Bind<engine::Node>("Frame/ButtonClose").GetHandle();
  collectBtn = Bind<engine::Button>("RewardLayer/ButtonCollect").HandleAs<engine::Button>();
  rewardsPanel = Bind<engine::Node>("RewardLayer").GetHandle();
  rewardImg = Bind<engine::Sprite>("RewardLayer/Box").HandleAs<engine::Sprite>();
  giftsPos = Bind<engine::Node>("RewardLayer/Gifts").GetHandle();
  particleOpenbox = Bind<engine::Node>("RewardLayer/Burst").GetHandle();
  // The callback holds a handle, not the panel itself, so a tap that arrives after the panel is
  // gone finds null and does nothing.
  auto self = HandleAs<UIDailyLogin>();
  collectBtn->onClick.Add([self] {
    if (UIDailyLogin* panel = self.Get()) panel->CollectBonus();
  });
}

void UIDailyLogin::ShowTime() {
  if (engine::Label* label = timeText.Get())
    label->SetText(TimeText(DailyLoginModel::Instance().GetDailyRewardNextTime()));
}

void UIDailyLogin::OnEnter() {
  UIPanelSingleton::OnEnter();
  engine::Show(rewardsPanel, false);
  // An earlier showing may have ended with the calendar still set aside by Reveal.
  for (auto& part : calendar_) engine::Show(part, true);
  for (auto& gift : gifts)
    if (Rewards* card = gift.Get()) card->Destroy();
  gifts.clear();
  DailyLoginModel& model = DailyLoginModel::Instance();
  // The day is read once per showing. Reveal and CollectBonus both work from it and from today_,
  // so the cards shown and the items granted come from the same entries.
  dayIndex = model.GetDailyDay();
  collected_ = model.GetBonusCollected(dayIndex);
  today_ = DailyLoginModel::EntriesOfDay(dayIndex);
  ShowTileStates(collected_);
  // Without the close button the player has to collect first; CollectBonus shows it again.
  engine::Show(bttonClose, collected_);
  // The timer of an earlier showing goes first, or each opening would add another one.
  engine::World::Current().CancelInvoke(repeat_);
  auto self = HandleAs<UIDailyLogin>();
  repeat_ = engine::World::Current().InvokeRepeating(*this, 0.0f, 1.0f, [self] {
    if (UIDailyLogin* panel = self.Get()) panel->ShowTime();
  });
  if (!collected_) StartRoutine(Reveal());
}

void UIDailyLogin::ShowTileStates(bool collected) {
  // Entry numbers below this belong to earlier days, so their icons show where the boxes stood.
  const int before = DailyLoginModel::EntriesBefore(dayIndex);
  for (int e = 0; e < 12; ++e) gameItem[static_cast<std::size_t>(e)]->SetActive(e < before);
  for (int a = 0; a < 7; ++a) {
    const auto k = static_cast<std::size_t>(a);
    engine::Label& label = *daysText[k].Get();
    const bool today = a == dayIndex - 1;
    label.SetText(today ? TextOf(kTextToday) : TextOf(kTextDay) + " " + std::to_string(a + 1));
    label.style.colour = today ? kTodayColour : kDayColour;
    // On day 3, uncollected, the boxes stand on tiles 2 to 6; once collected, tile 2 has its check
    // mark and reward icons instead.
    engine::Show(rewardsVariety[k], a >= dayIndex - 1 && !(today && collected));
    engine::Show(checks[k], today && collected);
    engine::Show(dailyBorders[k], today);
    dailyBgs[k]->SetArt(today ? "art/events/day_tile_today.svg" : "art/events/day_tile.svg");
  }
  if (collected)
    for (int e : today_) gameItem[static_cast<std::size_t>(e)]->SetActive(true);
}

engine::Routine UIDailyLogin::Reveal() {
  const auto t = static_cast<std::size_t>(dayIndex - 1);
  // 1. Today's check mark bounces in, and the day's rewards take the place of its box.
  if (engine::Node* check = checks[t].Get()) {
    check->SetActive(true);
    check->scale = {0.1f, 0.1f};
    engine::Play(*check, engine::ScaleTo(*check, {1.0f, 1.0f}, 0.8f).Eased(engine::Ease::OutBounce));
  }
  // 2. The box drops in over the calendar.
  collectBtn->SetActive(false);
  engine::Sprite& box = *rewardImg.Get();
  box.SetArt(BoxArt(dayIndex, false));
  box.position = kBoxStart;
  box.scale = {kBoxScale, kBoxScale};
  // The reveal has the body to itself: the calendar comes back once the gifts are collected.
  for (auto& part : calendar_) engine::Show(part, false);
  rewardsPanel->SetActive(true);
  engine::Play(box, engine::MoveTo(box, kBoxSpot, 0.32f).Eased(engine::Ease::OutBounce));
  // As long as the move, so the shake starts when the box has landed.
  co_await engine::Seconds{0.32f};
  // 3. It shakes.
  PlayUiEffect("daily_login_reward");
  engine::Play(
      box,
      std::move(
          engine::Sequence()
              .Append(engine::ScaleTo(box, {kBoxScale, kBoxScale * 1.1f}, 0.075f))
              .Append(engine::ScaleTo(box, {kBoxScale, kBoxScale}, 0.075f))
              .Append(engine::ScaleTo(box, {kBoxScale * 1.1f, kBoxScale * 0.9f}, 0.1f).Eased(engine::Ease::OutBack))
              .Append(engine::ScaleTo(box, {kBoxScale, kBoxScale}, 0.1f).Eased(engine::Ease::OutBack)))
          .Build());
  co_await engine::Seconds{0.3f};
  if (engine::Node* check = checks[t].Get()) check->scale = {1.0f, 1.0f};
  engine::Show(rewardsVariety[t], false);
  for (int e : today_) gameItem[static_cast<std::size_t>(e)]->SetActive(true);
  // 4. It bursts open and lets the gift cards out, which gather in a row.
  if (engine::Node* burst = particleOpenbox.Get()) {
    // Switched off first so that switching it on is a fresh start even when it was left on.
    burst->SetActive(false);
    burst->SetActive(true);
  }
  box.SetArt(BoxArt(dayIndex, true));
  DailyLoginModel& model = DailyLoginModel::Instance();
  const float n = static_cast<float>(today_.size());
  for (std::size_t k = 0; k < today_.size(); ++k) {
    const int e = today_[k];
    auto& card = giftsPos->AddChild<Rewards>();
    card.Init(1, 0, model.rewardItems.GetItem(e), false);
    // The cards start at the box. Its spot is given in the layer's units, so the row's own
    // position and scale are taken out; the single factor assumes the row is scaled alike on both
    // axes.
    card.position = (kBoxSpot - giftsPos->position) * (1.0f / giftsPos->scale.x);
    // Centres the row: two cards go to x -70 and 70, three to -140, 0 and 140.
    const engine::Vec2 spot{(static_cast<float>(k) - (n - 1.0f) * 0.5f) * kCardGap, 0.0f};
    engine::Play(card, std::move(engine::Sequence()
                                     .Append(engine::ScaleTo(card, {1.1f, 0.8f}, 0.075f))
                                     .Append(engine::ScaleTo(card, {1.0f, 1.0f}, 0.075f))
                                     .Append(engine::ScaleTo(card, {0.8f, 1.1f}, 0.075f))
                                     .Append(engine::ScaleTo(card, {1.0f, 1.0f}, 0.075f))
                                     .Append(engine::MoveTo(card, spot, 0.16f).Eased(engine::Ease::OutBack)))
                           .Build());
    gifts.push_back(card.HandleAs<Rewards>());
  }
  co_await engine::Seconds{0.5f};
  // 5. Collect.
  collectBtn->SetActive(true);
}

void UIDailyLogin::CollectBonus() {
  DailyLoginModel& model = DailyLoginModel::Instance();
  // A second tap, or a tap after midnight moved the day on, pays nothing more.
  if (collected_ || model.GetBonusCollected(dayIndex)) return;
  collected_ = true;
  PlayUiEffect("button_taped");
  collectBtn->SetActive(false);
  engine::Show(bttonClose, true);
  // The grant and the mark on the day run in this one call with no wait between them, and the
  // animations start afterwards, so leaving in mid-fade does not cost the player the reward.
  for (int e : today_) GameItems::AddItem(model.rewardItems.GetItem(e), model.rewardItems.GetItemCount(e));
  model.SetBonusCollected(dayIndex, true);
  engine::Sprite& box = *rewardImg.Get();
  engine::Play(box, engine::MoveTo(box, {0.0f, -10.0f}, 0.5f).Eased(engine::Ease::InBack));
  // The callback takes copies of the handles and tests each, since the panel may be gone half a
  // second later. The box's alpha goes back to 1 because the next reveal reuses the sprite and
  // does not set it.
  engine::Play(box,
               engine::FadeTo(box, 0.0f, 0.5f).Then([panel = rewardsPanel, image = rewardImg, calendar = calendar_] {
                 if (engine::Node* layer = panel.Get()) layer->SetActive(false);
                 if (engine::Sprite* b = image.Get()) b->alpha = 1.0f;
                 for (const auto& part : calendar)
                   if (engine::Node* n = part.Get()) n->SetActive(true);
               }));
  for (auto& gift : gifts) {
    Rewards* card = gift.Get();
    if (!card) continue;
    engine::Play(*card, engine::MoveTo(*card, {-10.0f, 40.0f}, 0.5f).Eased(engine::Ease::InBack));
    // Shrinking and moving both take 0.5 seconds, so the card is destroyed as it arrives. The
    // handle is copied, since gifts is emptied right below.
    engine::Play(*card, engine::ScaleTo(*card, {0.2f, 0.2f}, 0.5f).Eased(engine::Ease::InBack).Then([gift] {
      if (Rewards* c = gift.Get()) c->Destroy();
    }));
  }
  gifts.clear();
}

void UIDailyLogin::OnCloseAnimationFinshied() {
  UIPanelSingleton::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  // Cleared before the call, so one request gives one check.
  shouldCheckPopUp = false;
  ViewMapController::CheckPopUp();
}

}  // namespace fh::game
