// What every reader's fuzz target shares: the one entry point libFuzzer calls, and a quiet context for the
// readers that draw from the game's random source or read its store.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/context.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fh::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A fresh store, clock and seeded random source for one input, installed while it lives.
struct ScopedContext {
  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{platform::TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  platform::Random random{20270104};
  ScopedContext() {
    engine::Context ctx;
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.dataDir = "/nonexistent";
    engine::InstallContext(ctx);
  }
  ~ScopedContext() { engine::UninstallContext(); }
  ScopedContext(const ScopedContext&) = delete;
  ScopedContext& operator=(const ScopedContext&) = delete;
};

// Stops the target at once with a message: a reader broke a promise that the sanitizers cannot see.
[[noreturn]] void Broken(const char* what);

}  // namespace fh::fuzz
