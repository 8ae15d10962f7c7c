/*
 * Drives the farm's pick, shovel and sickle buttons and the panel that sends the player off to
 * play levels for more tools. While enabled, each button shows its model's count and follows the
 * model's change actions, with FarmToolItem deciding whether a change is drawn at once or after a
 * pulse. The shovel toggles upgrade mode; the sickle is spent on each use and either flies over
 * the opened plots after a tap or follows the pointer in a drag. Shovel and sickle store the time
 * of use, which later decides whether their hint arrow appears.
 */
#include "game/farm/farm_tools_view.hpp"

#include <algorithm>

#include "engine/handle_calls.hpp"
#include "engine/physics.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/economy/lives_model.hpp"
#include "game/farm/farm_clock.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/farm_hooks.hpp"
#include "game/farm/farm_land.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/farm_land_model.hpp"
#include "game/farm/farm_view_util.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {
namespace {

constexpr float kSickleRadius = 34.0f;

// Seconds since a tool was last used, by the game clock; 0 for never.
long long SecondsSince(const char* key) {
  const platform::Ticks at = ReadInstant(key);
  if (at <= 0) return 0;
  return (farm::Now() - at) / farm::kTicksPerSecond;
}

}  // namespace

// --- shared ---

void FarmToolItem::OnBind() {
  textCount = Bind<engine::Label>("Count").HandleAs<engine::Label>();
  if (auto* tip = Optional<OnlyOneGuide>("ArrowTip")) objArrowTip = tip->HandleAs<OnlyOneGuide>();
}

// Compares the number still on the label with the model's. A loss or no change is drawn at once; a
// gain grows the button for 0.2 s and shrinks it for 0.2 s, and only then does the label change.
void FarmToolItem::CountChanged() {
  const int shown = farm::ShownInt(textCount.Get());
  if (shown >= CountNow()) {
    RefreshContent();
    return;
  }
  // A gain pulses the button before the label shows it.
  if (restScale_ <= 0.0f) restScale_ = scale.x;
  // The resting scale is taken once, before the first pulse. Reading scale.x during a pulse would
  // take the enlarged size for the resting one, and the button would grow with each gain.
  const float x = restScale_;
  engine::World::Current().KillTween(pulse_);
  auto self = HandleAs<FarmToolItem>();
  pulse_ = engine::Play(*this, engine::ScaleTo(*this, {x * 1.2f, x * 1.2f}, 0.2f));
  engine::Play(*this, engine::ScaleTo(*this, {x, x}, 0.2f).Delayed(0.2f).Then([self] {
    if (self) self->RefreshContent();
  }));
}

// A tool never used counts as 0 seconds, so with a threshold of 0 or more it gets no arrow. The
// time is checked only when this is called; no timer brings the arrow up later.
void FarmToolItem::RefreshArrowGuide(const char* key, int afterSeconds) {
  OnlyOneGuide* tip = objArrowTip.Get();
  if (!tip) return;
  if (SecondsSince(key) > afterSeconds) {
    tip->Show();
  } else {
    tip->Hide();
  }
}

// --- picks ---

int PickItem::CountNow() { return PickItemModel::Instance().Count(); }
void PickItem::RefreshContent() { engine::SetText(textCount, std::to_string(CountNow())); }

// Redraws first, since changes made while the item was disabled did not reach it.
void PickItem::OnEnable() {
  RefreshContent();
  auto self = HandleAs<PickItem>();
  changed_ = PickItemModel::Instance().actionChanged.Subscribe([self] {
    if (self) self->CountChanged();
  });
}

void PickItem::OnDisable() { changed_ = {}; }

// --- shovel ---

void ShovelItem::OnBind() {
  FarmToolItem::OnBind();
  imageCheck = Bind<engine::Node>("Check").GetHandle();
  auto self = HandleAs<ShovelItem>();
  Bind<engine::Button>("Button").onClick = [self] {
    if (self) self->OnButtonTaped();
  };
}

int ShovelItem::CountNow() { return ShovelItemModel::Instance().Count(); }

void ShovelItem::RefreshContent() {
  engine::SetText(textCount, std::to_string(CountNow()));
  engine::Show(imageCheck, ShovelItemModel::Instance().IsChecked());
}

void ShovelItem::OnEnable() {
  RefreshContent();
  auto self = HandleAs<ShovelItem>();
  ShovelItemModel& model = ShovelItemModel::Instance();
  subs_.push_back(model.actionCheckChanged.Subscribe([self] {
    if (self) self->RefreshContent();
  }));
  subs_.push_back(model.actionCountChanged.Subscribe([self] {
    if (self) self->CountChanged();
  }));
  RefreshArrowGuide(kLastUsedKey, kHintAfter);
}

// The subscriptions go first, so unchecking the model below no longer calls back into this item.
void ShovelItem::OnDisable() {
  subs_.clear();
  // Upgrade mode never outlives the farm view.
  ShovelItemModel::Instance().SetIsChecked(false);
}

