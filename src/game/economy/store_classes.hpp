// The node classes that the templates of the store, the offer packs, the piggy bank and the free rewards name.
#pragma once
#include "engine/template.hpp"

namespace fh::game {

void RegisterStoreClasses(engine::Templates& templates);

}  // namespace fh::game
