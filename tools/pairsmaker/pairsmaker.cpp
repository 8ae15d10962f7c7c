// The pairs level maker: lays out the tables of the pairs levels, brings in the obstacles level by level, and
// keeps a level only when the pairs board itself, played by taps on a headless world, clears it with every one
// of a few seeded deals. The stars are set from the scores of those wins. It writes the level files in the
// pairs dialect and the fixed deal lists of a few levels (the deals it won with).
//
//   fernhollow-pairsmaker --assets assets --out assets [--levels 270] [--seed 1]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/board_pairs/solitaire_match.hpp"
#include "game/core/base_singleton.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/pairs_level.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fs = std::filesystem;
using namespace fh;
using namespace fh::game;

namespace {

// Cell types of the pairs dialect.
enum Cell : int {
  kPlain = 1,
  kUpper = 2,
  kLower = 3,
  kOpener = 4,
  kLetter = 5,
  kFillSpade = 6,
  kBandage = 13,
  kMossGreen = 14,
  kVineGreen = 15,
  kMossRed = 16,
  kVineRed = 17,
  kLeaves = 18,
  kOpenerRed = 11,
  kLetterRed = 12,
};

// The obstacle families, in the order levels bring them in (one every five levels from level 6).
enum Family { kBandages, kLetters, kTriangles, kFills, kGreenVines, kLeafCards, kRedLetters, kRedVines, kFamilies };

struct Slot {
  float x, y;
  int angle;
  int type = kPlain;
};

struct Plan {
  int level = 1;
  float scale = 1.0f;
  std::vector<Slot> slots;
  std::vector<int> gens;  // 17 entries
  int turnovers = 0;
  int leaves = 0;
  int guide = 0;
  int copies = 1;  // StageData 13, the deck copies above level 144
  int dealt = 0;   // PreData: the cards of the deal
  std::array<int, 3> stars{};
};

int ScaleCode(float s) { return static_cast<int>(std::lround(s * 100.0f)); }

PairsLevel ToLevel(const Plan& p) {
  PairsLevel level;
  level.levelCards.push_back({0, 0, 0, 0, 0, ScaleCode(p.scale), 0});
  for (const Slot& s : p.slots)
    level.levelCards.push_back(
        {s.type, 0, 0, static_cast<int>(std::lround(s.y)) + 360, static_cast<int>(std::lround(s.x)) + 640, s.angle, 0});
  level.levelCards.push_back({0, 0, 0, 0, 0, 0, 0});
  level.levelConfigs = {0, 0, 0, p.turnovers, 0, 0, 0, 0, 0, p.stars[0], p.stars[1], p.stars[2], 0, p.copies};
  level.levelGens = p.gens;
  level.preTotalCardCount = p.dealt;
  level.guidSteps = p.guide;
  level.leavesLayer = p.leaves;
  return level;
}

// The table: a grid with up to three layers, each smaller by one and shifted half a card, so that each layer
// covers the corners of the one below. Everything stays inside the board's open area at the level's scale.
std::vector<Slot> Layout(int level, float scale, platform::Random& rnd) {
  const float dx = 104.0f * scale, dy = 144.0f * scale;
  const float halfW = 49.0f * scale, halfH = 69.0f * scale;
  const float yMin = -185.0f + halfH, yMax = 222.0f - halfH, xMax = 470.0f - halfW;
  const int maxRows = std::max(1, static_cast<int>((yMax - yMin) / dy) + 1);
  const int maxCols = std::max(2, static_cast<int>(2 * xMax / dx) + 1);
  const int target = std::min(8 + level / 5, 56);
  const int layers = level < 4 ? 1 : level < 40 ? 2 : 3;
  // Columns and rows of the bottom layer, enough for the target once the layers are added.
  int rows = std::min(maxRows, 2 + level / 60), cols = 2;
  auto count = [&](int r, int c) {
    int n = 0;
    for (int k = 0; k < layers; ++k) n += std::max(0, r - k) * std::max(0, c - k);
    return n;
  };
  while (cols < maxCols && count(rows, cols) < target) ++cols;
  while (rows < maxRows && count(rows, cols) < target) ++rows;
  std::vector<Slot> slots;
  const bool tilt = level >= 20 && level % 3 == 0;
  for (int k = 0; k < layers; ++k) {
    const int r = rows - k, c = cols - k;
    for (int i = 0; i < r; ++i)
      for (int j = 0; j < c; ++j) {
        const float x = (static_cast<float>(j) - static_cast<float>(c - 1) / 2.0f) * dx;
        const float y = (static_cast<float>(i) - static_cast<float>(r - 1) / 2.0f) * dy + (yMin + yMax) / 2.0f;
        slots.push_back({x, y, tilt ? rnd.Range(-6, 7) : 0});
      }
  }
  // Trim to the target from the bottom layer's ends, keeping the rest symmetric enough.
  while (static_cast<int>(slots.size()) > target + 2 && slots.size() > 4) slots.erase(slots.begin());
  return slots;
}

// Marks some cells with the obstacles of the families given; the cells of the top layer come last in the list.
void PlaceObstacles(Plan& p, const std::set<Family>& families, int amount, platform::Random& rnd) {
  const int n = static_cast<int>(p.slots.size());
  std::vector<int> free;
  for (int i = 0; i < n; ++i) free.push_back(i);
  auto take = [&]() -> int {
    if (free.empty()) return -1;
    const int k = rnd.Range(0, static_cast<int>(free.size()));
    const int i = free[static_cast<std::size_t>(k)];
    free.erase(free.begin() + k);
    return i;
  };
  auto mark = [&](int type) {
    const int i = take();
    if (i >= 0) p.slots[static_cast<std::size_t>(i)].type = type;
  };
  for (Family f : families) {
    for (int a = 0; a < amount; ++a) {
      switch (f) {
        case kBandages:
          mark(kBandage);
          break;
        case kLetters:
          mark(kLetter);
          mark(kOpener);
          break;
        case kRedLetters:
          mark(kLetterRed);
          mark(kOpenerRed);
          break;
        case kTriangles:
          mark(kUpper);
          mark(kLower);
          break;
        case kFills:
          mark(kFillSpade + rnd.Range(0, 4));
          break;
        case kGreenVines:
          mark(kVineGreen);
          if (a == 0) mark(kMossGreen);
          break;
        case kRedVines:
          mark(kVineRed);
          if (a == 0) mark(kMossRed);
          break;
        case kLeafCards:
          mark(kLeaves);
          p.leaves = 1 + rnd.Range(0, 2);
          break;
        default:
          break;
      }
    }
  }
}

// --- playing a level on the board ---

struct Result {
  bool won = false;
  int score = 0;
  std::vector<int> deal;  // the codes dealt, table first
};

int CodeOf(const CardModel& m) {
  if (m.cardType == CardType::joker) return kPairsJokerCode;
  if (m.cardType == CardType::LuckyRed) return kPairsLuckyRedCode;
  if (m.cardType == CardType::LuckyBlack) return kPairsLuckyBlackCode;
  return m.number + 13 * static_cast<int>(m.cardKind);
}

class Player {
 public:
  explicit Player(const fs::path& assetsRoot) : assets_({assetsRoot}) {}

