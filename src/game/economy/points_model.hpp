// The fixed table of the 500 levels' first-win points: the win points and the time points a level pays the
// first time it is won. A level outside 1 to 500 reads the nearest row.
#pragma once

namespace fh::game {

class PointsModel {
 public:
  PointsModel() = delete;

  static constexpr int kLevels = 500;
  static inline bool isFastGrow = false;  // a development switch: win points times 8

  [[nodiscard]] static int GetWinPoints(int level);
  [[nodiscard]] static int GetTimePoints(int level);
  [[nodiscard]] static int GetItemPoints(int level);
  [[nodiscard]] static int GetLimitedTime(int level);
};

}  // namespace fh::game
