/*
 * Plays a farm player day by day on the game's shared plot, cash and item models, with a clock of
 * its own, and reports how the balance holds. RunFarmSim loads the tables and hands over to
 * Player, whose Run lets the plots produce, pays a win and visits the farm once per level, with
 * offline earnings between days. The plots' cycle and output are cached in plots_, so a plot that
 * is opened or upgraded must be refreshed before its income is used. The worst values gather in
 * report_ as the days pass, and Judge turns them into failures at the end. The table and summary
 * functions only format the finished report.
 */
#include "farmsim.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "game/core/big_num.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/data_util.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/farm_land_model.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"

namespace fh::tools {
namespace {

using game::BigNum;
using game::DataManager;
using game::FarmLandModel;

constexpr double kDay = 86400.0;
constexpr int kPlots = FarmLandModel::kPlots;
// What a won level pays in farm cash: the three coins of the end panel and each star, thirty cycles each.
constexpr int kCoinsPerWin = 3;
constexpr int kCashCycles = 30;
// Offline: a tenth of the cycles, and only after two minutes away.
constexpr double kOfflineShare = 10.0;
constexpr double kOfflineMinSeconds = 120.0;

// A value of 1.5 at unit index 2 is 1.5 million. The result serves rates, comparisons and display;
// payments stay in BigNum.
double Value(const BigNum& a) { return static_cast<double>(a.bigNumValue) * std::pow(1000.0, a.unitIndex); }

std::string Show(double value) {
  int unit = 0;
  // The step comes at 999.5 and not 1000 because rounding to a whole number would otherwise print
  // 1000: 999.7 becomes 0.9997 of the next unit and shows as 1.00.
  while (value >= 999.5 && unit < BigNum::unitMax) {
    value /= 1000.0;
    ++unit;
  }
  char buf[32];
  // About three digits remain once a unit is used: 1234 gives 1.23, 12345 gives 12.3 through the
  // second conversion, which overwrites the first, and 123456 gives 123. Without a unit there are
  // no decimals.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, value < 10.0 && unit > 0 ? 2 : 0);
  if (unit > 0 && value < 100.0 && value >= 10.0)
    res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 1);
  // to_chars writes no terminator, so the text must end at res.ptr.
  return std::string(buf, res.ptr) + BigNum::uintString()[static_cast<std::size_t>(unit)];
}

// One plot as it runs: its cycle and output at its level, and where its production repeat stands.
struct RunningPlot {
  double cycle = 0.0;
  BigNum output;
  double perSecond = 0.0;
  double repeatFrom = 0.0;  // the time of its last half-cycle payment (or of its start)
};

class Player {
 public:
  explicit Player(const FarmSimOptions& options)
      : o_(options), model_(FarmLandModel::Instance()), data_(DataManager::Instance()) {}

  FarmSimReport Run() {
    // A fresh store: the data manager has given the first run's cash and pick.
    model_.Init();
    // Days count from 1, so 0 can mean that the picks are not there yet.
    picksReadyDay_.fill(0);
    const int type = data_.GetCurrentCashType();
    // Has to be tested before the first visit, which may already spend this cash and these picks.
    report_.tutorialAffordable =
        Picks() >= model_.GetOpenPick(0) && BigNum(model_.GetOpenCashString(0)) <= data_.GetCash(type);
    if (!report_.tutorialAffordable) report_.failures.push_back("the first plot is not affordable at the start");
    MeasureCycles();
    // Negative until a day has closed, so the first day gets no offline earnings.
    double closedAt = -1.0;
    for (int d = 1; d <= o_.days; ++d) {
      day_ = {};
      day_.day = d;
      // The clock jumps to the start of the day. By default a day is played for 10 times 3
      // minutes, 1800 s, so the farm is then closed for 84600 s.
      now_ = (d - 1) * kDay;
      if (closedAt >= 0.0) Reopen(now_ - closedAt);
      Visit();
      for (int w = 0; w < o_.winsPerDay; ++w) {
        now_ += o_.minutesPerLevel * 60.0;
        // The level's production must be saved before the visit, which harvests it and spends it
        // together with the win's cash.
        Produce();
        Win();
        Visit();
      }
      // The clock has not moved since the last production, so this can pay only where an upgrade
      // has just shortened a half cycle to within the time already run. What it saves waits for
      // the next day's first visit.
      Produce();
      closedAt = now_;
      EndDay();
    }
    Judge();
    return report_;
  }

