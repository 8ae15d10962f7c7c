/*
 * Checks and takes apart the text that promotion feeds deliver. A store link is trimmed, matched
 * against the fixed prefix and reduced to its id, which must then pass the id check. Picture
 * addresses have a check of their own, and neither check changes its input.
 */
#include "game/promotion/store_link.hpp"

#include <cctype>

namespace fh::game::promo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The cast keeps bytes above 0x7f from turning negative where char is signed; they pass.
bool HasControlOrBlank(std::string_view text) {
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return true;
  }
  return false;
}

}  // namespace

std::string Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t star = text.find('*', start);
    // "a**b" gives "a", "" and "b"; an empty text gives one empty field.
    fields.emplace_back(text.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
    if (star == std::string_view::npos) break;
    start = star + 1;
  }
  return fields;
}

bool IsSafeStoreId(std::string_view id) {
  if (id.empty() || id.size() > 128) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  // Both pass the character check but name directories.
  return id != "." && id != "..";
}

std::optional<std::string> StoreId(std::string_view link) {
  const std::string trimmed = Trim(link);
  // The size test also refuses the bare prefix, which has no id after it.
  if (trimmed.size() <= kStorePrefix.size() || trimmed.compare(0, kStorePrefix.size(), kStorePrefix) != 0)
    return std::nullopt;
  std::string id = trimmed.substr(kStorePrefix.size());
  if (!IsSafeStoreId(id)) return std::nullopt;
  return id;
}

bool IsWebAddress(std::string_view address) {
  if (HasControlOrBlank(address)) return false;
  auto starts = [address](std::string_view scheme) {
    if (address.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

}  // namespace fh::game::promo
