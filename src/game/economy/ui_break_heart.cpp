/*
 * Plays the broken heart as a fixed timeline started on entry: the halves part from 0.35 to 0.85
 * seconds, the minus rises from 0.4 to 1.3, the pop sounds at 1.39 and the panel closes itself
 * after 1.6. Changing one time means checking it against the others.
 */
#include "game/economy/ui_break_heart.hpp"

#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr engine::Vec2 kLeftRest{-8, 0}, kRightRest{8, 0};

}  // namespace

void UIBreakHeart::OnBind() {
  UIBasePanel::OnBind();
  left_ = Bind<engine::Node>("Heart/Left").GetHandle();
  right_ = Bind<engine::Node>("Heart/Right").GetHandle();
  minus_ = Bind<engine::Node>("Minus").GetHandle();
}

void UIBreakHeart::OnEnter() {
  UIBasePanel::OnEnter();
  engine::Node* left = left_.Get();
  engine::Node* right = right_.Get();
  engine::Node* minus = minus_.Get();
  if (left && right) {
    // Put back first, so that a panel shown again starts with a whole, upright heart.
    left->position = kLeftRest;
    right->position = kRightRest;
    left->rotation = right->rotation = 0.0f;
    // A beat, then the halves part and tip away from each other.
    engine::Play(*left, engine::MoveTo(*left, {-40, -24}, 0.5f).Delayed(0.35f).Eased(engine::Ease::OutBack));
    engine::Play(*left, engine::RotateTo(*left, 18.0f, 0.5f).Delayed(0.35f));
    engine::Play(*right, engine::MoveTo(*right, {40, -24}, 0.5f).Delayed(0.35f).Eased(engine::Ease::OutBack));
    engine::Play(*right, engine::RotateTo(*right, -18.0f, 0.5f).Delayed(0.35f));
  }
  if (minus) {
    minus->position = {0, 40};
    // Starts invisible, as it would otherwise stand there during the delay before its fade.
    minus->alpha = 0.0f;
    engine::Play(*minus, engine::FadeTo(*minus, 1.0f, 0.3f).Delayed(0.4f));
    engine::Play(*minus, engine::MoveTo(*minus, {0, 110}, 0.9f).Delayed(0.4f).Eased(engine::Ease::OutQuad));
  }
  // The delayed call holds a handle, so it does nothing if the panel is gone by then.
  auto self = HandleAs<UIBreakHeart>();
  engine::World::Current().Invoke(*this, kBreakSoundSeconds, [self] {
    if (UIBreakHeart* panel = self.Get()) panel->PlayeBreakSound();
  });
  CloseAfter(kShowSeconds);
}

void UIBreakHeart::PlayeBreakSound() { PlayUiEffect("balloon_bust"); }

}  // namespace fh::game
