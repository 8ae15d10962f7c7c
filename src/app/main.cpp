// The game: options and settings in, a window, the desktop host, then the frame loop.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/application.hpp"
#include "app/settings_file.hpp"
#include "platform/desktop_host.hpp"
#include "platform/system_clock.hpp"

// Exit codes tell the failures apart: 2 for a bad command line or settings file, 1 when the game
// cannot start or throws, 0 after a normal run.
int main(int argc, char** argv) {
  fh::app::Options options;
  CLI::App cli{"Fernhollow: tri-peaks solitaire on a farm in a ferny valley"};
  std::string size = "1280x720";
  std::string assets;
  // An empty string means the value is accepted, so a folder without a problem becomes one.
  // Checking here makes a bad name a usage error before a window opens.
  cli.add_option("--data-dir", options.dataDir, "Folder for the saved game (default: $XDG_DATA_HOME/fernhollow)")
      ->check([](const std::string& dir) { return fh::app::DataDirProblem(dir).value_or(std::string()); });
  // Both numbers must be read: "1280x" yields only one and is refused, as is 300x240 for its
  // width.
  cli.add_option("--size", size, "Window size in pixels, WxH")->check([](const std::string& s) {
    int w = 0, h = 0;
    return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w >= 320 && h >= 240 ? std::string() : "expected WxH";
  });
  cli.add_option("--assets", assets, "A folder of readable assets searched first")->check(CLI::ExistingDirectory);
  cli.add_option("--config-server", options.configServer, "Address of the configuration server");
  cli.add_option("--promotion-server", options.promotionServer, "Address of the promotion server");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Help arrives as an exception too and must be caught ahead of ParseError, its base class.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "fernhollow: %s (see --help)\n", e.what());
    return 2;
  }
  // Without --size the string still holds its default, so this sets 1280 and 720.
  std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height);
  if (!assets.empty()) options.assets = assets;
  // This must follow the parse, because the file fills only what the command line left empty.
  if (auto err = fh::app::ApplySettingsFile(options)) {
    std::fprintf(stderr, "fernhollow: %s\n", err->c_str());
    return 2;
  }

  try {
    auto window = fh::platform::Window::Open("Fernhollow", options.width, options.height);
    fh::app::Application app(options, std::move(window), std::make_unique<fh::platform::SystemClock>(),
                             std::make_unique<fh::platform::DesktopHost>());
    if (auto err = app.Start()) {
      std::fprintf(stderr, "fernhollow: %s\n", err->c_str());
      return 1;
    }
    if (!app.StartNotice().empty()) fh::platform::ShowNotice("Fernhollow", app.StartNotice());
    app.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fernhollow: %s\n", e.what());
    return 1;
  }
  return 0;
}
