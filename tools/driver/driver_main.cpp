// fernhollow-drive: plays the real game from a script, headless, on a virtual clock.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "driver.hpp"

// The exit code tells the outcomes apart: 0 when Run reports that every command passed, 1 when a
// command failed or an exception ended the run, and 2 when the command line or the script file
// cannot be used.
int main(int argc, char** argv) {
  fh::app::Options options;
  CLI::App cli{"Runs Fernhollow from a script of commands, without a display"};
  std::string size = "1280x720";
  std::string assets;
  std::string script;
  std::uint64_t seed = 1;
  // CLI11 takes an empty string from a check as success and other text as the error, so having no
  // problem is turned into an empty string.
  cli.add_option("--data-dir", options.dataDir, "Folder for the saved game")->check([](const std::string& dir) {
    return fh::app::DataDirProblem(dir).value_or(std::string());
  });
  cli.add_option("--seed", seed, "Seed of the random source");
  cli.add_option("--size", size, "Screen size in pixels, WxH");
  cli.add_option("--assets", assets, "A folder of readable assets searched first")->check(CLI::ExistingDirectory);
  cli.add_option("--config-server", options.configServer, "Address of the configuration server");
  cli.add_option("--promotion-server", options.promotionServer, "Address of the promotion server");
  cli.add_option("SCRIPT", script, "Script file, or - to read standard input and answer line by line")->required();
  cli.footer(
      "Commands, one a line (# starts a comment):\n"
      "  pref KEY VALUE, clock 2027-01-04T09:00:00, locale de_DE, start, restart\n"
      "  wait SECONDS                      runs frames\n"
      "  wait SECONDS until EXPECTATION    runs frames until it holds (as expect takes it), fails after SECONDS\n"
      "  away SECONDS                      goes to the background and comes back\n"
      "  tap NAME | tap X Y, drag X1 Y1 X2 Y2 SECONDS, type TEXT, back, host MESSAGE [TEXT]\n"
      "  open PANEL, close, view VIEW, set NAME VALUE, list panels|views|openertext|languages\n"
      "  autoplay                          plays the board by taps until it is won or stuck\n"
      "  autoplay won [TRIES]              plays the level until it is won, as a player does, by taps: out of\n"
      "                                    cards it gives up on the offer, retries from the end panel (waiting\n"
      "                                    for a life when there is none) and plays again; won, it taps through\n"
      "                                    the celebration; fails after TRIES attempts (20)\n"
      "  monkey N, shot FILE.png, state, layout\n"
      "  expect [no] pref KEY VALUE | panel NAME | view NAME | text TEXT | command N | scene NAME |\n"
      "         button NAME | tappable NAME | shown NAME [COUNT]");
  try {
    // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would be
    // reported as an error and exit with 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "fernhollow-drive: %s (see --help)\n", e.what());
    return 2;
  }
  // Both numbers must be read: "1280" alone gives a count of 1 and is refused. They go straight
  // into the options, so the minimum is tested on the stored values.
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 320 ||
      options.height < 240) {
    std::cerr << "fernhollow-drive: --size must be WxH, at least 320x240\n";
    return 2;
  }
  options.seed = seed;
  options.silent = true;  // fast-forwarded frames would make a din
  // Assigned only when given, so that without the flag the options keep their own default.
  if (!assets.empty()) options.assets = assets;
  // No flag sets the locale here, so it becomes en_US unless the options start out with another.
  if (options.locale.empty()) options.locale = "en_US";

  try {
    // The driver is built before the script is opened, so an error thrown during its setup ends
    // with 1 even if the script is unreadable too.
    fh::tools::Driver driver(options);
    if (script == "-") return driver.Run(std::cin, std::cout, true) ? 0 : 1;
    std::ifstream in(script);
    if (!in) {
      std::cerr << "fernhollow-drive: cannot read " << script << "\n";
      return 2;
    }
    return driver.Run(in, std::cout, false) ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "fernhollow-drive: " << e.what() << "\n";
    return 1;
  }
}
