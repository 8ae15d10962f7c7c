/*
 * Brings the game scene up in two steps and plays the start scene's logo. Waking loads the
 * language before the kept objects and the ads are created. Starting then readies the clock, the
 * level and the first view, and marks the scene ready in SystemNotify last.
 */
#include "game/core/game_manager.hpp"

#include "engine/rig.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/kept_objects.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/time_manager.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/language.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/ui/bottom_views_manager.hpp"

namespace fh::game {

void GameManager::Awake() {
  MonoSingleton::Awake();
  Language::Init();
  CreateKeptObjects();
  AdManager::Create();
}

void GameManager::Start() {
  TimeManager::CreatTimeManager();
  if (DataManager::Instance().StartTimes() == 1) LevelDataManager::Instance().SetCurrentLevel(1);
  BottomViewsManager& views = BottomViewsManager::Ensure(*this);
  if (!GameSwitches::isEditBottomMode) views.InitView(BottomViewType::ViewMapFarm);
  SystemNotify::Instance().Init();
  SystemNotify::SetGameSceneReady(true);
}

void GameManager::CleanUp() {
  Language::CleanUp();
  TimeManager::Instance().CleanUp();
  DataManager::Instance().CleanUp();
}

void LogoController::Awake() {
  auto& rig = AddChild<engine::Rig>("Logo");
  rig.Load("rigs/logo.xml");
}

void LogoController::OnEnable() { StartRoutine(PlayLogo()); }

engine::Routine LogoController::PlayLogo() {
  co_await engine::Seconds{0.1f};
  // Looked up again by name after the wait; without a rig the routine just ends. The looping
  // standby is queued behind into, so it follows once that has played.
  if (auto* rig = FindAs<engine::Rig>("Logo")) {
    rig->SetAnimation(0, "into", false);
    rig->AddAnimation(0, "standby", true);
  }
}

}  // namespace fh::game