// A tap switches upgrade mode on or off and takes no shovel from the count. The time of use is
// written before RefreshArrowGuide reads it, so the wait for the hint starts again.
void ShovelItem::OnButtonTaped() {
  WriteInstant(kLastUsedKey, farm::Now());
  ShovelItemModel& model = ShovelItemModel::Instance();
  const bool checking = !model.IsChecked();
  // The tutorial's shovel step ends before the plots redraw for upgrading, so the first plot's upgrade hand
  // is not held back by the step's own finger.
  if (checking && !FarmGuide::FinishUseShovel()) FarmGuide::SetFinishUseShovel(true);
  model.SetIsChecked(checking);
  PlayUiEffect("button_taped");
  SystemPorting::SendProgress(kFunnelShovel);
  RefreshContent();
  RefreshArrowGuide(kLastUsedKey, kHintAfter);
}

// --- sickle ---

void SickleItem::OnBind() {
  FarmToolItem::OnBind();
  auto& button = Bind<SickleButton>("Button");
  button.owner = HandleAs<SickleItem>();
  auto self = HandleAs<SickleItem>();
  button.onClick = [self] {
    if (self) self->OnButtonTaped();
  };
}

int SickleItem::CountNow() { return SickleItemModel::Instance().Count(); }
void SickleItem::RefreshContent() { engine::SetText(textCount, std::to_string(CountNow())); }

void SickleItem::OnEnable() {
  // The flight path is the plots' places, in plot order.
  if (harvetPath.empty())
    if (FarmLandItems* items = FarmLandItems::Instance()) harvetPath = items->createPoses;
  RefreshContent();
  auto self = HandleAs<SickleItem>();
  subs_.push_back(SickleItemModel::Instance().actionChanged.Subscribe([self] {
    if (self) self->CountChanged();
  }));
  subs_.push_back(FarmLand::actionCollectTaped.Subscribe([self] {
    if (self) self->OnButtonTaped();
  }));
  RefreshArrowGuide(kLastUsedKey, kHintAfter);
}

void SickleItem::OnDisable() {
  subs_.clear();
  EndDrag();
}

// Puts the sickle beside the plot anchors, under the same parent, so the anchors' local positions
// can serve as its path unchanged. The field owns the node and the caller gets a plain pointer,
// which is null without a path, a field or a template.
engine::Node* SickleItem::MakeSickle(engine::Vec2 world) {
  engine::Node* first = harvetPath.empty() ? nullptr : harvetPath.front().Get();
  engine::Node* field = first ? first->Parent() : nullptr;
  if (!field) return nullptr;
  auto built = farm::BuildTemplate("Sickle");
  if (!built) return nullptr;
  built->SetName("Sickle");
  engine::Node& sickle = field->Adopt(std::move(built));
  sickle.position = field->WorldToLocal(world);
  sickle.sortingLayer = engine::layer::kHud + 20;
  sickle.inheritLayer = false;
  sickle.AddChild<engine::PhysicsBody>(
      engine::BodySpec{engine::BodyType::Kinematic, {engine::Shape::Circle(kSickleRadius).Sensor()}}, "Collider");
  return &sickle;
}

void SickleItem::UseSickle() {
  PlayUiEffect("button_taped");
  SystemPorting::SendProgress(kFunnelSickle);
  WriteInstant(kLastUsedKey, farm::Now());
  SickleItemModel& model = SickleItemModel::Instance();
  model.SetCount(SaturatingAdd(model.Count(), -1));
  if (!FarmGuide::FinishUseSickle()) FarmGuide::SetFinishUseSickle(true);
}

void SickleItem::OnButtonTaped() {
  UseSickle();
  engine::Node* sickle = MakeSickle(LocalToWorld({0, 0}));
  if (sickle) {
    // UnlockCount includes the plot that is still to be unlocked, so a count of 4 flies over the
    // first three anchors. The clamp keeps the index inside the path.
    const int n = std::clamp(FarmLandModel::Instance().UnlockCount() - 1, 0, static_cast<int>(harvetPath.size()));
    std::vector<engine::Vec2> points;
    for (int i = 0; i < n; ++i)
      if (engine::Node* p = harvetPath[static_cast<std::size_t>(i)].Get()) points.push_back(p->position);
    const float d = std::min(kSecondsPerPlot * static_cast<float>(points.size()), kMaxFlight);
    if (!points.empty()) engine::Play(*sickle, engine::PathTo(*sickle, points, d).Eased(engine::Ease::Linear));
    // One full turn per second, but at least one in all: a 3 s flight turns 1080 degrees. The 0.01
    // floor keeps the duration above zero when there are no points to fly to.
    engine::Play(*sickle, engine::RotateTo(*sickle, -360.0f * std::max(1.0f, d), std::max(d, 0.01f)));
    const auto h = sickle->GetHandle();
    engine::Play(*sickle, engine::FadeTo(*sickle, 0.0f, kFade).Delayed(d).Then([h] {
      if (engine::Node* s = h.Get()) s->Destroy();
    }));
  }
  RefreshContent();
  RefreshArrowGuide(kLastUsedKey, kHintAfter);
}

