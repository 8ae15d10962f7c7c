// The settings file, $XDG_CONFIG_HOME/fernhollow/settings.toml: simple `key = "value"` lines that fill what the
// command line left empty.
#pragma once
#include <optional>
#include <string>

#include "app/application.hpp"

namespace fh::app {

// Reads the settings file if there is one; an error text naming file and line when a line is malformed.
std::optional<std::string> ApplySettingsFile(Options& options);
// The same from a text, for tests.
std::optional<std::string> ApplySettingsText(const std::string& text, const std::string& fileName, Options& options);

}  // namespace fh::app
