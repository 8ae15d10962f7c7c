/*
 * Draws the shelves of flowers and animals and lets the player grow the current item once its bar
 * is full. ShelvesController stacks the rows, each row builds its slots, and every slot picks its
 * look by comparing its own place with the current one in the shared ShelvesModel. A change of
 * points refreshes the slots directly. A tap on the check button raises the level in the model
 * first, then plays a growth routine, whose end raises actionGrowFinish so that the controller
 * refreshes all rows.
 */
#include "game/farm/shelf_views.hpp"

#include <algorithm>
#include <string>

#include "engine/context.hpp"
#include "engine/tween.hpp"
#include "game/core/stored_value.hpp"
#include "game/farm/shelves_model.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr float kSlotGap = 112.0f;
constexpr float kBarHigh = 60.0f;
constexpr float kBarLow = -55.0f;
constexpr const char* kCheckTaped = "flower_check_taped";
constexpr float kBarWidth = 100.0f;
// The shelves are drawn at 0.8 in the end panel: this keeps the button at least 64 units high there.
constexpr float kCheckWidth = 190.0f;
constexpr float kCheckHeight = 84.0f;
constexpr int kTextContinue = 54;
constexpr float kShelfHalfWidth = 300.0f;
constexpr float kPulseScale = 1.2f;
constexpr engine::Colour kPreviewTint{0.24f, 0.32f, 0.24f, 0.55f};
constexpr int kBloomStage = 7;

ShelvesModel& Model() { return ShelvesModel::Instance(); }

// The seven blooms and the coats of the animals' variants, in the hand of the shelf art.
constexpr std::array<const char*, 7> kFlowerHeads = {
    "art/shelves/flower1.svg", "art/shelves/flower2.svg", "art/shelves/flower3.svg", "art/shelves/flower4.svg",
    "art/shelves/flower5.svg", "art/shelves/flower6.svg", "art/shelves/flower7.svg"};
constexpr std::array<engine::Colour, 5> kCoats = {
    engine::Colour{1.0f, 1.0f, 1.0f, 1.0f}, engine::Colour{1.0f, 0.86f, 0.68f, 1.0f},
    engine::Colour{0.82f, 0.9f, 1.0f, 1.0f}, engine::Colour{1.0f, 0.8f, 0.84f, 1.0f},
    engine::Colour{0.9f, 1.0f, 0.8f, 1.0f}};

const char* AnimalArt(int type) {
  if (type <= 10) return "art/shelves/cattle.svg";
  if (type <= 14) return "art/shelves/sheep.svg";
  return "art/shelves/chicken.svg";
}
// Counts from the first type of each kind: cattle from 7, sheep from 11, chickens from 15. Type 12
// is therefore sheep variant 1 and wears the second coat.
int AnimalVariant(int type) { return type <= 10 ? type - 7 : type <= 14 ? type - 11 : type - 15; }

engine::Sprite& Picture(engine::Node& parent, const char* name, const char* art, engine::Vec2 size,
                        engine::Vec2 at = {}) {
  auto& s = parent.AddChild<engine::Sprite>(name, art);
  s.size = size;
  s.position = at;
  s.preserveAspect = true;
  return s;
}

}  // namespace

// --- one slot ---

