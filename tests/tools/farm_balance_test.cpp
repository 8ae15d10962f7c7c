// The farm's balance: the file makes the committed tables, and a player who wins ten levels a day finds the
// promises of the balance kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "farm_balance.hpp"
#include "farmsim.hpp"
#include "game/farm/farm_fixture.hpp"
#include "game/farm/farm_land_model.hpp"
#include "pack.hpp"

namespace fh::tools {
namespace {

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FarmBalance, TheBalanceFileMakesTheCommittedTables) {
  // The process's own folder: test runs of two builds side by side must not write over each other's tables.
  const auto dir = std::filesystem::temp_directory_path() / ("fh_farm_balance_test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ASSERT_EQ(MakeTables(dir, FH_FARM_BALANCE), 0);
  int compared = 0;
  for (const std::string& resource : game::DataUtil::TableResources()) {
    const auto path = game::DataUtil::TablePath(resource);
    ASSERT_EQ(Slurp(dir / path), Slurp(std::filesystem::path(FH_SOURCE_ASSETS) / path)) << resource;
    ++compared;
  }
  EXPECT_EQ(compared, 63);
  std::filesystem::remove_all(dir);
}

TEST(FarmBalance, BadLinesAreReportedWithTheirLine) {
  std::string good = Slurp(FH_FARM_BALANCE);
  const struct {
    std::string change;
    std::string expected;
  } cases[] = {
      {"cost_share = 0.4", "cost_share = 0.4 0.5"},                // one number wanted
      {"cost_share = 0.4", "cost_share = much"},                   // not a number
      {"cost_share = 0.4", "cost_sahre = 0.4"},                    // unknown key
      {"cost_share = 0.4", "cost_share = 0.4\ncost_share = 0.5"},  // twice
      {"workers_every = 160", "workers_every = 1.5"},              // not whole
  };
  for (const auto& c : cases) {
    std::string text = good;
    text.replace(text.find(c.change), c.change.size(), c.expected);
    FarmBalance b;
    const std::string error = ParseFarmBalance(text, b);
    EXPECT_EQ(error.rfind("line ", 0), 0u) << c.expected << " gave: " << error;
  }
  FarmBalance b;
  EXPECT_EQ(ParseFarmBalance(good, b), "");
  EXPECT_NEAR(b.unlockPrice[29] / 1e66, 1.47, 1e-6);         // amounts read as the game reads them
  EXPECT_NE(ParseFarmBalance("cost_share = 0.4\n", b), "");  // the other keys are missing
}

using FarmSim = game::FarmFixture;

TEST_F(FarmSim, TenWinsADayKeepTheBalancesPromises) {
  FarmSimOptions o;
  o.days = 16;  // every plot opens within the first fifteen days
  const FarmSimReport r = RunFarmSim(o);
  ASSERT_EQ(r.days.size(), 16u);
  EXPECT_TRUE(r.tutorialAffordable);
  EXPECT_EQ(r.days[0].opened.front(), 0);
  EXPECT_LE(r.worstReachSeconds, o.reachSeconds);
  EXPECT_LE(r.worstPaceDays, o.paceDays);
  EXPECT_EQ(r.days.back().plotsOpen, 30);
  EXPECT_GE(r.shortestCycle, 1.0);
  EXPECT_LE(r.longestCycle, 1000.0);
  EXPECT_LE(r.widestCycleRatio, 2.0);
  EXPECT_GE(r.firstCycle, 2.0);
  EXPECT_LE(r.firstCycle, 10.0);
  EXPECT_TRUE(r.Passed()) << FarmSimSummary(r, o);
}

TEST_F(FarmSim, AStricterPromiseIsReportedAsBroken) {
  FarmSimOptions o;
  o.days = 3;
  o.reachSeconds = 0.5;
  const FarmSimReport r = RunFarmSim(o);
  ASSERT_FALSE(r.Passed());
  EXPECT_NE(r.failures.front().find("cheapest upgrade"), std::string::npos);
}

}  // namespace
}  // namespace fh::tools
