/*
 * Draws the quest rows and the level-map buttons from their models and passes taps back to those
 * models. Rows and map buttons keep no progress of their own: each reads it afresh when enabled
 * and then once a second, until OnDisable cancels the timer. What is on screen can thus be up to a
 * second old, so claims and collections are decided at the tap by the model, not by the look of
 * the button. After a claim, dismissal or collection the row refreshes itself and then the map's
 * quest button, so that the badge follows at once.
 */
#include "game/events/ui_quest.hpp"

#include <algorithm>

#include "engine/handle_calls.hpp"
#include "engine/tween.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/utility.hpp"
#include "game/events/event_clock.hpp"
#include "game/events/quest_pass_levels_model.hpp"
#include "game/events/reward_card.hpp"
#include "game/events/ui_weekly_race.hpp"
#include "game/events/weekly_race_model.hpp"
#include "game/levels/chest_models.hpp"
#include "game/levels/ui/ui_chest_open.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

// Keys for TextOf. Two of them start a run, the suits at kTextSpade and the reward names at
// kTextRewardNames; an enum value is added to reach the others.
constexpr int kTextClear = 303, kTextCards = 304, kTextPlay = 305, kTextGames = 306, kTextWin = 400, kTextEarn = 401,
              kTextPoints = 402, kTextSpade = 403, kTextGot = 253, kTextRewardNames = 407;

// Written out case by case, so the two enums may number their items differently. The return after
// the switch catches a value outside the list and shows gems.
UISuccessfullType SuccessOf(GameItem item) {
  switch (item) {
    case GameItem::Gems:
      return UISuccessfullType::Gems;
    case GameItem::Coins:
      return UISuccessfullType::Coins;
    case GameItem::Lives:
      return UISuccessfullType::Lives;
    case GameItem::Points:
      return UISuccessfullType::Points;
    case GameItem::Turnover:
      return UISuccessfullType::Turnover;
    case GameItem::Add3Cards:
      return UISuccessfullType::Add3Cards;
    case GameItem::AddJoker:
      return UISuccessfullType::AddJoker;
    case GameItem::Wild:
      return UISuccessfullType::Wild;
    case GameItem::Fireworks:
      return UISuccessfullType::Fireworks;
    case GameItem::Undo:
      return UISuccessfullType::Undo;
    case GameItem::Add5Cards:
      return UISuccessfullType::Add5Cards;
  }
  return UISuccessfullType::Gems;
}

// The map's button may not exist at the time of the call, and then there is nothing to refresh.
void RefreshMapButton() {
  if (ItemQuestMap* button = ItemQuestMap::Instance()) button->RefreshContent();
}

}  // namespace

// --- the quest row ---

std::string QuestItem::GoalText(QuestType type, int n) {
  const std::string count = std::to_string(n);
  switch (type) {
    case QuestType::CollectCardJ:
    case QuestType::CollectCardQ:
    case QuestType::CollectCardK:
    case QuestType::CollectCardA: {
      // The type itself is the index, so J, Q, K and A must stay values 0 to 3 in this order. The
      // ranks bring their own spaces: for 12 kings the line is text 303, " 12", " K " and text
      // 304.
      static constexpr const char* kRanks[] = {" J ", " Q ", " K ", " A "};
      return TextOf(kTextClear) + " " + count + kRanks[static_cast<int>(type)] + TextOf(kTextCards);
    }
    case QuestType::CollectCardSpade:
    case QuestType::CollectCardHeart:
    case QuestType::CollectCardClub:
    case QuestType::CollectCardDiamond:
      // The suit's distance from CollectCardSpade picks its name: spade is text 403, and the type
      // one higher is text 404. The four suits must therefore stay next to each other in the enum,
      // in the order of their texts.
      return TextOf(kTextClear) + " " + count + " " +
             TextOf(kTextSpade + static_cast<int>(type) - static_cast<int>(QuestType::CollectCardSpade)) + " " +
             TextOf(kTextCards);
    case QuestType::PlayGames:
      return TextOf(kTextPlay) + " " + count + " " + TextOf(kTextGames);
    case QuestType::WinGames:
      return TextOf(kTextWin) + " " + count + " " + TextOf(kTextGames);
    case QuestType::EarnPoints:
      return TextOf(kTextEarn) + " " + count + " " + TextOf(kTextPoints);
  }
  // A type outside the list gives an empty goal line.
  return {};
}

