// fernhollow-levelstats: how often the player model wins each committed level, and with how many stars.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/context.hpp"
#include "level_files.hpp"
#include "levelsim.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"

int main(int argc, char** argv) {
  CLI::App cli{"Plays every committed level many times with the player model and prints its win rate and stars"};
  std::string dir = fh::levelsim::DefaultLevelDir();
  // hardware_concurrency may return 0 when the count is unknown; max keeps the default at one
  // worker or more.
  int first = 1, last = 500, plays = 500, threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::uint64_t seed = 1;
  bool csv = false;
  cli.add_option("--levels", dir, "Folder of the readable level files")->check(CLI::ExistingDirectory);
  cli.add_option("--from", first, "First level")->check(CLI::Range(1, 500));
  cli.add_option("--to", last, "Last level")->check(CLI::Range(1, 500));
  cli.add_option("--plays", plays, "Games per level")->check(CLI::Range(1, 1000000));
  cli.add_option("--seed", seed, "Seed of the measurement");
  cli.add_option("--threads", threads, "Levels measured at once")->check(CLI::Range(1, 256));
  cli.add_flag("--csv", csv, "Comma-separated values instead of a table");
  CLI11_PARSE(cli, argc, argv);

  // The context holds plain pointers to these two locals, so they must live as long as it is used;
  // they last until main returns, after the workers have been joined.
  fh::platform::MemoryPreferenceStore prefs;
  fh::platform::Random random(seed);
  fh::engine::Context ctx;
  ctx.prefs = &prefs;
  ctx.random = &random;
  fh::engine::InstallContext(ctx);
  std::vector<std::string> errors;
  const auto levels = fh::levelsim::ReadLevelFiles(dir, first, last, errors);
  // Errors are printed without ending the run: the levels that did come back are still measured,
  // and an empty list is what leads to exit code 1.
  for (const auto& e : errors) std::fprintf(stderr, "fernhollow-levelstats: %s\n", e.c_str());
  if (levels.empty()) {
    std::fprintf(stderr, "fernhollow-levelstats: no level files %d to %d in %s\n", first, last, dir.c_str());
    return 1;
  }

  // The vector has its full size before the threads start and does not grow, so each worker writes
  // its own element without a lock.
  std::vector<fh::levelsim::PlayStats> stats(levels.size());
  std::atomic<std::size_t> next{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&] {
      // The atomic increment hands each index to one worker, and whoever finishes early takes the
      // next. With 3 levels, a worker that draws index 3 or more ends.
      for (std::size_t i = next++; i < levels.size(); i = next++) {
        fh::levelsim::Options options;
        options.level = levels[i].level;
        // The seed comes from the level number, not from the index or the thread, so a level keeps
        // its seed whatever range or thread count is chosen. Seed 1 and level 7 give 1000010.
        stats[i] = fh::levelsim::Measure(levels[i].parsed, plays,
                                         seed * 1000003u + static_cast<unsigned>(levels[i].level), options);
      }
    });
  // The tables below read stats without a lock, which is sound once every worker has been joined.
  for (auto& w : workers) w.join();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  if (csv) {
    std::printf("level,cards,stock,jokers,win_rate,one_star,two_stars,three_stars,median_win_score\n");
  } else {
    std::printf("level  cards  stock  jokers   win%%  1star%%  2star%%  3star%%  median win score\n");
  }
  long games = 0;
  double wins = 0, one = 0, two = 0, three = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& s = stats[i];
    const auto& l = levels[i].parsed;
    games += s.plays;
    wins += s.wins;
    // stars[] counts wins by their exact star count, so the sums turn it into "at least": 2, 3 and
    // 4 wins with one, two and three stars add 9, 7 and 4.
    one += s.stars[1] + s.stars[2] + s.stars[3];
    two += s.stars[2] + s.stars[3];
    three += s.stars[3];
    // Both formats take the same nine arguments in the same order; a new column has to go into
    // both of them and into both headers.
    const char* form =
        csv ? "%d,%d,%d,%d,%.4f,%.4f,%.4f,%.4f,%d\n" : "%5d  %5d  %5d  %6d  %5.1f  %6.1f  %6.1f  %6.1f  %16d\n";
    const double k = csv ? 1.0 : 100.0;
    std::printf(form, levels[i].level, l.tableCardsCount, l.leftCardsCount, l.jokerCardsCount, k * s.WinRate(),
                k * s.StarShare(1), k * s.StarShare(2), k * s.StarShare(3), s.ScoreQuantile(0.5, true));
  }
  // The bands of the ladder that docs/content.md keeps a table of: per band the mean and the lowest win share, the
  // mean share of wins that reach one, two and three stars, and the mean stock.
  if (!csv) {
    constexpr std::pair<int, int> kBands[] = {{1, 10},    {11, 50},   {51, 100}, {101, 200},
                                              {201, 300}, {301, 400}, {401, 500}};
    std::printf("\n| levels | mean win share | lowest | wins with 1 star | 2 stars | 3 stars | mean stock |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const auto& [from, to] : kBands) {
      int n = 0;
      // The lowest share starts at 1, the largest a share can be. The sums are later divided by
      // the number of levels, so each level weighs the same.
      double share = 0, lowest = 1, s1 = 0, s2 = 0, s3 = 0, stock = 0;
      for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].level < from || levels[i].level > to) continue;
        ++n;
        share += stats[i].WinRate();
        lowest = std::min(lowest, stats[i].WinRate());
        s1 += stats[i].StarShare(1);
        s2 += stats[i].StarShare(2);
        s3 += stats[i].StarShare(3);
        stock += levels[i].parsed.leftCardsCount;
      }
      // A band without a measured level is left out, which also avoids dividing by zero: --from 60
      // drops the first two bands.
      if (n == 0) continue;
      std::printf("| %d-%d | %.0f%% | %.0f%% | %.0f%% | %.0f%% | %.0f%% | %.1f |\n", from, to, 100 * share / n,
                  100 * lowest, 100 * s1 / n, 100 * s2 / n, 100 * s3 / n, stock / n);
    }
    std::printf("\n");
  }
  // Without a win the star sums are 0 as well, so dividing by 1 prints 0 instead of a NaN.
  const double w = std::max(wins, 1.0);
  // In CSV mode the summary goes to stderr, so that stdout holds nothing but the header and the
  // rows.
  std::fprintf(csv ? stderr : stdout,
               "%zu levels, %ld games: %.1f%% won; of the wins %.1f%% one star or more, %.1f%% two or more, %.1f%% "
               "three; %.2f s, %.0f games a second on %d threads\n",
               levels.size(), games, 100.0 * wins / static_cast<double>(games), 100.0 * one / w, 100.0 * two / w,
               100.0 * three / w, seconds, static_cast<double>(games) / std::max(seconds, 1e-9), threads);
  return 0;
}
