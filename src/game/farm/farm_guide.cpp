/*
 * Drives the farm tutorial from its stored flags. CheckGuide picks the first due step and ShowStep
 * puts it on screen, lifting the target node above the dim. When the player performs the step, its
 * setter stores the flag and calls EndStep, which puts the target back, shrinks the box and after
 * kEndWait goes on to the map's pop-up chain or to CheckGuide. The lifted node's old layer values
 * and the giveWay_ token are shared by these methods, so each lift needs its Restore.
 */
#include "game/farm/farm_guide.hpp"

#include "engine/button.hpp"
#include "engine/draw_list.hpp"
#include "engine/handle_calls.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/farm/farm_land.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

struct StepRow {
  int text;
  float boxY;
};
// The finger's centre stands this far beyond the edge it points at, its tip just short of it, at this share of
// the control's width from its left end.
constexpr float kFingerReach = 40.0f;
// For a control from x 100 to 300 the finger stands at 100 + 200 * 0.75 = 250.
constexpr float kFingerAlong = 0.75f;
// Indexed by Step, so the rows must keep the enum's order; Step::None has no row and must not
// reach ShowStep.
constexpr std::array<StepRow, 4> kSteps = {{{290, 100.0f}, {291, -89.0f}, {292, 100.0f}, {293, 100.0f}}};

// The chain can come back to CheckGuide through the farmCheckGuide hook that InstallFarmHooks
// sets.
void RunMapChain() { ViewMapController::CheckPopUp(); }

}  // namespace

// The world's origin is turned into local space, so the veil stays on the screen wherever the node
// sits. It reaches 8 units past each edge, hence the 16 added to width and height.
void FarmDim::Draw(engine::DrawList& list) const {
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  const engine::Vec2 at = WorldToLocal({0.0f, 0.0f});
  list.Quad({at.x - half.x - 8.0f, at.y - half.y - 8.0f, half.x * 2.0f + 16.0f, half.y * 2.0f + 16.0f}, nullptr,
            {0, 0, 1, 1}, colour);
}

// Going through the setters keeps their side effects, such as ending a step that shows. The key is
// compared by its text, and an unknown key does nothing.
void FarmGuide::SetFlag(std::string_view key, bool value) {
  struct Setter {
    const char* key;
    void (*set)(bool);
  };
  static constexpr std::array<Setter, 6> kSetters = {{{FarmGuideFlags::kFirstOpen, &SetFinishFirstOpen},
                                                      {FarmGuideFlags::kPlayFirstGame, &SetFinishPlayFirstGame},
                                                      {FarmGuideFlags::kUseSickleReady, &SetIsReadyUseSickle},
                                                      {FarmGuideFlags::kUseSickle, &SetFinishUseSickle},
                                                      {FarmGuideFlags::kUseShovelReady, &SetIsReadyUseShovel},
                                                      {FarmGuideFlags::kUseShovel, &SetFinishUseShovel}}};
  for (const Setter& s : kSetters)
    if (key == s.key) return s.set(value);
}

void FarmGuide::OnBind() {
  panel_ = Bind<engine::Node>("Panel").GetHandle();
  dim_ = Bind<engine::Node>("Panel/Dim").GetHandle();
  transformContent = Bind<engine::Node>("Panel/Box").GetHandle();
  textContent = Bind<engine::Label>("Panel/Box/Text").HandleAs<engine::Label>();
  transformFinger = Bind<engine::Node>("Panel/Finger").GetHandle();
}

void FarmGuide::SetFinishFirstOpen(bool value) {
  // The flag is stored before EndStep, because the check that follows the wait reads it to move
  // on. Storing false never ends a step.
  FarmGuideFlags::Store(FarmGuideFlags::kFirstOpen, value);
  if (FarmGuide* g = Instance(); g && value) g->EndStep(Step::FirstOpen);
}

void FarmGuide::SetFinishPlayFirstGame(bool value) {
  FarmGuideFlags::Store(FarmGuideFlags::kPlayFirstGame, value);
  if (FarmGuide* g = Instance(); g && value) g->EndStep(Step::PlayFirstGame);
}

void FarmGuide::SetFinishUseSickle(bool value) {
  // The old value is read before the store, so that repeated sickle use does not end the step
  // again and restart the guide.
  const bool already = FinishUseSickle();
  FarmGuideFlags::Store(FarmGuideFlags::kUseSickle, value);
  if (FarmGuide* g = Instance(); g && value && !already) g->EndStep(Step::UseSickle);
}

void FarmGuide::SetIsReadyUseShovel(bool value) {
  // CheckGuide asks the in-memory flag for the shovel step, so the stored one alone does not bring
  // the step up after a restart.
  FarmGuideFlags::Instance().isReadyUseShovel = value;
  FarmGuideFlags::Store(FarmGuideFlags::kUseShovelReady, value);
}

void FarmGuide::SetFinishUseShovel(bool value) {
  FarmGuideFlags::Store(FarmGuideFlags::kUseShovel, value);
  if (FarmGuide* g = Instance(); g && value) g->EndStep(Step::UseShovel);
}

void FarmGuide::OnEnable() {
  // OnDisable gives up the token; a step that is still on screen takes it again here.
  if (showing_ != Step::None && Shown() && !giveWay_) giveWay_.emplace();
}

void FarmGuide::CheckGuideIfAny() {
  if (FarmGuide* g = Instance()) g->CheckGuide();
}

