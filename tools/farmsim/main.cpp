// fernhollow-farmsim: plays the farm's tables through a player who wins a number of levels a day, prints the
// day table and checks the balance's promises; the exit status is 1 when one fails.
#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "farmsim.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Simulates a farm player on the readable data tables and checks the balance"};
  fh::tools::FarmSimOptions o;
  std::string assetsDir = FH_SOURCE_ASSETS;
  int everyDayTo = 30;
  app.add_option("--days", o.days, "days to play")->check(CLI::Range(1, 10000));
  app.add_option("--wins", o.winsPerDay, "levels won a day")->check(CLI::Range(1, 1000));
  app.add_option("--stars", o.starsPerWin, "stars of each win")->check(CLI::Range(1, 3));
  app.add_option("--minutes", o.minutesPerLevel, "minutes the game runs for each level");
  app.add_option("--every-day-to", everyDayTo, "print every day up to this one, then every tenth");
  app.add_option("--assets", assetsDir, "assets folder with data/DataEn (default: the sources')");
  CLI11_PARSE(app, argc, argv);

  fh::platform::MemoryPreferenceStore store;
  fh::platform::VirtualClock clock{fh::platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  fh::engine::Assets assets{{assetsDir}};
  fh::platform::Random random{7};
  fh::engine::Context ctx;
  ctx.prefs = &store;
  ctx.clock = &clock;
  ctx.assets = &assets;
  ctx.random = &random;
  fh::engine::InstallContext(ctx);

  const fh::tools::FarmSimReport report = fh::tools::RunFarmSim(o);
  std::cout << fh::tools::FarmSimTable(report, everyDayTo) << "\n" << fh::tools::FarmSimSummary(report, o);
  return report.Passed() ? 0 : 1;
}
