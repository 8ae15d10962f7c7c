/*
 * Keeps one process-wide table of scene builders and swaps scenes by name. A direct load builds
 * and activates in one call, while a background load waits in a list that Pump advances: one call
 * builds the tree, a later one activates it once allowed. Both need the name registered before the
 * build.
 */
#include "game/core/scene_manager.hpp"

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/world.hpp"

namespace fh::game {
namespace {
struct State {
  std::map<std::string, SceneManager::Builder> builders;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::string current;
};
State& S() {
  static State s;
  return s;
}

std::unique_ptr<engine::Node> Build(const std::string& name) {
  auto it = S().builders.find(name);
  if (it == S().builders.end()) throw std::runtime_error("no scene named " + name);
  return it->second();
}

void Activate(const std::string& name, std::unique_ptr<engine::Node> tree) {
  engine::Node& root = engine::World::Current().ReplaceScene(name);
  // Set before the nodes wake, so code run by Adopt already reads the new name from Current.
  S().current = name;
  root.Adopt(std::move(tree));  // wakes and enables the scene's nodes, in template order
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

void SceneManager::Load(const std::string& name) { Activate(name, Build(name)); }

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  S().loads.push_back(load);
  return load;
}

void SceneManager::Pump() {
  // A copy, because nodes woken by Activate may call LoadAsync or Reset and change the shared list
  // during the loop.
  auto loads = S().loads;
  for (auto& load : loads) {
    if (load->done_) continue;
    if (!load->built_) {
      load->built_ = Build(load->name_);  // detached: nothing in it wakes yet
      load->progress_ = 0.9f;
      continue;
    }
    if (load->allowed_) {
      load->progress_ = 1.0f;
      load->done_ = true;
      Activate(load->name_, std::move(load->built_));
    }
  }
  std::erase_if(S().loads, [](const auto& l) { return l->done_; });
}

// Later Pump calls no longer advance the loads dropped here; the builders stay registered.
void SceneManager::Reset() {
  S().loads.clear();
  S().current.clear();
}

const std::string& SceneManager::Current() { return S().current; }

}  // namespace fh::game
