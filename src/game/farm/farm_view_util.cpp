#include "game/farm/farm_view_util.hpp"

#include <charconv>
#include <iostream>

#include "engine/template.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_templates.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game::farm {

void PlayEffect(std::string_view clip) { PlayUiEffect(clip); }

std::string Text(int id) { return std::string(MultiLanguageSolitaire::GetLanguageStringById(id)); }

void ShowTip(std::string text) {
  UITips::contentString = std::move(text);
  UIManager::Instance().OpenPanel(UIPanelType::UITips);
}

void SetPayable(engine::Label* label, bool payable) {
  if (label) label->style.colour = payable ? 0xFFFFFFFFu : 0xFFFF0000u;
}

std::unique_ptr<engine::Node> BuildTemplate(std::string_view name) {
  try {
    return UiTemplates().Build(name);
  } catch (const std::exception& e) {
    std::clog << "farm: " << e.what() << '\n';
    return nullptr;
  }
}

engine::Vec2 PointIn(const engine::Node& from, engine::Vec2 local, const engine::Node& to) {
  return to.WorldToLocal(from.LocalToWorld(local));
}

void ReparentKeepWorld(engine::Node& node, engine::Node& parent) {
  const engine::Vec2 world = node.Parent() ? node.Parent()->LocalToWorld(node.position) : node.position;
  node.SetParent(parent);
  node.position = parent.WorldToLocal(world);
}

int ShownInt(const engine::Label* label) {
  if (!label) return 0;
  const std::string& t = label->Text();
  int value = 0;
  std::from_chars(t.data(), t.data() + t.size(), value);
  return value;
}

BigNum ShownAmount(const engine::Label* label) {
  if (!label) return BigNum(0.0f);
  return BigNum::Parse(label->Text()).value_or(BigNum(0.0f));
}

}  // namespace fh::game::farm
