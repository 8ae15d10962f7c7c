/*
 * Drives the two chest items on the maps: each redraws itself from its chest model and opens a
 * panel when tapped. OnBind stores handles to the template's nodes and wires both buttons; Start
 * then subscribes to the model and to language changes, and those signals end in Refresh, which
 * sets the caption, the open button and the rocking picture. Refresh reads the state afresh, so it
 * can be called at any time and repeatedly. An open tap leaves the chest kind in
 * UIChestOpen::chestType before the panel opens, because the panel picks its rewards by it.
 */
#include "game/levels/ui/map_chests.hpp"

#include "game/localisation/language.hpp"

#include "game/ui/ui_text.hpp"

#include <string>

#include "engine/tween.hpp"
#include "game/levels/chest_models.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/ui_chest_open.hpp"
#include "game/ui/scene_pieces.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr float kWobbleDegrees = 6.0f;
constexpr float kWobbleSeconds = 0.35f;
constexpr int kTextLevel = 59;

// The chest rocks gently while it can be opened, and rests otherwise.
void SetWobble(engine::Node* chest, engine::TweenId& wobble, bool on) {
  if (!chest) return;
  auto& world = engine::World::Current();
  // Acts on a change alone: Refresh runs often, and restarting a running wobble would jerk the
  // chest back to its first angle.
  if (on == world.IsTweening(wobble)) return;
  world.KillTween(wobble);
  wobble = {};
  chest->rotation = 0.0f;
  if (!on) return;
  // Set before the tween is built, so the swing runs from -6 to +6 degrees, 0.35 seconds a pass,
  // evenly about upright.
  chest->rotation = -kWobbleDegrees;
  wobble = engine::Play(
      *chest, engine::RotateTo(*chest, kWobbleDegrees, kWobbleSeconds).Eased(engine::Ease::InOutSine).Looped(-1, true));
}

// T must be the owner's own class, since the handle is taken as T. The click holds that handle and
// not a pointer, so a click after the item is gone does nothing.
template <class T>
void Wire(engine::Controller& owner, const char* name, void (T::*handler)()) {
  auto& button = owner.Bind<engine::Button>(name);
  auto self = owner.HandleAs<T>();
  button.onClick.Add([self, handler] {
    if (T* item = self.Get()) (item->*handler)();
  });
}

}  // namespace

// --- the level chest ---

void LevelChestItem::OnBind() {
  textTargetLevel = Bind<engine::Label>("TargetLevel").HandleAs<engine::Label>();
  objOpen = Bind<engine::Button>("ButtonOpen").GetHandle();
  saChest = Bind<engine::Button>("ButtonInfo").GetHandle();
  Wire(*this, "ButtonInfo", &LevelChestItem::OnButtonInfoTaped);
  Wire(*this, "ButtonOpen", &LevelChestItem::OnButtonOpenTaped);
}

void LevelChestItem::Start() {
  auto self = HandleAs<LevelChestItem>();
  opened_ = LevelChestModel::Instance().actionChestOpened.Subscribe([self] {
    if (LevelChestItem* item = self.Get()) item->Refresh();
  });
  language_ = Language::languageChangeAction.Subscribe([self] {
    if (LevelChestItem* item = self.Get()) item->Refresh();
  });
  // The signals report later changes, so the first state is drawn here.
  Refresh();
}

// There is no subscription to the current level, so a level reached while the map was hidden is
// picked up here.
void LevelChestItem::OnEnable() { Refresh(); }

bool LevelChestItem::Openable() const {
  return LevelChestModel::Instance().CanOpen(LevelDataManager::Instance().CurrentLevel());
}

void LevelChestItem::Refresh() {
  const int level = LevelDataManager::Instance().CurrentLevel();
  if (engine::Label* label = textTargetLevel.Get())
    label->SetText(TextOf(kTextLevel) + " " + std::to_string(LevelChestModel::NextChestLevel(level)));
  // One answer drives both the button and the wobble, so they cannot disagree.
  const bool openable = Openable();
  if (engine::Node* open = objOpen.Get()) open->SetActive(openable);
  SetWobble(saChest.Get(), wobble_, openable);
}

void LevelChestItem::OnButtonInfoTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UILevelChestInfo);
}

void LevelChestItem::OnButtonOpenTaped() {
  PlayUiEffect("button_taped");
  UIChestOpen::chestType = UIChestOpen::kLevelChest;
  UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
}

// --- the star chest ---

