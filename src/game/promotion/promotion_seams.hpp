// Where the promotions join the rest of the game: the strip under the panels, the start-up picture over the
// scene, the settings panel's hooks, the gift video's count, and the classes templates may name.
#pragma once

namespace fh::engine {
class Templates;
}

namespace fh::game {
namespace promo {
// Fills the hooks and puts the strip and the start-up picture into the running scene, once per scene.
void ConnectSceneViews();
}  // namespace promo

void RegisterPromotionClasses(engine::Templates& templates);

}  // namespace fh::game
