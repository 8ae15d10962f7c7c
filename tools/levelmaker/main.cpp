// fernhollow-levelmaker: makes the tri-peaks level files from a seed and the layout library. It plans the ladder
// (layouts, obstacles by the curriculum), tunes every level's stock and star scores from measured play, writes
// the readable level files, and draws the layout contact sheet and the measured curve for the docs.
//   fernhollow-levelmaker [--seed N] [--plays N] [--levels N] [--threads N] [--layouts FILE] [--guided FILE]
//                         [--out DIR] [--docs DIR] [--dry-run] [--sheet-only]
#include <fmt/format.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "engine/context.hpp"
#include "game/levels/level_file.hpp"
#include "game/levels/pyramid_level_rules.hpp"
#include "game/levels/pyramid_level_writer.hpp"
#include "layout_use.hpp"
#include "levelsim.hpp"
#include "maker.hpp"
#include "platform/random.hpp"

namespace {

namespace fs = std::filesystem;
using namespace fh::levelmaker;

std::string Features(const LevelPlan& plan) {
  if (plan.features.empty()) return "no obstacles";
  std::string out;
  for (std::size_t i = 0; i < plan.features.size(); ++i)
    out += (i ? ", " : "") + std::string(FeatureName(plan.features[i]));
  return out;
}

// The text goes into the level file through WritePyramidLevel. For an unguided level, 620 wins in
// 1000 plays read as "62% of 1000 model plays won"; a guided level has a fixed deal, so no share
// is given.
std::string Comment(const LevelPlan& plan, const Layout& layout) {
  if (layout.guidedLevel > 0)
    return fmt::format("Level {}: guided, {} ({}), with a fixed deal that can be won.", plan.number, layout.title,
                       layout.name);
  return fmt::format("Level {}: {} ({}), {}{}. {:.0f}% of {} model plays won with {} stock cards.", plan.number,
                     layout.title, layout.name, Features(plan), plan.intro ? ", introduced here" : "",
                     100.0 * plan.stats.WinRate(), plan.stats.plays, plan.level.leftCardsCount);
}

// Every layout drawn small, with its name: the cards of higher layers lighter.
void WriteContactSheet(const std::vector<Layout>& layouts, const fs::path& file) {
  // The row count rounds up: 13 layouts give (13 + 5) / 6 = 3 rows.
  constexpr int kColumns = 6, kCellW = 260, kCellH = 180;
  const int rows = (static_cast<int>(layouts.size()) + kColumns - 1) / kColumns;
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\">\n<rect width=\"100%\" height=\"100%\" "
      "fill=\"#3d6b45\"/>\n",
      kColumns * kCellW, rows * kCellH);
  // Layers from the fifth upwards share the last colour, through the std::min below.
  constexpr const char* kLayerFill[] = {"#f7f1e3", "#fde8a8", "#f9c98a", "#f3a96b", "#e98b57"};
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const int cx = static_cast<int>(i % kColumns) * kCellW + kCellW / 2;
    // The centre lies 100 below the cell's top rather than 90, which leaves room for the label at
    // cy - 78, 22 below the top.
    const int cy = static_cast<int>(i / kColumns) * kCellH + 100;
    const fh::game::PyramidLevel grid = GridOf(layouts[i], 100);
    const auto table = fh::game::TableOf(grid);
    const float k = 0.22f;
    for (const auto& s : table.slots) {
      const float w = fh::game::kTableCardHalfWidth * grid.levelScale * k;
      const float h = fh::game::kTableCardHalfHeight * grid.levelScale * k;
      // The table's y grows upwards and the SVG's downwards, hence the minus sign. Subtracting w
      // and h moves from the card's centre to the corner that a rect starts at.
      svg += fmt::format(
          "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" rx=\"2\" fill=\"{}\" stroke=\"#5a4632\" "
          "stroke-width=\"0.8\"/>\n",
          cx + s.x * k - w, cy - (s.y + 51.0f) * k - h, 2 * w, 2 * h, kLayerFill[std::min(s.layer, 4)]);
    }
    const std::string label = layouts[i].guidedLevel > 0
                                  ? fmt::format("{} (level {})", layouts[i].name, layouts[i].guidedLevel)
                                  : layouts[i].name;
    svg += fmt::format(
        "<text x=\"{}\" y=\"{}\" font-family=\"sans-serif\" font-size=\"14\" fill=\"#ffffff\" "
        "text-anchor=\"middle\">{} · {} cards</text>\n",
        cx, cy - 78, label, layouts[i].Cards());
  }
  svg += "</svg>\n";
  std::ofstream(file) << svg;
}

