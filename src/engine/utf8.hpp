// UTF-8 encoding of a code point, and the characters a reader sees: one place for every piece of code that
// builds, counts or cuts text by characters.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/text_raster.hpp"

namespace fh::engine {

inline void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// How many characters the text shows (grapheme clusters: a letter with its marks counts once).
[[nodiscard]] inline std::size_t CountCharacters(std::string_view s) {
  return platform::CharacterBoundaries(s).size() - 1;
}

// The text's first `count` characters, never splitting one.
[[nodiscard]] inline std::string FirstCharacters(std::string_view s, std::size_t count) {
  const std::vector<std::size_t> bounds = platform::CharacterBoundaries(s);
  return std::string(s.substr(0, bounds[std::min(count, bounds.size() - 1)]));
}

// The text without its last character (with all of that character's marks); empty stays empty.
[[nodiscard]] inline std::string WithoutLastCharacter(std::string_view s) {
  const std::vector<std::size_t> bounds = platform::CharacterBoundaries(s);
  return std::string(s.substr(0, bounds.size() < 2 ? 0 : bounds[bounds.size() - 2]));
}

}  // namespace fh::engine
