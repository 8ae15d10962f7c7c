// The three colours of the farm's research tree, in a header of their own so that the core's farm account
// can name the one whose bonus it takes.
#pragma once

namespace fh::game {

enum class ResearchType { Green = 0, Blue = 1, Red = 2 };

}  // namespace fh::game