void ShelfSlot::Build(int shelf, int item) {
  shelfIndex = shelf;
  itemIndex = item;
  itemType = ShelvesModel::GetShelftItemType(shelf, item);
  // Item 2 sits at the row's centre and item 0 at -224.
  position = {(static_cast<float>(item) - 2.0f) * kSlotGap, 0};
  // A slot without an item keeps its place but gets no children; the preview and the refresh test
  // the type again and leave it alone.
  if (itemType < 0) return;
  auto& art = AddChild<engine::Node>("Art");
  art_ = art.GetHandle();
  if (IsFlower()) {
    pot_ = Picture(art, "Pot", "art/shelves/pot.svg", {86, 70}, {0, -30}).HandleAs<engine::Sprite>();
    plant_ = Picture(art, "Plant", "art/shelves/sprout1.svg", {96, 110}, {0, 28}).HandleAs<engine::Sprite>();
    head_ = Picture(art, "Bloom", kFlowerHeads[static_cast<std::size_t>(itemType)], {92, 92}, {0, 62})
                .HandleAs<engine::Sprite>();
    art.scale = {0.65f / 0.65f, 1.0f};
  } else {
    auto& animal = Picture(art, "Animal", AnimalArt(itemType), {104, 96}, {0, -4});
    animal.colour = kCoats[static_cast<std::size_t>(AnimalVariant(itemType)) % kCoats.size()];
    plant_ = animal.HandleAs<engine::Sprite>();
    crate_ = Picture(art, "NotReady", "art/shelves/crate.svg", {92, 84}, {0, -10}).HandleAs<engine::Sprite>();
    art.scale = {0.9f, 0.9f};
  }
  auto& bar = AddChild<engine::Node>("Slider");
  bar.position = {0, kBarHigh};
  textParent_ = bar.GetHandle();
  // The pot's bar, with the acorn of the points that fill it at its left.
  auto& track = Picture(bar, "Track", "progress_track", {kBarWidth, 34});
  track.preserveAspect = false;
  auto& fill = Picture(track, "Fill", "progress_fill", {kBarWidth - 12.0f, 20});
  fill.preserveAspect = false;
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  sliderFill_ = fill.HandleAs<engine::Sprite>();
  Picture(bar, "Acorn", "icon_points", {40, 40}, {-kBarWidth * 0.5f - 8.0f, 2});
  auto& per = bar.AddChild<engine::Label>("TextPer", "0%");
  per.size = {kBarWidth, 34};
  per.style.size = 26;
  per.style.outlineWidth = 2;
  textPer_ = per.HandleAs<engine::Label>();
  // A full bar waits for the player: a green button that says to go on, and grows the item.
  auto& check = bar.AddChild<engine::Button>("ButtonCheck", "button_main");
  check.size = {kCheckWidth, kCheckHeight};
  // Kept inside the shelf even when it pulses, so the window's edge never cuts it.
  const float slotX = position.x;
  // The reach is 300 - 95 * 1.2 = 186. Slot 0 stands at -224, so its button is clamped to -186 and
  // sits 38 to the right of the slot's centre.
  const float reach = kShelfHalfWidth - kCheckWidth * 0.5f * kPulseScale;
  check.position = {std::clamp(slotX, -reach, reach) - slotX, 0};
  check.pressedArt = "button_main_pressed";
  check.clickSound = "";
  Picture(check, "Tick", "icon_tick", {40, 40}, {-kCheckWidth * 0.5f + 34.0f, 6});
  auto& go = check.AddChild<engine::Label>("Label");
  go.size = {kCheckWidth - 70.0f, 48};
  go.position = {22, 6};
  go.style.size = 28;
  go.style.outlineWidth = 2;
  go.style.outlineColour = 0xFF23512Fu;
  go.style.wrap = false;
  go.SetTextId(kTextContinue);
  check.onClick.Add([this] { OnButtonDoneTaped(); });
  check.SetActive(false);
  objCheck_ = check.HandleAs<engine::Button>();
  // Only the very first slot owns a guide hand. Elsewhere the handle stays empty, which is why
  // each use of it tests for null.
  if (shelf == 0 && item == 0) {
    // Below the button's right end, pointing up at it, clear of its label.
    auto& hand = Picture(bar, "CardGuide", "icon_arrow", {56, 56},
                         {check.position.x + kCheckWidth * 0.5f + 10.0f, -kCheckHeight * 0.5f - 16.0f});
    hand.rotation = 135.0f;
    hand.SetActive(false);
    objCardGuide_ = hand.GetHandle();
  }
  bar.SetActive(false);
}

void ShelfSlot::Start() {
  // The callback holds this, so the subscription is kept in a token and dropped in OnDestroy,
  // before the slot is gone.
  expToken_ = Model().expChangeAction.Subscribe([this] { RefreshContent(); });
}

void ShelfSlot::OnDestroy() { expToken_.Reset(); }

bool ShelfSlot::IsCurrentItem() const {
  return shelfIndex == Model().curShelfIndex && itemIndex == Model().shelfItemIndex;
}

void ShelfSlot::SetPulse(bool on) {
  auto& world = engine::World::Current();
  // Running pulses are stopped before anything else, so that a second call can't leave two tweens
  // pulling at the same scale.
  for (engine::TweenId id : pulses_) world.KillTween(id);
  pulses_.clear();
  engine::Node* bar = textParent_.Get();
  engine::Button* check = objCheck_.Get();
  if (!bar || !check) return;
  if (!on) {
    bar->scale = {0.9f, 0.9f};
    check->scale = {0.9f, 0.9f};
    return;
  }
  for (engine::Node* n : {static_cast<engine::Node*>(bar), static_cast<engine::Node*>(check)}) {
    n->scale = {kPulseScale, kPulseScale};
    pulses_.push_back(engine::Play(*n, engine::ScaleTo(*n, {1.1f, 1.1f}, 0.3f).Looped(-1, true)));
  }
}

