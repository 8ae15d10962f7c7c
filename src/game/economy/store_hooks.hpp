// Where the store, the offer packs, the piggy bank and the free rewards join the rest of the game: the host
// bridge's purchase grants and the gem chests' video, the wallet's refusal (which opens the store), the map's
// pop-up chain and the farm packs' time left; and the node classes their templates name.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void InstallStoreHooks();
void RegisterStoreClasses(engine::Templates& templates);

}  // namespace fh::game