  // Deals the level with this seed and plays it by taps until it is won or stuck.
  Result Play(const std::string& xml, int level, std::uint32_t seed) {
    platform::MemoryPreferenceStore store;
    platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
    platform::Random random{seed};
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.assets = &assets_;
    engine::InstallContext(ctx);
    Result result;
    {
      engine::World world;
      bool won = false;
      auto& levels = LevelDataManager::Instance();
      levels.levelSource = [&xml](std::string_view resource, ScrambleForm) -> std::optional<std::string> {
        if (resource.starts_with("InputEn")) return std::nullopt;
        return xml;
      };
      levels.isPyrimad = false;
      levels.SetCurrentLevel(level);
      auto& board = world.SceneRoot().AddChild<SolitaireMatch>();
      for (const auto& m : levels.talbleCardList)
        if (m->number > 0 || m->cardType == CardType::joker) result.deal.push_back(CodeOf(*m));
      for (const auto& m : levels.handCardList) result.deal.push_back(CodeOf(*m));
      constexpr float kFrame = 1.0f / 30.0f;
      auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world.Step(kFrame);
      };
      run(2.5f);
      int idle = 0;
      for (int step = 0; step < 3000 && !won && !board.WonWith(); ++step) {
        if (board.IsFinish()) {  // the table is clear: the finish pays the stock and hands the win on
          run(3.0f);
          won = true;
          break;
        }
        if (!board.CanGameResponse()) {
          run(0.1f);
          continue;
        }
        const auto taps = board.NextUsefulTaps();
        if (taps.empty()) {
          // Cards still on their way may open a move; stuck is stuck for a second.
          if (++idle > 10) break;
          run(0.1f);
          continue;
        }
        idle = 0;
        for (CardController* c : taps) {
          board.OnPress(c->LocalToWorld({0, 0}));
          run(0.35f);
        }
      }
      result.won = won || board.WonWith().has_value();
      if (!won && std::getenv("PAIRSMAKER_DEBUG")) std::cerr << board.StateJson() << '\n';
      result.score = board.Score();
      board.Destroy();
      world.Step(kFrame);
      SingletonRegistry::ResetAll();
    }
    engine::UninstallContext();
    return result;
  }

