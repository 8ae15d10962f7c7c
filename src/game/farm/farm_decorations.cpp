/*
 * Runs the bee and the cow on timers, and fills the texts of the cow-video panel. The bee is an
 * endless routine started on enabling; the cow is a repeating call set up in Start that walks only
 * while SystemNotify reports a ready video. Nodes are kept as handles and looked up again when a
 * timer fires, because they may have gone in the meantime.
 */
#include "game/farm/farm_decorations.hpp"

#include "engine/button.hpp"
#include "engine/context.hpp"
#include "engine/handle_calls.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/core/system_notify.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {

// --- the bee ---

void BeeController::OnBind() { skeletonAnimation = Bind<engine::Node>("Bee").GetHandle(); }

// The bee is hidden by a zero scale and stays active; Loop sets the scale to 1 for each flight.
void BeeController::OnEnable() {
  if (engine::Node* bee = skeletonAnimation.Get()) bee->scale = {0, 0};
  StartRoutine(Loop());
}

// One round lasts 6.7 to 8.7 seconds: a random 1 to 3, then 0.1 + 4.6 + 1.0. The node is fetched
// again after each wait.
engine::Routine BeeController::Loop() {
  for (;;) {
    co_await engine::Seconds{random_.Range(1.0f, 3.0f)};
    engine::Node* bee = skeletonAnimation.Get();
    if (!bee) co_return;
    // The bee buzzes in along a little loop while it shows.
    bee->position = {0, 0};
    engine::Play(*bee,
                 engine::PathTo(*bee, {{30, 18}, {60, 0}, {30, -14}, {0, 0}}, 4.6f).Eased(engine::Ease::InOutSine));
    // The path starts a moment before the bee is shown, so it is already moving when it appears.
    co_await engine::Seconds{0.1f};
    if ((bee = skeletonAnimation.Get())) bee->scale = {1, 1};
    co_await engine::Seconds{4.6f};
    if ((bee = skeletonAnimation.Get())) bee->scale = {0, 0};
    co_await engine::Seconds{1.0f};
  }
}

// --- the cow ---

void CowVideoIcon::OnBind() {
  objCow = Bind<engine::Node>("Cow").GetHandle();
  // The cow walks the path's points in their order in the layout.
  for (const auto& node : Bind<engine::Node>("Path").Children()) pathNodes.push_back(node->GetHandle());
  auto self = HandleAs<CowVideoIcon>();
  Bind<engine::Button>("Cow/Button").onClick = [self] {
    if (self) self->OnButtonCowTaped();
  };
}

void CowVideoIcon::Start() {
  if (engine::Node* cow = objCow.Get(); cow && !pathNodes.empty() && pathNodes[0])
    cow->position = pathNodes[0]->position;
  auto self = HandleAs<CowVideoIcon>();
  // The walks are tried at 120, 480, 840 seconds and so on; a walk takes 30, so it is over well
  // before the next.
  engine::World::Current().InvokeRepeating(*this, kFirstWalk, kEvery, [self] {
    if (self) self->DoMove();
  });
}

void CowVideoIcon::DoMove() {
  // Without a ready video this turn is skipped altogether, and the next try comes 360 seconds
  // later.
  if (!SystemNotify::Instance().isVideoReady) return;
  engine::Node* cow = objCow.Get();
  if (!cow || pathNodes.empty()) return;
  // An earlier walk is stopped first, or two tweens would set the cow's position at once.
  engine::World::Current().KillTween(walk_);
  std::vector<engine::Vec2> points;
  for (const auto& node : pathNodes)
    if (node) points.push_back(node->position);
  cow->position = points.front();
  walk_ = engine::Play(*cow, engine::PathTo(*cow, points, kWalkSeconds).Eased(engine::Ease::Linear));
}

void CowVideoIcon::OnButtonCowTaped() { PlayUiEffect("button_taped"); }

// --- the cow-video panel ---

void UICowVideo::OnBind() {
  UIBasePanel::OnBind();
  textRevenue = Bind<engine::Label>("Frame/Content/Revenue").HandleAs<engine::Label>();
  TextDuration = Bind<engine::Label>("Frame/Content/Duration").HandleAs<engine::Label>();
  auto self = HandleAs<UICowVideo>();
  Bind<engine::Button>("Frame/Content/ButtonWatch").onClick = [self] {
    if (self) self->OnButtonWatchTaped();
  };
}

void UICowVideo::OnEnter() {
  UIBasePanel::OnEnter();
  engine::SetText(textRevenue, TextOf(346) + " x4");
  engine::SetText(TextDuration, TextOf(347) + " 5m");
}

void UICowVideo::OnButtonWatchTaped() { PlayUiEffect("button_taped"); }

void UICowVideo::DoVideoDuble() {
  OnCloseAnimationFinshied();
  // The success panel's title and content are static, so they are filled in before the panel is
  // opened.
  UISuccessful::title = TextOf(316);
  UISuccessful::content = "x4 " + TextOf(307) + " 5m";
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

}  // namespace fh::game
