// The pictures the player chooses among, drawn from the colour emoji font inside the game's own round badges:
// the 30 avatar pictures, the 30 avatar frames (a ring colour and an ornament), and each language's flag and
// own name for the language picker and the settings panel.
#pragma once
#include <array>
#include <string_view>

#include "engine/node.hpp"
#include "game/localisation/language_columns.hpp"

namespace fh::game {

inline constexpr int kAvatarCount = 30;
inline constexpr int kFrameCount = 30;

inline constexpr std::array<std::string_view, kAvatarCount> kAvatarPictures = {
    "🐼",    "🦊", "🐰", "🐻",    "🐱",    "🐶", "🐸", "🐷",    "🐮", "🐔", "🦉", "🐹", "🐭", "🐨", "🐯",
    "🦁", "🐵",    "🐺", "🦝", "🦔", "🐢", "🐧", "🦆", "🐑", "🐴", "🦄", "🐙", "🐝", "🐞", "🦋"};

struct FrameStyle {
  std::uint32_t ring;         // 0xRRGGBB, multiplies the badge's honey rim
  std::string_view ornament;  // set on the badge's top edge; empty for the plain first frame
};

// Ring colours run through six shades; every frame after the first has an ornament of its own.
inline constexpr std::array<std::uint32_t, 6> kRingShades = {0xffffff, 0x9fe0a8, 0x9fd8ef,
                                                             0xf4a0a8, 0xd8b0f0, 0xffd080};
inline constexpr std::array<std::string_view, kFrameCount> kFrameOrnaments = {
    "",  "🌿", "🍀", "🌸", "🌼", "🌻", "🍄", "🍓",    "🍒", "🍎",      "🍋", "🥕",   "🌽", "🐝", "🐞",
    "⭐", "🌟", "✨", "💎", "🎀", "🔔", "🍯", "🥚", "🌈", "☀️", "🌙", "❄️", "🔥", "🏆", "👑"};

[[nodiscard]] constexpr FrameStyle FrameStyleOf(int frame) {
  const int f = frame >= 0 && frame < kFrameCount ? frame : 0;
  return {kRingShades[static_cast<std::size_t>(f) % kRingShades.size()], kFrameOrnaments[static_cast<std::size_t>(f)]};
}

[[nodiscard]] constexpr std::string_view AvatarPicture(int avatar) {
  return kAvatarPictures[static_cast<std::size_t>(avatar >= 0 && avatar < kAvatarCount ? avatar : 0)];
}

// Per language column 1 to 27: the flag and the language's name in its own words.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageFlags = {
    "🇬🇧", "🇪🇸", "🇵🇹", "🇸🇦", "🇫🇷", "🇯🇵", "🇩🇪", "🇰🇷", "🇮🇳", "🇹🇼", "🇷🇺", "🇹🇷", "🇻🇳", "🇵🇰",
    "🇺🇦", "🇮🇷", "🇹🇭", "🇷🇸", "🇬🇷", "🇷🇴", "🇭🇺", "🇨🇿", "🇱🇹", "🇧🇾", "🇵🇱", "🇧🇬", "🇮🇹"};
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageOwnNames = {
    "English",  "Español", "Português", "العربية",    "Français", "日本語",     "Deutsch", "한국어",    "हिन्दी",
    "繁體中文", "Русский", "Türkçe",    "Tiếng Việt", "اردو",     "Українська", "فارسی",   "ไทย",       "Српски",
    "Ελληνικά", "Română",  "Magyar",    "Čeština",    "Lietuvių", "Беларуская", "Polski",  "Български", "Italiano"};

[[nodiscard]] constexpr std::string_view LanguageFlag(int column) {
  return IsLanguageColumn(column) ? kLanguageFlags[static_cast<std::size_t>(column - 1)] : kLanguageFlags[0];
}

// Dresses an avatar badge built from a template: its "Ring" sprite takes the frame's colour (grey when
// `locked`), its "Picture" label the avatar, its "Ornament" label the frame's ornament. Missing parts are
// skipped, so a badge may show only a picture or only a frame.
void DressAvatarBadge(engine::Node& badge, int avatar, int frame, bool locked = false);

}  // namespace fh::game