 private:
  int Picks() { return game::PickItemModel::Instance().Count(); }
  BigNum Cash() const { return data_.GetCurrentCash(); }

  // Must follow each opening and level change. Until its first refresh a plot has a cycle of zero,
  // which Produce skips and which counts as no income.
  void Refresh(int p) {
    const game::StoreLevelData d = model_.GetLevelData(p, model_.GetLevel(p));
    RunningPlot& r = plots_[static_cast<std::size_t>(p)];
    r.cycle = Value(d.GetTotalTime(p));
    r.output = d.GetTotal(p);
    r.perSecond = r.cycle > 0.0 ? Value(r.output) / r.cycle : 0.0;
  }

  double PerSecond() const {
    double sum = 0.0;
    for (int p = 0; p < kPlots; ++p)
      if (model_.IsOpened(p)) sum += plots_[static_cast<std::size_t>(p)].perSecond;
    return sum;
  }

  // The production repeats while the game runs: half a cycle's output every half cycle.
  void Produce() {
    for (int p = 0; p < kPlots; ++p) {
      if (!model_.IsOpened(p)) continue;
      RunningPlot& r = plots_[static_cast<std::size_t>(p)];
      const double half = r.cycle / 2.0;
      if (!(half > 0.0)) continue;
      // With a cycle of 7 s and 180 s gone, half is 3.5 and n is 51, so 51 half outputs are saved.
      const double n = std::floor((now_ - r.repeatFrom) / half);
      if (n < 1.0) continue;
      model_.ChangeCashSaved(p, r.output / 2.0f * static_cast<float>(n));
      // Moves on by the time paid for, not to now: in that example 178.5 s, and the remaining 1.5
      // s count towards the next payment.
      r.repeatFrom += n * half;
    }
  }

  // Back after `away` seconds: the offline earnings are claimed, and the repeats start afresh.
  void Reopen(double away) {
    if (away > kOfflineMinSeconds) {
      BigNum idle(0.0f);
      for (int p = 0; p < kPlots; ++p) {
        if (!model_.IsOpened(p)) continue;
        const RunningPlot& r = plots_[static_cast<std::size_t>(p)];
        // Only whole cycles count: 84600 s away at a 7 s cycle gives 12085 cycles, of which a
        // tenth is paid, straight into the cash and not into the plot's savings.
        const double cycles = r.cycle > 0.0 ? std::floor(away / r.cycle) : 0.0;
        idle = idle + r.output * static_cast<float>(cycles) / static_cast<float>(kOfflineShare);
      }
      data_.ChangeCash(data_.GetCurrentCashType(), idle);
    }
    // Done however short the absence was. Without it the next Produce would pay the closed hours
    // again, at the full rate.
    for (auto& r : plots_) r.repeatFrom = now_;
  }

  void Win() {
    ++levelsWon_;
    auto& picks = game::PickItemModel::Instance();
    // Rewards add up star by star: three stars give three picks, one sickle and five shovels,
    // while a single star gives one pick and one sickle.
    for (int star = 1; star <= o_.starsPerWin; ++star) {
      picks.SetCount(picks.Count() + 1);
      if (star == 1) game::SickleItemModel::Instance().SetCount(game::SickleItemModel::Instance().Count() + 1);
      if (star == 2) game::ShovelItemModel::Instance().SetCount(game::ShovelItemModel::Instance().Count() + 5);
    }
    const BigNum cycle = game::FarmLandItems::GetTotalOutPut();
    // With three stars this is (3 + 3) * 30, or 180 times the total output.
    data_.ChangeCash(data_.GetCurrentCashType(),
                     cycle * static_cast<float>((kCoinsPerWin + o_.starsPerWin) * kCashCycles));
  }

