// Scenes by name: "scene_start", "scene_story", "scene_game". A scene is built in the background
// (detached, so nothing in it runs) and replaces the current one when its activation is allowed.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/node.hpp"

namespace fh::game {

class SceneLoad {
 public:
  [[nodiscard]] float Progress() const { return progress_; }  // stops at 0.9 until activation is allowed
  [[nodiscard]] bool IsDone() const { return done_; }
  void AllowActivation() { allowed_ = true; }

 private:
  friend class SceneManager;
  std::string name_;
  std::unique_ptr<engine::Node> built_;
  float progress_ = 0.0f;
  bool allowed_ = false;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<std::unique_ptr<engine::Node>()>;
  static void Register(const std::string& name, Builder builder);
  // Replaces the current scene now.
  static void Load(const std::string& name);
  // Starts building in the background; the world's frames carry it on.
  static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
  // Called once a frame by the game's kept root.
  static void Pump();
  static void Reset();
  [[nodiscard]] static const std::string& Current();
};

}  // namespace fh::game
