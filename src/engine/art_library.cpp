#include "engine/art_library.hpp"

#include <cstdio>
#include <sstream>

#include "engine/context.hpp"

namespace fh::engine {
namespace {

std::unique_ptr<ArtLibrary>& CurrentSlot() {
  static std::unique_ptr<ArtLibrary> library;
  return library;
}

}  // namespace

ArtLibrary& ArtLibrary::Current() {
  auto& slot = CurrentSlot();
  if (!slot) {
    Assets assets = HasContext() && Ctx().assets ? *Ctx().assets : Assets::Standard(std::nullopt);
    slot = std::make_unique<ArtLibrary>(std::move(assets));
  }
  return *slot;
}

void ArtLibrary::Reset() { CurrentSlot().reset(); }

std::string ArtLibrary::ResourceName(std::string_view art) {
  if (art.find('/') != std::string_view::npos || art.ends_with(".svg")) return std::string(art);
  return "art/" + std::string(art) + ".svg";
}

std::string ArtLibrary::Stem(std::string_view resource) {
  const auto slash = resource.rfind('/');
  if (slash != std::string_view::npos) resource.remove_prefix(slash + 1);
  if (resource.ends_with(".svg")) resource.remove_suffix(4);
  return std::string(resource);
}

bool ArtLibrary::Exists(std::string_view art) const { return assets_.Find(ResourceName(art)).has_value(); }

const platform::SvgImage* ArtLibrary::Find(std::string_view art) {
  const std::string resource = ResourceName(art);
  auto it = docs_.find(resource);
  if (it == docs_.end()) {
    std::optional<platform::SvgImage> doc;
    if (auto path = assets_.Find(resource)) {
      platform::SvgLoad load = platform::SvgImage::FromFile(*path);
      if (!load.svg) error_ = load.error;
      doc = std::move(load.svg);
    } else {
      error_ = resource + ": no such art";
    }
    if (!doc) std::fprintf(stderr, "art: %s\n", error_.c_str());
    it = docs_.emplace(resource, std::move(doc)).first;
  }
  return it->second ? &*it->second : nullptr;
}

std::optional<SliceInsets> ArtLibrary::Slices(std::string_view art) {
  if (!slices_) LoadSlices();
  auto it = slices_->find(Stem(ResourceName(art)));
  if (it == slices_->end()) return std::nullopt;
  return it->second;
}

// One picture a line: its stem and the left, top, right and bottom borders; '#' starts a comment.
void ArtLibrary::LoadSlices() {
  slices_.emplace();
  const auto text = assets_.Read("art/slices.txt");
  if (!text) return;
  std::istringstream lines(*text);
  std::string line;
  while (std::getline(lines, line)) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    fields.imbue(std::locale::classic());
    std::string stem;
    SliceInsets s;
    if (fields >> stem >> s.left >> s.top >> s.right >> s.bottom) (*slices_)[stem] = s;
  }
}

}  // namespace fh::engine
