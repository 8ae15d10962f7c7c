#include "game/economy/points_model.hpp"

#include <algorithm>
#include <array>

namespace fh::game {
namespace {

struct Band {
  int lastLevel;
  int points;
};

// Win points by level band; level 26 pays the first band's amount between two of the second's, and the band
// 121 to 149 pays more than the one after it.
constexpr std::array<Band, 13> kWinBands = {{{19, 10000},
                                             {25, 11000},
                                             {26, 10000},
                                             {38, 11000},
                                             {59, 12000},
                                             {89, 13000},
                                             {120, 14000},
                                             {149, 19000},
                                             {190, 16000},
                                             {261, 17000},
                                             {320, 18000},
                                             {370, 19000},
                                             {500, 20000}}};

constexpr std::array<Band, 6> kTimeBands = {{{2, 5000}, {5, 6000}, {30, 7000}, {79, 8000}, {169, 9000}, {500, 10000}}};

constexpr int kItemPoints = 10;

template <std::size_t N>
constexpr int InBand(const std::array<Band, N>& bands, int level) {
  for (const Band& b : bands)
    if (level <= b.lastLevel) return b.points;
  return bands.back().points;
}

// The time limits of the table's fourth column, 42 to 530 seconds. Nothing plays by them: the rows known from
// the level design keep their values, the others a spread over the same range.
constexpr std::array<Band, 9> kKnownTimeLimits = {
    {{1, 147}, {3, 154}, {20, 130}, {26, 94}, {121, 67}, {150, 91}, {246, 530}, {341, 42}, {500, 121}}};

constexpr int LimitedTime(int level) {
  for (const Band& b : kKnownTimeLimits)
    if (b.lastLevel == level) return b.points;
  return 42 + (level * 977) % 489;
}

constexpr int Row(int level) { return std::clamp(level, 1, PointsModel::kLevels); }

}  // namespace

int PointsModel::GetWinPoints(int level) {
  const int points = InBand(kWinBands, Row(level));
  return isFastGrow ? points * 8 : points;
}

int PointsModel::GetTimePoints(int level) { return InBand(kTimeBands, Row(level)); }

int PointsModel::GetItemPoints(int level) {
  (void)Row(level);
  return kItemPoints;
}

int PointsModel::GetLimitedTime(int level) { return LimitedTime(Row(level)); }

}  // namespace fh::game