  // On the farm: the sickle harvests every plot, then the cash is spent.
  void Visit() {
    const int type = data_.GetCurrentCashType();
    // The unlock count runs one ahead of the open plots, so 1 means that none is open and there is
    // nothing to harvest.
    if (model_.UnlockCount() > 1) {
      auto& sickles = game::SickleItemModel::Instance();
      sickles.SetCount(sickles.Count() - 1);
    }
    for (int p = 0; p < kPlots; ++p) {
      if (!model_.IsOpened(p)) continue;
      const BigNum a = model_.GetCashSaved(p);
      if (!(a > BigNum(0.0f))) continue;
      data_.ChangeCash(type, a);
      model_.ChangeCashSaved(p, BigNum(0.0f) - a);
    }
    Spend();
    // Measured after the spending, so the prices and the income are those the player is left with.
    MeasureReach();
  }

  void Spend() {
    for (;;) {
      // Plots open strictly in order, and the unlock count less one is the index of the next one,
      // from 0.
      const int next = model_.UnlockCount() - 1;
      if (next >= kPlots) break;
      const int need = model_.GetOpenPick(next);
      // Too few picks only ends the opening of plots and goes on to the upgrades, unlike too
      // little cash below, which ends the spending.
      if (Picks() < need) break;
      auto& ready = picksReadyDay_[static_cast<std::size_t>(next)];
      // Set once, on the first visit that finds enough picks after earlier plots have taken
      // theirs. Picks there on day 4 and cash on day 6 make a wait of 2 days.
      if (ready == 0) ready = day_.day;
      const BigNum price(model_.GetOpenCashString(next));
      if (!(price <= Cash())) return;  // saving for it: no upgrades meanwhile
      game::PickItemModel::Instance().SetCount(Picks() - need);
      data_.SpendCurrentCash(price);
      model_.SetOpened(next);
      Refresh(next);
      plots_[static_cast<std::size_t>(next)].repeatFrom = now_;
      day_.opened.push_back(next);
      const int waited = day_.day - ready;
      day_.openedAfterDays.push_back(waited);
      // While no plot is named yet, a wait of 0 days is recorded too.
      if (waited > report_.worstPaceDays || report_.worstPacePlot < 0) {
        report_.worstPaceDays = std::max(report_.worstPaceDays, waited);
        if (waited >= report_.worstPaceDays) report_.worstPacePlot = next;
      }
    }
    BuyUpgrades();
  }

  // One level at a time, always the one that adds the most income for its price.
  void BuyUpgrades() {
    auto& shovels = game::ShovelItemModel::Instance();
    std::array<double, kPlots> gain{};
    std::array<BigNum, kPlots> cost{};
    auto weigh = [&](int p) {
      const int level = model_.GetLevel(p);
      // Marks the plot as not for sale before the early return, so one that has just reached the
      // top level drops out of the choice.
      gain[static_cast<std::size_t>(p)] = -1.0;
      if (!model_.IsOpened(p) || level >= FarmLandModel::kTopLevel) return;
      const game::StoreLevelData up = model_.GetLevelData(p, level + 1);
      const double upCycle = Value(up.GetTotalTime(p));
      const double upRate = upCycle > 0.0 ? Value(up.GetTotal(p)) / upCycle : 0.0;
      cost[static_cast<std::size_t>(p)] = model_.GetUpgradeCash(p, level);
      // Income gained per unit of cash: going from 10 to 12 a second for 100 gives 0.02. An
      // upgrade that lowers the income comes out negative and is never chosen.
      gain[static_cast<std::size_t>(p)] =
          (upRate - plots_[static_cast<std::size_t>(p)].perSecond) / Value(cost[static_cast<std::size_t>(p)]);
    };
    for (int p = 0; p < kPlots; ++p) weigh(p);
    for (;;) {
      const BigNum cash = Cash();
      int best = -1;
      for (int p = 0; p < kPlots; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (gain[i] < 0.0 || !(cost[i] <= cash)) continue;
        // On equal gain the lower plot number wins, because only a strictly better one replaces
        // it.
        if (best < 0 || gain[i] > gain[static_cast<std::size_t>(best)]) best = p;
      }
      // Each level costs a shovel as well as cash, so the buying ends when either runs out.
      if (best < 0 || shovels.Count() < 1) return;
      if (!data_.SpendCurrentCash(cost[static_cast<std::size_t>(best)])) return;
      shovels.SetCount(shovels.Count() - 1);
      model_.SetLevel(best, model_.GetLevel(best) + 1);
      Refresh(best);
      // Only the bought plot has a new level and rate; the weights of the others still hold.
      // Refresh must come first, since weigh compares with the cached rate.
      weigh(best);
    }
  }