void ShelfSlot::ShowPreview() {
  if (itemType < 0) return;
  // A locked shelf shows what will grow on it, as dark shapes behind its cover.
  lastLevel = -1;
  lastFlower = FlowerStatus::invalid;
  lastAnimal = AnimalStatus::invalid;
  if (IsFlower()) {
    DrawStage(kBloomStage);
  } else if (engine::Sprite* crate = crate_.Get()) {
    crate->SetActive(false);
    if (engine::Sprite* animal = plant_.Get()) animal->SetActive(true);
  }
  if (engine::Node* art = art_.Get()) art->tint = kPreviewTint;
  if (engine::Node* bar = textParent_.Get()) bar->SetActive(false);
}

void ShelfSlot::RefreshContent() {
  if (itemType < 0) return;
  // Undoes the dark tint that ShowPreview laid on the art.
  if (engine::Node* art = art_.Get()) art->tint = engine::Colour{};
  auto& model = Model();
  const float p = model.GetCurrentPer();
  const int level = model.shelfItemLevel;
  const bool current = IsCurrentItem();
  // On the current shelf, items before the current one are finished, the current one shows its
  // level, and those after it wait at the start. On earlier shelves everything is finished.
  if (shelfIndex == model.curShelfIndex) {
    if (itemIndex < model.shelfItemIndex)
      IsFlower() ? ShowFlower(6, FlowerStatus::blossom) : ShowAnimal(AnimalStatus::finished);
    else if (current)
      IsFlower() ? ShowFlower(level, FlowerStatus::receiveSeed)
                 : ShowAnimal(p >= 1.0f ? AnimalStatus::canGrow : AnimalStatus::receiveSeed);
    else
      IsFlower() ? ShowFlower(0, FlowerStatus::receiveSeed) : ShowAnimal(AnimalStatus::receiveSeed);
  } else if (shelfIndex < model.curShelfIndex) {
    IsFlower() ? ShowFlower(6, FlowerStatus::blossom) : ShowAnimal(AnimalStatus::finished);
  }
  engine::Node* bar = textParent_.Get();
  engine::Button* check = objCheck_.Get();
  if (!bar || !check) return;
  bar->SetActive(current);
  if (current) {
    if (engine::Sprite* fill = sliderFill_.Get()) {
      // The fill moves on from what is drawn now and stops at 1 even when the points overshoot.
      // The tween holds a handle, not a pointer, because the sprite may be gone before it ends.
      const float from = fill->fillAmount, to = std::min(1.0f, p);
      auto h = fill->HandleAs<engine::Sprite>();
      engine::Play(*fill, engine::ValueTo(from, to, 0.1f, [h](float v) {
        if (engine::Sprite* s = h.Get()) s->fillAmount = v;
      }));
    }
    // The cast cuts off, so 0.999 reads 99% and the label can't claim 100% before the button takes
    // its place.
    if (auto* t = textPer_.Get()) t->SetText(std::to_string(static_cast<int>(p * 100.0f)) + "%");
    const bool full = p >= 1.0f;
    // Must be read before SetActive overwrites it, as the pulse below depends on the change.
    const bool wasFull = check->ActiveSelf();
    check->SetActive(full);
    if (auto* t = textPer_.Get()) t->SetActive(!full);
    for (const char* part : {"Track", "Acorn"})
      if (engine::Node* n = bar->FindAs<engine::Node>(part)) n->SetActive(!full);
    // The pulse changes only when needed, so a refresh while the bar stays full doesn't restart
    // it. After a tap the button is already hidden and full equals wasFull; then the second test
    // finds leftover pulses and ends them.
    if (full != wasFull || pulses_.empty() == full) SetPulse(full);
    // Level 3 is drawn as stage 4, still without a bloom; level 4 is stage 5, where the head
    // appears. From there on the bar hangs below the plant instead of above it.
    if (IsFlower()) bar->position.y = level <= 3 ? kBarHigh : kBarLow;
  } else {
    check->SetActive(false);
  }
  // The hand points at the button until the first tap on a flower has been stored.
  if (engine::Node* hand = objCardGuide_.Get()) hand->SetActive(current && p >= 1.0f && ReadInt(kCheckTaped) == 0);
}

