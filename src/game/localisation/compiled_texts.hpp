// The language files as the build compiled them into the program: the game reads its texts from here, so it
// needs no loose text files at run time. The readable files under assets/text stay the source.
#pragma once
#include <optional>
#include <string_view>

namespace fh::game {

// The whole file of a language ("de"), as it stood at build time; nothing for a code without a file.
[[nodiscard]] std::optional<std::string_view> CompiledTextFile(std::string_view code);

}  // namespace fh::game