// A drag already holding a sickle returns early, so it does not spend a second one.
void SickleItem::BeginDrag(engine::Vec2 world) {
  if (dragged_) return;
  UseSickle();
  if (engine::Node* sickle = MakeSickle(world)) dragged_ = sickle->GetHandle();
  RefreshContent();
}

void SickleItem::DragTo(engine::Vec2 world) {
  engine::Node* sickle = dragged_.Get();
  if (!sickle || !sickle->Parent()) return;
  sickle->position = sickle->Parent()->WorldToLocal(world);
}

// The handle is emptied before the fade, so the sickle stops following the pointer at once and a
// second call, such as OnDisable followed by the pointer's release, finds nothing to end.
void SickleItem::EndDrag() {
  engine::Node* sickle = dragged_.Get();
  dragged_ = {};
  if (!sickle) return;
  const auto h = sickle->GetHandle();
  engine::Play(*sickle, engine::FadeTo(*sickle, 0.0f, kFade).Then([h] {
    if (engine::Node* s = h.Get()) s->Destroy();
  }));
  RefreshArrowGuide(kLastUsedKey, kHintAfter);
}

void SickleButton::OnPointerDown(const engine::PointerEvent& e) {
  dragging_ = false;
  Button::OnPointerDown(e);
}

// A press that moves no farther than kDragStart stays an ordinary button press. Beyond that the
// press is cancelled and Button gets no more of its events, so releasing ends the drag instead of
// counting as a tap and spending another sickle.
void SickleButton::OnPointerDrag(const engine::PointerEvent& e) {
  SickleItem* item = owner.Get();
  if (!dragging_ && item && (e.world - e.pressWorld).Length() > SickleItem::kDragStart) {
    dragging_ = true;
    OnPointerCancel();
    item->BeginDrag(e.world);
  }
  if (dragging_) {
    if (item) item->DragTo(e.world);
    return;
  }
  Button::OnPointerDrag(e);
}

void SickleButton::OnPointerUp(const engine::PointerEvent& e) {
  if (dragging_) {
    dragging_ = false;
    if (SickleItem* item = owner.Get()) item->EndDrag();
    return;
  }
  Button::OnPointerUp(e);
}

// --- out of tools ---

void UIOutOfTools::OnBind() {
  UIBasePanel::OnBind();
  textTitle = Bind<engine::Label>("Frame/Title/Label").HandleAs<engine::Label>();
  // Cleared so that binding again does not append the three nodes twice.
  contents.clear();
  for (const char* name : {"Pick", "Shovel", "Sickle"})
    contents.push_back(Bind<engine::Node>(std::string("Frame/Content/") + name).GetHandle());
  auto self = HandleAs<UIOutOfTools>();
  Bind<engine::Button>("Frame/Content/ButtonPlay").onClick = [self] {
    if (self) self->OnButtonPlayTaped();
  };
}

// `farmTools` must be set before the panel opens. Its value is both the index into `contents` (0
// pick, 1 shovel, 2 sickle) and the offset of the title text, so all three orders must match.
void UIOutOfTools::OnEnter() {
  UIBasePanel::OnEnter();
  const int tool = static_cast<int>(farmTools);
  for (std::size_t i = 0; i < contents.size(); ++i) engine::Show(contents[i], static_cast<int>(i) == tool);
  engine::SetText(textTitle, TextOf(kTitleBase + tool));
}

// Aims at the newest open level and closes this panel before opening the next. If a level can be
// started, the number of open levels chooses between the play panel and the pyramid view;
// otherwise the lives panel opens, with the level handed to its hook beforehand.
void UIOutOfTools::OnButtonPlayTaped() {
  PlayUiEffect("button_taped");
  LevelDataManager& levels = LevelDataManager::Instance();
  levels.SetCurrentLevel(levels.OpenLevelsCount());
  OnCloseAnimationFinshied();
  if (LivesModel::Instance().CanStartLevel()) {
    if (levels.OpenLevelsCount() > kPlayPanelAbove) {
      UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
    } else if (BottomViewsManager* views = BottomViewsManager::Instance()) {
      views->ChangeView(BottomViewType::ViewSolitairePyramid);
    }
  } else {
    if (FarmHooks::Live().livesPanelPlayLevel) FarmHooks::Live().livesPanelPlayLevel(levels.OpenLevelsCount());
    UIManager::Instance().OpenPanel(UIPanelType::UILives);
  }
}

}  // namespace fh::game