void QuestItem::OnBind() {
  gameItems = Bind<engine::Sprite>("Reward/Icon").HandleAs<engine::Sprite>();
  textRewardCount = Bind<engine::Label>("Reward/Count").HandleAs<engine::Label>();
  TextGoal = Bind<engine::Label>("Goal").HandleAs<engine::Label>();
  objLeftNormal = Bind<engine::Node>("LeftNormal").GetHandle();
  objLeftClock = Bind<engine::Node>("LeftClock").GetHandle();
  objSlider = Bind<engine::Node>("Slider").GetHandle();
  imageFill = Bind<engine::Sprite>("Slider/Fill").HandleAs<engine::Sprite>();
  textProgress = Bind<engine::Label>("Slider/Label").HandleAs<engine::Label>();
  objRightNormal = Bind<engine::Node>("RightNormal").GetHandle();
  objRightNormalTime = Bind<engine::Node>("RightNormal/Time").GetHandle();
  textLeftTime = Bind<engine::Label>("RightNormal/Time/Left").HandleAs<engine::Label>();
  objRightNormalComplete = Bind<engine::Node>("RightNormal/Complete").GetHandle();
  objRightTimeUp = Bind<engine::Node>("RightTimeUp").GetHandle();
  buttonClaim = Bind<engine::Button>("RightNormal/Complete/ButtonClaim").HandleAs<engine::Button>();
  buttonDismiss = Bind<engine::Button>("RightTimeUp/ButtonDismiss").HandleAs<engine::Button>();
  // The handlers reach the row through a handle, so a tap after the row is gone does nothing.
  auto self = HandleAs<QuestItem>();
  buttonClaim->onClick.Add([self] {
    if (QuestItem* row = self.Get()) row->OnButtonClaimTaped();
  });
  buttonDismiss->onClick.Add([self] {
    if (QuestItem* row = self.Get()) row->OnButtonDismissTaped();
  });
  Bind<engine::Button>("RightNormal/Time/ButtonSkip").onClick.Add([self] {
    if (QuestItem* row = self.Get()) row->OnButtonDismissTaped();
  });
}

// The first refresh is made at once, since the timer does not fire until a second has passed. A
// row inside a hidden parent skips its turn.
void QuestItem::OnEnable() {
  RefreshContent();
  auto self = HandleAs<QuestItem>();
  repeat_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (QuestItem* row = self.Get(); row && row->ActiveInHierarchy()) row->RefreshContent();
  });
}

// Without this, the next OnEnable would start a second timer beside the old one and overwrite the
// only id that could cancel it.
void QuestItem::OnDisable() { engine::World::Current().CancelInvoke(repeat_); }

