// Makes the readable farm tables from a few growth rules, so the committed files stay consistent.
//
// Each plot earns at a rate that starts from a share of its unlock price and grows 4% a level, doubled at
// every bonus level, while an upgrade costs 7% more per level: early levels pay back within a minute, later
// ones take hours, and the next plot becomes the better buy. Cycles get shorter as loading and walking speed up.
#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include "game/core/big_num.hpp"
#include "game/core/data_util.hpp"
#include "pack.hpp"

namespace fh::tools {
namespace fs = std::filesystem;
using game::BigNum;
using game::DataUtil;

namespace {

// The farm's unlock prices; every plot's figures scale from its own.
constexpr const char* kUnlockPrice[DataUtil::kPlots] = {
    "10",     "500",    "10K",    "600K",   "20M",    "2.4B",   "48B",   "960B",   "19.2T",  "383T",
    "768aa",  "30.7ab", "1.53ac", "30.7ac", "614ac",  "12.2ae", "245ae", "4.91af", "98.3af", "1.96ag",
    "19.6ah", "19.6ai", "19.6aj", "19.6ak", "19.6al", "196am",  "196an", "294ao",  "589ap",  "1.47ar",
};
constexpr int kBonusLevels[] = {10, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800};

constexpr double kCostShare = 0.4;      // first upgrade price, as a share of the unlock price
constexpr double kRateShare = 0.2;      // first income per second, as a share of the unlock price
constexpr double kPlotDiscount = 1.15;  // later plots earn back their price more slowly
constexpr double kCostGrowth = 1.07;
constexpr double kRateGrowth = 1.04;
constexpr double kWalkSeconds = 2.0;

double ValueOf(const BigNum& amount) { return amount.bigNumValue * std::pow(1000.0, amount.unitIndex); }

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

int BonusCount(int level) {
  int n = 0;
  for (int b : kBonusLevels) n += b <= level + 1 ? 1 : 0;
  return n;
}

std::string PlotTable(int plot) {
  const double unlock = ValueOf(BigNum(kUnlockPrice[plot]));
  const double discount = std::pow(kPlotDiscount, plot);
  const double firstCycle = 3.0 + 1.5 * plot;
  std::string out;
  for (int level = 0; level < DataUtil::kLevels; ++level) {
    const double cost = unlock * kCostShare / discount * std::pow(kCostGrowth, level);
    const double rate =
        unlock * kRateShare / discount * std::pow(kRateGrowth, level) * std::pow(2.0, BonusCount(level));
    const double walkTime = kWalkSeconds / (1.0 + level / 400.0);
    const double loadTime = (firstCycle - kWalkSeconds) / (1.0 + level / 200.0);
    const double cycle = loadTime + walkTime;
    const int workers = 1 + level / 160;
    const double output = rate * cycle;
    const double capacity = output * cycle / workers;
    // label, upgrade price, capacity, working speed, walking speed, workers, output per cycle (for reading), end
    out += std::to_string(level + 1) + '\t' + AmountText(cost) + '\t' + AmountText(capacity) + '\t' +
           AmountText(capacity / loadTime) + '\t' + AmountText(4.0 / walkTime) + '\t' + std::to_string(workers) + '\t' +
           AmountText(output) + "\t\n";
  }
  return out;
}

// Elevator and warehouse: no rule reads them yet; their figures follow the same growth shape.
std::string ElevatorTable() {
  std::string out;
  for (int level = 0; level < DataUtil::kElevatorRows; ++level) {
    out += std::to_string(level + 1) + '\t' + AmountText(25.0 * std::pow(1.045, level)) + '\t' +
           AmountText(10.0 * std::pow(1.03, level)) + '\t' + AmountText(1.0 + level / 600.0) + '\t' +
           AmountText(2.0 + level / 300.0) + '\t' + std::to_string(1 + level / 100) + "\t\n";
  }
  return out;
}

std::string WarehouseTable() {
  std::string out;
  for (int level = 0; level < DataUtil::kWarehouseRows; ++level) {
    out += std::to_string(level + 1) + '\t' + AmountText(20.0 * std::pow(1.045, level)) + '\t' +
           AmountText(8.0 * std::pow(1.03, level)) + '\t' + AmountText(1.5 + level / 800.0) + '\t' +
           AmountText(2.0 + level / 300.0) + '\t' + std::to_string(1 + level / 200) + '\t' +
           AmountText(5.0 * std::pow(1.035, level)) + "\t\n";
  }
  return out;
}

}  // namespace

// Managers: a hiring price that grows eightfold every ten, and a kind (0 loading, 1 walking, 2 cost).
std::string MakeManagersText() {
  game::DataTable managers(DataUtil::kManagerRows, DataUtil::kManagerColumns);
  for (int k = 0; k < DataUtil::kManagerRows; ++k) {
    managers.Set(k, 0, AmountText(1000.0 * std::pow(8.0, k / 10.0)));
    managers.Set(k, 1, std::to_string(k % 3));
  }
  return DataUtil::WriteMangerData(managers);
}

int MakeTables(const fs::path& dir) {
  auto write = [&](std::string_view resource, const std::string& text) {
    const fs::path path = dir / DataUtil::TablePath(resource);
    fs::create_directories(path.parent_path());
    WriteIfChanged(path, text);
  };
  for (int n = 1; n <= DataUtil::kPlots; ++n) {
    const std::string plot = PlotTable(n - 1);
    write("DataEn/" + std::to_string(n), plot);
  }
  write("DataEn/elevator", ElevatorTable());
  write("DataEn/warehouse", WarehouseTable());
  write("DataEn/managers", MakeManagersText());
  // The "_open" sums come from the tables as written, with the game's own amount arithmetic.
  for (int n = 1; n <= DataUtil::kPlots; ++n) {
    game::DataTable plot(DataUtil::kLevels, DataUtil::kLevelColumns);
    std::istringstream lines(PlotTable(n - 1));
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
