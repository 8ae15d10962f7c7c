/*
 * Holds the research tables and the stored progress through them. The constructor expands the
 * letter patterns into one grid per colour and builds the gear price list; after that, lookups
 * combine these tables with levels, gear counts and gear indices that are read from stored values
 * on each call. Lookups outside a table give 0 or an empty string instead of failing.
 */
#include "game/farm/research_model.hpp"

#include <string_view>

#include "game/core/big_num.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"

namespace fh::game {
namespace {

using Row = std::array<float, ResearchModel::kLevels>;

constexpr Row kGears = {10, 1, 2, 3, 5, 7, 10, 10, 10, 10, 10};
// The seven percentage patterns, A to G.
constexpr std::array<Row, 7> kPatterns = {{
    {0, 40, 44, 48.5f, 53, 57.5f, 62, 67, 72, 77, 82.5f},
    {0, 20, 23.5f, 27, 31, 35, 39, 43, 47.5f, 52, 56.5f},
    {0, 20, 21.5f, 23, 24.5f, 26, 27.5f, 29, 30.5f, 32, 33.5f},
    {0, 15, 18.5f, 22, 25.5f, 29.5f, 33.5f, 37.5f, 41.5f, 45.5f, 50},
    {0, 15, 16.5f, 18, 19.5f, 21, 22.5f, 24, 25.5f, 27, 28.5f},
    {0, 10, 13.5f, 17, 20.5f, 24, 27.5f, 31.5f, 35.5f, 39.5f, 43.5f},
    {0, 10, 12, 14, 15.5f, 17, 18.5f, 20, 21.5f, 23, 24.5f},
}};
// One letter per item, in item order, so each string's length must match the item count of its
// colour: 18, 12 and 18. Build uses the letter as an unchecked index, so only A to G may appear.
constexpr std::string_view kGreenPatterns = "AAAAABAAAAABAAAAAB";
constexpr std::string_view kBluePatterns = "CDCDEBEFEFGA";
constexpr std::string_view kRedPatterns = "DDEDDBDDDEEBEEDEEB";
// Ten prices in a row, each 1.7 times the one before, add up to about 286.6 times the first, so
// this factor belongs to kGearPriceGrowth and must change with it.
constexpr int kTenGearsFactor = 286;
constexpr float kGearPriceGrowth = 1.7f;
constexpr std::string_view kFirstGearPrice = "8.51aa";

ResearchModel::Grid Build(std::string_view patterns) {
  ResearchModel::Grid grid;
  for (char p : patterns) {
    // The gear row goes in before the percentage row because the getters rely on even and odd
    // positions: green item 5 has letter B and fills rows 10 and 11.
    grid.push_back(kGears);
    grid.push_back(kPatterns[static_cast<std::size_t>(p - 'A')]);
  }
  return grid;
}

const char* TypeName(ResearchType type) {
  switch (type) {
    case ResearchType::Green:
      return "Green";
    case ResearchType::Blue:
      return "Blue";
    case ResearchType::Red:
      return "Red";
  }
  return "Green";
}

std::string LevelKey(int type, int item) {
  return "research_item_level_" + std::to_string(type) + "_" + std::to_string(item);
}

}  // namespace

ResearchModel::ResearchModel()
    : greenUpgradeGears(Build(kGreenPatterns)),
      blueUpgradeGears(Build(kBluePatterns)),
      redUpgradeGears(Build(kRedPatterns)) {
  // Each price grows by 1.7 from 8.5aa and shows in its display form; the first is a little dearer.
  BigNum price("8.5aa");
  gearPrices.reserve(kGearPrices);
  for (int k = 0; k < kGearPrices; ++k) {
    // Only the text is rounded for show; price itself keeps growing from 8.5aa, so entry 1 comes
    // from 14.45aa and not from the dearer first entry.
    gearPrices.push_back(k == 0 ? std::string(kFirstGearPrice) : price.GetStringForShow());
    price = price * kGearPriceGrowth;
  }
}

const ResearchModel::Grid* ResearchModel::GridOf(int type) const {
  switch (type) {
    case 0:
      return &greenUpgradeGears;
    case 1:
      return &blueUpgradeGears;
    case 2:
      return &redUpgradeGears;
    default:
      return nullptr;
  }
}

int ResearchModel::GetUpgradeItemLevel(int type, int item) const { return ReadInt(LevelKey(type, item)); }

float ResearchModel::GetUpgradePercentage(int type, int item, int level) const {
  const Grid* grid = GridOf(type);
  const std::size_t row = static_cast<std::size_t>(2 * item + 1);
  // A negative item wraps to a huge row in the cast above, so every bound is tested before the
  // grid is touched. Green item 18 asks for row 37 of 36 and gets 0.
  if (!grid || item < 0 || row >= grid->size() || level < 0 || level >= kLevels) return 0.0f;
  return (*grid)[row][static_cast<std::size_t>(level)];
}

int ResearchModel::GetUpgradeGears(int type, int item, int level) const {
  const Grid* grid = GridOf(type);
  const std::size_t row = static_cast<std::size_t>(2 * item);
  if (!grid || item < 0 || row >= grid->size() || level < 0 || level >= kLevels) return 0;
  return static_cast<int>((*grid)[row][static_cast<std::size_t>(level)]);
}

void ResearchModel::UpgradeItemLevel(int type, int item) { AddToCount(LevelKey(type, item)); }

bool ResearchModel::IsResearchUnlocked() const { return ReadInt("research_unlock") == 1; }
void ResearchModel::SetResearchUnlocked() { WriteInt("research_unlock", 1); }

int ResearchModel::GetResearchGearCount(ResearchType type) const {
  // The spelling of this key is part of the saved data; correcting it would lose the gear counts
  // already stored.
  return ReadInt(std::string("reseach_gear") + TypeName(type));
}

bool ResearchModel::ChangeResearchGear(ResearchType type, int count) {
  const int result = SaturatingAdd(GetResearchGearCount(type), count);
  // A negative count spends gears. With 5 owned, -7 gives -2 and is refused with nothing written,
  // while -5 leaves 0 and succeeds.
  if (result < 0) return false;
  WriteInt(std::string("reseach_gear") + TypeName(type), result);
  return true;
}

int ResearchModel::GetCurrentGearIndex(ResearchType type) const {
  return ReadInt(std::string("reseach_gear_index") + TypeName(type));
}

void ResearchModel::GearIndexMove(ResearchType type, int step) {
  WriteInt(std::string("reseach_gear_index") + TypeName(type), SaturatingAdd(GetCurrentGearIndex(type), step));
}

std::string ResearchModel::Get1GearPrice(ResearchType, int index) const {
  // The colour plays no part, since all three share one price list.
  if (index < 0 || index >= static_cast<int>(gearPrices.size())) return {};
  return gearPrices[static_cast<std::size_t>(index)];
}

std::string ResearchModel::Get10GearPrice(ResearchType type, int index) const {
  const std::string one = Get1GearPrice(type, index);
  if (one.empty()) return {};
  // Works from the displayed price, so its rounding carries over: index 0 gives 8.51aa times 286,
  // about 2434aa.
  return (BigNum(one) * static_cast<float>(kTenGearsFactor)).GetStringForShow();
}

}  // namespace fh::game
