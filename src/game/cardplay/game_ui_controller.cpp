/*
 * Runs the level's star bar, its countdown and the steps that follow a win. Score changes reach
 * the bar through a subscription, and each refresh updates the text, the star lights and the fill.
 * The isAnimation flag holds back new stars while one is lighting, and the end of that show
 * refreshes again to catch up. On a win the display works out the stars, switches to the finish
 * view and leaves the recording and the choice of panel to a delayed call that no longer needs the
 * display.
 */
#include "game/cardplay/game_ui_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/tween.hpp"
#include "game/cardplay/booster_buttons.hpp"
#include "game/cardplay/ui_add_moves.hpp"
#include "game/cardplay/ui_game_end.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/utility.hpp"
#include "game/events/daily_win_model.hpp"
#include "game/events/quest_model.hpp"
#include "game/events/quest_pass_levels_model.hpp"
#include "game/events/up_to_the_sky_model.hpp"
#include "game/events/weekly_race_model.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/scene_pieces.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_setting.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr int kStars = 3;
constexpr float kMarkerHeight = 1.8f;

LevelDataManager& Levels() { return LevelDataManager::Instance(); }

void PlaySeparate(std::string_view clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectSeparate(clip);
}

}  // namespace

// --- the star bar ---

void StarProgress::OnBind() {
  rootTransform = Bind<engine::Node>("Bar").GetHandle();
  progress = Bind<engine::Sprite>("Bar/Fill").HandleAs<engine::Sprite>();
  textScore = Bind<engine::Label>("TextScore").HandleAs<engine::Label>();
  for (int i = 0; i < kStars; ++i) {
    const std::string star = "Bar/Star" + std::to_string(i + 1);
    starsPos[static_cast<std::size_t>(i)] = Bind<engine::Node>(star).GetHandle();
    objStarLight[static_cast<std::size_t>(i)] = Bind<engine::Node>(star + "/Light").GetHandle();
    // This is the same node as objStarLight holds: Reset hides it through one handle and shrinks
    // it through the other.
    transformStars[static_cast<std::size_t>(i)] = Bind<engine::Node>(star + "/Light").GetHandle();
  }
}

void StarProgress::Start() {
  scoreToken_ = Levels().scoreChangeAction.Subscribe([this] { RefreshContent(); });
  // The subscription reports only later changes, so the present score is drawn by hand.
  RefreshContent();
}

void StarProgress::OnDestroy() { scoreToken_.Reset(); }

void StarProgress::Reset() {
  for (int i = 0; i < kStars; ++i) {
    if (engine::Node* light = objStarLight[static_cast<std::size_t>(i)].Get()) light->SetActive(false);
    if (engine::Node* star = transformStars[static_cast<std::size_t>(i)].Get()) star->scale = {0, 0};
  }
  if (engine::Sprite* fill = progress.Get()) fill->fillAmount = 0.0f;
}

// A target must be beaten, not just met. With targets 100, 200 and 300, a score of 200 gives one
// star and 201 gives two. The result depends only on the score, not on what the bar has lit so
// far.
int StarProgress::StarsForScore(int score) {
  auto& levels = Levels();
  int stars = 0;
  for (int i = 0; i < kStars; ++i)
    if (score > levels.GetLevelTargetScore(levels.CurrentLevel(), i)) stars = i + 1;
  return stars;
}

