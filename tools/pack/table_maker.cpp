// Makes the readable farm tables from a few growth rules and the numbers of the balance file, so the committed
// files stay consistent.
//
// Each plot earns at a rate that starts from a share of its unlock price and grows by a factor a level, doubled
// at every bonus level, while an upgrade costs a slightly larger factor more per level: early levels pay back
// within seconds, the last ones within minutes. Cycles get a little shorter as loading and walking speed up.
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "farm_balance.hpp"
#include "game/core/big_num.hpp"
#include "game/core/data_util.hpp"
#include "pack.hpp"

namespace fh::tools {
namespace fs = std::filesystem;
using game::BigNum;
using game::DataUtil;

namespace {

// An amount text with four significant digits, e.g. "12.35aa".
std::string AmountText(double value) {
  int unit = 0;
  while (value >= 999.95 && unit < BigNum::unitMax) {
    value /= 1000.0;
    ++unit;
  }
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 4);
  return std::string(buf, res.ptr) + BigNum::uintString()[static_cast<size_t>(unit)];
}

int BonusCount(const FarmBalance& b, int level) {
  int n = 0;
  for (int at : b.bonusLevels) n += at <= level + 1 ? 1 : 0;
  return n;
}

std::string PlotTable(const FarmBalance& b, int plot) {
  const double unlock = b.unlockPrice[static_cast<std::size_t>(plot)];
  const double discount = std::pow(b.plotDiscount, plot);
  const double firstCycle = b.firstCycle + b.cycleStep * plot;
  std::string out;
  for (int level = 0; level < DataUtil::kLevels; ++level) {
    const double cost = unlock * b.costShare / discount * std::pow(b.costGrowth, level);
    const double rate =
        unlock * b.rateShare / discount * std::pow(b.rateGrowth, level) * std::pow(2.0, BonusCount(b, level));
    const double walkTime = b.walkSeconds / (1.0 + level / b.walkLevels);
    const double loadTime = (firstCycle - b.walkSeconds) / (1.0 + level / b.loadLevels);
    const double cycle = loadTime + walkTime;
    const int workers = 1 + level / b.workersEvery;
    const double output = rate * cycle;
    const double capacity = output * cycle / workers;
    // label, upgrade price, capacity, working speed, walking speed, workers, output per cycle (for reading), end
    out += std::to_string(level + 1) + '\t' + AmountText(cost) + '\t' + AmountText(capacity) + '\t' +
           AmountText(capacity / loadTime) + '\t' + AmountText(b.walkDistance / walkTime) + '\t' +
           std::to_string(workers) + '\t' + AmountText(output) + "\t\n";
  }
  return out;
}

double Grown(const FarmBalance::Growth& g, int level) { return g.first * std::pow(g.factor, level); }
double Stepped(const FarmBalance::Growth& g, int level) { return g.first + level / g.factor; }

// Elevator and warehouse: no rule reads them yet; their figures follow the same growth shape.
std::string ElevatorTable(const FarmBalance& b) {
  std::string out;
  for (int level = 0; level < DataUtil::kElevatorRows; ++level) {
    out += std::to_string(level + 1) + '\t' + AmountText(Grown(b.elevatorCost, level)) + '\t' +
           AmountText(Grown(b.elevatorCapacity, level)) + '\t' + AmountText(Stepped(b.elevatorLoading, level)) + '\t' +
           AmountText(Stepped(b.elevatorWalking, level)) + '\t' + std::to_string(1 + level / b.elevatorWorkersEvery) +
           "\t\n";
  }
  return out;
}

std::string WarehouseTable(const FarmBalance& b) {
  std::string out;
  for (int level = 0; level < DataUtil::kWarehouseRows; ++level) {
    out += std::to_string(level + 1) + '\t' + AmountText(Grown(b.warehouseCost, level)) + '\t' +
           AmountText(Grown(b.warehouseCapacity, level)) + '\t' + AmountText(Stepped(b.warehouseLoading, level)) +
           '\t' + AmountText(Stepped(b.warehouseWalking, level)) + '\t' +
           std::to_string(1 + level / b.warehouseWorkersEvery) + '\t' + AmountText(Grown(b.warehouseExtra, level)) +
           "\t\n";
  }
  return out;
}

}  // namespace

// Managers: a hiring price that grows eightfold every ten, and a kind (0 loading, 1 walking, 2 cost).
std::string MakeManagersText(const FarmBalance& b) {
  game::DataTable managers(DataUtil::kManagerRows, DataUtil::kManagerColumns);
  for (int k = 0; k < DataUtil::kManagerRows; ++k) {
    managers.Set(k, 0, AmountText(b.managerFirst * std::pow(b.managerFactor, k / b.managerRows)));
    managers.Set(k, 1, std::to_string(k % 3));
  }
  return DataUtil::WriteMangerData(managers);
}

int MakeTables(const fs::path& dir, const fs::path& balancePath) {
  FarmBalance b;
  if (std::string error = LoadFarmBalance(balancePath, b); !error.empty()) {
    std::cerr << "fernhollow-pack: " << error << "\n";
    return 1;
  }
  auto write = [&](std::string_view resource, const std::string& text) {
    const fs::path path = dir / DataUtil::TablePath(resource);
    fs::create_directories(path.parent_path());
    WriteIfChanged(path, text);
  };
  for (int n = 1; n <= DataUtil::kPlots; ++n) {
    const std::string plot = PlotTable(b, n - 1);
    write("DataEn/" + std::to_string(n), plot);
  }
  write("DataEn/elevator", ElevatorTable(b));
  write("DataEn/warehouse", WarehouseTable(b));
  write("DataEn/managers", MakeManagersText(b));
  // The "_open" sums come from the tables as written, with the game's own amount arithmetic.
  for (int n = 1; n <= DataUtil::kPlots; ++n) {
    game::DataTable plot(DataUtil::kLevels, DataUtil::kLevelColumns);
    std::istringstream lines(PlotTable(b, n - 1));
    std::string line;
    for (int level = 0; std::getline(lines, line) && level < DataUtil::kLevels; ++level) {
      std::istringstream fields(line);
      std::string field;
      std::getline(fields, field, '\t');  // the label
      for (int c = 0; c < DataUtil::kLevelColumns && std::getline(fields, field, '\t'); ++c) plot.Set(level, c, field);
    }
    write("DataEn/" + std::to_string(n) + "_open", DataUtil::GenStore10_100OpenData(plot));
  }
  std::cout << "fernhollow-pack: tables written under " << dir.string() << "\n";
  return 0;
}

}  // namespace fh::tools
