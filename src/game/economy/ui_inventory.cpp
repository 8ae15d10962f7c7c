/*
 * Shows the boosters a player owns and draws attention to those that are new. BoosterModel holds
 * the "new" marks that join the parts: the map button turns them into a badge, each cell into a
 * sparkle, and the panel into a sound. The marks are cleared only when the panel has closed, so
 * the cells can still read them while it opens.
 */
#include "game/economy/ui_inventory.hpp"

#include <iostream>
#include <string>

#include "engine/button.hpp"
#include "engine/world.hpp"
#include "game/core/utility.hpp"
#include "game/economy/ui_booster_panels.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_templates.hpp"

namespace fh::game {
namespace {

constexpr const char* kSparkleName = "ParticleNewItemAdded";
constexpr engine::Vec2 kIconAt{0, 15};  // in the holder, which the template places

BoosterModel& Model() { return BoosterModel::Instance(); }

}  // namespace

// --- the maps' button ---

void InventoryItem::OnBind() {
  objTips_ = Bind<engine::Node>("Button/Badge").GetHandle();
  Bind<engine::Button>("Button").onClick.Add([this] { OnButtonInventoryTaped(); });
}

void InventoryItem::Start() {
  // The badge first takes its state from the stored marks, which covers boosters received before
  // this button existed; the subscription covers those that arrive later.
  if (engine::Node* badge = objTips_.Get()) badge->SetActive(UIInventory::AnyNewAdded());
  auto self = HandleAs<InventoryItem>();
  added_ = Model().actionAddCountOrTime.Subscribe([self] {
    if (InventoryItem* item = self.Get()) item->BoosterAdded();
  });
}

void InventoryItem::BoosterAdded() {
  if (engine::Node* badge = objTips_.Get()) badge->SetActive(true);
}

bool InventoryItem::BadgeShown() const {
  const engine::Node* badge = objTips_.Get();
  return badge && badge->ActiveSelf();
}

void InventoryItem::OnButtonInventoryTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIInventory);
  // Only the badge goes here. The marks stay until the panel closes, as the cells need them for
  // their sparkles.
  if (engine::Node* badge = objTips_.Get()) badge->SetActive(false);
}

// --- the panel ---

bool UIInventory::AnyNewAdded() {
  for (int i = 0; i < kBoosterCount; ++i)
    if (Model().IsBoosterNewAdded(static_cast<BoosterType>(i))) return true;
  return false;
}

void UIInventory::OnBind() {
  UIBasePanel::OnBind();
  Bind<engine::Button>("Frame/Content/ButtonShop").onClick.Add([this] { OnButtonShopTaped(); });
}

void UIInventory::OnEnter() {
  UIBasePanel::OnEnter();
  // One sound, however many boosters are new.
  if (AnyNewAdded()) PlayUiEffect("new_item");
}

void UIInventory::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  // Clearing the marks any earlier would cost a cell enabled after that its sparkle.
  for (int i = 0; i < kBoosterCount; ++i) {
    const auto type = static_cast<BoosterType>(i);
    if (Model().IsBoosterNewAdded(type)) Model().SetBoosterNewAddedRead(type);
  }
}

void UIInventory::OnButtonShopTaped() { UIManager::Instance().OpenPanel(UIPanelType::UIBoosterStore); }

// --- a booster's cell ---

void InventoryBoosterItem::OnBind() {
  // The node's name decides which booster the cell shows, so it has to equal an entry of
  // kBoosterTypeNames; a name that matches none leaves the type at Turnover.
  for (int i = 0; i < kBoosterCount; ++i)
    if (Name() == kBoosterTypeNames[static_cast<std::size_t>(i)]) type = static_cast<BoosterType>(i);
  textCountOrTime_ = Bind<engine::Label>("Count").HandleAs<engine::Label>();
  picture_ = Bind<engine::Node>("Picture").GetHandle();
  objLock_ = Bind<engine::Node>("Lock").GetHandle();
}

void InventoryBoosterItem::RefreshContent() {
  auto& model = Model();
  // The picture goes first in its holder, which stands over the cell's socket.
  if (!gameItems_)
    if (engine::Node* holder = picture_.Get())
      if (GameItems* icon = MakeGameItems(*holder, kIconAt, true)) gameItems_ = icon->HandleAs<GameItems>();
  // The same offset of 4 between booster and item as in the booster panels.
  if (GameItems* icon = gameItems_.Get()) icon->SetItem(static_cast<GameItem>(static_cast<int>(type) + 4));
  if (engine::Label* text = textCountOrTime_.Get()) {
    const int left = model.GetUnlimitedLeftTime(type);
    // A running unlimited window takes the place of the count, which returns at the first redraw
    // after the window ends.
    text->SetText(left > 0 ? Utility::GetTimeSting(static_cast<float>(left)) : std::to_string(model.GetCount(type)));
  }
  if (engine::Node* lock = objLock_.Get()) lock->SetActive(!model.IsUnLocked(type));
  // The sparkle comes last, so if its template cannot be built the rest of the cell is already
  // drawn.
  if (!model.IsBoosterNewAdded(type)) return;
  std::unique_ptr<engine::Node> built;
  try {
    built = UiTemplates().Build(kSparkleName);
  } catch (const std::exception& e) {
    std::clog << "economy: " << e.what() << '\n';
    return;
  }
  // Sparkling() finds the node by this name.
  built->SetName(kSparkleName);
  built->position = {};
  built->scale = {1, 1};
  engine::Node& sparkle = Adopt(std::move(built));
  // A handle, because the sparkle may be destroyed before its three seconds are over.
  auto handle = sparkle.GetHandle();
  engine::World::Current().Invoke(*this, kSparkleSeconds, [handle] {
    if (engine::Node* node = handle.Get()) node->Destroy();
  });
}

bool InventoryBoosterItem::Sparkling() const { return Find(kSparkleName) != nullptr; }

}  // namespace fh::game