void QuestItem::RefreshContent() {
  const std::optional<Quest> quest = QuestModel::CurrentQuest();
  if (!quest) {
    // A bad catalogue: nothing to show or claim.
    engine::Show(objRightNormal, false);
    engine::Show(objRightTimeUp, false);
    engine::Show(objSlider, false);
    engine::SetText(TextGoal, "");
    return;
  }
  const int progress = QuestModel::GetQuestProgress(quest->index);
  const long long elapsed = QuestModel::ElapsedSeconds(*quest);
  gameItems->SetArt(RewardArt(quest->rewardType));
  engine::SetText(textRewardCount, "X" + std::to_string(quest->rewardCount));
  engine::SetText(TextGoal, GoalText(quest->type, quest->requireCount));
  // A quest that is not running shows the time-up side with Dismiss. Progress, countdown and Claim
  // belong to the running side, so the method returns before filling them in.
  const bool running = QuestModel::IsRunning(*quest);
  engine::Show(objLeftNormal, running);
  engine::Show(objSlider, running);
  engine::Show(objRightNormal, running);
  engine::Show(objLeftClock, !running);
  engine::Show(objRightTimeUp, !running);
  if (!running) return;
  // Progress may pass the goal: 15 of 12 is shown as "12/12" with a full bar, while 3 of 12 gives
  // "3/12" and a fill of 0.25. With a goal of 0 and no progress the quest counts as done, so the
  // division is not reached.
  const bool done = progress >= quest->requireCount;
  engine::Show(objRightNormalComplete, done);
  engine::Show(objRightNormalTime, !done);
  imageFill->fillAmount = done ? 1.0f : static_cast<float>(progress) / static_cast<float>(quest->requireCount);
  engine::SetText(textProgress,
                  std::to_string(done ? quest->requireCount : progress) + "/" + std::to_string(quest->requireCount));
  // The quest's time is in minutes and elapsed is in seconds: 90 minutes with 5000 seconds gone
  // leaves 5400 - 5000 = 400. The time is widened before it is multiplied, so the product cannot
  // overflow an int, and a negative rest is shown as 0.
  const long long left = static_cast<long long>(quest->time) * 60 - elapsed;
  engine::SetText(textLeftTime, Utility::GetWatchString(static_cast<float>(std::max(0LL, left))));
  buttonClaim->SetEnabled(done);
}

void QuestItem::OnButtonClaimTaped() {
  // The model checks the quest again: a tap on a button whose look is a second old pays nothing.
  const std::optional<Quest> paid = QuestModel::Claim();
  // Both views are redrawn even when nothing was paid, so a refused claim also corrects a button
  // that was out of date.
  RefreshContent();
  RefreshMapButton();
  if (!paid) return;
  PlayUiEffect("button_taped");
  // The reward is read from the quest that Claim returned. CurrentQuest may name another one by
  // now, and the row above has already been redrawn from it.
  UISuccessful::type = SuccessOf(paid->rewardType);
  UISuccessful::title = TextOf(kTextGot);
  UISuccessful::content =
      std::to_string(paid->rewardCount) + " " + TextOf(kTextRewardNames + static_cast<int>(paid->rewardType));
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

// Serves both the Dismiss button of a quest that ran out and the Skip button of one still running;
// no reward panel opens in either case.
void QuestItem::OnButtonDismissTaped() {
  PlayUiEffect("button_taped");
  QuestModel::Dismiss();
  RefreshContent();
  RefreshMapButton();
}

// --- the pass-levels rows ---

void QuestPassLevels::OnBind() {
  // Any name other than "Pass10" makes a row of three. The rest of the class tells the two rows
  // apart by comparing passLevels with 5, so a new length has to fall on the right side of that.
  passLevels = Name() == "Pass10" ? 10.0f : 3.0f;  // the template's two rows
  textProgrees = Bind<engine::Label>("Bar/Label").HandleAs<engine::Label>();
  imageFill = Bind<engine::Sprite>("Bar/Fill").HandleAs<engine::Sprite>();
  textLeftTime = Bind<engine::Label>("LeftTime").HandleAs<engine::Label>();
  buttonCollect = Bind<engine::Button>("ButtonCollect").HandleAs<engine::Button>();
  objTextCollect = Bind<engine::Node>("ButtonCollect/Label").GetHandle();
  objCheck = Bind<engine::Node>("Check").GetHandle();
  chest_ = Bind<engine::Sprite>("Chest").HandleAs<engine::Sprite>();
  auto self = HandleAs<QuestPassLevels>();
  buttonCollect->onClick.Add([self] {
    QuestPassLevels* row = self.Get();
    if (!row) return;
    if (row->passLevels < 5.0f)
      row->OnButtonCollect3LevelsTaped();
    else
      row->OnButtonCollectTaped();
  });
}

void QuestPassLevels::OnEnable() {
  RefreshContent();
  auto& model = QuestPassLevelsModel::Instance();
  const int c = passLevels < 5.0f ? model.PassLevels3() : model.PassLevels10();
  const float t = passLevels;
  // RefreshContent has just drawn the bar at its present value, so it is set back by one win and
  // grown again: with 2 of 3 wins it runs from 0.33 to 0.67. Half a second is short enough to end
  // before the first repeat, a second later, writes the fill again. A count of 0 has no win to
  // show, and a count above the goal is left alone.
  if (c > 0 && c <= static_cast<int>(t)) {
    // The last win fills in visibly.
    engine::Sprite& fill = *imageFill.Get();
    fill.fillAmount = static_cast<float>(c - 1) / t;
    // The tween can outlive the sprite, so its callback looks the bar up through the handle at
    // each step.
    engine::Play(fill, engine::ValueTo(fill.fillAmount, static_cast<float>(c) / t, 0.5f, [h = imageFill](float v) {
                   if (engine::Sprite* f = h.Get()) f->fillAmount = v;
                 }));
  }
  auto self = HandleAs<QuestPassLevels>();
  repeat_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (QuestPassLevels* row = self.Get(); row && row->ActiveInHierarchy()) row->RefreshContent();
  });
}

