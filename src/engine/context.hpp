// The services the game reaches: handed in at one place when the game starts, withdrawn when it is torn down.
#pragma once
#include <cassert>
#include <string>

#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/host.hpp"
#include "platform/http.hpp"
#include "platform/preference_store.hpp"
#include "platform/random.hpp"

namespace fh::engine {

class Assets;
class Templates;

struct Context {
  platform::PreferenceStore* prefs = nullptr;
  platform::DeviceClock* clock = nullptr;
  platform::Random* random = nullptr;
  platform::Http* http = nullptr;
  platform::Host* host = nullptr;
  platform::Audio* audio = nullptr;  // may be silent
  Assets* assets = nullptr;
  Templates* templates = nullptr;  // views and panels by name
  std::string locale;              // the device language, e.g. "de_DE"
  std::string dataDir;             // persistent data folder, no trailing slash
  std::string cacheDir;            // folder for what can be made again (drawn art); empty: nothing is kept
};

// The live context. Installing replaces it; the caller keeps the services alive while installed.
Context& Ctx();
void InstallContext(const Context& context);
void UninstallContext();
[[nodiscard]] bool HasContext();

}  // namespace fh::engine
