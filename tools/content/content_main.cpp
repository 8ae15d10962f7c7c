// fernhollow-content: loads every template, text file, data table, rig, animation and particle preset the game
// ships, counts the levels' use of the level maker's layouts, plays the first levels with the player model, and
// prints each fault with its file and line. Exits 1 when there is any.
#include <fmt/format.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/animator.hpp"
#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/particles.hpp"
#include "engine/rig.hpp"
#include "engine/template.hpp"
#include "game/core/data_util.hpp"
#include "game/core/template_classes.hpp"
#include "game/levels/level_check.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/content_check.hpp"
#include "layout_use.hpp"
#include "level_files.hpp"
#include "levelsim.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"
#include "unplaced_classes.hpp"

namespace {

namespace fs = std::filesystem;

int faults = 0;

// The welcome of the first levels: the guided ones and the first ten on the whole are won this often by the
// player model.
constexpr int kGuidedLevels = 4;
constexpr int kWelcomeLevels = 10;
constexpr int kWelcomePlays = 500;
constexpr double kWelcomeShare = 0.9;
void Fault(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  ++faults;
}

// Every file with that extension under assets/<folder>, as resource names without the extension.
std::vector<std::string> Resources(const std::string& folder, const std::string& extension) {
  std::vector<std::string> out;
  const fs::path root = fs::path(FH_SOURCE_ASSETS) / folder;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(root, ec))
    if (e.is_regular_file() && e.path().extension() == extension)
      out.push_back(folder + "/" + fs::relative(e.path(), root).replace_extension().generic_string());
  return out;
}

}  // namespace

int main() {
  fh::platform::MemoryPreferenceStore prefs;
  fh::platform::VirtualClock clock(fh::platform::TicksFromCivil(2027, 1, 4, 9, 0, 0));
  fh::platform::Random random(1);
  fh::engine::Assets assets = fh::engine::Assets::Standard(std::nullopt);
  fh::engine::Templates templates(assets);
  fh::engine::Context ctx;
  ctx.prefs = &prefs;
  ctx.clock = &clock;
  ctx.random = &random;
  ctx.assets = &assets;
  ctx.templates = &templates;
  fh::engine::InstallContext(ctx);

  fh::game::RegisterTemplateClasses(templates);
  fh::game::SetTemplateHooks(templates);
  for (const auto& e : templates.CheckAll()) Fault(e.what());
  for (const auto& e : fh::content::UnplacedClasses(templates, FH_SOURCE_CODE)) Fault(e);

  for (const auto& p : fh::game::CheckTextFolder(fs::path(FH_SOURCE_ASSETS) / "text")) Fault(p.ToString());

  if (auto err = fh::game::DataUtil::GetLayerData()) Fault(err->Message());
  for (const auto& e : fh::game::CheckLevelFolder(FH_SOURCE_ASSETS)) Fault(e.Message());
  // Every layout of the level maker's library serves its share of the committed levels.
  std::string libraryError;
  if (const auto layouts = fh::levelmaker::ReadSourceLibrary(FH_LEVELMAKER_DIR, libraryError)) {
    std::vector<std::string> unread;  // the folder check above names these
    std::vector<fh::levelmaker::NumberedLevel> levels;
    for (auto& f : fh::levelsim::ReadLevelFiles(fh::levelsim::DefaultLevelDir(), 1,
                                                fh::game::LevelDataManager::levelIndexMax, unread))
      levels.push_back({f.level, std::move(f.parsed)});
    for (const auto& f : fh::levelmaker::LayoutUseFaults(*layouts, levels)) Fault("PyramidLevelsEn: " + f);
    // A new player is welcomed: the player model wins each guided level and the first ten on the whole.
    double firstTen = 0;
    int measured = 0;
    for (const auto& l : levels) {
      if (l.number > kWelcomeLevels) break;
      fh::levelsim::Options model;
      model.level = l.number;
      const double won = fh::levelsim::Measure(l.level, kWelcomePlays, 20270104u + l.number, model).WinRate();
      firstTen += won;
      ++measured;
      if (l.number <= kGuidedLevels && won < kWelcomeShare)
        Fault(
            fmt::format("PyramidLevelsEn/Level{:03d}: the player model wins the guided level in {:.0f}% of {} "
                        "plays, where it must win {:.0f}%",
                        l.number, 100 * won, kWelcomePlays, 100 * kWelcomeShare));
    }
    if (measured > 0 && firstTen / measured < kWelcomeShare)
      Fault(
          fmt::format("PyramidLevelsEn: the player model wins the first {} levels in {:.0f}% of its plays, where "
                      "it must win {:.0f}%",
                      measured, 100 * firstTen / measured, 100 * kWelcomeShare));
  } else {
    Fault(libraryError);
  }

  std::string error;
  for (const auto& rig : Resources("rigs", ".xml"))
    if (!fh::engine::RigData::Load(rig + ".xml", &error)) Fault(error);
  for (const auto& anim : Resources("anims", ".xml"))
    if (!fh::engine::AnimatorData::Load(anim + ".xml", &error)) Fault(error);
  for (const auto& preset : Resources("particles", ".xml"))
    if (!fh::engine::ParticleSpec::Load(preset + ".xml", &error)) Fault(error);

  fh::engine::UninstallContext();
  if (faults > 0) {
    std::fprintf(stderr, "content: %d fault(s)\n", faults);
    return 1;
  }
  std::printf("content: every template, text, table, rig, animation and particle preset loads\n");
  return 0;
}
