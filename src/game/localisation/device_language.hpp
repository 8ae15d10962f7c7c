// Chooses the text column for the device's language on the first launch.
#pragma once
#include <string_view>

namespace fh::game {

// The column for a device locale in POSIX form ("de_DE.UTF-8", "sr_RS@latin") or tag form ("zh-Hant-TW").
// Every language with a column gets it, except where the column's script is not the device's: simplified
// Chinese and Serbian or Belarusian in Latin letters get English. Anything else, and an empty or "C"
// locale, gets English (1).
[[nodiscard]] int ColumnForDeviceLocale(std::string_view locale);

}  // namespace fh::game
