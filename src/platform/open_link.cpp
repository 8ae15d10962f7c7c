/*
 * Screens a link by its characters and scheme before SDL gets it, and OpenLink runs that check
 * itself.
 */
#include "platform/open_link.hpp"

#include <SDL.h>

#include <array>
#include <cctype>
#include <string>

namespace fh::platform {
namespace {

constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", "market://"};

// Only text is lowered, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  for (std::string_view scheme : kSchemes)
    if (StartsWithNoCase(url, scheme)) return url.size() > scheme.size();
  return false;
}

bool OpenLink(std::string_view url) {
  if (!IsOpenableLink(url)) return false;
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string copy(url);
  return SDL_OpenURL(copy.c_str()) == 0;
}

}  // namespace fh::platform
