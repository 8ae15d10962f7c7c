// The classes that templates may name but nothing puts on a screen: registered for templates, placed by no
// template and made by no code. A few are kept on purpose, dormant in play; the table in the .cpp says why.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/template.hpp"

namespace fh::content {

// Each registered name (after CheckAll has built every template) that no template places, whose class no
// source under `sources` creates, and that the dormant table does not hold, as a message for the check.
// A dormant entry that is placed or created after all is reported too, so the table stays short and true.
[[nodiscard]] std::vector<std::string> UnplacedClasses(const engine::Templates& templates,
                                                       const std::filesystem::path& sources);

}  // namespace fh::content