 private:
  engine::Assets assets_;
};

// The table codes in the order the deal takes them: the cells that take a card.
std::vector<int> TableTakes(const Plan& p) {
  std::vector<int> out;
  for (const Slot& s : p.slots)
    if (CellTakesCard(s.type)) out.push_back(s.type);
  return out;
}

std::vector<int> Gens(int level, platform::Random& rnd) {
  std::vector<int> gens(17, 0);
  // Early levels play with fewer ranks, so pairs come often; every suit always takes part.
  for (int s = 0; s < 4; ++s) gens[static_cast<std::size_t>(s)] = 1;
  const int ranks = std::clamp(4 + level / 20, 4, 13);
  std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  for (int i = 12; i > 0; --i)
    std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(rnd.Range(0, i + 1))]);
  for (int i = 0; i < ranks; ++i) gens[static_cast<std::size_t>(all[static_cast<std::size_t>(i)] + 3)] = 1;
  return gens;
}

std::set<Family> FamiliesOf(int level, platform::Random& rnd) {
  std::set<Family> out;
  if (level < 6) return out;
  const int introduced = std::min<int>(kFamilies, (level - 6) / 5 + 1);
  if (level < 6 + 5 * kFamilies) {
    out.insert(static_cast<Family>(introduced - 1));  // the newest family alone while it is new
    return out;
  }
  const int kinds = 1 + rnd.Range(0, 3);
  while (static_cast<int>(out.size()) < kinds) out.insert(static_cast<Family>(rnd.Range(0, kFamilies)));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Makes the pairs levels and checks that each can be won"};
  std::string assetsDir = "assets", outDir = "assets";
  int count = 270;
  std::uint32_t seed = 1;
  int samples = 3;
  app.add_option("--assets", assetsDir, "the asset folder");
  app.add_option("--out", outDir, "the asset folder the level files are written into");
  app.add_option("--levels", count, "how many levels");
  app.add_option("--seed", seed, "the maker's seed");
  app.add_option("--samples", samples, "deals each level must win");
  CLI11_PARSE(app, argc, argv);

  Player player{assetsDir};
  fs::create_directories((fs::path(outDir) / LevelResourcePath(PairsLevelResource(1))).parent_path());
  fs::create_directories((fs::path(outDir) / LevelResourcePath(DealListResource(1))).parent_path());
  const std::set<int> listed{1, 2, 3, 25, 100};
  std::set<int> used;
  platform::Random rnd{seed};
  for (int level = 1; level <= count; ++level) {
    std::optional<Plan> kept;
    std::vector<Result> wins;
    for (int attempt = 0; attempt < 40 && !kept; ++attempt) {
      Plan p;
      p.level = level;
      const float shrink =
          std::min(0.3f, static_cast<float>(level) / 600.0f + 0.02f * static_cast<float>(attempt / 10));
      p.scale = std::round((1.0f - shrink) * 20.0f) / 20.0f;
      p.slots = Layout(level, p.scale, rnd);
      p.gens = Gens(level, rnd);
      p.guide = level <= 2 ? 2 : 0;
      // Later attempts make it easier: fewer obstacles, then more turnover cards.
      const int amount = std::max(1, 1 + level / 90 - attempt / 8);
      if (attempt < 32) PlaceObstacles(p, FamiliesOf(level, rnd), amount, rnd);
      p.turnovers = std::min(4, (level >= 10 ? 1 : 0) + level / 100 + attempt / 6);
      const int k = 4 * std::clamp(4 + level / 20, 4, 13);
      const int takes = static_cast<int>(TableTakes(p).size());
      p.dealt = takes + std::max(10, takes * 2 / 3) + attempt / 2;
      p.copies = p.dealt / k + 1;
      p.stars = {10, 20, 30};
      const std::string xml = FormatPairsLevel(ToLevel(p), "");
      std::vector<Result> results;
      bool all = true;
      for (int s = 0; s < samples && all; ++s) {
        results.push_back(player.Play(xml, level, seed * 7919u + static_cast<std::uint32_t>(level * 31 + s)));
        all = results.back().won;
      }
      if (all) {
        kept = p;
        wins = results;
      }
    }
    if (!kept) {
      std::cerr << "level " << level << ": no layout could be won\n";
      return 1;
    }
    Plan& p = *kept;
    int total = 0;
    for (const Result& r : wins) total += r.score;
    const int mean = total / static_cast<int>(wins.size());
    auto round10 = [](double v) { return std::max(10, static_cast<int>(v / 10.0) * 10); };
    p.stars = {round10(mean * 0.35), round10(mean * 0.6), round10(mean * 0.85)};
    if (p.stars[1] <= p.stars[0]) p.stars[1] = p.stars[0] + 10;
    if (p.stars[2] <= p.stars[1]) p.stars[2] = p.stars[1] + 10;
    for (const Slot& s : p.slots) used.insert(s.type);
    const std::string comment = "Pairs level " + std::to_string(level) + ": " + std::to_string(p.slots.size()) +
                                " table cards, " + std::to_string(p.turnovers) +
                                " turnover cards; won by the board with " + std::to_string(samples) + " deals";
    std::ofstream(fs::path(outDir) / LevelResourcePath(PairsLevelResource(level)))
        << FormatPairsLevel(ToLevel(p), comment);
    fs::path list = fs::path(outDir) / LevelResourcePath(DealListResource(level));
    if (listed.count(level)) {
      std::ofstream out(list);
      for (const Result& r : wins) out << FormatDealListLine(r.deal) << '\n';
    } else if (fs::exists(list)) {
      fs::remove(list);
    }
    std::cout << "level " << level << ": " << p.slots.size() << " cards, stars " << p.stars[0] << "/" << p.stars[1]
              << "/" << p.stars[2] << '\n';
  }
  const int wanted[] = {kUpper,     kLower,     kOpener,  kLetter,    kFillSpade, 7,        8,        9,
                        kOpenerRed, kLetterRed, kBandage, kMossGreen, kVineGreen, kMossRed, kVineRed, kLeaves};
  for (int t : wanted)
    if (!used.count(t)) std::cerr << "note: no level uses the cell type " << t << '\n';
  return 0;
}
