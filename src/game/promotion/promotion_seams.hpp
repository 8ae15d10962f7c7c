// Where the promotions join the running scene: the strip under the panels and the start-up picture over the
// scene; and the classes templates may name.
#pragma once

namespace fh::engine {
class Templates;
}

namespace fh::game {
namespace promo {
// Puts the strip and the start-up picture into the running scene, once per scene.
void ConnectSceneViews();
}  // namespace promo

void RegisterPromotionClasses(engine::Templates& templates);

}  // namespace fh::game
