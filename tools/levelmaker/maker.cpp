#include "maker.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

#include <fmt/format.h>

#include "game/levels/pyramid_level_rules.hpp"
#include "layout_use.hpp"

namespace fh::levelmaker {
namespace {

using game::CardTop;
using game::CardType;

struct FeatureInfo {
  Feature feature;
  const char* name;
  int intro;
};
constexpr FeatureInfo kFeatures[] = {
    {Feature::Gold, "gold cards", 5},
    {Feature::Joker, "jokers", 7},
    {Feature::Bandage, "bandages", 10},
    {Feature::KeyGray, "grey keys and locks", 13},
    {Feature::MossGreen, "green moss and vines", 16},
    {Feature::Arrow, "arrows", 19},
    {Feature::Leaves, "leaves", 22},
    {Feature::Chain, "chains", 25},
    {Feature::Lucky, "lucky marks", 28},
    {Feature::RunTarget, "a run target", 31},
    {Feature::KeyBlue, "blue keys and locks", 34},
    {Feature::KeyGreen, "green keys and locks", 38},
    {Feature::MossRed, "red moss and vines", 42},
    {Feature::KeyRed, "red keys and locks", 46},
    {Feature::KeyPurple, "purple keys and locks", 50},
    {Feature::Blue, "blue cards", 70},
};

const FeatureInfo& Info(Feature f) {
  return *std::find_if(std::begin(kFeatures), std::end(kFeatures),
                       [&](const FeatureInfo& i) { return i.feature == f; });
}

constexpr std::pair<Feature, std::pair<CardTop, CardTop>> kKeyFeatures[] = {
    {Feature::KeyGray, {CardTop::KeyGray, CardTop::LockGray}},
    {Feature::KeyBlue, {CardTop::KeyBlue, CardTop::LockBlue}},
    {Feature::KeyGreen, {CardTop::KeyGreen, CardTop::LockGreen}},
    {Feature::KeyRed, {CardTop::KeyRed, CardTop::LockRed}},
    {Feature::KeyPurple, {CardTop::KeyPurple, CardTop::LockPurple}},
};
constexpr std::pair<Feature, std::pair<CardTop, CardTop>> kMossFeatures[] = {
    {Feature::MossGreen, {CardTop::MossGreen, CardTop::VineGreen}},
    {Feature::MossRed, {CardTop::MossRed, CardTop::VineRed}},
};

// What a table card is to be: its type and marks. A cell code exists for only some of these.
struct Cell {
  CardType type = CardType::normal;
  std::vector<CardTop> tops;
  [[nodiscard]] bool Plain() const { return type == CardType::normal && tops.empty(); }
};

// The cell codes of each card a code can make, found through the reader's own table.
std::vector<int> CodesOf(const Cell& cell) {
  std::vector<int> codes;
  std::vector<CardTop> want = cell.tops;
  std::sort(want.begin(), want.end());
  for (int code = 1; code <= 90; ++code) {
    const game::CellCard made = game::CardOfCell(code);
    std::vector<CardTop> tops;
    for (const auto& t : made.tops)
      if (t) tops.push_back(*t);
    std::sort(tops.begin(), tops.end());
    if (made.type == cell.type && tops == want) codes.push_back(code);
  }
  return codes;
}

class Placer {
 public:
  Placer(game::PyramidLevel& level, std::mt19937_64& rng, std::map<int, int>& codeUse)
      : level_(level), rng_(rng), codeUse_(codeUse), table_(game::TableOf(level)) {
    for (const auto& slot : table_.slots) {
      Cell cell;
      cell.type = slot.card.type;
      cells_.push_back(cell);
    }
  }

