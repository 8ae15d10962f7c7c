/*
 * Cross-checks the classes and pieces known to the templates against what is really used, and
 * returns one message for each mismatch. Usage comes from two places: the templates' own record of
 * what they placed, and a text scan of the C++ sources for creation calls. A fixed table excuses
 * classes that are meant to stay unused, and that table is checked in turn for stale entries. An
 * empty result means that the three agree.
 */
#include "unplaced_classes.hpp"

#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

namespace fh::content {
namespace {

namespace fs = std::filesystem;

struct Dormant {
  // Compared exactly with the name a class is registered under, which may differ from its C++
  // class name.
  std::string_view name;
  std::string_view reason;
};

// Registered, placed nowhere, and meant to be so.
constexpr std::array kDormant{
    Dormant{"WatchAd", "the coin-video bar: its watch button asks for no video and its reward is never given"},
    Dormant{"StarterPackIcon", "the starter pack cannot be bought, and its icon has no action of its own"},
    Dormant{"FreeCoinsTip", "the free reward's ready marker; the reward's own button shows ready and the time left"},
    Dormant{"MoreAdButton", "the more-games item on the level map and the settings' button lead to the same list"},
    Dormant{"MoreAdContent", "the more-games list as a grid inside a view; the game shows it as its own panel"},
    Dormant{"ScrollPage", "a pager for a sideways row of pages; no screen pages its content"},
    Dormant{"PageIndex", "the dots of a pager; no screen pages its content"},
    Dormant{"SeedText", "a bare farm cash label; every farm cash display carries its icon"},
    // Display effects a layout may attach; none of the game's screens wants them.
    Dormant{"GradientText", "a display effect: a two-colour text"},
    Dormant{"LayerController", "a display effect: a drawing layer for a whole branch (layouts name layers)"},
    Dormant{"RollSlider", "a display effect: an endless sideways strip"},
    Dormant{"SetScale", "a display effect: stretches an upright layout to the screen"},
    Dormant{"ToUpper", "a display effect: a text in capitals"},
    Dormant{"TrailRender", "a display effect: a trail drawn on the tip layer"},
};

// Every class that a source file makes as a node: AddChild<T>, std::make_unique<T>. Lines that register a
// factory are left out, so a class is not "made by code" only because the registration table can make it.
std::set<std::string, std::less<>> CreatedInCode(const fs::path& sources) {
  // Captures only the last part of a qualified name: `AddChild<engine::Label>` gives `Label`. The
  // closing bracket must follow the name, so a type with template arguments of its own is not
  // matched.
  static const std::regex made(R"((?:AddChild|make_unique)<\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*>)");
  std::set<std::string, std::less<>> out;
  std::error_code ec;
  // With `ec`, a folder that cannot be opened gives an empty walk instead of an exception; classes
  // made only by code would then be reported as unplaced.
  for (const auto& e : fs::recursive_directory_iterator(sources, ec)) {
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    std::ifstream in(e.path());
    std::string line;
    // Matching goes line by line, so a creation call counts only if it stands on one line up to
    // the closing bracket.
    while (std::getline(in, line)) {
      if (line.find("Register") != std::string::npos) continue;
      for (std::sregex_iterator m(line.begin(), line.end(), made), end; m != end; ++m) out.insert((*m)[1].str());
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> UnplacedClasses(const engine::Templates& templates, const fs::path& sources) {
  const auto created = CreatedInCode(sources);
  const auto& placed = templates.Placed();
  auto dormant = [](std::string_view name) {
    for (const Dormant& d : kDormant)
      if (d.name == name) return true;
    return false;
  };
  std::vector<std::string> out;
  for (const auto& [name, cls] : templates.Classes()) {
    // Templates place by registered name, while the source scan finds C++ class names, so each set
    // is asked with its own key.
    const bool used = placed.contains(name) || created.contains(cls);
    if (!used && !dormant(name))
      out.push_back("class '" + name + "' (" + cls +
                    ") is registered for templates, but no template places it and no code creates it");
    if (used && dormant(name))
      out.push_back("class '" + name + "' is listed as dormant, but " +
                    (placed.contains(name) ? "a template places it" : "code creates it"));
  }
  for (const std::string& name : templates.List())
    if (name.starts_with("pieces/") && !templates.UsedPieces().contains(name))
      out.push_back("piece '" + name + "' is used by no template");
  // The loop over the registered classes cannot meet an entry whose registration is gone, so the
  // table is walked separately.
  for (const Dormant& d : kDormant)
    if (!templates.IsRegistered(d.name)) out.push_back("dormant class '" + std::string(d.name) + "' is not registered");
  return out;
}

}  // namespace fh::content