void ShelfSlot::DrawStage(int stage) {
  shownStage_ = stage;
  if (!IsFlower()) return;
  // Stages 1 to 4 are the sprout growing; from 5 the bloom opens, full at 7.
  static constexpr std::array<const char*, 5> kPlants = {"art/shelves/sprout1.svg", "art/shelves/sprout1.svg",
                                                         "art/shelves/sprout2.svg", "art/shelves/sprout3.svg",
                                                         "art/shelves/sprout4.svg"};
  static constexpr std::array<float, 8> kHeadScale = {0, 0, 0, 0, 0, 0.5f, 0.75f, 1.0f};
  // Only the upper end is limited here, so stage must not be negative. Stages 0 and 1 share the
  // same sprout and differ from later ones by the lower position set below.
  if (engine::Sprite* plant = plant_.Get()) plant->SetArt(kPlants[static_cast<std::size_t>(std::min(stage, 4))]);
  if (engine::Sprite* head = head_.Get()) {
    const float s = kHeadScale[static_cast<std::size_t>(std::clamp(stage, 0, kBloomStage))];
    head->SetActive(s > 0.0f);
    head->scale = {s, s};
  }
  if (engine::Node* art = art_.Get()) art->position.y = stage <= 1 ? -10.0f : 0.0f;
}

void ShelfSlot::ShowFlower(int level, FlowerStatus status) {
  // Refreshes come with every change of points; without this test each one would stop and restart
  // the sway of a finished flower.
  if (level == lastLevel && status == lastFlower) return;
  lastLevel = level;
  lastFlower = status;
  // Ends a growth or sway still running for the old state, so it can't go on changing the art
  // under the new one.
  StopAllRoutines();
  // A waiting flower is drawn one stage above its level: level 0 is stage 1 and level 3 is stage
  // 4.
  if (status == FlowerStatus::receiveSeed) DrawStage(level + 1);
  if (status == FlowerStatus::growing) StartRoutine(GrowFlower(level));
  if (status == FlowerStatus::blossom) {
    DrawStage(kBloomStage);
    StartRoutine(Bloom());
  }
}

void ShelfSlot::ShowAnimal(AnimalStatus status) {
  if (status == lastAnimal) return;
  lastAnimal = status;
  engine::Sprite* animal = plant_.Get();
  engine::Sprite* crate = crate_.Get();
  if (!animal || !crate) return;
  // Starts from the open look, animal shown and crate hidden, so each case below sets only what
  // differs from it.
  crate->SetActive(false);
  animal->SetActive(true);
  shownStage_ = 1;
  switch (status) {
    case AnimalStatus::receiveSeed:
      crate->SetActive(true);
      animal->SetActive(false);
      shownStage_ = 0;
      break;
    case AnimalStatus::canGrow:
      // Ready: the animal peeks out of its crate, bobbing.
      crate->SetActive(true);
      animal->scale = {0.7f, 0.7f};
      engine::Play(*animal, engine::ScaleTo(*animal, {0.78f, 0.78f}, 0.4f).Looped(-1, true));
      break;
    case AnimalStatus::growing:
      StartRoutine(GrowAnimal());
      break;
    default:
      animal->scale = {1, 1};
      break;
  }
}

engine::Routine ShelfSlot::GrowFlower(int level) {
  if (engine::Node* bar = textParent_.Get()) bar->SetActive(false);
  engine::Node* art = art_.Get();
  if (level < 6) {
    DrawStage(level + 1);
    if (art) engine::Play(*art, engine::Punch(*art, {0.25f, 0.25f}, 0.6f));
    // The level is the one just reached, so it must be at least 1 here: level 1 draws stage 2 and
    // waits for entry 0, level 5 draws stage 6 and waits for entry 4.
    co_await engine::Seconds{flowerGrowTimes[static_cast<std::size_t>(level - 1)]};
  } else {
    DrawStage(kBloomStage);
    if (engine::Sprite* head = head_.Get()) {
      // DrawStage has just set the head to full size; it is shrunk again so that the bloom can be
      // seen opening.
      head->scale = {0.2f, 0.2f};
      engine::Play(*head, engine::ScaleTo(*head, {1, 1}, 1.0f).Eased(engine::Ease::OutBack));
    }
    co_await engine::Seconds{1.0f};
    if (art) engine::Play(*art, engine::Punch(*art, {0.2f, 0.2f}, 0.8f));
    co_await engine::Seconds{flowerGrowTimes[5]};
  }
  // The bar was hidden at the start of the routine, and it is the refresh set off here that shows
  // one again, at whichever item is current by then.
  ShelvesController::actionGrowFinish.Raise();
}

