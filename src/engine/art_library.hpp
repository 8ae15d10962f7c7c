// The game's vector art by resource name: parsed SVG documents, kept once loaded, and the nine-slice
// insets listed in art/slices.txt. Sprites and the template checks look art up here.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets.hpp"
#include "platform/svg_raster.hpp"

namespace fh::engine {

// Borders of a nine-slice picture in the document's own units.
struct SliceInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class ArtLibrary {
 public:
  explicit ArtLibrary(Assets assets) : assets_(std::move(assets)) {}

  // The library of the running game: the context's assets when one is installed, else the standard folders.
  static ArtLibrary& Current();
  // Drops the current library, so the next Current() looks again (after the asset folders changed).
  static void Reset();

  // "art/icon_coin.svg" stays as it is; a bare "icon_coin" means that resource.
  [[nodiscard]] static std::string ResourceName(std::string_view art);
  // The slice table's key of a resource: its file name without folder and ".svg".
  [[nodiscard]] static std::string Stem(std::string_view resource);

  [[nodiscard]] bool Exists(std::string_view art) const;
  // The parsed document, or nullptr when it is missing or broken (the reason goes to Error()).
  const platform::SvgImage* Find(std::string_view art);
  [[nodiscard]] std::optional<SliceInsets> Slices(std::string_view art);
  [[nodiscard]] const std::string& Error() const { return error_; }

 private:
  void LoadSlices();

  Assets assets_;
  std::unordered_map<std::string, std::optional<platform::SvgImage>> docs_;
  std::optional<std::unordered_map<std::string, SliceInsets>> slices_;
  std::string error_;
};

}  // namespace fh::engine
