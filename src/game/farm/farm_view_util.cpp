/*
 * Links the farm's labels and their values in both directions: it colours prices, parses shown
 * text back into numbers, and turns a failed template build into a logged nullptr.
 */
#include "game/farm/farm_view_util.hpp"

#include <charconv>
#include <iostream>

#include "engine/template.hpp"
#include "game/ui/ui_templates.hpp"

namespace fh::game::farm {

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

int ShownInt(const engine::Label* label) {
  if (!label) return 0;
  const std::string& t = label->Text();
  int value = 0;
  // Reading stops at the first character that is no digit, so "12/30" gives 12; text without a
  // leading number leaves value at 0.
  std::from_chars(t.data(), t.data() + t.size(), value);
  return value;
}

BigNum ShownAmount(const engine::Label* label) {
  if (!label) return BigNum(0.0f);
  return BigNum::Parse(label->Text()).value_or(BigNum(0.0f));
}

}  // namespace fh::game::farm