// The order of the tests is the order of the tutorial: the first two steps are due until finished,
// the tool steps only once they are also ready. With nothing due the token is released and the
// panel hidden.
void FarmGuide::CheckGuide() {
  engine::Show(dim_, true);
  engine::Show(panel_, true);
  if (!FinishFirstOpen()) return ShowStep(Step::FirstOpen);
  if (!FinishPlayFirstGame()) return ShowStep(Step::PlayFirstGame);
  if (IsReadyUseSickle() && !FinishUseSickle()) return ShowStep(Step::UseSickle);
  if (FarmGuideFlags::Instance().isReadyUseShovel && !FinishUseShovel()) return ShowStep(Step::UseShovel);
  showing_ = Step::None;
  giveWay_.reset();
  engine::Show(panel_, false);
}

// May return null when the view or control is not there; ShowStep then shows the box without
// lifting anything.
engine::Node* FarmGuide::Target(Step step) const {
  switch (step) {
    case Step::FirstOpen: {
      FarmLandItems* items = FarmLandItems::Instance();
      return items ? items->Plot(0) : nullptr;
    }
    case Step::PlayFirstGame: {
      // The play button is the map's; it is found in the view this guide belongs to.
      const engine::Node* view = this;
      while (view->Parent() && view->Parent()->Name() != "BottomViews") view = view->Parent();
      return view->FindDeep("ButtonPlay");
    }
    case Step::UseSickle:
      return Parent() ? Parent()->FindDeep("SickleItem") : nullptr;
    case Step::UseShovel:
      return Parent() ? Parent()->FindDeep("ShovelItem") : nullptr;
    case Step::None:
      break;
  }
  return nullptr;
}

// Clearing the handle makes a second call harmless, and a node destroyed while lifted is skipped.
void FarmGuide::Restore() {
  if (engine::Node* lifted = lifted_.Get()) {
    lifted->sortingLayer = liftedLayer_;
    lifted->inheritLayer = liftedInherit_;
  }
  lifted_ = {};
}

void FarmGuide::PointAt(engine::Node& finger, engine::Node* target) const {
  finger.position = {};
  finger.rotation = 0.0f;
  if (!target) return;
  // The finger points at the control itself (a plot's Open, a tool's button), from beside its lower or upper
  // edge, so it never covers the control's label or count.
  engine::Node* control = target;
  // The test against target keeps the first match, so "ButtonOpen" wins over "Button"; with
  // neither, the target itself is pointed at.
  for (const char* name : {"ButtonOpen", "Button"})
    if (engine::Node* inner = target->FindDeep(name); inner && control == target) control = inner;
  // The finger's position counts in its parent's space, so the control's corners are taken through
  // world space into that one.
  const engine::Node* space = finger.Parent() ? finger.Parent() : static_cast<const engine::Node*>(this);
  const engine::Rect box = control->LocalBox();
  const engine::Vec2 low = space->WorldToLocal(control->LocalToWorld({box.x, box.y}));
  const engine::Vec2 high = space->WorldToLocal(control->LocalToWorld({box.x + box.w, box.y + box.h}));
  const float x = low.x + (high.x - low.x) * kFingerAlong;
  // Controls in the lower half of the screen are pointed at from above, the others from below.
  const bool fromAbove = control->LocalToWorld({}).y < 0.0f;
  finger.rotation = fromAbove ? 180.0f : 0.0f;
  // A low control with its top edge at -200 gets the finger at -160, turned by 180 degrees; a high
  // one with its bottom edge at 200 gets it at 160, unturned.
  finger.position = {x, fromAbove ? high.y + kFingerReach : low.y - kFingerReach};
}

void FarmGuide::ShowStep(Step step) {
  const StepRow& row = kSteps[static_cast<std::size_t>(step)];
  showing_ = step;
  if (!giveWay_) giveWay_.emplace();
  engine::SetText(textContent, TextOf(row.text));
  // Must come before the new target's layer is saved: if the same node is shown twice, kLiftLayer
  // would otherwise be kept as its original layer.
  Restore();
  engine::Node* target = Target(step);
  engine::Node* finger = transformFinger.Get();
  if (target) {
    lifted_ = target->GetHandle();
    liftedLayer_ = target->sortingLayer;
    liftedInherit_ = target->inheritLayer;
    target->sortingLayer = kLiftLayer;
    // Without this the node would go on taking its layer from its parent rather than the one just
    // set.
    target->inheritLayer = false;
  }
  if (finger) {
    PointAt(*finger, target);
    finger->SetActive(false);
    finger->alpha = 0.0f;
  }
  if (engine::Node* box = transformContent.Get()) {
    box->position.y = row.boxY;
    box->SetActive(true);
    // The start scale is set outright, since EndStep may have left the box shrunk to nothing.
    box->scale = {0.6f, 0.6f};
    engine::Play(*box, engine::ScaleTo(*box, {1, 1}, 0.3f).Eased(engine::Ease::OutBack));
  }
  if (finger) {
    finger->SetActive(true);
    engine::Play(*finger, engine::FadeTo(*finger, 1.0f, 0.5f));
  }
}

void FarmGuide::EndStep(Step step) {
  Restore();
  engine::Show(transformFinger, false);
  giveWay_.reset();
  if (engine::Node* box = transformContent.Get())
    engine::Play(*box, engine::ScaleTo(*box, {0.0f, 0.0f}, kEndWait).Eased(engine::Ease::InBack));
  auto self = HandleAs<FarmGuide>();
  // The wait equals the box's shrinking time, so the next step does not appear over the old box.
  // The handle is tested because the guide may be gone by then.
  engine::World::Current().Invoke(*this, kEndWait, [self, step] {
    if (!self) return;
    switch (step) {
      case Step::FirstOpen:
        RunMapChain();
        break;
      case Step::PlayFirstGame:
        engine::Show(self->panel_, false);
        RunMapChain();
        break;
      default:
        // After a tool step the guide looks for the next due step itself, without the map's chain.
        self->CheckGuide();
        break;
    }
  });
}

}  // namespace fh::game
