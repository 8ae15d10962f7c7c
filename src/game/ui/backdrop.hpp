// A picture that always covers the whole visible screen, keeping its proportions: sky, hills, scenes.
#pragma once
#include <optional>

#include "engine/sprite.hpp"

namespace fh::game {

class Backdrop : public engine::Sprite {
 public:
  Backdrop(std::string name, std::string art, engine::Vec2 artSize = {1280.0f, 720.0f});

 protected:
  void Update(float dt) override;
  void OnEnable() override;
  void Draw(engine::DrawList& list) const override;

 private:
  struct StillPart;
  void Cover();
  [[nodiscard]] std::optional<StillPart> Still(const engine::Affine& m, float pixelsPerUnit) const;
  [[nodiscard]] std::optional<StillPart> Joinable(float pixelsPerUnit) const;
  [[nodiscard]] const Backdrop* Neighbour(int step, const StillPart& mine, float pixelsPerUnit) const;
  engine::Vec2 artSize_;
};

// Adds a layer of drifting clouds that wrap around the screen, for a little ambient motion.
void AddDriftingClouds(engine::Node& parent, int count, float minY, float maxY);

}  // namespace fh::game