// The wanted and the measured win share of every level, and the floor.
void WriteCurve(const std::vector<LevelPlan>& plans, const fs::path& file) {
  constexpr int kW = 1000, kH = 360, kLeft = 50, kBottom = 30;
  // Level 1 lands at x = 50 and the last at 990. The product is taken before the integer division,
  // so with 400 levels, level 200 gets 50 + 199 * 940 / 399 = 518. The std::max keeps a ladder of
  // one level from dividing by zero.
  auto x = [&](int level) {
    return kLeft + (level - 1) * (kW - kLeft - 10) / std::max<int>(1, static_cast<int>(plans.size()) - 1);
  };
  // A share of 0 lies at y = 330 and a share of 1 at y = 10; the 25% floor is at 250.
  auto y = [&](double rate) { return kH - kBottom - rate * (kH - kBottom - 10); };
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\">\n<rect width=\"100%\" height=\"100%\" "
      "fill=\"#ffffff\"/>\n",
      kW, kH);
  for (int p = 0; p <= 100; p += 25)
    svg += fmt::format(
        "<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"{}\"/><text x=\"5\" y=\"{:.1f}\" "
        "font-family=\"sans-serif\" font-size=\"12\">{}%</text>\n",
        kLeft, y(p / 100.0), kW - 10, y(p / 100.0), p == 25 ? "#d04040" : "#dddddd", y(p / 100.0) + 4, p);
  for (int level = 50; level <= static_cast<int>(plans.size()); level += 50)
    svg += fmt::format(
        "<text x=\"{}\" y=\"{}\" font-family=\"sans-serif\" font-size=\"12\" text-anchor=\"middle\">{}</text>\n",
        x(level), kH - 10, level);
  std::string wanted, measured;
  for (const LevelPlan& p : plans) {
    // The wanted share is cut at 1 so that its line stays inside the chart; a measured share is
    // wins over plays and needs no cut.
    wanted += fmt::format("{},{:.1f} ", x(p.number), y(std::min(1.0, p.targetWin)));
    measured += fmt::format("{},{:.1f} ", x(p.number), y(p.stats.WinRate()));
  }
  svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#9ab0d0\" stroke-width=\"1\"/>\n", wanted);
  svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#2a5a9a\" stroke-width=\"1.2\"/>\n", measured);
  svg +=
      "<text x=\"60\" y=\"24\" font-family=\"sans-serif\" font-size=\"13\" fill=\"#2a5a9a\">measured win share per "
      "level</text><text x=\"300\" y=\"24\" font-family=\"sans-serif\" font-size=\"13\" fill=\"#9ab0d0\">wanted</text>"
      "<text x=\"380\" y=\"24\" font-family=\"sans-serif\" font-size=\"13\" fill=\"#d04040\">floor 25%</text>\n";
  svg += "</svg>\n";
  std::ofstream(file) << svg;
}

// The player model of the level statistics, for tuning.
PlayStats ModelPlay(const fh::game::PyramidLevel& level, int number, int plays, std::uint64_t seed) {
  // PlanLevels and TuneLevels take this function as a parameter, so the maker itself does not
  // depend on the simulator.
  fh::levelsim::Options model;
  model.level = number;
  const fh::levelsim::PlayStats played = fh::levelsim::Measure(level, plays, seed, model);
  // The simulator's result is repacked by position into the maker's own type of the same name; the
  // order plays, wins, scores has to match that type.
  return {played.plays, played.wins, played.winScores};
}

}  // namespace