  // The cheapest upgrade on the farm, in seconds of the farm's output.
  void MeasureReach() {
    const double perSecond = PerSecond();
    // Without income there is no wait to express, and the division below would have a zero
    // divisor.
    if (!(perSecond > 0.0)) return;
    double cheapest = -1.0;
    for (int p = 0; p < kPlots; ++p) {
      const int level = model_.GetLevel(p);
      if (!model_.IsOpened(p) || level >= FarmLandModel::kTopLevel) continue;
      const double c = Value(model_.GetUpgradeCash(p, level));
      if (cheapest < 0.0 || c < cheapest) cheapest = c;
    }
    if (cheapest < 0.0) return;
    // Cash in hand is left out: a cheapest upgrade of 600 at 4 a second counts as 150 s.
    const double wait = cheapest / perSecond;
    day_.worstReachSeconds = std::max(day_.worstReachSeconds, wait);
    if (wait > report_.worstReachSeconds) {
      report_.worstReachSeconds = wait;
      report_.worstReachDay = day_.day;
    }
  }

  // Reads the tables for every plot and level, opened or not, so the result does not depend on how
  // the days go.
  void MeasureCycles() {
    report_.shortestCycle = 1e300;
    for (int p = 0; p < kPlots; ++p) {
      double low = 1e300, high = 0.0;
      for (int level = 0; level < FarmLandModel::MAX_LEVEL; ++level) {
        const double c = Value(model_.GetLevelData(p, level).GetTotalTime(p));
        low = std::min(low, c);
        high = std::max(high, c);
        if (p == 0 && level == 0) report_.firstCycle = c;
      }
      report_.shortestCycle = std::min(report_.shortestCycle, low);
      report_.longestCycle = std::max(report_.longestCycle, high);
      // Cycles from 4 to 7 s give 1.75. A zero cycle gives a huge ratio, which Judge then reports.
      report_.widestCycleRatio = std::max(report_.widestCycleRatio, low > 0.0 ? high / low : 1e300);
    }
  }

  void EndDay() {
    day_.levelsWon = levelsWon_;
    day_.plotsOpen = model_.UnlockCount() - 1;
    day_.outputPerSecond = PerSecond();
    day_.cash = Value(Cash());
    day_.picks = Picks();
    const int next = model_.UnlockCount() - 1;
    // With every plot open nextPlot stays -1, which the table prints as "all open".
    if (next < kPlots) {
      day_.nextPlot = next;
      day_.nextPrice = model_.GetOpenCashString(next);
      day_.nextPicks = model_.GetOpenPick(next);
      day_.picksReadyDay = picksReadyDay_[static_cast<std::size_t>(next)];
      // A plot whose picks are waiting longer than allowed fails even if the run ends first.
      if (day_.picksReadyDay > 0 && day_.day - day_.picksReadyDay > report_.worstPaceDays) {
        report_.worstPaceDays = day_.day - day_.picksReadyDay;
        report_.worstPacePlot = next;
      }
    }
    report_.days.push_back(day_);
  }

  // Values exactly at a limit pass. The check of the first plot's price is not here: Run has
  // already added its failure, so it comes first in the list.
  void Judge() {
    auto fail = [&](std::string s) { report_.failures.push_back(std::move(s)); };
    if (report_.worstReachSeconds > o_.reachSeconds)
      fail("on day " + std::to_string(report_.worstReachDay) + " the cheapest upgrade cost " +
           std::to_string(static_cast<int>(report_.worstReachSeconds)) + " s of output");
    if (report_.worstPaceDays > o_.paceDays)
      fail("plot " + std::to_string(report_.worstPacePlot + 1) + " waited " + std::to_string(report_.worstPaceDays) +
           " days for its cash after its picks");
    if (report_.shortestCycle < 1.0 || report_.longestCycle > 1000.0)
      fail("a cycle lies outside 1 to 1000 s (" + Show(report_.shortestCycle) + " to " + Show(report_.longestCycle) +
           " s)");
    if (report_.widestCycleRatio > 2.0) fail("a plot's cycle changes more than twofold over its levels");
    if (report_.firstCycle < 2.0 || report_.firstCycle > 10.0) fail("the first plot's cycle is not a few seconds");
  }

