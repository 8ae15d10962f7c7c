// What the promotion feeds may carry, checked before anything is shown, opened or named after it: store
// links of one exact form, package ids fit for a file name, picture addresses on the web only.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh::game::promo {

inline constexpr std::string_view kStorePrefix = "market://details?id=";
inline constexpr std::string_view kOwnPackage = "fernhollow.app";

// The text without blanks, tabs and line breaks at either end.
[[nodiscard]] std::string Trim(std::string_view text);
// The fields between the "*" separators; empty fields count.
[[nodiscard]] std::vector<std::string> SplitFields(std::string_view text);

// Letters, digits, full stops and underscores, not empty and at most 128 long: a package id, and so safe
// as part of a file name.
[[nodiscard]] bool IsSafeStoreId(std::string_view id);
// The store id of a link "market://details?id=" + package id (after trimming); nothing for any other text.
[[nodiscard]] std::optional<std::string> StoreId(std::string_view link);
// A picture address the game may fetch: http or https, no blanks or control characters.
[[nodiscard]] bool IsWebAddress(std::string_view address);

}  // namespace fh::game::promo
