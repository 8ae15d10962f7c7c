/*
 * Keeps teardown callbacks in one list and runs them last in, first out, until it is empty.
 */
#include "game/core/base_singleton.hpp"

namespace fh::game {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void SingletonRegistry::Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void SingletonRegistry::ResetAll() {
  auto& resets = Resets();
  while (!resets.empty()) {
    // Taken off the list before it runs, so a reset may itself call Add.
    auto reset = std::move(resets.back());
    resets.pop_back();
    reset();
  }
}

}  // namespace fh::game
