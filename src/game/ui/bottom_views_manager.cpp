/*
 * Swaps the full-screen views of the game scene behind an animated curtain. ChangeView records the
 * target in NextType and starts the curtain, whose events reach GameOpen and from there
 * HideCurrent, ShowNext and the hiding of the curtain itself. HideCurrent has to run before
 * ShowNext, because ShowNext overwrites currentType, the only record of which view to hide. Views
 * are built on demand and held by handle in one slot per type. If the curtain or a view cannot be
 * built, the error text is kept in lastError_ and the manager carries on without it.
 */
#include "game/ui/bottom_views_manager.hpp"

#include "engine/context.hpp"
#include "engine/stage.hpp"
#include "engine/template_error.hpp"
#include "engine/world.hpp"
#include "game/core/game_switches.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_templates.hpp"

namespace fh::game {
namespace {

constexpr const char* kViewRoot = "BottomViews";
constexpr const char* kCurtainTemplate = "SceneCurtain";
constexpr const char* kCurtainMachine = "anims/curtain.xml";
constexpr const char* kMapViewKey = "map_view_type";

std::size_t Slot(BottomViewType type) { return static_cast<std::size_t>(type); }
// Count and InValid are enum values without a slot, so this test comes before a type of unknown
// value is used as an index.
bool HasSlot(BottomViewType type) { return type >= BottomViewType::ViewMenu && type < BottomViewType::Count; }

}  // namespace

// --- the view base ---

void BottomViewController::Init() {
  engine::Animator* found = engine::FindAnimator(*this);
  // A view without an animator gets an empty handle, and the open and close triggers are then
  // skipped.
  animator = found ? found->HandleAs<engine::Animator>() : engine::Handle<engine::Animator>();
}

void BottomViewController::OnEnter() {
  PlayUiEffect("dailog_enter");
  SetActive(true);
  if (auto* a = animator.Get()) a->SetTrigger("open");
  SetSiblingIndex(-1);
  isActive = true;
}

void BottomViewController::OnResume() { SetSiblingIndex(-1); }

// Leaves the node active; InactivePanel is the step that hides it.
void BottomViewController::OnExit() {
  PlayUiEffect("dailog_exit");
  isActive = false;
  SetSiblingIndex(0);
}

void BottomViewController::OnButtonCloseTaped() {
  PlayUiEffect("button_taped");
  // Only starts the closing animation. The view is hidden in OnCloseAnimationFinshied, so that the
  // animation can still be seen.
  if (auto* a = animator.Get()) a->SetTrigger("close");
}

void BottomViewController::OnCloseAnimationFinshied() {
  UIManager::Instance().ClosePanel();
  InactivePanel();
}

void BottomViewController::InactivePanel() {
  SetSiblingIndex(0);
  SetActive(false);
}

// --- the switcher ---

BottomViewsManager& BottomViewsManager::Ensure(engine::Node& gameRoot) {
  // Makes repeated calls harmless: a living manager is returned before anything is added. Below,
  // the two roots are looked up by name first, so ones already in the scene are kept as they are.
  if (BottomViewsManager* live = Instance()) return *live;
  if (!gameRoot.Find(kViewRoot)) {
    auto& views = gameRoot.AddChild<engine::Node>(kViewRoot);
    views.sortingLayer = engine::layer::kBackground;
    // With inheritance off, the views use the background layer set here instead of the game root's
    // layer.
    views.inheritLayer = false;
  }
  if (!gameRoot.Find("UIPanelViews")) {
    auto& panels = gameRoot.AddChild<UIPanelViews>();
    panels.sortingLayer = engine::layer::kPanels;
    panels.inheritLayer = false;
  }
  (void)UIManager::Instance().Mask();  // the panel root's first child
  auto& manager = gameRoot.AddChild<BottomViewsManager>();
  try {
    std::unique_ptr<engine::Node> curtain = UiTemplates().Build(kCurtainTemplate);
    // Hidden before it joins the tree, so the curtain first appears when PlayCurtain switches it
    // on.
    curtain->SetActive(false);
    engine::Node& placed = gameRoot.Adopt(std::move(curtain));
    auto& animator = placed.AddChild<engine::Animator>("Animator");
    animator.Load(kCurtainMachine);
    auto* open = placed.FindAs<GameOpen>("GameOpen");
    if (!open) open = &placed.AddChild<GameOpen>();
    auto events = open->HandleAs<GameOpen>();
    // The three handlers hold a handle to the GameOpen node and test it, so an event that comes
    // after the node is gone is ignored.
    animator.SetHandler("ClosePrevFinish", [events] {
      if (events) events->ClosePrevFinish();
    });
    animator.SetHandler("LoadNext", [events] {
      if (events) events->LoadNext();
    });
    animator.SetHandler("OpenFinish", [events] {
      if (events) events->OpenFinish();
    });
    // Recorded last, after loading and wiring. A template error before this point leaves the
    // handle empty, and PlayCurtain then switches views without a curtain.
    manager.objSceneChange_ = placed.GetHandle();
  } catch (const engine::TemplateError& e) {
    manager.lastError_ = e.what();
  }
  return manager;
}

// Finds the view root once and keeps a handle; if that node is gone, the next call searches the
// scene again and adds a root if there is none.
engine::Node& BottomViewsManager::Root() {
  if (engine::Node* root = rootTransform_.Get()) return *root;
  engine::Node& scene = engine::World::Current().SceneRoot();
  engine::Node* root = scene.FindDeep(kViewRoot);
  if (!root) root = &scene.AddChild<engine::Node>(kViewRoot);
  rootTransform_ = root->GetHandle();
  return *root;
}

BottomViewController* BottomViewsManager::View(BottomViewType type) const {
  return HasSlot(type) ? bottomViewControllers_[Slot(type)].Get() : nullptr;
}

// Returns the living view of the type or builds it, hidden, under the view root. The result is
// null for a type without a slot and for a template that fails, so callers test it before use.
BottomViewController* BottomViewsManager::Build(BottomViewType type) {
  if (!HasSlot(type)) return nullptr;
  if (BottomViewController* view = View(type)) return view;
  const std::string name(BottomViewTypeName(type));
  // The board view builds the board of the mode in play; the level service reads that mode's files.
  const bool pairs =
      type == BottomViewType::ViewSolitairePyramid && GameSwitches::currentGame == CurrentGame::SolitaireMatch;
  // Set before the template is built, because the board reads its level while being built. A board
  // that is still alive has returned above and leaves the flag alone.
  if (type == BottomViewType::ViewSolitairePyramid) LevelDataManager::Instance().isPyrimad = !pairs;
  std::unique_ptr<BottomViewController> built;
  try {
    built = UiTemplates().BuildAs<BottomViewController>(pairs ? "ViewSolitaireMatch" : name);
  } catch (const engine::TemplateError& e) {
    lastError_ = e.what();
    return nullptr;
  }
  // The pairs board comes from a template of another name, so it is renamed to give the board view
  // one name in both modes.
  built->SetName(name);
  built->SetActive(false);
  auto& view = static_cast<BottomViewController&>(Root().Adopt(std::move(built)));
  bottomViewControllers_[Slot(type)] = view.HandleAs<BottomViewController>();
  return &view;
}

void BottomViewsManager::PlayCurtain(int status) {
  engine::Node* curtain = objSceneChange_.Get();
  if (!curtain) {
    // No curtain to wait for: the switch happens at once.
    if (status == kStatusSwitch) {
      HideCurrent();
      ShowNext();
    }
    // A plain uncover needs nothing here, since there is no curtain to take away.
    return;
  }
  curtain->SetActive(true);
  if (auto* animator = curtain->FindAs<engine::Animator>("Animator")) animator->SetInteger("status", status);
}

void BottomViewsManager::InitView(BottomViewType type) {
  BottomViewController* view = Build(type);
  currentType = type;
  // HideCurrent and ShowNext both return on InValid, so the curtain's events cannot swap views
  // during this first uncover.
  NextType = BottomViewType::InValid;
  if (view) view->SetActive(true);
  PlayCurtain(kStatusUncover);
}

void BottomViewsManager::ChangeView(BottomViewType type) {
  // currentType names the old view until ShowNext has run. A call for yet another view before that
  // replaces NextType, and the swap then uses the newer one.
  if (type == currentType) return;
  if (type == BottomViewType::ViewFinish) {
    NextType = BottomViewType::ViewFinish;
    // The same two steps the curtain's events would run, in the same order but within this call.
    HideCurrent();
    ShowNext();
    return;
  }
  NextType = type;
  PlayCurtain(kStatusSwitch);
}

void BottomViewsManager::HideCurrent() {
  if (NextType == BottomViewType::InValid) return;
  BottomViewController* view = View(currentType);
  if (view) view->SetActive(false);
  if (currentType == BottomViewType::ViewSolitairePyramid && view) {
    // The next showing builds a fresh board; this one goes a moment later.
    bottomViewControllers_[Slot(currentType)] = {};
    auto doomed = view->GetHandle();
    // The timer is started on the manager, since the view itself has just been hidden. It holds a
    // handle, so a board already destroyed by then is left alone.
    engine::World::Current().Invoke(*this, kBoardDestroyDelay, [doomed] {
      if (engine::Node* node = doomed.Get()) node->Destroy();
    });
  }
}

void BottomViewsManager::ShowNext() {
  if (NextType == BottomViewType::InValid) return;
  // Showing either map also stores it, which is how MapView later knows where to return to.
  if (NextType == BottomViewType::ViewMap || NextType == BottomViewType::ViewMapFarm) SetMapView(NextType);
  BottomViewController* view = Build(NextType);
  if (view) view->SetActive(true);
  // Moves on even when Build failed, so a later ChangeView to the same type returns early.
  currentType = NextType;
  engine::World::Current().LeaveScreen();
}

BottomViewType BottomViewsManager::MapView() {
  // Read from the preferences at each call, with the farm map as the default while nothing is
  // stored; the mapView field is only a copy.
  mapView = static_cast<BottomViewType>(
      engine::Ctx().prefs->GetInt(kMapViewKey, static_cast<int>(BottomViewType::ViewMapFarm)));
  return mapView;
}

void BottomViewsManager::SetMapView(BottomViewType type) {
  mapView = type;
  engine::Ctx().prefs->SetInt(kMapViewKey, static_cast<int>(type));
}

bool BottomViewsManager::Switching() const {
  const engine::Node* curtain = objSceneChange_.Get();
  // The curtain is active from PlayCurtain until OpenFinish, so this also holds during the first
  // uncover. Without a curtain it is false, as switches then finish within the call.
  return curtain && curtain->ActiveSelf();
}

// The manager is looked up at each event, so an event that arrives when there is none does
// nothing.
void GameOpen::ClosePrevFinish() {
  if (BottomViewsManager* manager = BottomViewsManager::Instance()) manager->HideCurrent();
}

void GameOpen::LoadNext() {
  if (BottomViewsManager* manager = BottomViewsManager::Instance()) manager->ShowNext();
}

void GameOpen::OpenFinish() {
  if (BottomViewsManager* manager = BottomViewsManager::Instance())
    if (engine::Node* curtain = manager->Curtain()) curtain->SetActive(false);
}

}  // namespace fh::game
