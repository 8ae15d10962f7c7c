// Opens a web page or a store page in the system's own handler, never through a shell. Only links whose
// scheme is http, https or market are opened; anything else (file, javascript, a bare path, a link holding
// blanks or control characters) is refused.
#pragma once
#include <string_view>

namespace fh::platform {

// Whether the link may be handed to the system: a known scheme, something after it, and no blank or control
// character anywhere.
[[nodiscard]] bool IsOpenableLink(std::string_view url);

// Hands the link to the system's handler. False when it was refused or the system could not open it.
bool OpenLink(std::string_view url);

}  // namespace fh::platform