void StarChestItem::OnBind() {
  textCurrentMaxStars = Bind<engine::Label>("Progress/Label").HandleAs<engine::Label>();
  ImageProgress = Bind<engine::Sprite>("Progress/Fill").HandleAs<engine::Sprite>();
  objOpen = Bind<engine::Button>("ButtonOpen").GetHandle();
  saChest = Bind<engine::Button>("ButtonInfo").GetHandle();
  transformStar = Bind<engine::Node>("StarEndPos").GetHandle();
  onlyOneGuide = Bind<OnlyOneGuide>("Guide").HandleAs<OnlyOneGuide>();
  // The pointer starts hidden; Refresh decides whether it shows.
  onlyOneGuide->SetActive(false);
  Wire(*this, "ButtonInfo", &StarChestItem::OnButtonInfoTaped);
  Wire(*this, "ButtonOpen", &StarChestItem::OnButtonOpenTaped);
}

void StarChestItem::Start() {
  auto self = HandleAs<StarChestItem>();
  StarChestModel& chest = StarChestModel::Instance();
  chestChanged_ = chest.actionChestChanged.Subscribe([self] {
    if (StarChestItem* item = self.Get()) item->Refresh();
  });
  // An arriving star needs its effects as well as the redraw, hence a handler of its own.
  starChanged_ = chest.actionStarChanged.Subscribe([self] {
    if (StarChestItem* item = self.Get()) item->OnStarChanged();
  });
  language_ = Language::languageChangeAction.Subscribe([self] {
    if (StarChestItem* item = self.Get()) item->Refresh();
  });
  Refresh();
}

void StarChestItem::OnEnable() { Refresh(); }

// A pointer left showing on a hidden map would hold back the map chain's last row.
void StarChestItem::OnDisable() {
  if (OnlyOneGuide* guide = onlyOneGuide.Get()) guide->Hide();
}

void StarChestItem::Refresh() {
  StarChestModel& chest = StarChestModel::Instance();
  const int count = chest.GetStarCount();
  if (engine::Label* label = textCurrentMaxStars.Get())
    label->SetText(std::to_string(count) + "/" + std::to_string(StarChestModel::MAX_STARS));
  if (engine::Sprite* fill = ImageProgress.Get()) {
    auto& world = engine::World::Current();
    // Stars can arrive while the bar is still moving. The old tween goes first, or two tweens
    // would write fillAmount at once.
    world.KillTween(fill_);
    // The bar goes on from where it stands, not from the last count. With 20 as the maximum, a
    // fifth star moves a settled bar from 0.2 to 0.25. The casts below matter, as whole-number
    // division would give 0 until the chest is full.
    const float from = fill->fillAmount;
    const float to = static_cast<float>(count) / static_cast<float>(StarChestModel::MAX_STARS);
    auto target = fill->HandleAs<engine::Sprite>();
    fill_ = engine::Play(*fill, engine::ValueTo(from, to, kFillSeconds, [target](float v) {
      if (engine::Sprite* s = target.Get()) s->fillAmount = v;
    }));
  }
  const bool full = chest.IsFull();
  if (engine::Node* open = objOpen.Get()) open->SetActive(full);
  SetWobble(saChest.Get(), wobble_, full);
  if (OnlyOneGuide* guide = onlyOneGuide.Get()) {
    // The subscriptions can call Refresh while the map is hidden; without the hierarchy check the
    // pointer that OnDisable put away would come back.
    if (chest.ShowsOpenPointer() && ActiveInHierarchy())
      guide->Show();
    else
      guide->Hide();
  }
}

void StarChestItem::OnStarChanged() {
  auto& burst = AddChild<EffectEmitter>("star_burst");
  burst.SetName("ChestEffect");
  // The sparkle belongs where the star landed; without that anchor it plays on the chest item
  // itself.
  auto& sparkle = (transformStar ? *transformStar.Get() : static_cast<engine::Node&>(*this))
                      .AddChild<EffectEmitter>("coin_sparkle");
  sparkle.SetName("StarEffect");
  for (engine::Node* effect : {static_cast<engine::Node*>(&burst), static_cast<engine::Node*>(&sparkle)}) {
    // Stars may land less than 1.5 seconds apart, so several pairs of effects can be alive
    // together. Each timer holds the handle of its own node and removes just that one.
    auto doomed = effect->GetHandle();
    engine::World::Current().Invoke(*effect, kEffectSeconds, [doomed] {
      if (engine::Node* n = doomed.Get()) n->Destroy();
    });
  }
  Refresh();
}

void StarChestItem::OnButtonInfoTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIStarChestInfo);
}

void StarChestItem::OnButtonOpenTaped() {
  StarChestModel::Instance().SetOpenButtonTapped();
  // Hidden right at the tap, without waiting for the next Refresh.
  if (OnlyOneGuide* guide = onlyOneGuide.Get()) guide->Hide();
  PlayUiEffect("button_taped");
  UIChestOpen::chestType = UIChestOpen::kStarChest;
  UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
}

}  // namespace fh::game