void QuestPassLevels::OnDisable() { engine::World::Current().CancelInvoke(repeat_); }

void QuestPassLevels::RefreshContent() {
  auto& model = QuestPassLevelsModel::Instance();
  const bool three = passLevels < 5.0f;
  const int t = static_cast<int>(passLevels);
  const int c = three ? model.PassLevels3() : model.PassLevels10();
  // The row of ten is also ready while a level chest is owed, whatever its counter says: with 4
  // wins and a chest owed it shows "10/10" and a full bar. The row of three goes by its counter
  // alone.
  const bool ready = c >= t || (!three && model.LevelChestOwed());
  engine::SetText(textProgrees, std::to_string(ready ? t : std::min(c, t)) + "/" + std::to_string(t));
  imageFill->fillAmount = std::min(1.0f, ready ? 1.0f : static_cast<float>(c) / passLevels);
  buttonCollect->SetEnabled(ready);
  engine::Show(objTextCollect, true);
  engine::Show(objCheck, false);
  chest_->scale = ready ? engine::Vec2{1.1f, 1.1f} : engine::Vec2{1.0f, 1.0f};
  engine::SetText(textLeftTime, Utility::GetFullTimeSting(static_cast<float>(model.GetDailyLeftTime())));
}

// When openGemsChests is unset or answers false, the method stops with the counter untouched, so
// the row stays ready for another tap.
void QuestPassLevels::OnButtonCollect3LevelsTaped() {
  auto& model = QuestPassLevelsModel::Instance();
  if (model.PassLevels3() < QuestPassLevelsModel::kThree) return;
  // The counter goes back only once the gem chests are on screen, so the reward cannot be lost.
  if (!openGemsChests || !openGemsChests()) return;
  model.SetPassLevels3(0);
  RefreshContent();
  RefreshMapButton();
}

// CollectTen decides whether a chest is due, and on false no panel opens. The chest's type and
// passReward are static, so they are set before the panel opens.
void QuestPassLevels::OnButtonCollectTaped() {
  if (!QuestPassLevelsModel::Instance().CollectTen()) return;
  UIChestOpen::chestType = UIChestOpen::kLevelChest;
  UIChestOpen::passReward = true;
  UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
  RefreshContent();
  RefreshMapButton();
}

// --- the map's buttons ---

void ItemQuestMap::OnBind() {
  // Only this child is shown and hidden, not the controller's own node. Hiding the node itself
  // would make the timer's ActiveInHierarchy test fail, and no later refresh could bring the
  // button back.
  content_ = Bind<engine::Node>("Content").GetHandle();
  objTips = Bind<engine::Node>("Content/Tips").GetHandle();
  auto self = HandleAs<ItemQuestMap>();
  Bind<engine::Button>("Content/ButtonQuest").onClick.Add([self] {
    if (ItemQuestMap* button = self.Get()) button->OnButtonTaped();
  });
}