  int Count() const { return static_cast<int>(cells_.size()); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, std::max(low, high))(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  // Up to `count` distinct slots that pass `fits`, at random.
  std::vector<int> Pick(int count, const std::function<bool(int)>& fits) {
    std::vector<int> all;
    for (int i = 0; i < Count(); ++i)
      if (fits(i)) all.push_back(i);
    std::shuffle(all.begin(), all.end(), rng_);
    if (static_cast<int>(all.size()) > count) all.resize(static_cast<std::size_t>(count));
    return all;
  }
  bool Plain(int i) const { return cells_[static_cast<std::size_t>(i)].Plain(); }
  bool GoldOnly(int i) const {
    const Cell& c = cells_[static_cast<std::size_t>(i)];
    return c.type == CardType::gold && c.tops.empty();
  }
  bool Has(int i, CardTop t) const {
    const auto& tops = cells_[static_cast<std::size_t>(i)].tops;
    return std::find(tops.begin(), tops.end(), t) != tops.end();
  }
  bool Beneath(int low, int high) const { return table_.Beneath(low, high); }
  void Mark(int i, CardTop t) { cells_[static_cast<std::size_t>(i)].tops.push_back(t); }
  void Type(int i, CardType t) { cells_[static_cast<std::size_t>(i)].type = t; }
  // Plain cards, or gold ones now and then so that the gold forms of the marks are used too.
  bool PlainOrGold(int i, double goldChance) { return Plain(i) || (GoldOnly(i) && Chance(goldChance)); }

  void Place(Feature f) {
    const int n = Count();
    switch (f) {
      case Feature::Gold:
        for (int i : Pick(std::clamp(n / 9, 2, 5), [&](int i) { return Plain(i); })) Type(i, CardType::gold);
        break;
      case Feature::Joker:
        for (int i : Pick(n > 30 ? 2 : 1, [&](int i) { return Plain(i); })) Type(i, CardType::joker);
        break;
      case Feature::Bandage:
        for (int i : Pick(Between(2, 3), [&](int i) { return PlainOrGold(i, 0.5); })) Mark(i, CardTop::Bandage);
        break;
      case Feature::Arrow: {
        // An arrow joins a moss or vine card when there is one, so the combined cards are used too.
        auto mossy = [&](int i) {
          const Cell& c = cells_[static_cast<std::size_t>(i)];
          return c.type == CardType::normal && c.tops.size() == 1 &&
                 (c.tops[0] == CardTop::MossGreen || c.tops[0] == CardTop::MossRed || c.tops[0] == CardTop::VineGreen ||
                  c.tops[0] == CardTop::VineRed);
        };
        for (int i : Pick(Chance(0.8) ? Between(1, 2) : 0, mossy))
          Mark(i, Chance(0.5) ? CardTop::Add : CardTop::Subtract);
        for (int i : Pick(Between(1, 3), [&](int i) { return Plain(i); }))
          Mark(i, Chance(0.5) ? CardTop::Add : CardTop::Subtract);
        break;
      }
      case Feature::Leaves:
        for (int i : Pick(Between(1, 3), [&](int i) { return PlainOrGold(i, 0.3); })) Mark(i, CardTop::Leaves);
        level_.leavesLayer = std::max(level_.leavesLayer, Chance(0.25) ? 2 : 1);
        break;
      case Feature::Chain:
        for (int i : Pick(Between(1, 3), [&](int i) { return PlainOrGold(i, 0.5); })) Mark(i, CardTop::Chain);
        level_.chainLayer = Between(2, 4);
        break;
      case Feature::Lucky:
        for (int i : Pick(Between(1, 2), [&](int i) { return PlainOrGold(i, 0.3); })) Mark(i, CardTop::Lucky);
        break;
      case Feature::Blue:
        for (int i : Pick(Between(1, 3), [&](int i) { return Plain(i); })) {
          Type(i, CardType::blue);
          Mark(i, CardTop::Lucky);
        }
        break;
      case Feature::RunTarget:
        level_.targetCombo = Between(4, std::min(10, 3 + n / 6));
        break;
      default:
        for (const auto& [feature, marks] : kKeyFeatures) {
          if (feature != f) continue;
          const auto locks = Pick(Between(1, 3), [&](int i) { return PlainOrGold(i, 0.5); });
          for (int i : locks) Mark(i, marks.second);
          for (int i : Pick(Between(1, 2), [&](int i) {
                 return Plain(i) && std::none_of(locks.begin(), locks.end(), [&](int l) { return Beneath(i, l); });
               }))
            Mark(i, marks.first);
        }
        for (const auto& [feature, marks] : kMossFeatures) {
          if (feature != f) continue;
          const auto vines = Pick(Between(1, 3), [&](int i) { return PlainOrGold(i, 0.6); });
          for (int i : vines) Mark(i, marks.second);
          for (int i : Pick(Between(1, 2), [&](int i) {
                 return PlainOrGold(i, 0.6) &&
                        std::none_of(vines.begin(), vines.end(), [&](int v) { return Beneath(i, v); });
               }))
            Mark(i, marks.first);
        }
        break;
    }
  }

  // Writes the cells into the level's grid; false when some cell has no code.
  bool Commit() {
    std::vector<int> codes;
    for (const Cell& cell : cells_) {
      const auto options = CodesOf(cell);
      if (options.empty()) return false;
      // The less used of the pair, so that both codes of every kind appear.
      codes.push_back(
          *std::min_element(options.begin(), options.end(), [&](int a, int b) { return codeUse_[a] < codeUse_[b]; }));
    }
    std::size_t k = 0;
    for (int& code : level_.tableCards)
      if (code != 0) code = codes[k++];
    return true;
  }

 private:
  game::PyramidLevel& level_;
  std::mt19937_64& rng_;
  std::map<int, int>& codeUse_;
  game::PyramidTable table_;
  std::vector<Cell> cells_;
};

constexpr int kMostStock = 50;
constexpr int kMostExtraCards = 3;   // cards added to a stock whose second measure falls short
constexpr double kShortfall = 0.04;  // how far short of the wanted share that measure may fall

std::string MadeKey(const game::PyramidLevel& level) {
  std::string key;
  for (int code : level.tableCards) key += std::to_string(code) + ",";
  return key + std::to_string(level.targetCombo);
}

// The obstacles of one level, by the curriculum.
std::vector<Feature> ChooseFeatures(int number, std::mt19937_64& rng, bool& intro) {
  intro = false;
  for (const FeatureInfo& i : kFeatures) {
    if (i.intro != number) continue;
    intro = true;
    // Run targets and blue cards need gold; chains and leaves arrive on gold levels, where they guard a few cards.
    if (i.feature == Feature::RunTarget || i.feature == Feature::Blue || i.feature == Feature::Chain ||
        i.feature == Feature::Leaves)
      return {Feature::Gold, i.feature};
    return {i.feature};
  }
  std::vector<Feature> known;
  for (const FeatureInfo& i : kFeatures)
    if (i.intro < number && i.feature != Feature::Gold) known.push_back(i.feature);
  std::vector<Feature> out;
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  // The two levels after an introduction practise the new obstacle.
  for (const FeatureInfo& i : kFeatures)
    if (i.feature != Feature::Gold && number > i.intro && number <= i.intro + 2) out.push_back(i.feature);
  int extra = number < 12 ? 0 : number < 40 ? 1 : number < 120 ? 2 : number < 260 ? 3 : 4;
  extra = std::max(0, extra - static_cast<int>(out.size()) + (chance(0.5) ? 1 : 0) - (chance(0.3) ? 1 : 0));
  // Newer obstacles a little more often than old ones: each drawn with a weight that grows with its level.
  std::vector<std::pair<int, Feature>> weighted;
  for (Feature f : known) weighted.emplace_back(Info(f).intro + static_cast<int>(rng() % 60), f);
  std::sort(weighted.rbegin(), weighted.rend());
  known.clear();
  for (const auto& w : weighted) known.push_back(w.second);
  for (Feature f : known) {
    if (extra <= 0) break;
    if (std::find(out.begin(), out.end(), f) != out.end()) continue;
    out.push_back(f);
    --extra;
  }
  const bool needsGold = std::any_of(out.begin(), out.end(), [](Feature f) {
    return f == Feature::RunTarget || f == Feature::Blue || f == Feature::Chain || f == Feature::Leaves;
  });
  if (number >= IntroLevel(Feature::Gold) && (needsGold || chance(0.55))) out.insert(out.begin(), Feature::Gold);
  return out;
}

}  // namespace

const char* FeatureName(Feature feature) { return Info(feature).name; }
int IntroLevel(Feature feature) { return Info(feature).intro; }

double TargetWinRate(int level, bool intro) {
  double base;
  if (level <= 10) {
    base = 0.94;
  } else if (level <= 100) {
    base = 0.90 - 0.35 * (level - 10) / 90.0;
  } else {
    base = 0.55 - 0.15 * (level - 100) / 400.0;
  }
  // A wave of seven levels: a few steady ones, a climb to a hard level, then a breather.
  constexpr double kWave[] = {0.08, 0.0, -0.05, 0.04, -0.08, -0.15, 0.15};
  const double depth = level <= 10 ? 0.0 : std::min(1.0, (level - 10) / 20.0);
  double rate = base + depth * kWave[level % 7];
  if (intro) rate = std::max(rate, 0.85);
  if (level <= 10) rate = std::max(rate, 0.92);
  return std::clamp(rate, 0.28, 0.97);
}

namespace {

// The table size a level asks for: it grows with the ladder, and new obstacles come on smaller tables.
double WantedCards(int number, bool intro) {
  return std::min(46.0, 16.0 + 26.0 * std::sqrt(std::min(1.0, number / 160.0))) - (intro ? 6 : 0);
}

bool IntroducesSomething(int number) {
  return std::any_of(std::begin(kFeatures), std::end(kFeatures),
                     [&](const FeatureInfo& i) { return i.intro == number; });
}

constexpr int kRestLevels = 15;  // a layout does not come back within this many levels
// How far a layout is from the size a level gets is the log of their ratio; one still short of its fewest uses
// counts as this much nearer once the ladder has passed its size, and one past its share this much farther.
constexpr double kShortOfUses = 0.3;
constexpr double kPastShare = 0.5;

// Chooses each drawn level's layout so that every layout of the library serves kFewestUses to kMostUses levels
// while the tables still grow with the ladder. Every layout gets the fewest uses, and the rest go to the largest
// layouts (late levels are the most); laid out by size, these uses give each level, in the order of the size it
// asks for, the size it gets. A level takes the layout nearest that size among those rested long enough, first
// one still short of its fewest uses once the ladder has passed its size, and shuns one over its share.
class LayoutChooser {
 public:
  LayoutChooser(const std::vector<Layout>& layouts, const MakerOptions& options) : layouts_(layouts) {
    std::vector<int> drawn, levels;
    for (int i = 0; i < static_cast<int>(layouts.size()); ++i)
      if (layouts[static_cast<std::size_t>(i)].guidedLevel == 0) drawn.push_back(i);
    for (int number = 1; number <= options.levels; ++number)
      if (std::none_of(layouts.begin(), layouts.end(), [&](const Layout& l) { return l.guidedLevel == number; }))
        levels.push_back(number);
    const int count = static_cast<int>(drawn.size());
    if (count * kFewestUses > static_cast<int>(levels.size()) || count * kMostUses < static_cast<int>(levels.size()))
      throw std::runtime_error(fmt::format("{} layouts cannot each serve {} to {} of {} levels", count, kFewestUses,
                                           kMostUses, levels.size()));
    share_.assign(layouts.size(), 0);
    uses_.assign(layouts.size(), 0);
    last_.assign(layouts.size(), -1000);
    std::stable_sort(drawn.begin(), drawn.end(), [&](int a, int b) { return Cards(a) < Cards(b); });
    int spare = static_cast<int>(levels.size()) - count * kFewestUses;
    for (auto i = drawn.rbegin(); i != drawn.rend(); ++i) {
      const int more = std::min(spare, kMostUses - kFewestUses);
      share_[static_cast<std::size_t>(*i)] = kFewestUses + more;
      spare -= more;
    }
    std::vector<int> sizes;
    for (int i : drawn)
      sizes.insert(sizes.end(), static_cast<std::size_t>(share_[static_cast<std::size_t>(i)]), Cards(i));
    std::stable_sort(levels.begin(), levels.end(), [](int a, int b) {
      return WantedCards(a, IntroducesSomething(a)) < WantedCards(b, IntroducesSomething(b));
    });
    for (std::size_t k = 0; k < levels.size(); ++k) target_[levels[k]] = sizes[k];
    drawn_ = std::move(drawn);
  }

