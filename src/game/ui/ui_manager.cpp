/*
 * Opens and closes panels as a stack, with one shared mask dimming what lies behind the top one.
 * OpenPanel builds or reuses the panel, pauses the old top, sets the mask and enters the new
 * panel; both ClosePanel forms end in Remove, which exits the panel and resumes the one below or
 * fades the mask out. Sibling order decides what is in front, so the mask is placed before the
 * panel that must lie over it. Panels and mask are held by handles, which may go empty, so they
 * are checked or pruned before use.
 */
#include "game/ui/ui_manager.hpp"

#include <algorithm>

#include "engine/draw_list.hpp"
#include "engine/stage.hpp"
#include "engine/template_error.hpp"
#include "engine/tween.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_templates.hpp"

namespace fh::game {
namespace {

constexpr const char* kRootName = "UIPanelViews";
constexpr const char* kMaskName = "PanelMask";
constexpr const char* kTemplateFolder = "LoadItems/";
constexpr float kSweepSeconds = 1.0f;  // how often the panel root looks for a forgotten mask

}  // namespace

// The handle spares the search on later calls. Once the root is gone it reads as empty, and the
// root is looked up by name again or created in the current scene.
engine::Node& UIManager::Root() {
  if (engine::Node* root = rootTransform_.Get()) return *root;
  engine::Node& scene = engine::World::Current().SceneRoot();
  engine::Node* root = scene.FindDeep(kRootName);
  if (!root) {
    root = &scene.AddChild<UIPanelViews>();
    root->sortingLayer = engine::layer::kPanels;
    root->inheritLayer = false;
  }
  rootTransform_ = root->GetHandle();
  return *root;
}

PanelMask& UIManager::Mask() {
  if (PanelMask* mask = mask_.Get()) return *mask;
  engine::Node& root = Root();
  auto* mask = root.FindAs<PanelMask>(kMaskName);
  if (!mask) {
    mask = &root.AddChild<PanelMask>();
    mask->SetSiblingIndex(0);
    mask->SetActive(false);
  }
  // The root needs the mask for its sweep. The cast is there because a root found by name in the
  // scene may be another class of node.
  if (auto* views = dynamic_cast<UIPanelViews*>(&root)) views->objMask = mask->GetHandle();
  mask_ = mask->HandleAs<PanelMask>();
  return *mask;
}

UIBasePanel* UIManager::GetPanel(UIPanelType panelType) const {
  auto it = panelDict_.find(panelType);
  return it == panelDict_.end() ? nullptr : it->second.Get();
}

// Each type has one panel, kept after closing and reused. On a template error the message goes to
// lastError_ and the result is null.
UIBasePanel* UIManager::Build(UIPanelType panelType) {
  if (UIBasePanel* panel = GetPanel(panelType)) return panel;
  const std::string name(PanelTypeName(panelType));
  std::unique_ptr<UIBasePanel> built;
  try {
    built = UiTemplates().BuildAs<UIBasePanel>(kTemplateFolder + name);
  } catch (const engine::TemplateError& e) {
    lastError_ = e.what();
    return nullptr;
  }
  built->SetName(name);
  built->SetPanelType(panelType);
  built->SetActive(false);  // wakes at its first opening
  // The root owns the panel while the dictionary holds only a handle, so a panel destroyed with
  // its root is built afresh at the next request.
  auto& panel = static_cast<UIBasePanel&>(Root().Adopt(std::move(built)));
  panelDict_[panelType] = panel.HandleAs<UIBasePanel>();
  return &panel;
}

// Drops entries whose panel was destroyed, so that the callers can count the stack and use its
// last entry.
void UIManager::Prune() {
  std::erase_if(panelStack_, [](const engine::Handle<UIBasePanel>& h) { return !h; });
}

bool UIManager::IsOpen(UIPanelType panelType) const {
  return std::any_of(panelStack_.begin(), panelStack_.end(),
                     [&](const engine::Handle<UIBasePanel>& h) { return h && h->PanelType() == panelType; });
}

std::vector<UIPanelType> UIManager::OpenPanels() const {
  std::vector<UIPanelType> out;
  for (const auto& h : panelStack_)
    if (h && h->PanelType()) out.push_back(*h->PanelType());
  return out;
}

void UIManager::OpenPanel(UIPanelType panelType) {
  if (panelType == UIPanelType::UIStore) PlayUiEffect("coins_shop_open");
  Prune();
  lastError_.clear();
  UIBasePanel* panel = Build(panelType);
  if (!panel) return;
  if (!panelStack_.empty()) {
    // Checked before the pause, so asking for a panel that is already open leaves the top running.
    if (IsOpen(panelType)) return;
    panelStack_.back()->OnPause();
  }
  PanelMask& mask = Mask();
  mask.SetActive(true);
  if (OpensUndimmed(panelType)) {
    if (mask.fade) engine::World::Current().KillTween(mask.fade);
    mask.SetActive(false);
  } else {
    // The fade restarts from clear even above another dimmed panel, because the mask is about to
    // move in front of that one.
    mask.colour.a = 0.0f;
    FadeMaskIn();
  }
  // The mask goes to the front first, then OnEnter moves the panel in front of it. Swapped, the
  // mask would cover the panel.
  mask.SetSiblingIndex(-1);
  panel->Init();
  panel->OnEnter();
  // Pushed last, so IsOpen is still false for this panel while its OnEnter runs.
  panelStack_.push_back(panel->HandleAs<UIBasePanel>());
}

// Removes the top panel at once, without its close animation. On an empty stack it still fades out
// a mask left behind.
void UIManager::ClosePanel() {
  Prune();
  if (panelStack_.empty()) {
    FadeMaskOut();
    return;
  }
  Remove(panelStack_.size() - 1);
}

// A panel that is not on the stack changes nothing, so running a close step twice does no second
// removal.
void UIManager::ClosePanel(UIBasePanel& panel) {
  Prune();
  for (std::size_t i = panelStack_.size(); i-- > 0;)
    if (panelStack_[i].Get() == &panel) return Remove(i);
}

void UIManager::Remove(std::size_t index) {
  // Worked out before the erase: index 2 of 3 is the top, as 2 + 1 equals 3. Closing a lower panel
  // leaves the top one alone, since it was never paused by that panel.
  const bool wasTop = index + 1 == panelStack_.size();
  engine::Handle<UIBasePanel> h = panelStack_[index];
  // The entry leaves before OnExit runs, so code called from there already sees the stack without
  // this panel.
  panelStack_.erase(panelStack_.begin() + static_cast<std::ptrdiff_t>(index));
  if (UIBasePanel* panel = h.Get()) {
    panel->OnExit();
    panel->InactivePanel();
  }
  if (panelStack_.empty()) {
    FadeMaskOut();
  } else if (wasTop) {
    ResumeTop();
  }
}

// The new top comes to the front; a dimmed one gets the mask right behind it, an undimmed one none.
void UIManager::ResumeTop() {
  UIBasePanel& top = *panelStack_.back();
  top.OnResume();
  PanelMask& mask = Mask();
  const bool undimmed = top.PanelType() && OpensUndimmed(*top.PanelType());
  if (undimmed) {
    FadeMaskOut();
    top.SetSiblingIndex(-1);
    return;
  }
  // The mask counts as hidden when it is off or caught in a fade short of full strength. A mask
  // caught midway continues from its present alpha, while one that was off starts from 0.
  const bool wasHidden =
      !mask.ActiveSelf() || (mask.fade && engine::World::Current().IsTweening(mask.fade) && mask.colour.a < kMaskAlpha);
  if (wasHidden) {
    if (!mask.ActiveSelf()) mask.colour.a = 0.0f;
    mask.SetActive(true);
    FadeMaskIn();
  }
  const int count = static_cast<int>(Root().Children().size());
  // With four children the mask moves to index 2 and the panel to the end, index 3, so everything
  // else is dimmed.
  mask.SetSiblingIndex(count - 2);
  top.SetSiblingIndex(-1);
}

void UIManager::FadeMaskIn() {
  PanelMask& mask = Mask();
  auto& world = engine::World::Current();
  // Two fades running together would both write the alpha, so the old one is stopped. Starting
  // from the current alpha lets an interrupted fade-out turn round without a jump.
  if (mask.fade) world.KillTween(mask.fade);
  const float from = mask.colour.a;
  auto target = mask.HandleAs<PanelMask>();
  mask.fade = engine::Play(mask, engine::ValueTo(from, kMaskAlpha, kFadeSeconds, [target](float a) {
                                   if (PanelMask* m = target.Get()) m->colour.a = a;
                                 }).Eased(engine::Ease::Linear));
}

void UIManager::FadeMaskOut() {
  PanelMask& mask = Mask();
  auto& world = engine::World::Current();
  if (mask.fade) world.KillTween(mask.fade);
  mask.fade = {};
  // A mask that is already off has nothing to fade. Otherwise it stays active, and keeps catching
  // taps, until the fade's last step turns it off.
  if (!mask.ActiveSelf()) return;
  const float from = mask.colour.a;
  auto target = mask.HandleAs<PanelMask>();
  mask.fade = engine::Play(mask, engine::ValueTo(from, 0.0f, kFadeSeconds,
                                                 [target](float a) {
                                                   if (PanelMask* m = target.Get()) m->colour.a = a;
                                                 })
                                     .Eased(engine::Ease::Linear)
                                     .Then([target] {
                                       if (PanelMask* m = target.Get()) m->SetActive(false);
                                     }));
}

// Needs both a live panel on the stack and an active mask, so an undimmed panel opened on its own
// gives false. It reads the stored handle and not Mask(), since a query must not create the mask.
bool UIManager::HasPanelShowing() const {
  const PanelMask* mask = mask_.Get();
  bool any = false;
  for (const auto& h : panelStack_) any = any || static_cast<bool>(h);
  return any && mask && mask->ActiveInHierarchy();
}

void PanelMask::Draw(engine::DrawList& list) const {
  if (colour.a <= 0.0f) return;
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  // A little beyond the visible edges, so that no seam shows on any window shape.
  list.Quad({-half.x - 8.0f, -half.y - 8.0f, half.x * 2.0f + 16.0f, half.y * 2.0f + 16.0f}, nullptr, {0, 0, 1, 1},
            colour);
}

// The mask is hit wherever the tap lands, which keeps taps from whatever lies behind it.
bool PanelMask::HitTest(engine::Vec2) const { return true; }

// A tap on the mask closes no panel; it only runs the same check as the sweep.
void PanelMask::OnPointerUp(const engine::PointerEvent&) {
  if (auto* views = dynamic_cast<UIPanelViews*>(Parent())) views->OnButtonPanelMaskTaped();
}

void UIPanelViews::Start() {
  auto self = GetHandle();
  engine::World::Current().InvokeRepeating(*this, kSweepSeconds, kSweepSeconds, [self] {
    if (auto* views = dynamic_cast<UIPanelViews*>(self.Get())) views->OnButtonPanelMaskTaped();
  });
}

// Turns the mask off at once, without a fade, when no other child is active. The first active
// child that is neither a mask nor a root by name counts as a panel and ends the check.
void UIPanelViews::OnButtonPanelMaskTaped() {
  engine::Node* mask = objMask.Get();
  if (!mask || !mask->ActiveSelf()) return;
  for (const auto& child : Children()) {
    if (child.get() == mask || !child->ActiveSelf()) continue;
    if (child->Name() != kMaskName && child->Name() != kRootName) return;  // a panel is showing
  }
  mask->SetActive(false);
}

}  // namespace fh::game