void StarProgress::RefreshContent() {
  auto& levels = Levels();
  const int level = levels.CurrentLevel();
  const int top = levels.GetLevelTargetScore(level, 2);
  const int score = levels.CurrentScore();
  if (auto* t = textScore.Get()) t->SetText(std::to_string(score));
  // While a star is lighting, only this block is skipped; the score text and the fill keep
  // following the score.
  if (!isAnimation) {
    const int old = starCount;
    const float w = rootTransform ? rootTransform->size.x : 0.0f;
    for (int i = 0; i < kStars; ++i) {
      const int target = levels.GetLevelTargetScore(level, i);
      // Only the first two stars are placed by their targets; the third stays where the layout has
      // it. With a top of 1000, a target of 300 and a bar 400 wide, the marker lands at 0.3 * 400
      // - 200 = -80 from the centre. The test on top also prevents a division by zero.
      if (i < 2 && top > 0) {
        if (engine::Node* marker = starsPos[static_cast<std::size_t>(i)].Get())
          marker->position = {static_cast<float>(target) / static_cast<float>(top) * w - w / 2.0f, kMarkerHeight};
      }
      // The count never drops here, so a star once earned stays lit if the score falls again.
      if (score > target) starCount = std::max(starCount, i + 1);
    }
    if (starCount > 0 && starCount != old) {
      for (int i = 0; i < starCount; ++i) {
        engine::Node* light = objStarLight[static_cast<std::size_t>(i)].Get();
        // The loop starts from the first star because one score jump can pass several targets;
        // going from 0 to 2 lights both, and those already lit are skipped.
        if (!light || light->ActiveSelf()) continue;
        light->SetActive(true);
        light->scale = {0, 0};
        engine::Play(*light, engine::ScaleTo(*light, {1, 1}, 0.33f).Eased(engine::Ease::OutBack));
        // The sparkle routine is started only on a bar active in the scene; the light and the
        // sound do not depend on it.
        if (ActiveInHierarchy()) StartRoutine(PlayParticleStarLight(i));
        PlaySeparate("star_xp");
        engine::World::Current().Invoke(*this, kStarShowSeconds, [h = HandleAs<StarProgress>()] {
          if (StarProgress* s = h.Get()) s->OnStarShowFinished();
        });
        isAnimation = true;
      }
    }
  }
  engine::Sprite* fill = progress.Get();
  if (!fill) return;
  // The old tween must stop before the zero case too, or it would go on writing its values over
  // the emptied bar.
  engine::World::Current().KillTween(fill_);
  if (score == 0 || top <= 0) {
    fill->fillAmount = 0.0f;
    return;
  }
  // The ratio is capped, so a score beyond the third target leaves the bar full.
  const float to = std::min(1.0f, static_cast<float>(score) / static_cast<float>(top));
  const float from = fill->fillAmount;
  auto h = fill->HandleAs<engine::Sprite>();
  fill_ = engine::Play(*fill, engine::ValueTo(from, to, 0.3f, [h](float v) {
    if (engine::Sprite* s = h.Get()) s->fillAmount = v;
  }));
}

void StarProgress::OnStarShowFinished() {
  isAnimation = false;
  // Picks up a target passed while the flag was set, which the refreshes in between ignored.
  RefreshContent();
}

engine::Routine StarProgress::PlayParticleStarLight(int index) {
  co_await engine::Seconds{kSparkleDelay};
  // Looked up after the wait, so a marker that went away meanwhile simply ends the routine.
  engine::Node* marker = starsPos[static_cast<std::size_t>(index)].Get();
  if (!marker) co_return;
  auto& burst = marker->AddChild<EffectEmitter>("star_burst");
  burst.SetName("StarParticle");
  engine::World::Current().Invoke(burst, 1.0f, [h = burst.GetHandle()] {
    if (engine::Node* n = h.Get()) n->Destroy();
  });
}

// --- the display ---

void GameUIController::OnBind() {
  textLeftTime = Bind<engine::Label>("Countdown/Text").HandleAs<engine::Label>();
  starProgress = Bind<StarProgress>("StarProgress").HandleAs<StarProgress>();
  Bind<engine::Button>("ButtonSetting").onClick.Add([this] { OnButtonSettingTadped(); });
  // The fireworks booster's button sets off the celebration beside its own use.
  auto celebration = Bind<FireworksCtrl>("Celebration").HandleAs<FireworksCtrl>();
  // The handler holds a handle to the celebration rather than a pointer, and does nothing once
  // that node is gone.
  Bind<engine::Button>("Boosters/Fireworks/Button").onClick.Add([celebration] {
    if (FireworksCtrl* show = celebration.Get()) show->ShowFireworks();
  });
}

void GameUIController::Awake() {
  if (!instance_) instance_ = HandleAs<GameUIController>();
}

void GameUIController::OnDestroy() {
  if (instance_.Get() == this) instance_.Reset();
}