void ItemQuestMap::OnEnable() {
  RefreshContent();
  auto self = HandleAs<ItemQuestMap>();
  repeat_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (ItemQuestMap* button = self.Get(); button && button->ActiveInHierarchy()) button->RefreshContent();
  });
}

void ItemQuestMap::OnDisable() { engine::World::Current().CancelInvoke(repeat_); }

// Below the opening level the whole content is hidden, and the badge is not worked out because it
// sits inside that content. The level is compared again at every refresh, so the button appears by
// itself once enough levels are open.
void ItemQuestMap::RefreshContent() {
  const bool open = events::OpenLevels() >= QuestModel::Instance().openLevel;
  engine::Show(content_, open);
  if (!open) return;
  const bool tip = QuestModel::HasSomethingToCollect() || QuestPassLevelsModel::Instance().LevelChestOwed();
  engine::Show(objTips, tip);
}

void ItemQuestMap::OnButtonTaped() {
  PlayUiEffect("button_tapped");
  UIManager::Instance().OpenPanel(UIPanelType::UIQuest);
}

void ItemWeeklyRaceMap::OnBind() {
  content_ = Bind<engine::Node>("Content").GetHandle();
  Bind<engine::Button>("Content/ButtonRace").onClick.Add([] {
    // The race can end between two refreshes while the button is still visible, so the tap asks
    // the model again. The handler uses nothing of its own object, which is why it captures no
    // handle.
    if (!WeeklyRaceModel::Instance().IsValid()) return;
    PlayUiEffect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIWeeklyRace);
  });
}

void ItemWeeklyRaceMap::OnEnable() {
  RefreshContent();
  auto self = HandleAs<ItemWeeklyRaceMap>();
  repeat_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (ItemWeeklyRaceMap* button = self.Get(); button && button->ActiveInHierarchy()) button->RefreshContent();
  });
}

void ItemWeeklyRaceMap::OnDisable() { engine::World::Current().CancelInvoke(repeat_); }

// Hides the content child alone, as ItemQuestMap does, so the timer keeps running and shows the
// button when a race becomes valid.
void ItemWeeklyRaceMap::RefreshContent() { engine::Show(content_, WeeklyRaceModel::Instance().IsValid()); }

// This button shows nothing taken from the models, so unlike the map's buttons it needs no refresh
// and no timer.
void QuestItemsInLosePanel::OnBind() {
  auto self = HandleAs<QuestItemsInLosePanel>();
  Bind<engine::Button>("ButtonQuest").onClick.Add([self] {
    if (QuestItemsInLosePanel* button = self.Get()) button->OnButtonShowQuestPanel();
  });
}

void QuestItemsInLosePanel::OnButtonShowQuestPanel() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIQuest);
}

// --- the double-points offer (never asked for) ---

void UIDoublePoints::OnBind() {
  UIBasePanel::OnBind();
  auto self = HandleAs<UIDoublePoints>();
  Bind<engine::Button>("Frame/Content/ButtonWatch").onClick.Add([self] {
    if (UIDoublePoints* panel = self.Get()) panel->OnButtonWatchTaped();
  });
}

// The count is read before it is raised, and it is raised on every call, whether or not the offer
// opens. Calls with n = 0, 3 or 6 may open it, provided a video is ready and more than 5 levels
// are open; if that fails at n = 0, the next chance is n = 3. An unset videoReady counts as no
// video. Test mode opens the offer on any call.
void UIDoublePoints::TryShow() {
  const int n = ReadCount("double_points_try_times");
  AddToCount("double_points_try_times");
  const bool ready = videoReady && videoReady();
  if (events::TestMode() || (ready && events::OpenLevels() > 5 && n % 3 == 0))
    UIManager::Instance().OpenPanel(UIPanelType::UIDoublePoints);
}

// Just asks for the video; no points are added here. The panel closes whether or not requestVideo
// is set.
void UIDoublePoints::OnButtonWatchTaped() {
  PlayUiEffect("button_tapped");
  if (requestVideo) requestVideo();
  Close();
}

}  // namespace fh::game
