// Small pieces the farm's views share: price colours, building a template under a parent, and reading back the
// numbers their labels show.
#pragma once
#include <memory>
#include <string_view>

#include "engine/label.hpp"
#include "engine/node.hpp"
#include "game/core/big_num.hpp"

namespace fh::game::farm {

// A price label: white when it can be paid, red when not.
void SetPayable(engine::Label* label, bool payable);
// Builds a template ("Seed", "FarmLand") detached; nullptr (reported once to the log) when it fails.
[[nodiscard]] std::unique_ptr<engine::Node> BuildTemplate(std::string_view name);
// The number a label shows, or 0.
[[nodiscard]] int ShownInt(const engine::Label* label);
// The amount a label shows, or 0.
[[nodiscard]] BigNum ShownAmount(const engine::Label* label);

}  // namespace fh::game::farm