  // The layout for the level, other than those already tried on it; -1 when none is left.
  int Choose(int number, const std::set<int>& tried) const {
    const double target = target_.at(number);
    int best = -1;
    std::tuple<double, int, int> bestKey{};
    for (int i : drawn_) {
      const auto k = static_cast<std::size_t>(i);
      if (tried.count(i) || uses_[k] >= kMostUses || number - last_[k] <= kRestLevels) continue;
      double cost = std::abs(std::log(Cards(i) / target));
      if (uses_[k] < kFewestUses && Cards(i) <= target) cost -= kShortOfUses;
      if (uses_[k] >= share_[k]) cost += kPastShare;
      const std::tuple<double, int, int> key{cost, uses_[k], last_[k]};
      if (best < 0 || key < bestKey) {
        best = i;
        bestKey = key;
      }
    }
    return best;
  }
  void Take(int layout, int number) {
    ++uses_[static_cast<std::size_t>(layout)];
    std::swap(last_[static_cast<std::size_t>(layout)], number);
    before_[layout] = number;
  }
  // Gives back the level's layout, as if it had not been taken.
  void Undo(int layout) {
    --uses_[static_cast<std::size_t>(layout)];
    last_[static_cast<std::size_t>(layout)] = before_[layout];
  }

 private:
  double Cards(int i) const { return layouts_[static_cast<std::size_t>(i)].Cards(); }

