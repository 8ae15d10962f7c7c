/*
 * Builds the farm's plots, fits the field to the window and gathers the plots' offline earnings
 * into one offer, alongside the labels for cash and cash per second. Awake reads the last save
 * time and then builds the plots, which need that time as they are enabled. CheckIdleSeeds waits a
 * moment and lets CheckIdle raise a flag; ShowIdleSeed then sums the plots, opens the panel and
 * clears both the amounts and the flag. The cash labels follow the cash change action, while
 * IdleCash polls once a second.
 */
#include "game/farm/farm_land_items.hpp"

#include <algorithm>

#include "engine/handle_calls.hpp"
#include "engine/particles.hpp"
#include "engine/scroll_area.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/farm/farm_clock.hpp"
#include "game/farm/farm_land.hpp"
#include "game/farm/farm_land_model.hpp"
#include "game/farm/farm_view_util.hpp"
#include "game/farm/ui_idle_seeds.hpp"
#include "game/farm/ware_house_boosters.hpp"
#include "game/ui/ui_manager.hpp"

namespace fh::game {
namespace {

// The field's rows: the first plot's top stands this far below the window's top, rows follow at the pitch,
// and the window ends in the gap below its last whole row.
constexpr float kRowTop = 13.0f;
constexpr float kRowPitch = 196.0f;
constexpr float kRowGap = 6.0f;
constexpr float kFrameMargin = 28.0f;
// From this visible half height (a 4:3 window) three rows fit above the bottom bar.
constexpr float kThreeRowsFrom = 420.0f;

}  // namespace

// Adds one full cycle's output for each opened plot, before any multiplier. Cycle lengths are not
// considered, so this is not a rate per second.
BigNum FarmLandItems::GetTotalOutPut() {
  BigNum total(0.0f);
  FarmLandModel& model = FarmLandModel::Instance();
  for (int plot = 0; plot < FarmLandModel::kPlots; ++plot)
    if (model.IsOpened(plot)) total = total + model.GetTotalOutput(plot);
  return total;
}

void FarmLandItems::OnBind() {
  // Emptied first so that binding again does not append a second set; entry i has to stay the
  // place of plot i.
  createPoses.clear();
  for (int i = 0; i < FarmLandModel::kPlots; ++i)
    createPoses.push_back(Bind<engine::Node>("Scroll/Content/Field/Pos" + std::to_string(i)).GetHandle());
  frame_ = Bind<engine::Node>("Frame").GetHandle();
  scroll_ = Bind<engine::Node>("Scroll").GetHandle();
  field_ = Bind<engine::Node>("Scroll/Content/Field").GetHandle();
}

int FarmLandItems::RowsShown(float visibleHalfHeight) { return visibleHalfHeight >= kThreeRowsFrom ? 3 : 2; }

void FarmLandItems::Update(float /*dt*/) { FitRows(); }

void FarmLandItems::FitRows() {
  // Checked on every update, so a resized window is followed without an event; the comparison
  // below makes the usual case cheap.
  const int rows = RowsShown(engine::World::Current().VisibleHalfSize().y);
  if (rows == rowsShown_) return;
  engine::Node* frame = frame_.Get();
  auto* scroll = dynamic_cast<engine::ScrollArea*>(scroll_.Get());
  engine::Node* field = field_.Get();
  // Leaves before rowsShown_ is set, so a field whose parts are not ready is tried again on the
  // next update.
  if (!frame || !scroll || !field) return;
  rowsShown_ = rows;
  // Two rows give 13 + 392 - 6 = 399 and three give 595; the frame is 28 larger, so 427 or 623.
  const float height = kRowTop + kRowPitch * static_cast<float>(rows) - kRowGap;
  scroll->size.y = height;
  frame->size.y = height + kFrameMargin;
  field->position.y = height / 2.0f;  // the field hangs from the window's top edge
  // A taller window leaves less to scroll, so an offset beyond the new end is pulled back.
  scroll->SetOffset(std::min(scroll->Offset(), scroll->MaxOffset()));
}

void FarmLandItems::Awake() {
  MonoSingleton::Awake();
  // Must come before the plots are built, because each one copies this value when it is enabled.
  FarmLand::enablingLastSave = ReadInstant(FarmLand::LastSaveKey());
  if (farmLands.empty()) {
    // Sized up front, so a plot that fails to build leaves an empty handle and the later ones keep
    // their own numbers.
    farmLands.resize(createPoses.size());
    for (std::size_t i = 0; i < createPoses.size(); ++i) {
      engine::Node* pos = createPoses[i].Get();
      auto built = farm::BuildTemplate("FarmLand");
      if (!pos || !built) continue;
      built->SetName("FarmLand");
      built->position = {};
      built->scale = {1, 1};
      // Adopting the plot can already run its offline check, which would otherwise use plot 0's
      // output for every plot. SetIndex, which draws the plot, follows once it is placed.
      if (auto* early = dynamic_cast<FarmLand*>(built.get())) early->PresetIndex(static_cast<int>(i));
      engine::Node& placed = pos->Adopt(std::move(built));
      auto* plot = dynamic_cast<FarmLand*>(&placed);
      if (!plot) continue;
      farmLands[i] = plot->HandleAs<FarmLand>();
      plot->SetIndex(static_cast<int>(i));
    }
  }
  shouldShowIdleSeed = false;
  Subscribe();
  if (farm::NetworkTimeReady()) CheckIdleSeeds();
}

// Gives null for a number out of range and for a slot with no living plot, so callers test the
// result.
FarmLand* FarmLandItems::Plot(int index) const {
  if (index < 0 || index >= static_cast<int>(farmLands.size())) return nullptr;
  return farmLands[static_cast<std::size_t>(index)].Get();
}

void FarmLandItems::Subscribe() {
  auto self = HandleAs<FarmLandItems>();
  networkTime_ = TimeManager::Instance().notifyNetworkTimeGot.Subscribe([self] {
    if (self) self->CheckIdleSeeds();
  });
}

void FarmLandItems::OnEnable() {
  FarmLand::enablingLastSave = ReadInstant(FarmLand::LastSaveKey());
  // Earnings found but not yet offered (the farm was hidden before the check came) are offered now.
  const FarmLand* first = Plot(0);
  // A new check starts if one was put off while the farm was hidden, or if plot 0 still holds
  // earnings. Otherwise showing the farm does nothing more.
  if (!shouldCheckIdle && !(first && first->IdleSeeds() > BigNum(0.0f))) return;
  shouldCheckIdle = false;
  CheckIdleSeeds();
}

void FarmLandItems::OnDestroy() { networkTime_ = {}; }

void FarmLandItems::CheckIdleSeeds() {
  // A hidden farm only notes that a check is due; OnEnable picks the note up.
  if (!ActiveSelf()) {
    shouldCheckIdle = true;
    return;
  }
  auto self = HandleAs<FarmLandItems>();
  // The wait gives the plots time to run their own checks, since they answer the same network time
  // notice.
  engine::World::Current().Invoke(*this, kCheckDelay, [self] {
    if (self) self->CheckIdle();
  });
}

void FarmLandItems::CheckIdle() {
  // Plot 0 stands for the whole farm: its earnings alone decide whether an offer is due.
  if (FarmLand* first = Plot(0); first && first->IdleSeeds() > BigNum(0.0f)) shouldShowIdleSeed = true;
}

void FarmLandItems::ShowIdleSeed() {
  BigNum sum(0.0f);
  FarmLandModel& model = FarmLandModel::Instance();
  // Plots that are not opened may have computed an amount as well, so they are left out of the
  // sum.
  for (int i = 0; i < static_cast<int>(farmLands.size()); ++i)
    if (FarmLand* plot = Plot(i); plot && model.IsOpened(i)) sum = sum + plot->IdleSeeds();
  if (sum > BigNum(0.0f)) {
    UIIdleSeeds::idleSeeds = sum;
    UIManager::Instance().OpenPanel(UIPanelType::UIIdleSeeds);
    // Clears every plot, opened or not, so that the same earnings are not offered again.
    for (int i = 0; i < static_cast<int>(farmLands.size()); ++i)
      if (FarmLand* plot = Plot(i)) plot->ClearIdleSeeds();
  }
  shouldShowIdleSeed = false;
}

// --- cash labels ---

void SeedText::OnBind() { textCount = Bind<engine::Label>("Amount").HandleAs<engine::Label>(); }

void SeedText::RenewCashText() {
  engine::SetText(textCount, DataManager::Instance().GetCurrentCash().GetStringForShow());
}

void SeedText::OnEnable() {
  auto self = HandleAs<SeedText>();
  cash_ = DataManager::Instance().cashChangeAction.Subscribe([self] {
    if (self) self->RenewCashText();
  });
  // Changes made while the label was disabled were not heard, so the text is renewed at once.
  RenewCashText();
}

void SeedText::OnDisable() { cash_ = {}; }

void SeedCount::OnBind() {
  SeedText::OnBind();
  imageSeed = Bind<engine::Sprite>("Icon").HandleAs<engine::Sprite>();
}

// Harvest aims its token here. Without an icon the counter's own origin serves.
engine::Vec2 SeedCount::GetSeedIconPos() const {
  if (const engine::Sprite* icon = imageSeed.Get()) return icon->LocalToWorld({0, 0});
  return LocalToWorld({0, 0});
}

void SeedCount::Sparkle() {
  engine::Sprite* icon = imageSeed.Get();
  if (!icon) return;
  auto& sparkle = icon->AddChild<engine::ParticleEmitter>("particle_add_gold");
  sparkle.Load("coin_sparkle");
  const auto h = sparkle.GetHandle();
  // Tied to the icon, which owns the sparkle, and half a second long.
  engine::World::Current().Invoke(*icon, 0.5f, [h] {
    if (engine::Node* n = h.Get()) n->Destroy();
  });
  engine::Play(*icon, engine::Punch(*icon, {0.2f, 0.2f}, 0.25f));
}

engine::Handle<ItemSeed>& ItemSeed::slot() {
  static engine::Handle<ItemSeed> instance;
  return instance;
}

void ItemSeed::Awake() {
  // The first counter to wake takes the slot and later ones leave it alone. Once its handle no
  // longer resolves, the next to wake takes over.
  if (!slot()) slot() = HandleAs<ItemSeed>();
}

// --- cash per second ---

void IdleCash::OnBind() { text = Bind<engine::Label>("Amount").HandleAs<engine::Label>(); }

void IdleCash::Start() {
  RefreshContent();
  auto self = HandleAs<IdleCash>();
  engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->OutputHasChanged();
  });
}

void IdleCash::RefreshContent() {
  idleCash = GetCurrentIdleCash();
  // The multiplier goes into the text only; idleCash keeps the plain rate, and that is what
  // OutputHasChanged stores.
  engine::SetText(text, (idleCash * WareHouseBoosters::totalTimes).GetString() + "/s");
}

void IdleCash::OutputHasChanged() {
  RefreshContent();
  UpdateIdleDataAndTime(idleCash);
}

// Stores the rate and the leaving time together under the current cash type and building, so the
// two describe the same moment.
void IdleCash::UpdateIdleDataAndTime(const BigNum& cash) {
  DataManager& data = DataManager::Instance();
  data.SetIdleCash(data.GetCurrentCashType(), data.GetCurrentBuilding(), cash);
  TimeManager::Instance().SetLeftBuidingDeltaTime(data.GetCurrentCashType(), data.GetCurrentBuilding());
}

}  // namespace fh::game