  // A reference, so the caller's options must outlive the player.
  const FarmSimOptions& o_;
  FarmLandModel& model_;
  DataManager& data_;
  std::array<RunningPlot, kPlots> plots_{};
  std::array<int, kPlots> picksReadyDay_{};
  double now_ = 0.0;
  int levelsWon_ = 0;
  FarmSimDay day_;
  FarmSimReport report_;
};

}  // namespace

FarmSimReport RunFarmSim(const FarmSimOptions& options) {
  // On a load error no day is played: the report carries that one failure, so Passed is false, and
  // its other fields keep their defaults.
  if (auto error = game::DataUtil::GetLayerData()) {
    FarmSimReport report;
    report.failures.push_back("the farm tables do not load: " + error->Message());
    return report;
  }
  return Player(options).Run();
}

std::string FarmSimTable(const FarmSimReport& report, int everyDayTo) {
  std::ostringstream out;
  out << "| Day | Levels won | Plots open | Output /s | Cash | Picks | Next plot: cash, picks | Picks there since | "
         "Opened that day (days after its picks) |\n";
  out << "|---:|---:|---:|---:|---:|---:|---|---|---|\n";
  for (const FarmSimDay& d : report.days) {
    // With everyDayTo at 14 the rows are days 1 to 14, then 20, 30 and so on.
    if (d.day > everyDayTo && d.day % 10 != 0) continue;
    out << "| " << d.day << " | " << d.levelsWon << " | " << d.plotsOpen << " | " << Show(d.outputPerSecond) << " | "
        << Show(d.cash) << " | " << d.picks << " | ";
    if (d.nextPlot < 0) {
      out << "all open | - | ";
    } else {
      out << d.nextPlot + 1 << ": " << d.nextPrice << ", " << d.nextPicks << " | "
          << (d.picksReadyDay > 0 ? "day " + std::to_string(d.picksReadyDay) : "-") << " | ";
    }
    // Plots are stored from 0 and shown from 1: plots 1 and 2 opened after 0 and 1 days print as
    // "2 (0), 3 (1)".
    for (std::size_t k = 0; k < d.opened.size(); ++k)
      out << (k ? ", " : "") << d.opened[k] + 1 << " (" << d.openedAfterDays[k] << ")";
    if (d.opened.empty()) out << "-";
    out << " |\n";
  }
  return out.str();
}

std::string FarmSimSummary(const FarmSimReport& r, const FarmSimOptions& o) {
  std::ostringstream out;
  out << "tutorial plot affordable at the start: " << (r.tutorialAffordable ? "yes" : "no") << "\n";
  // Rounded up, so that 300.2 s shows as 301 beside an allowed 300 and not as within it.
  out << "cheapest upgrade at its dearest: " << static_cast<int>(std::ceil(r.worstReachSeconds)) << " s of output (day "
      << r.worstReachDay << "; allowed " << o.reachSeconds << " s)\n";
  out << "longest wait from a plot's picks to its cash: " << r.worstPaceDays << " days (allowed " << o.paceDays
      << ")\n";
  // The last two figures are cut to four characters, not rounded: 1.999 shows as 1.99.
  out << "cycles: " << Show(r.shortestCycle) << " to " << Show(r.longestCycle) << " s, at most "
      << std::to_string(r.widestCycleRatio).substr(0, 4) << " times apart on one plot; the first plot's "
      << std::to_string(r.firstCycle).substr(0, 4) << " s\n";
  for (const std::string& f : r.failures) out << "FAILED: " << f << "\n";
  return out.str();
}

}  // namespace fh::tools
