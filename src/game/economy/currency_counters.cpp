/*
 * Shows wallet and level numbers that follow their source. The base class binds the label and the
 * optional button, draws once at Start and then redraws whenever the action given by Source() is
 * raised; each subclass supplies the action, the number and, for coins and gems, the tap. The
 * subscription is dropped in OnDestroy, since its callback holds a plain pointer to the counter.
 */
#include "game/economy/currency_counters.hpp"

#include <charconv>
#include <string>

#include "engine/button.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/scene_pieces.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

void ShowCount(const engine::Handle<engine::Label>& label, int value) {
  if (engine::Label* l = label.Get()) l->SetText(std::to_string(value));
}

void OpenStore() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIStore);
}

// A burst under the counter that goes by itself.
void Burst(engine::Node& parent, const char* preset, float seconds) {
  auto& fx = parent.AddChild<EffectEmitter>(preset);
  // The callback keeps a handle and not a reference, because the emitter may already be gone with
  // its parent when the time is up.
  engine::World::Current().Invoke(fx, seconds, [h = fx.GetHandle()] {
    if (engine::Node* n = h.Get()) n->Destroy();
  });
}

}  // namespace

void CounterItem::OnBind() {
  text_ = Bind<engine::Label>("Text").HandleAs<engine::Label>();
  if (auto* button = Optional<engine::Button>("Button")) button->onClick.Add([this] { OnTapped(); });
}

void CounterItem::Start() {
  RefreshContent();
  changed_ = Source().Subscribe([this] { RefreshContent(); });
}

Action<>& TopCoinsItem::Source() { return DataManager::Instance().actionCoinsChange; }
void TopCoinsItem::RefreshContent() { ShowCount(text_, DataManager::Instance().GetCoinsCount()); }
void TopCoinsItem::OnTapped() { OpenStore(); }

Action<>& TopGemsItem::Source() { return DataManager::Instance().actionGemsChange; }
void TopGemsItem::RefreshContent() { ShowCount(text_, DataManager::Instance().GetGemsCount()); }
void TopGemsItem::OnTapped() { OpenStore(); }

Action<>& TotalPointsItem::Source() { return DataManager::Instance().actionPointsChange; }

void TotalPointsItem::RefreshContent() {
  engine::Label* label = text_.Get();
  if (!label) return;
  int old = 0;
  const std::string& shown = label->Text();
  // The label itself is the memory of the last value. Text that does not start with a number
  // leaves old at 0, so any positive points then count as growth.
  std::from_chars(shown.data(), shown.data() + shown.size(), old);
  const int now = DataManager::Instance().GetPointsCount();
  label->SetText(std::to_string(now));
  // From "120" to 150 the bursts play; from "120" to 100 only the text changes. The text is set
  // before both early returns, so growth passed over during the level-up panel is not celebrated
  // at a later refresh.
  if (old >= now) return;
  // Points rising while the level-up panel shows are that panel's moment, not the counter's.
  if (auto* levelUp = UIManager::Instance().GetPanel(UIPanelType::UILevelUp); levelUp && levelUp->isActive) return;
  Burst(*this, "coin_sparkle", kCircleSeconds);
  Burst(*this, "star_burst", kCircleSeconds);
  ++effects_;
}

Action<>& PointsItem::Source() { return LevelDataManager::Instance().pointsChangeAction; }
void PointsItem::RefreshContent() { ShowCount(text_, LevelDataManager::Instance().CurrentPoints()); }

}  // namespace fh::game
