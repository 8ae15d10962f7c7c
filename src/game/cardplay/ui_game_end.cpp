/*
 * Runs the end-of-level panel, whose static type, set before opening, picks which of three content
 * nodes shows. OnEnter starts the tally for a win; the tally reports through actionFinishAddPoints
 * to WinFinishNotify, which either moves the state to counted or goes straight on to the next
 * level. The button handlers close the panel and switch the view, passing wishes to the map and
 * the pre-level panel through static flags. The two video buttons only ask for a video: points and
 * farm cash are paid in the VideoFinished methods. Since the panel outlives a closing, OnEnter
 * restores what an earlier opening changed.
 */
#include "game/cardplay/ui_game_end.hpp"

#include <string>

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/cardplay/ui_play.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/system_porting.hpp"
#include "game/economy/points_model.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/scene_pieces.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/wiring/ui_calls.hpp"

namespace fh::game {
namespace {

LevelDataManager& Levels() { return LevelDataManager::Instance(); }

// Pays kCashCycles times the farm's total output in the current cash type: an output of 2.5 gives
// 75.
void AddFarmCash() {
  DataManager& data = DataManager::Instance();
  data.ChangeCash(data.GetCurrentCashType(),
                  FarmLandItems::GetTotalOutPut() * static_cast<float>(UIGameEnd::kCashCycles));
}

void SwitchTo(BottomViewType view) {
  if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(view);
}

BottomViewType LastMap() {
  BottomViewsManager* views = BottomViewsManager::Instance();
  return views ? views->MapView() : BottomViewType::ViewMapFarm;
}

// The panel is kept between openings: the last opening's endless punch goes before a new one starts, or each
// level ended would leave one more running.
void SetVideoButton(engine::Button* button, bool ready) {
  if (!button) return;
  engine::World::Current().KillTweens(*button);
  // A punch stopped midway can leave the button off its normal size, so the scale is reset as
  // well.
  button->scale = {1, 1};
  button->SetEnabled(ready);
  if (ready) engine::Play(*button, engine::Punch(*button, {0.08f, 0.08f}, 0.6f).Looped(-1));
}

}  // namespace

void UIGameEnd::OnBind() {
  UIPanelSingleton::OnBind();
  title_ = Bind<engine::Label>("Frame/Title/Label").HandleAs<engine::Label>();
  objTypes[kWon] = Bind<engine::Node>("Frame/Content/Won").GetHandle();
  objTypes[kCounted] = Bind<engine::Node>("Frame/Content/Counted").GetHandle();
  objTypes[kFailed] = Bind<engine::Node>("Frame/Content/Failed").GetHandle();
  gameEndWinPoints = Bind<GameEndWinPoints>("Frame/Content/Tally").HandleAs<GameEndWinPoints>();
  objUserAvatar = Bind<engine::Node>("Frame/Content/Tally/Avatar").GetHandle();
  buttonWinNext = Bind<engine::Button>("Frame/Content/Counted/ButtonNext").HandleAs<engine::Button>();
  buttonWinDouble = Bind<engine::Button>("Frame/Content/Counted/ButtonDouble").HandleAs<engine::Button>();
  ButtonFailedClaim = Bind<engine::Button>("Frame/Content/Failed/ButtonClaim").HandleAs<engine::Button>();
  transformCoinsIcon = Bind<engine::Node>("Frame/Content/CashIcon").GetHandle();
  buttonWinNext->onClick.Add([this] { OnButtonNextTaped(); });
  buttonWinDouble->onClick.Add([this] { OnButtonWinDoublePointsTaped(); });
  ButtonFailedClaim->onClick.Add([this] { OnButtonClaimFreebiesTaped(); });
  Bind<engine::Button>("Frame/Content/Failed/ButtonRetry").onClick.Add([this] { OnButtonRetryTaped(); });
  Bind<engine::Button>("Frame/Content/Failed/ButtonMap").onClick.Add([this] { OnButtonFailedCloseTaped(); });
}

void UIGameEnd::OnEnter() {
  UIPanelSingleton::OnEnter();
  // Undoes the layout VideoFinishedFailedDoublePoints leaves behind: the hidden parts return and
  // the two buttons go back to either side of the centre.
  if (engine::Node* failed = objTypes[kFailed].Get()) {
    for (const char* part : {"Heart", "Message", "ButtonClaim"})
      if (engine::Node* n = failed->Find(part)) n->SetActive(true);
    if (engine::Node* retry = failed->Find("ButtonRetry")) retry->position.x = kCentreRight;
    if (engine::Node* map = failed->Find("ButtonMap")) map->position.x = -kCentreRight;
  }
  wiring::ShowBottomAds(false);
  // Whether the videos can be asked for is decided once, at opening.
  const bool ready = SystemNotify::Instance().isVideoReady;
  SetVideoButton(ButtonFailedClaim.Get(), ready);
  SetVideoButton(buttonWinDouble.Get(), ready);
  RefreshContent();
  GameEndWinPoints* tally = gameEndWinPoints.Get();
  if (engine::Node* tallyNode = tally) tallyNode->SetActive(type == kWon || type == kCounted);
  if (type == kWon && tally) {
    tally->InitContent();
    tally->Show();
  }
  // The avatar is set only here, not in RefreshContent, so it stays up when the won state turns
  // into the counted one.
  if (engine::Node* avatar = objUserAvatar.Get()) avatar->SetActive(type == kWon);
  if (type == kFailed) PlayUiEffect("lose");
  if (tally) tally->actionFinishAddPoints = [this] { WinFinishNotify(); };
  SystemPorting::OpenBigAd();
}

void UIGameEnd::OnExit() {
  UIPanelSingleton::OnExit();
  // The callback holds a bare this, so it lives only from OnEnter to OnExit; a tally finishing
  // later finds nothing to call.
  if (GameEndWinPoints* tally = gameEndWinPoints.Get()) tally->actionFinishAddPoints = nullptr;
}

void UIGameEnd::RefreshContent() {
  // The index in objTypes is the state's own value, so exactly one node is active for types 0 to
  // 2.
  for (int i = 0; i < 3; ++i)
    if (engine::Node* n = objTypes[static_cast<std::size_t>(i)].Get()) n->SetActive(i == type);
  // The farm-cash icon is where the won level's coins land; a lost level sends none, so it is not shown.
  if (engine::Node* cash = transformCoinsIcon.Get()) cash->SetActive(type != kFailed);
  if (auto* t = title_.Get()) {
    if (type == kFailed) {
      // The failed title is composed text with a level number, so the label's text id is dropped
      // before the text is set; the other states give it an id again.
      t->textId.reset();
      t->SetText(std::string(MultiLanguageSolitaire::GetLanguageStringById(kLevelTitle)) + " " +
                 std::to_string(Levels().CurrentLevel()));
    } else {
      t->SetTextId(kWonTitle);
    }
  }
  // Once counted, Next takes the OK button's place.
  if (GameEndWinPoints* tally = gameEndWinPoints.Get(); tally && type != kWon)
    if (engine::Button* ok = tally->buttonOK.Get()) ok->SetActive(false);
}

// Only the won state reacts, so a report in the counted or failed state neither reopens the choice
// nor skips a level. With 9 open levels the panel waits for a tap on Next; with 8 it sets
// shouldShowPlay and advances by itself.
void UIGameEnd::WinFinishNotify() {
  if (type != kWon) return;
  if (Levels().OpenLevelsCount() > kAutoNextOpenLevels) {
    type = kCounted;
    RefreshContent();
    return;
  }
  ViewMapController::shouldShowPlay = true;
  OnButtonNextTaped();
}

void UIGameEnd::OnButtonNextTaped() {
  PlayUiEffect("button_taped");
  SystemPorting::SendProgress(6);
  auto& levels = Levels();
  // The last level has no next one: Next replays it.
  levels.SetCurrentLevel(std::min(levels.CurrentLevel() + 1, LevelDataManager::levelIndexMax));
  OnCloseAnimationFinshied();
  SwitchTo(BottomViewType::ViewMapFarm);
}

// The current level is left as it is, so the retry is for the same one. Both flags are set before
// the view changes, and isRetry lets UIPlay consider its video offer.
void UIGameEnd::OnButtonRetryTaped() {
  PlayUiEffect("button_taped");
  OnCloseAnimationFinshied();
  ViewMapController::shouldShowPlay = true;
  UIPlay::isRetry = true;
  SwitchTo(LastMap());
}

// Unlike Next and Retry, this switches the view first, so a popup check made while closing comes
// after the change to the map.
void UIGameEnd::OnButtonFailedCloseTaped() {
  PlayUiEffect("button_taped");
  SwitchTo(LastMap());
  OnCloseAnimationFinshied();
}

void UIGameEnd::ShowPlayPanel() {
  auto& levels = Levels();
  levels.SetCurrentLevel(levels.CurrentLevel());
  UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
}

void UIGameEnd::OnButtonClaimFreebiesTaped() {
  PlayUiEffect("button_taped");
  SystemPorting::OpenVideoAd(VideoResquet::failed_get_points);
}

void UIGameEnd::OnButtonWinDoublePointsTaped() {
  PlayUiEffect("button_taped");
  SystemPorting::OpenVideoAd(VideoResquet::win_double);
}

void UIGameEnd::OnCloseAnimationFinshied() {
  UIPanelSingleton::OnCloseAnimationFinshied();
  // The request is good for one closing: the flag is cleared before the check runs, so a further
  // close does not repeat it.
  if (shouldCheckPopUp) {
    shouldCheckPopUp = false;
    ViewMapController::CheckPopUp();
  }
}

// Pays the level's points once more. Time and win points count only when the level's win count is
// exactly 1: with 500 points, 120 for time and 200 for the win, a first win adds 820 and a
// repeated one 500. The button is disabled first, so the same win cannot ask for another video.
void UIGameEnd::VideoFinishedWinDoublePoints() {
  if (engine::Button* b = buttonWinDouble.Get()) {
    engine::World::Current().KillTweens(*b);
    b->scale = {1, 1};
    b->SetEnabled(false);
  }
  auto& levels = Levels();
  const int level = levels.CurrentLevel();
  const bool firstWin = levels.GetLevelWinTimes(level) == 1;
  const int points = levels.CurrentPoints() + (firstWin ? PointsModel::GetTimePoints(level) : 0) +
                     (firstWin ? PointsModel::GetWinPoints(level) : 0);
  // Each coin brings one AddFarmCash, so the three together pay 90 times the farm's output.
  for (int i = 0; i < 3; ++i) FlyCoin(i);
  DataManager::Instance().ChangePointsCount(points);
  if (GameEndWinPoints* tally = gameEndWinPoints.Get()) tally->StartTransfer();
}

void UIGameEnd::FlyCoin(int i) {
  engine::Button* from = buttonWinDouble.Get();
  engine::Node* to = transformCoinsIcon.Get();
  // Without a start or an end there is no flight, but the coin's share is still paid, at once.
  if (!from || !to) {
    AddFarmCash();
    return;
  }
  auto& coin = AddChild<engine::Sprite>("RotateCoin", "icon_coin");
  coin.size = {64, 64};
  coin.preserveAspect = true;
  // Button and icon sit under different parents, so both places are converted into this panel's
  // space, where the coin is a child.
  coin.position = WorldToLocal(from->LocalToWorld({}));
  const engine::Vec2 target = WorldToLocal(to->LocalToWorld({}));
  // The landing code runs a second or more later, so it keeps handles and checks them instead of
  // holding pointers to nodes that may be gone.
  auto h = coin.GetHandle();
  auto icon = to->GetHandle();
  engine::Play(coin, engine::RotateTo(coin, 360.0f, 1.0f).Delayed(0.15f * static_cast<float>(i)));
  // Starts are 0.15 s apart and each flight takes 1 s, so the coins land at 1.0, 1.15 and 1.3 s.
  // The spin has the same delay and length, so it ends with the flight.
  engine::Play(coin, engine::MoveTo(coin, target, 1.0f)
                         .Eased(engine::Ease::InBack)
                         .Delayed(0.15f * static_cast<float>(i))
                         .Then([h, icon] {
                           PlayUiEffect("gold_coin_collect");
                           AddFarmCash();
                           // The cash is already paid here; a missing icon costs only the sparkle.
                           if (engine::Node* at = icon.Get()) {
                             auto& sparkle = at->AddChild<EffectEmitter>("coin_sparkle");
                             engine::World::Current().Invoke(sparkle, 0.5f, [s = sparkle.GetHandle()] {
                               if (engine::Node* n = s.Get()) n->Destroy();
                             });
                           }
                           if (engine::Node* c = h.Get()) c->Destroy();
                         }));
}

// Pays the lost attempt's points as they stand, without time or win points, and one share of farm
// cash where the win pays three.
void UIGameEnd::VideoFinishedFailedDoublePoints() {
  if (engine::Button* b = ButtonFailedClaim.Get()) {
    engine::World::Current().KillTweens(*b);
    b->scale = {1, 1};
    b->SetEnabled(false);
  }
  DataManager::Instance().ChangePointsCount(Levels().CurrentPoints());
  if (GameEndWinPoints* tally = gameEndWinPoints.Get()) {
    // The kept points fly onto the shelves, which now take the right half: the failed state's buttons move
    // to the left one and its message gives way.
    if (engine::Node* failed = objTypes[kFailed].Get()) {
      for (const char* part : {"Heart", "Message", "ButtonClaim"})
        if (engine::Node* n = failed->Find(part)) n->SetActive(false);
      if (engine::Node* retry = failed->Find("ButtonRetry")) retry->position.x = kLeftColumnNear;
      if (engine::Node* map = failed->Find("ButtonMap")) map->position.x = kLeftColumnFar;
    }
    // OnEnter hid the tally for a failed level, so it is switched on before its content is set up
    // and the transfer starts. Show, which a win uses, is not called.
    tally->SetActive(true);
    tally->InitContent();
    tally->StartTransfer();
  }
  // Outside the tally check, so the cash comes even when there is no tally to animate.
  AddFarmCash();
}

}  // namespace fh::game
