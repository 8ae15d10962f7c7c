// The farm's balance file: the numbers the table maker grows the plot, elevator, warehouse and manager tables
// from. One "key = value" a line, "key += value" continuing a list, "#" starting a comment.
#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data_util.hpp"

namespace fh::tools {

struct FarmBalance {
  // A figure that starts at `first` and grows by `factor` a level, or by one every `factor` levels.
  struct Growth {
    double first = 0.0;
    double factor = 1.0;
  };

  std::array<double, game::DataUtil::kPlots> unlockPrice{};
  std::vector<int> bonusLevels;
  double costShare = 0.0;
  double rateShare = 0.0;
  double plotDiscount = 1.0;
  double costGrowth = 1.0;
  double rateGrowth = 1.0;
  double firstCycle = 0.0;
  double cycleStep = 0.0;
  double walkSeconds = 0.0;
  double loadLevels = 1.0;
  double walkLevels = 1.0;
  int workersEvery = 1;
  double walkDistance = 0.0;

  Growth elevatorCost, elevatorCapacity, elevatorLoading, elevatorWalking;
  int elevatorWorkersEvery = 1;
  Growth warehouseCost, warehouseCapacity, warehouseLoading, warehouseWalking, warehouseExtra;
  int warehouseWorkersEvery = 1;
  double managerFirst = 0.0;
  double managerFactor = 1.0;
  double managerRows = 1.0;
};

// Reads a balance text; the error ("line 7: ...") is empty when every key was given once and read well.
std::string ParseFarmBalance(std::string_view text, FarmBalance& into);
std::string LoadFarmBalance(const std::filesystem::path& path, FarmBalance& into);

}  // namespace fh::tools
