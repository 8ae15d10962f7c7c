/*
 * Carries a panel through opening and closing. Init readies the animator and its finish handler,
 * OnEnter fires "open", and Close fires "close"; the animation's finish event then reaches
 * OnCloseAnimationFinshied, which has UIManager take the panel off its stack. Init has to come
 * before OnEnter, which uses the handles it sets. The close step also runs without the animation,
 * from Close when there is no animator and from the CloseAfter timer.
 */
#include "game/ui/ui_base_panel.hpp"

#include "engine/button.hpp"
#include "engine/stage.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr const char* kPanelMachine = "anims/panel.xml";
constexpr const char* kCloseButton = "Frame/ButtonClose";
constexpr const char* kOkButton = "ButtonOk";  // anywhere below: a plain panel's main button closes it

}  // namespace

void UIBasePanel::OnBind() {
  if (auto* close = Optional<engine::Button>(kCloseButton)) {
    close->clickSound.clear();  // OnCloseButtonTaped plays it
    close->onClick.Add([this] { OnCloseButtonTaped(); });
  }
  if (auto* ok = OptionalDeep<engine::Button>(kOkButton)) {
    ok->clickSound.clear();
    ok->onClick.Add([this] { OnCloseButtonTaped(); });
  }
}

// Runs at every opening, so it reuses the animator and handler it finds and adds them only when
// missing.
void UIBasePanel::Init() {
  engine::Animator* found = engine::FindAnimator(*this);
  if (!found) {
    found = &AddChild<engine::Animator>("Animator");
    found->Load(kPanelMachine);
  }
  animator = found->HandleAs<engine::Animator>();
  auto* handler = FindAs<AnimationFinishHandler>("AnimationFinishHandler");
  if (!handler) {
    handler = &AddChild<AnimationFinishHandler>();
    handler->SetSiblingIndex(0);  // behind the panel's parts
  }
  // Attached again each time, so the events are wired to the animator found at this opening.
  handler->Attach(*this, *found);
  finishHandler_ = handler->HandleAs<AnimationFinishHandler>();
}

void UIBasePanel::OnEnter() {
  if (bottomAds) bottomAds(true);
  PlayUiEffect("dailog_enter");
  SetActive(true);
  // Undoes the cover that the last Close left over the parts; otherwise the reopened panel's
  // buttons would stay out of reach.
  if (auto* handler = finishHandler_.Get()) handler->CoverParts(false);
  if (auto* a = animator.Get()) a->SetTrigger("open");
  // OpenPanel has just moved the mask to the front, so this puts the panel ahead of it.
  SetSiblingIndex(-1);
  isActive = true;
}

void UIBasePanel::OnExit() {
  if (bottomAds) bottomAds(false);
  PlayUiEffect("dailog_exit");
  isActive = false;
  // A panel that leaves early must not have its close step run later by a pending timer.
  CancelCloseTimer();
  SetSiblingIndex(0);
}

void UIBasePanel::OnCloseAnimationFinshied() {
  CancelCloseTimer();
  UIManager::Instance().ClosePanel(*this);
  // ClosePanel already does this for a panel on the stack; a panel that is not on it is hidden
  // here.
  InactivePanel();
}

void UIBasePanel::Close() {
  if (auto* a = animator.Get()) {
    // The cover goes up before the trigger, so the parts are out of reach from the first moment of
    // the close.
    if (auto* handler = finishHandler_.Get()) handler->CoverParts(true);
    a->SetTrigger("close");
  } else {
    OnCloseAnimationFinshied();
  }
}

void UIBasePanel::OnCloseButtonTaped() {
  PlayUiEffect("button_taped");
  Close();
}

void UIBasePanel::InactivePanel() {
  SetSiblingIndex(0);
  SetActive(false);
}

// The last call wins, as an earlier timer is cancelled first. The handle turns the callback into a
// no-op if the panel is destroyed while waiting.
void UIBasePanel::CloseAfter(float seconds) {
  CancelCloseTimer();
  auto self = HandleAs<UIBasePanel>();
  closeTimer_ = engine::World::Current().Invoke(*this, seconds, [self] {
    if (UIBasePanel* panel = self.Get()) {
      // This timer has already fired, so its id is dropped before OnExit would try to cancel it.
      panel->closeTimer_ = {};
      panel->OnCloseAnimationFinshied();
    }
  });
}

bool UIBasePanel::CloseTimerRunning() const {
  return closeTimer_ && engine::World::HasCurrent() && engine::World::Current().IsInvoking(closeTimer_);
}

void UIBasePanel::CancelCloseTimer() {
  if (closeTimer_ && engine::World::HasCurrent()) engine::World::Current().CancelInvoke(closeTimer_);
  closeTimer_ = {};
}

void UIBasePanel::OnDestroy() { CancelCloseTimer(); }

void AnimationFinishHandler::Attach(UIBasePanel& owner, engine::Animator& anim) {
  panel = owner.HandleAs<UIBasePanel>();
  animator = anim.HandleAs<engine::Animator>();
  auto p = panel;
  // The handler's own handle is tested before "this" is used, because the animator may outlive the
  // handler.
  anim.SetHandler("OnEventFinish", [this, h = GetHandle()] {
    if (h) OnEventFinish();
  });
  anim.SetHandler("OnOpenAnimationFinshied", [p] {
    if (UIBasePanel* target = p.Get()) target->OnOpenAnimationFinshied();
  });
}

void AnimationFinishHandler::OnEventFinish() {
  if (UIBasePanel* target = panel.Get()) target->OnCloseAnimationFinshied();
}

void AnimationFinishHandler::OnButtonFinishTaped() {
  if (auto* a = animator.Get()) a->SetSpeed(kFastSpeed);
}

void AnimationFinishHandler::OnEnable() {
  if (auto* a = animator.Get()) a->SetSpeed(kNormalSpeed);
}

void AnimationFinishHandler::Update(float) {
  // Takes taps only while the panel pops in or out, so that a tap hurries it along.
  const auto* a = animator.Get();
  // Without an animator the state is empty, so the handler takes taps only while it covers the
  // parts.
  const std::string_view state = a ? a->CurrentState() : std::string_view{};
  interactive = covering_ || state == "opening" || state == "closing";
}

void AnimationFinishHandler::CoverParts(bool cover) {
  covering_ = cover;
  // Set here as well as in Update, so the change does not wait for the next frame.
  interactive = cover;
  SetSiblingIndex(cover ? -1 : 0);
}

bool AnimationFinishHandler::HitTest(engine::Vec2 world) const {
  // Behind a panel that leaves the screen undimmed the game goes on, taps included: only a tap on the panel's
  // own frame hurries it along.
  const UIBasePanel* owner = panel.Get();
  // A panel without a type is treated as dimmed and takes the tap anywhere on the screen.
  if (!owner || !owner->PanelType() || !OpensUndimmed(*owner->PanelType())) return true;
  const engine::Node* frame = owner->Find("Frame");
  return frame && frame->HitTest(world);
}

void AnimationFinishHandler::OnPointerDown(const engine::PointerEvent&) { OnButtonFinishTaped(); }

}  // namespace fh::game