void GameUIController::OnEnable() {
  // The price index of the add-moves offer goes back to 0 whenever the display is enabled.
  UIAddMoves::SetPriceIndex(0);
  if (StarProgress* bar = starProgress.Get()) bar->Reset();
  totalSeconds = Levels().GetLevelLimitedTime(Levels().CurrentLevel());
  if (auto* t = textLeftTime.Get()) t->SetText(Utility::GetTimeShortSting(totalSeconds));
  // The first tick comes after a full second, so the starting time stays readable for that long.
  refreshTime_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [this] { RefreshTime(); });
}

// Without this, enabling the display again would add a second timer and the countdown would run at
// double speed.
void GameUIController::OnDisable() { engine::World::Current().CancelInvoke(refreshTime_); }

void GameUIController::RefreshTime() {
  // The countdown is only a display: reaching 0 changes nothing in the level.
  if (totalSeconds <= 0) return;
  --totalSeconds;
  if (auto* t = textLeftTime.Get()) t->SetText(Utility::GetTimeShortSting(totalSeconds));
}

void GameUIController::OnButtonSettingTadped() {
  PlayUiEffect("button_taped");
  UISetting::currentType = BottomViewType::ViewSolitairePyramid;  // it leads on to the quit panel
  UIManager::Instance().OpenPanel(UIPanelType::UISetting);
}

void GameUIController::ShowGameWin() {
  UIManager& ui = UIManager::Instance();
  // An add-moves offer still open is closed first, by running its close handler directly.
  if (auto* offer = ui.GetPanel(UIPanelType::UIAddMoves); offer && offer->isActive) offer->OnCloseAnimationFinshied();
  QuestPassLevelsModel::Instance().AddWin();
  UpToTheSkyModel::Instance().NotifyLevelPass(true);
  // The stars kept are at least those of the final score, even while the bar is still lighting one.
  int stars = StarProgress::StarsForScore(Levels().CurrentScore());
  // The larger count wins: the score may have passed a target the bar has not lit yet, or have
  // fallen below one it has.
  if (StarProgress* bar = starProgress.Get()) stars = std::max(stars, bar->starCount);
  BottomViewsManager* views = BottomViewsManager::Instance();
  // The call is tied to the views manager and carries only the star count, so it does not rely on
  // this display after the view changes.
  if (views) engine::World::Current().Invoke(*views, kDelayPopPanel, [stars] { DelayPopPanel(stars); });
  if (views) views->ChangeView(BottomViewType::ViewFinish);
  QuestModel::Instance().NotifyQuestNewProgress(QuestType::WinGames, 1);
}

void DelayPopPanel(int stars) {
  if (DailyWinModel& daily = DailyWinModel::Instance(); !daily.IsFirstWin()) daily.SetFirstWin(true);
  auto& levels = Levels();
  const int level = levels.CurrentLevel();
  SystemPorting::WinLevel(level);
  // The win is added before the counts are read below, so a first win reads as 1 there.
  levels.AddOneLevelWinTimes(level);
  levels.SetLevelStarCount(level, stars);
  UIGameEnd::type = UIGameEnd::kWon;
  const int playTimes = levels.GetLevelPlayTimes(level);
  const int winTimes = levels.GetLevelWinTimes(level);
  UIManager& ui = UIManager::Instance();
  // A first win on the first play opens UIPassedFirst and marks the level; a first win on, say,
  // the third play opens UILevelCompleted. Both count as a new level for the weekly race, while a
  // repeated win goes to UIGameEnd and does not.
  if (winTimes == 1) {
    if (playTimes <= 1) {
      ui.OpenPanel(UIPanelType::UIPassedFirst);
      levels.SetPassedFirst(level);
    } else {
      ui.OpenPanel(UIPanelType::UILevelCompleted);
    }
    WeeklyRaceModel::Instance().NotifyPassNewLevel();
  } else {
    ui.OpenPanel(UIPanelType::UIGameEnd);
  }
  if (!FarmGuide::IsReadyUseSickle()) FarmGuide::SetFlag(FarmGuideFlags::kUseSickleReady, true);
}

}  // namespace fh::game