engine::Routine ShelfSlot::GrowAnimal() {
  if (engine::Node* bar = textParent_.Get()) bar->SetActive(false);
  if (engine::Sprite* crate = crate_.Get()) crate->SetActive(false);
  if (engine::Sprite* animal = plant_.Get()) {
    animal->scale = {0.3f, 0.3f};
    engine::Play(*animal, engine::ScaleTo(*animal, {1, 1}, 0.6f).Eased(engine::Ease::OutBack));
  }
  // The wait outlasts nothing by itself: kAnimalGrowSeconds sets when the rows refresh, whatever
  // the 0.6 second scaling above takes.
  co_await engine::Seconds{kAnimalGrowSeconds};
  ShelvesController::actionGrowFinish.Raise();
}

engine::Routine ShelfSlot::Bloom() {
  // Full bloom: a gentle sway, now and then a happy bounce.
  engine::Sprite* head = head_.Get();
  if (!head) co_return;
  auto h = head->HandleAs<engine::Sprite>();
  while (true) {
    const int count = engine::Ctx().random->Range(5, 15);
    // Each swing lasts 1.2 seconds and there are twice count of them, which matches the wait of
    // 2.4 * count: a count of 5 gives 10 swings in 12 seconds. The even number brings the head
    // back to where it began before the bounce.
    engine::Play(*head, engine::RotateTo(*head, 6.0f, 1.2f).Eased(engine::Ease::InOutQuad).Looped(2 * count, true));
    co_await engine::Seconds{2.4f * static_cast<float>(count)};
    // The head may have been destroyed during the wait, so the handle is tested before the plain
    // pointer is used again.
    if (!h) co_return;
    engine::Play(*head, engine::Punch(*head, {0.15f, 0.15f}, 0.8f));
    co_await engine::Seconds{1.0f};
  }
}

void ShelfSlot::OnButtonDoneTaped() {
  PlayUiEffect("button_taped");
  // Hidden before the level goes up, so the same full bar can't be tapped twice.
  if (engine::Button* check = objCheck_.Get()) check->SetActive(false);
  if (engine::Node* hand = objCardGuide_.Get()) hand->SetActive(false);
  auto& model = Model();
  if (IsFlower()) {
    WriteInt(kCheckTaped, 1);
    model.LevelUp();
    StopAllRoutines();
    // The last state is set by hand because the routine is started here and not through
    // ShowFlower. The later refresh then compares against growing, sees a different status and
    // redraws the slot.
    lastFlower = FlowerStatus::growing;
    // A level of 0 after LevelUp is taken to mean that this flower is complete, so the slot plays
    // the final growth with 6 instead of the model's level.
    if (model.shelfItemLevel > 0) {
      PlayUiEffect("flower_grow");
      lastLevel = model.shelfItemLevel;
      StartRoutine(GrowFlower(model.shelfItemLevel));
    } else {
      PlayUiEffect("flower_grow_big");
      lastLevel = 6;
      StartRoutine(GrowFlower(6));
    }
  } else {
    model.LevelUp();
    ShowAnimal(AnimalStatus::growing);
    PlayUiEffect("flower_grow_big");
  }
}

// --- one row ---

void ShelfController::SetIndex(int index) {
  // Set before CreateItems, which passes the index on to every slot it builds.
  index_ = index;
  SetName("Shelf" + std::to_string(index + 1));
  CreateItems();
  RefreshContent();
}

