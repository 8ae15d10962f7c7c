// A player of the farm who wins a fixed number of levels a day, played through the game's own plot model and
// data tables: what a win pays (picks and farm cash), what the plots make while the game runs and while it is
// closed, and a player who opens each plot as soon as picks and cash allow and otherwise buys the upgrade that
// adds the most income for its price. It measures the three promises of the balance: the tutorial's first plot
// is affordable at once, an upgrade is always within a few minutes' output, and once the picks for the next
// plot are there, its cash follows within about a day.
//
// The caller installs a context with a preference store and the assets; the farm's tables must load.
#pragma once
#include <string>
#include <vector>

namespace fh::tools {

struct FarmSimOptions {
  int days = 90;
  int winsPerDay = 10;
  int starsPerWin = 3;
  double minutesPerLevel = 3.0;  // the game runs this long for each level; the rest of the day it is closed
  double reachSeconds = 300.0;   // an upgrade is within reach when it costs at most this much output
  int paceDays = 1;              // the cash for a plot may follow its picks by at most this many days
};

struct FarmSimDay {
  int day = 0;
  int levelsWon = 0;  // since the start
  int plotsOpen = 0;
  double outputPerSecond = 0.0;
  double cash = 0.0;
  int picks = 0;
  int nextPlot = -1;  // -1 when every plot is open
  std::string nextPrice;
  int nextPicks = 0;
  int picksReadyDay = 0;             // the day the picks for the next plot were there, 0 not yet
  std::vector<int> opened;           // plots opened this day (from 0)
  std::vector<int> openedAfterDays;  // for each, the days from having its picks to opening it
  double worstReachSeconds = 0.0;    // the cheapest upgrade's price in seconds of output, at its worst today
};

struct FarmSimReport {
  std::vector<FarmSimDay> days;
  bool tutorialAffordable = false;
  double worstReachSeconds = 0.0;
  int worstReachDay = 0;
  int worstPaceDays = 0;  // the longest wait from a plot's picks to its cash, in days
  int worstPacePlot = -1;
  // The cycle of every plot at every level.
  double shortestCycle = 0.0, longestCycle = 0.0;
  double widestCycleRatio = 0.0;      // a plot's longest cycle over its shortest, at its widest
  double firstCycle = 0.0;            // the first plot's at level 1
  std::vector<std::string> failures;  // empty when every check holds

  [[nodiscard]] bool Passed() const { return failures.empty(); }
};

FarmSimReport RunFarmSim(const FarmSimOptions& options);

// The day table in the form of docs/content.md: every day up to `everyDayTo`, then every tenth day.
std::string FarmSimTable(const FarmSimReport& report, int everyDayTo);
std::string FarmSimSummary(const FarmSimReport& report, const FarmSimOptions& options);

}  // namespace fh::tools