  const std::vector<Layout>& layouts_;
  std::vector<int> drawn_;
  std::vector<int> share_, uses_, last_;
  std::map<int, int> before_;  // per layout, the level of its use before the last
  std::map<int, double> target_;
};

}  // namespace

std::vector<LevelPlan> PlanLevels(const std::vector<Layout>& layouts, const Measure& measure,
                                  const MakerOptions& options) {
  std::mt19937_64 rng(options.seed);
  std::vector<LevelPlan> plans;
  LayoutChooser chooser(layouts, options);
  std::map<int, int> codeUse;
  std::set<std::string> made;
  for (int number = 1; number <= options.levels; ++number) {
    LevelPlan plan;
    plan.number = number;
    const auto guided =
        std::find_if(layouts.begin(), layouts.end(), [&](const Layout& l) { return l.guidedLevel == number; });
    if (guided != layouts.end()) {
      plan.layout = static_cast<int>(guided - layouts.begin());
      plan.intro = true;
      plan.targetWin = 1.0;
      plan.level = GridOf(*guided, number);
      plan.level.targetScores = guided->scores;
      plans.push_back(std::move(plan));
      continue;
    }
    plan.features = ChooseFeatures(number, rng, plan.intro);
    plan.targetWin = TargetWinRate(number, plan.intro);
    std::set<int> tried;
    for (int redo = 0;; ++redo) {
      const int layout = chooser.Choose(number, tried);
      if (layout < 0) throw std::runtime_error(fmt::format("level {}: no layout is left to draw it from", number));
      tried.insert(layout);
      chooser.Take(layout, number);
      plan.layout = layout;

      // Places the obstacles until the rules hold; an obstacle that will not fit is left out.
      const game::PyramidLevel grid = GridOf(layouts[static_cast<std::size_t>(layout)], number);
      std::vector<Feature> features = plan.features;
      features.erase(std::remove(features.begin(), features.end(), Feature::Count), features.end());
      for (int attempt = 0;; ++attempt) {
        if (attempt > 0 && attempt % 40 == 0 && !features.empty()) features.pop_back();
        game::PyramidLevel level = grid;
        level.leftCardsCount = 20;
        level.targetScores = {1, 2, 3};
        level.chainLayer = 5;
        level.targetCombo = 0;
        level.leavesLayer = 0;
        level.jokerCardsCount = 0;
        level.pandaBoosterValids = {1, 1, 1, 1};
        std::map<int, int> use = codeUse;
        Placer placer(level, rng, use);
        // Gold first, then the marks that other marks may join (locks, moss and vines before arrows).
        std::vector<Feature> order = features;
        std::stable_sort(order.begin(), order.end(), [](Feature a, Feature b) {
          auto rank = [](Feature f) {
            return f == Feature::Gold ? 0 : f == Feature::Blue ? 1 : f < Feature::Arrow ? 2 : 3;
          };
          return rank(a) < rank(b);
        });
        for (Feature f : order) placer.Place(f);
        if (!placer.Commit()) continue;
        if (const auto faults = game::PyramidRuleFaults(level, number); !faults.empty()) {
          if (attempt > 400)
            throw std::runtime_error(fmt::format("level {}: the layout \"{}\" breaks a rule: {}", number,
                                                 layouts[static_cast<std::size_t>(layout)].name, faults.front()));
          continue;
        }
        if (!made.insert(MadeKey(level)).second) {
          // The same as an earlier level: gold cards in new places make it another.
          if (attempt > 100 && std::find(features.begin(), features.end(), Feature::Gold) == features.end() &&
              number >= IntroLevel(Feature::Gold))
            features.insert(features.begin(), Feature::Gold);
          if (attempt > 400) throw std::runtime_error(fmt::format("level {}: no new level could be made", number));
          continue;
        }
        for (int code : level.tableCards)
          if (code != 0) ++codeUse[code];
        // A free joker now and then from the first joker level on, more often on the hard ones.
        if (number >= IntroLevel(Feature::Joker) &&
            (number == IntroLevel(Feature::Joker) || std::uniform_real_distribution<double>(0, 1)(rng) < 0.18))
          level.jokerCardsCount = plan.targetWin < 0.45 ? 2 : 1;
        plan.features = features;
        plan.level = std::move(level);
        break;
      }
      // Too hard even with the largest stock: another layout, and after a few tries one obstacle fewer.
      game::PyramidLevel roomy = plan.level;
      roomy.leftCardsCount = kMostStock;
      if (redo >= 20 || measure(roomy, number, 100, options.seed + static_cast<std::uint64_t>(number)).WinRate() >=
                            std::min(0.97, plan.targetWin + 0.03))
        break;
      made.erase(made.find(MadeKey(plan.level)));
      for (int code : plan.level.tableCards)
        if (code != 0) --codeUse[code];
      chooser.Undo(layout);
      if (redo % 2 == 1 && plan.features.size() > (plan.intro ? 2u : 0u)) plan.features.pop_back();
    }
    plans.push_back(std::move(plan));
  }
  UseEveryCode(plans);
  return plans;
}

namespace {

std::vector<CardTop> TopsOf(const game::CellCard& card) {
  std::vector<CardTop> tops;
  for (const auto& t : card.tops)
    if (t) tops.push_back(*t);
  std::sort(tops.begin(), tops.end());
  return tops;
}

// Whether a card of `have` turns into `want` by one more mark, by gold in place of a plain card, or not at all.
bool OneStep(const game::CellCard& have, const game::CellCard& want) {
  const auto a = TopsOf(have), b = TopsOf(want);
  if (have.type == want.type && a == b) return true;
  if (have.type == CardType::normal && want.type == CardType::gold && a == b) return true;
  if (have.type != want.type || a.size() + 1 != b.size()) return false;
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

}  // namespace

void UseEveryCode(std::vector<LevelPlan>& plans) {
  std::map<int, int> use;
  for (const LevelPlan& p : plans)
    for (int code : p.level.tableCards)
      if (code != 0) ++use[code];
  for (int code = 1; code <= 90; ++code) {
    const game::CellCard want = game::CardOfCell(code);
    // Late levels, where every obstacle is known, change one card each: a plain, gold or one-mark card becomes the
    // unused kind, as long as the level keeps its rules.
    for (auto p = plans.rbegin(); p != plans.rend() && use[code] == 0; ++p) {
      if (p->number < 80 || p->level.fixTableData) continue;
      // Only with the kinds the level has already, so that it keeps its obstacles and its measure (a chain on a
      // level without chains would hold five layers); an arrow, which only turns a card's rank, may join.
      std::set<CardType> types;
      std::set<CardTop> tops{CardTop::Add, CardTop::Subtract};
      for (int c : p->level.tableCards) {
        if (c == 0) continue;
        types.insert(game::CardOfCell(c).type);
        for (CardTop t : TopsOf(game::CardOfCell(c))) tops.insert(t);
      }
      const auto wanted = TopsOf(want);
      if (!types.count(want.type) ||
          std::any_of(wanted.begin(), wanted.end(), [&](CardTop t) { return !tops.count(t); }))
        continue;
      for (int& cell : p->level.tableCards) {
        if (cell == 0 || use[cell] < 2 || !OneStep(game::CardOfCell(cell), want)) continue;
        const int before = cell;
        cell = code;
        if (game::PyramidRuleFaults(p->level, p->number).empty()) {
          --use[before];
          ++use[code];
          break;
        }
        cell = before;
      }
    }
  }
}

std::array<int, 3> StarsFromWins(std::vector<int> scores) {
  if (scores.empty()) return {1000, 1600, 2600};
  std::sort(scores.begin(), scores.end());
  auto at = [&](double share) {
    // The score that `share` of the wins reach or pass, in steps of 50.
    const auto k = static_cast<std::size_t>(std::floor((1.0 - share) * static_cast<double>(scores.size())));
    return scores[std::min(k, scores.size() - 1)] / 50 * 50;
  };
  std::array<int, 3> stars{std::max(50, at(0.95)), at(0.55), at(0.20)};
  stars[1] = std::max(stars[1], stars[0] + 50);
  stars[2] = std::max(stars[2], stars[1] + 50);
  return stars;
}

void TuneLevels(std::vector<LevelPlan>& plans, const Measure& measure, const MakerOptions& options) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t k = next++; k < plans.size(); k = next++) {
      LevelPlan& plan = plans[k];
      game::PyramidLevel& level = plan.level;
      const std::uint64_t seed = options.seed * 7919u + static_cast<std::uint64_t>(plan.number);
      // The search measures with fewer plays; the chosen stock and its neighbour with all of them.
      auto rateAt = [&](int stock, int plays) {
        level.leftCardsCount = stock;
        return measure(level, plan.number, plays, seed);
      };
      const int searchPlays = std::max(100, options.plays / 3);
      if (level.fixTableData) {  // a guided level keeps its stock; its deal is fixed
        plan.stats = measure(level, plan.number, options.plays, seed);
      } else {
        // The smallest stock that wins at least the wanted share, or the one nearest to it.
        int low = 4, high = kMostStock;
        while (low < high) {
          const int mid = (low + high) / 2;
          if (rateAt(mid, searchPlays).WinRate() >= plan.targetWin) {
            high = mid;
          } else {
            low = mid + 1;
          }
        }
        PlayStats chosen = rateAt(high, options.plays);
        if (high > 4) {
          PlayStats below = rateAt(high - 1, options.plays);
          if (std::abs(below.WinRate() - plan.targetWin) < std::abs(chosen.WinRate() - plan.targetWin) &&
              below.WinRate() >= 0.25) {
            chosen = std::move(below);
            --high;
          }
        }
        // The search picks the stock whose own deals came out nearest the wanted share, which flatters a level
        // whose deals were lucky: the measure that counts is made again on other deals, with a card more while
        // it falls well short.
        const std::uint64_t fresh = seed ^ 0x6A09E667F3BCC909ULL;
        for (int more = 0;; ++more) {
          level.leftCardsCount = high;
          chosen = measure(level, plan.number, options.plays, fresh);
          if (more == kMostExtraCards || high >= kMostStock || chosen.WinRate() >= plan.targetWin - kShortfall) break;
          ++high;
        }
        plan.stats = std::move(chosen);
      }
      // A fixed deal's wins all score alike: a guided level keeps the scores drawn with its layout.
      if (!level.fixTableData) level.targetScores = StarsFromWins(plan.stats.winScores);
      for (int star = 0; star < 3; ++star) {
        const auto reached = std::count_if(plan.stats.winScores.begin(), plan.stats.winScores.end(), [&](int s) {
          return s >= level.targetScores[static_cast<std::size_t>(star)];
        });
        plan.starShares[static_cast<std::size_t>(star)] =
            plan.stats.wins > 0 ? static_cast<double>(reached) / plan.stats.wins : 0.0;
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, options.threads); ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
}

}  // namespace fh::levelmaker