void ShelfController::CreateItems() {
  // Makes the call repeatable: RefreshContent calls it too, and the slots must be built only once.
  if (!slots_.empty()) return;
  size = {600, kHeight};
  auto& plank = Picture(*this, "Plank", "art/shelves/shelf.svg", {600, 64}, {0, -60});
  plank.preserveAspect = false;
  auto& bottom = Picture(*this, "Bottom", "art/shelves/shelf_foot.svg", {600, 40}, {0, -100});
  bottom.preserveAspect = false;
  bottom_ = bottom.GetHandle();
  for (int i = 0; i < ShelvesModel::kSlots; ++i) {
    auto& slot = AddChild<ShelfSlot>();
    slot.SetName("Item" + std::to_string(i + 1));
    slot.Build(index_, i);
    slots_.push_back(slot.HandleAs<ShelfSlot>());
  }
  auto& lock = AddChild<engine::Node>("Lock");
  auto& cover = Picture(lock, "Cover", "art/shelves/shelf_cover.svg", {600, 170}, {0, 0});
  cover.preserveAspect = false;
  cover.alpha = 0.45f;
  Picture(lock, "Padlock", "icon_lock", {60, 60}, {-262, 40});
  lock_ = lock.GetHandle();
}

void ShelfController::RefreshContent() {
  CreateItems();
  auto& model = Model();
  // Rows are stacked upwards from index 0, so only the lowest one shows the foot.
  if (engine::Node* b = bottom_.Get()) b->SetActive(index_ == 0);
  const bool locked = index_ > model.curShelfIndex;
  if (engine::Node* lock = lock_.Get()) lock->SetActive(locked);
  if (locked) {
    for (auto& slot : slots_)
      if (ShelfSlot* s = slot.Get()) s->ShowPreview();
    // Leaves before the slots' own refresh, which would clear the preview's tint.
    return;
  }
  for (auto& slot : slots_)
    if (ShelfSlot* s = slot.Get()) s->RefreshContent();
}

engine::Node* ShelfController::GetPointsAddPos() const {
  for (const auto& slot : slots_)
    if (ShelfSlot* s = slot.Get(); s && s->IsCurrentItem()) return s->GetPointsAddPos();
  return nullptr;
}

// --- the column ---

void ShelvesController::OnBind() {
  createPos_ = Bind<engine::Node>("Rows").GetHandle();
  // The resting height is kept because scrolling moves the rows; targets are measured from it and
  // not from wherever the rows happen to be.
  baseY_ = createPos_->position.y;
}

void ShelvesController::OnEnable() {
  Model().Init();
  // Until Start has built the rows there is nothing to refresh, so the first enable only prepares
  // the model. Later ones bring the rows up to date and scroll again.
  if (built_) {
    RefreshContent();
    ScrollToCurrentShelf();
  }
}

void ShelvesController::Start() {
  built_ = true;
  for (int i = 0; i < Model().totalShelfCount; ++i) AddNewShelf(i);
  growToken_ = actionGrowFinish.Subscribe([this] { RefreshContent(); });
  RefreshContent();
  ScrollToCurrentShelf();
}

void ShelvesController::OnDestroy() { growToken_.Reset(); }

void ShelvesController::AddNewShelf(int index) {
  engine::Node* rows = createPos_.Get();
  if (!rows) return;
  auto& row = rows->AddChild<ShelfController>();
  row.position = {0, static_cast<float>(index) * ShelfController::kHeight};
  row.SetIndex(index);
  listShelfController_.push_back(row.HandleAs<ShelfController>());
}

void ShelvesController::RefreshContent() {
  // Adds at most one row per call, for a total that has grown since the rows were built.
  if (static_cast<int>(listShelfController_.size()) < Model().totalShelfCount)
    AddNewShelf(static_cast<int>(listShelfController_.size()));
  for (auto& row : listShelfController_)
    if (ShelfController* r = row.Get()) r->RefreshContent();
}

engine::Node* ShelvesController::GetPointsAddPos() const {
  engine::Node* found = nullptr;
  for (const auto& row : listShelfController_)
    if (ShelfController* r = row.Get())
      if (engine::Node* at = r->GetPointsAddPos()) found = at;
  return found;
}

void ShelvesController::ScrollToCurrentShelf() {
  engine::Node* rows = createPos_.Get();
  if (!rows) return;
  // A scroll still under way is stopped first, or two moves would fight over the same position.
  engine::World::Current().KillTween(scroll_);
  // Lowers the rows by one shelf height per current index, so shelf 2 ends up where shelf 0 rests
  // without scrolling.
  const float to = baseY_ - static_cast<float>(Model().curShelfIndex) * ShelfController::kHeight;
  scroll_ = engine::Play(*rows, engine::MoveTo(*rows, {rows->position.x, to}, 2.0f).Eased(engine::Ease::InOutQuad));
}

}  // namespace fh::game