int main(int argc, char** argv) {
  MakerOptions options;
  // hardware_concurrency may return 0 when the number is unknown, so at least one thread is asked
  // for.
  options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  fs::path layoutsFile = fs::path(FH_LEVELMAKER_DIR) / "layouts.txt";
  fs::path guidedFile = fs::path(FH_LEVELMAKER_DIR) / "guided.txt";
  fs::path out = fs::path(FH_SOURCE_ASSETS) / "levels" / "PyramidLevelsEn";
  fs::path docs = fs::path(FH_SOURCE_ASSETS).parent_path() / "docs" / "levels";
  bool dryRun = false, sheetOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Steps i onto the value, so the loop does not read it as an option. An option at the end of
    // the line has no value and ends the program with status 2, the same as an unknown option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--seed")
      options.seed = std::stoull(value());
    else if (arg == "--plays")
      options.plays = std::max(1, std::stoi(value()));
    else if (arg == "--levels")
      options.levels = std::max(1, std::stoi(value()));
    else if (arg == "--threads")
      options.threads = std::max(1, std::stoi(value()));
    else if (arg == "--layouts")
      layoutsFile = value();
    else if (arg == "--guided")
      guidedFile = value();
    else if (arg == "--out")
      out = value();
    else if (arg == "--docs")
      docs = value();
    else if (arg == "--dry-run")
      dryRun = true;
    else if (arg == "--sheet-only")
      sheetOnly = true;
    else {
      std::fprintf(stderr,
                   "usage: fernhollow-levelmaker [--seed N] [--plays N] [--levels N] [--threads N] "
                   "[--layouts FILE] [--guided FILE] [--out DIR] [--docs DIR] [--dry-run] [--sheet-only]\n");
      return 2;
    }
  }
  // The context keeps a pointer to this local, so random has to live until the context is
  // uninstalled.
  fh::platform::Random random(options.seed);
  fh::engine::Context ctx;
  ctx.random = &random;
  fh::engine::InstallContext(ctx);

  std::string error;
  const auto layouts = ReadGuidedAndLibrary(guidedFile.string(), layoutsFile.string(), error);
  if (!layouts) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // The sheet needs only the drawings, so this leaves before the rule check, the planning and the
  // play.
  if (sheetOnly) {
    fs::create_directories(docs);
    WriteContactSheet(*layouts, docs / "layouts.svg");
    return 0;
  }
  // Every layout must make a level that keeps the rules before anything else is made.
  for (const Layout& layout : *layouts) {
    // A guided layout is checked under its own level number, the others under 100, the same number
    // the sheet and the shape comparison use.
    fh::game::PyramidLevel grid = GridOf(layout, layout.guidedLevel > 0 ? layout.guidedLevel : 100);
    // GridOf carries no scores over, so three small rising values are set for the rule check.
    grid.targetScores = {1, 2, 3};
    for (const std::string& f : fh::game::PyramidRuleFaults(grid, layout.guidedLevel > 0 ? layout.guidedLevel : 100)) {
      std::fprintf(stderr, "%s, line %d: the layout \"%s\": %s\n", layout.file.c_str(), layout.line,
                   layout.name.c_str(), f.c_str());
      // error is empty after a successful read and serves here as a flag. The loop goes on, so one
      // run prints the faults of every layout.
      error = f;
    }
  }
  if (!error.empty()) return 1;
  std::vector<LevelPlan> plans;
  try {
    plans = PlanLevels(*layouts, ModelPlay, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  // Runs on the finished plans and changes them in place; all checks, tables and files below use
  // the tuned values.
  TuneLevels(plans, ModelPlay, options);

  // The ladder's own rules, and what the files are checked for.
  int faults = 0;
  // Counts each card code over the whole ladder; the codes from 1 to 90 that never occur are
  // listed below but are not counted as faults.
  std::map<int, int> codes;
  for (const LevelPlan& plan : plans) {
    for (const std::string& f : fh::game::PyramidRuleFaults(plan.level, plan.number)) {
      std::fprintf(stderr, "level %d: %s\n", plan.number, f.c_str());
      ++faults;
    }
    for (int code : plan.level.tableCards)
      if (code != 0) ++codes[code];
  }
  // Every layout serves its share of levels.
  std::vector<NumberedLevel> made;
  for (const LevelPlan& plan : plans) made.push_back({plan.number, plan.level});
  for (const std::string& f : LayoutUseFaults(*layouts, made)) {
    std::fprintf(stderr, "%s\n", f.c_str());
    ++faults;
  }
  {
    // Counted again only for the printed range. Guided layouts are left out, as they would pull
    // the lowest count down.
    const LayoutUse use = CountLayoutUse(*layouts, made);
    int fewest = options.levels, most = 0;
    for (std::size_t i = 0; i < layouts->size(); ++i) {
      if ((*layouts)[i].guidedLevel > 0) continue;
      fewest = std::min(fewest, use.uses[i]);
      most = std::max(most, use.uses[i]);
    }
    std::printf("layouts: each serves %d to %d levels\n", fewest, most);
  }
  std::string unused;
  for (int code = 1; code <= 90; ++code)
    if (!codes.count(code)) unused += " " + std::to_string(code);
  if (!unused.empty()) std::printf("cell codes not used:%s\n", unused.c_str());

  std::printf("levels   wins(mean/min)  1 star  2 stars  3 stars  stock(mean)\n");
  // One line for each 50 levels, and the last group may be shorter: with 120 levels it covers
  // 101-120 and n is 20. n is never 0, because from stays below plans.size().
  for (std::size_t from = 0; from < plans.size(); from += 50) {
    double wins = 0, least = 1, s1 = 0, s2 = 0, s3 = 0, stock = 0;
    std::size_t n = 0;
    for (std::size_t k = from; k < std::min(plans.size(), from + 50); ++k, ++n) {
      wins += plans[k].stats.WinRate();
      // Starts at 1, the highest share possible, so the first level of the group always replaces
      // it or equals it.
      least = std::min(least, plans[k].stats.WinRate());
      s1 += plans[k].starShares[0];
      s2 += plans[k].starShares[1];
      s3 += plans[k].starShares[2];
      stock += plans[k].level.leftCardsCount;
    }
    std::printf("%3zu-%-3zu  %5.1f%% %5.1f%%   %5.1f%%   %5.1f%%   %5.1f%%   %5.1f\n", from + 1, from + n,
                100 * wins / n, 100 * least, 100 * s1 / n, 100 * s2 / n, 100 * s3 / n, stock / n);
  }
  // A dry run has planned, played and checked everything by now, and stops before any file is
  // removed or written.
  if (dryRun) return faults > 0 ? 1 : 0;

  fs::create_directories(out);
  // Clears levels of an earlier run, which would otherwise remain when the new ladder is shorter.
  // It goes by the name's start alone, so with --out every file beginning with "Level" in that
  // folder is removed.
  for (const auto& entry : fs::directory_iterator(out))
    if (entry.path().filename().string().starts_with("Level")) fs::remove(entry.path());
  for (const LevelPlan& plan : plans) {
    // plan.layout is an index into the joined list given to PlanLevels, so that list must keep its
    // order until here.
    const Layout& layout = (*layouts)[static_cast<std::size_t>(plan.layout)];
    const std::string text = fh::game::WritePyramidLevel(plan.level, {plan.number, Comment(plan, layout)});
    // The resource name begins with the folder that out already stands for, so that part is cut
    // off and the extension added. The unnamed stream closes at the end of the statement, which
    // writes the file out.
    std::ofstream(out /
                  (fh::game::PyramidLevelResource(plan.number).substr(std::string("PyramidLevelsEn/").size()) + ".xml"))
        << text;
  }
  fs::create_directories(docs);
  WriteContactSheet(*layouts, docs / "layouts.svg");
  WriteCurve(plans, docs / "curve.svg");
  std::ofstream tsv(docs / "measured.tsv");
  // The headings must keep the order of the values in the loop below; the three scores share the
  // last column, joined by commas.
  tsv << "level\tlayout\tobstacles\tstock\tfree jokers\trun target\twanted\twon\t1 star\t2 stars\t3 stars\tscores\n";
  for (const LevelPlan& p : plans)
    tsv << fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{:.2f}\t{:.3f}\t{:.2f}\t{:.2f}\t{:.2f}\t{},{},{}\n", p.number,
                       (*layouts)[static_cast<std::size_t>(p.layout)].name, Features(p), p.level.leftCardsCount,
                       p.level.jokerCardsCount, p.level.targetCombo, p.targetWin, p.stats.WinRate(), p.starShares[0],
                       p.starShares[1], p.starShares[2], p.level.targetScores[0], p.level.targetScores[1],
                       p.level.targetScores[2]);
  std::printf("wrote %zu levels to %s\n", plans.size(), out.string().c_str());
  fh::engine::UninstallContext();
  // Faults do not stop the writing: the files are there to be looked at, and the status of 1 tells
  // a calling script.
  return faults > 0 ? 1 : 0;
}
