/*
 * Fills empty options from lines of key = "value". ApplySettingsFile finds the path from the
 * environment and hands the text to ApplySettingsText, which changes the options line by line and
 * stops at the first bad one. Values already set are kept, so the caller's choices win over the
 * file.
 */
#include "app/settings_file.hpp"

#include <cstdlib>
#include <sstream>
#include "platform/files.hpp"

namespace fh::app {
namespace {

// The carriage return is stripped as well, so files with Windows line ends read the same. A blank
// string comes back empty.
std::string Trim(std::string s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

// Settings from lines before a bad one stay applied when the error is returned.
std::optional<std::string> ApplySettingsText(const std::string& text, const std::string& fileName, Options& options) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    // The first '=' splits the line, so a value may hold more of them.
    const auto eq = line.find('=');
    if (eq == std::string::npos) return fileName + ":" + std::to_string(number) + ": expected key = \"value\"";
    const std::string key = Trim(line.substr(0, eq));
    std::string value = Trim(line.substr(eq + 1));
    // The length test stops a lone quote from counting as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
      return fileName + ":" + std::to_string(number) + ": the value of " + key + " must be in double quotes";
    value = value.substr(1, value.size() - 2);
    if (key == "config_server") {
      // With a repeated key, the first value that is not empty stays.
      if (options.configServer.empty()) options.configServer = value;
    } else if (key == "promotion_server") {
      if (options.promotionServer.empty()) options.promotionServer = value;
    } else if (key == "config_package") {
      if (options.configPackage.empty()) options.configPackage = value;
    } else {
      return fileName + ":" + std::to_string(number) + ": unknown setting " + key;
    }
  }
  return std::nullopt;
}

std::optional<std::string> ApplySettingsFile(Options& options) {
  std::string dir;
  // A variable that is set but empty counts as unset.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
    dir = x;
  } else if (const char* h = std::getenv("HOME"); h && *h) {
    dir = std::string(h) + "/.config";
  } else {
    return std::nullopt;
  }
  const std::string path = dir + "/fernhollow/settings.toml";
  constexpr std::size_t kMaxSettingsBytes = 64 * 1024;  // a few lines of settings
  const std::optional<std::string> text = platform::ReadWholeFile(path, kMaxSettingsBytes);
  if (!text) return std::nullopt;
  return ApplySettingsText(*text, path, options);
}

}  // namespace fh::app
