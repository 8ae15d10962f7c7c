#include "engine/art_library.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/context.hpp"
#include "platform/files.hpp"
#include "platform/image_decode.hpp"
#include "platform/later_writes.hpp"

namespace fh::engine {
namespace {

std::unique_ptr<ArtLibrary>& CurrentSlot() {
  static std::unique_ptr<ArtLibrary> library;
  return library;
}

// The cache is emptied when it grows past its cap.
constexpr std::uintmax_t kCacheCap = 64u << 20;

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Opens the cache folder, emptied first when it has grown past its cap; empty when there is none.
std::string OpenCache(const std::string& cacheDir) {
  if (cacheDir.empty()) return {};
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(cacheDir) / "art";
  std::error_code ec;
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    total += entry.is_regular_file(ec) ? entry.file_size(ec) : 0;
  if (total > kCacheCap) fs::remove_all(dir, ec);
  fs::create_directories(dir, ec);
  return ec ? std::string() : dir.string();
}

// The art file's length and time, which change when the art does; empty when it is not there.
std::string StampOf(const Assets& assets, const std::string& resource) {
  const auto path = assets.Find(resource);
  if (!path) return {};
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(*path, ec);
  const auto time = std::filesystem::last_write_time(*path, ec);
  if (ec) return {};
  return std::to_string(bytes) + "#" + std::to_string(time.time_since_epoch().count());
}

// A drawing kept in the cache, read back; none when it is not there or does not decode.
std::optional<platform::Image> ReadCached(const std::string& path) {
  constexpr platform::ImageLimits limits{64u << 20, 8192};
  const std::optional<std::string> bytes = platform::ReadWholeFile(path, limits.maxBytes);
  if (!bytes) return std::nullopt;
  return platform::DecodeImage(*bytes, limits);
}

}  // namespace

ArtLibrary& ArtLibrary::Current() {
  auto& slot = CurrentSlot();
  if (!slot) {
    Assets assets = HasContext() && Ctx().assets ? *Ctx().assets : Assets::Standard(std::nullopt);
    slot = std::make_unique<ArtLibrary>(std::move(assets), HasContext() ? OpenCache(Ctx().cacheDir) : std::string());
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
  if (it != docs_.end()) {
    recent_.splice(recent_.begin(), recent_, it->second.order);
    it->second.used.frame = frame_;
    return it->second.svg ? &*it->second.svg : nullptr;
  }
  Document doc;
  if (auto path = assets_.Find(resource)) {
    const std::optional<std::string> text = assets_.Read(resource);
    doc.bytes = text ? text->size() : 0;
    platform::SvgLoad load = text ? platform::SvgImage::FromText(*text, path->string())
                                  : platform::SvgLoad{std::nullopt, path->string() + ": cannot be read"};
    if (!load.svg) error_ = load.error;
    doc.svg = std::move(load.svg);
  } else {
    error_ = resource + ": no such art";
  }
  if (!doc.svg) std::fprintf(stderr, "art: %s\n", error_.c_str());
  sizes_[resource] = doc.svg ? std::optional<ArtSize>(ArtSize{doc.svg->Width(), doc.svg->Height()}) : std::nullopt;
  // The oldest documents make room; the new one stays even when it alone is over the budget.
  while (!recent_.empty() && documentBytes_ + doc.bytes > documentBudget_) Drop(recent_.back());
  recent_.push_front(resource);
  doc.order = recent_.begin();
  doc.used.frame = frame_;
  documentBytes_ += doc.bytes;
  it = docs_.emplace(resource, std::move(doc)).first;
  return it->second.svg ? &*it->second.svg : nullptr;
}

void ArtLibrary::FirstFrameOver(bool drawn) {
  firstFrame_.FrameOver(drawn);
  if (!sizesToRead_.empty() || sizesRead_) return;
  // The sizes the start screen needed, so that the next start's boot reads them from the cache folder.
  if (!keptSizes_) ReadKeptSizes();
  for (const auto& [resource, size] : sizes_)
    if (size && !keptSizes_->contains(resource)) sizesToKeep_.emplace_back(resource, *size);
  KeepSizes();
  // Every picture under art/ in the asset folders, as Find would pick it: the first folder that has it.
  std::set<std::string> seen;
  for (const auto& root : assets_.Roots()) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root / "art", ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file(ec) || it->path().extension() != ".svg") continue;
      std::string resource = std::filesystem::relative(it->path(), root, ec).generic_string();
      if (!keptSizes_) ReadKeptSizes();
      if (!ec && !sizes_.contains(resource) && !keptSizes_->contains(resource) && seen.insert(resource).second)
        sizesToRead_.push_back(std::move(resource));
    }
  }
  ReadNextSizes();
}

void ArtLibrary::ReadNextSizes() {
  if (sizesToRead_.empty()) return;
  const std::size_t n = std::min(kSizesBatch, sizesToRead_.size());
  std::vector<std::string> batch(sizesToRead_.end() - static_cast<std::ptrdiff_t>(n), sizesToRead_.end());
  sizesToRead_.resize(sizesToRead_.size() - n);
  sizesRead_ = platform::RunLater([assets = assets_, batch = std::move(batch)] {
    SizesRead sizes;
    for (const std::string& resource : batch) {
      const std::optional<std::string> text = assets.Read(resource);
      if (!text) continue;
      const platform::SvgLoad load = platform::SvgImage::FromText(*text, resource);
      if (load.svg) sizes.push_back({resource, ArtSize{load.svg->Width(), load.svg->Height()}});
    }
    return sizes;
  });
}

void ArtLibrary::TakeSizesRead() {
  if (!sizesRead_ || !sizesRead_->Done()) return;
  for (auto& [resource, size] : sizesRead_->Take()) {
    sizes_.try_emplace(resource, size);
    sizesToKeep_.emplace_back(std::move(resource), size);
  }
  sizesRead_.reset();
  ReadNextSizes();
  if (!sizesRead_) KeepSizes();
}

// One picture's size a line: its resource, the art file's length and time, its width and height.
void ArtLibrary::ReadKeptSizes() {
  keptSizes_.emplace();
  if (cacheDir_.empty()) return;
  const std::optional<std::string> text = platform::ReadWholeFile(cacheDir_ + "/sizes.txt", 1u << 20);
  if (!text) return;
  std::istringstream lines(*text);
  lines.imbue(std::locale::classic());
  std::string resource, stamp;
  KeptSize kept;
  while (lines >> resource >> stamp >> kept.size.width >> kept.size.height) {
    kept.stamp = stamp;
    (*keptSizes_)[resource] = kept;
  }
}

std::string ArtLibrary::Stamp(const std::string& resource) const { return StampOf(assets_, resource); }

// The sizes this start read are kept for the next with those kept before: those read so far are stamped on the
// worker, those kept before keep the stamp they had.
void ArtLibrary::KeepSizes() {
  if (cacheDir_.empty() || sizesToKeep_.empty()) return;
  if (!keptSizes_) ReadKeptSizes();
  for (auto& [resource, size] : sizesToKeep_) (*keptSizes_)[resource] = KeptSize{{}, size};
  sizesToKeep_.clear();
  platform::WriteFileAtomicallyLater(
      cacheDir_ + "/sizes.txt", [assets = assets_, sizes = *keptSizes_]() -> std::optional<std::string> {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::setprecision(9);  // a float read back as it was
        for (const auto& [resource, kept] : sizes)
          if (const std::string stamp = kept.stamp.empty() ? StampOf(assets, resource) : kept.stamp; !stamp.empty())
            out << resource << ' ' << stamp << ' ' << kept.size.width << ' ' << kept.size.height << '\n';
        return out.str();
      });
}

void ArtLibrary::Drop(const std::string& resource) {
  auto it = docs_.find(resource);
  documentBytes_ -= it->second.bytes;
  recent_.erase(it->second.order);
  docs_.erase(it);
}

void ArtLibrary::EndFrame(double now, double idleSeconds) {
  EndFrameOfRecent(
      recent_, frame_, now, idleSeconds,
      [&](const std::string& key) -> UseStamp& { return docs_.find(key)->second.used; }, [] { return false; },
      [&](const std::string& key) { Drop(key); });
  ++frame_;
}

std::optional<ArtSize> ArtLibrary::Size(std::string_view art) {
  TakeSizesRead();
  const std::string resource = ResourceName(art);
  if (auto it = sizes_.find(resource); it != sizes_.end()) return it->second;
  if (!keptSizes_) ReadKeptSizes();
  if (auto it = keptSizes_->find(resource); it != keptSizes_->end()) {
    if (it->second.stamp.empty() || it->second.stamp == Stamp(resource)) return sizes_[resource] = it->second.size;
    keptSizes_->erase(it);  // the art changed: parsed again below, and kept anew
  }
  (void)Find(art);
  return sizes_[resource];
}

std::string ArtLibrary::ViewName(const platform::SvgView& view) {
  char text[96];
  std::snprintf(text, sizeof text, "[%.2f,%.2f,%.2f,%.2f]", view.x, view.y, view.width, view.height);
  return text;
}

// What names a drawing in the cache: the art, its size and part, and the art file's length and time, so that
// changed art is drawn afresh. Empty when there is no cache or no such art.
std::string ArtLibrary::CacheStamp(const std::string& resource, int width, int height, const std::string& part) const {
  if (cacheDir_.empty()) return {};
  const std::string fileStamp = StampOf(assets_, resource);
  if (fileStamp.empty()) return {};
  return resource + "@" + std::to_string(width) + "x" + std::to_string(height) + part + "#" + fileStamp;
}

std::string ArtLibrary::CacheFile(const std::string& stamp) const {
  if (stamp.empty()) return {};
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.png", static_cast<unsigned long long>(Fnv1a(stamp)));
  return cacheDir_ + "/" + name;
}

void ArtLibrary::ReadAheadFirstFrame() { firstFrame_.ReadAhead(cacheDir_, ReadCached); }

std::optional<platform::Image> ArtLibrary::ReadKept(const std::string& file, int width, int height) {
  if (file.empty()) return std::nullopt;
  std::optional<platform::Image> image;
  if (auto ahead = firstFrame_.Take(file)) image = std::move(*ahead);
  if (!image) image = ReadCached(file);
  if (!image || image->width != width || image->height != height) return std::nullopt;
  firstFrame_.Read(file);
  return image;
}

platform::Image ArtLibrary::Raster(std::string_view art, int width, int height, std::optional<platform::SvgView> view) {
  Drawing drawing = Draw(art, width, height, view);
  if (!drawing.keepAt.empty()) Keep(drawing.image, drawing.keepAt);
  return std::move(drawing.image);
}

ArtLibrary::Drawing ArtLibrary::Draw(std::string_view art, int width, int height,
                                     std::optional<platform::SvgView> view) {
  const std::string cached =
      CacheFile(CacheStamp(ResourceName(art), width, height, view ? ViewName(*view) : std::string()));
  if (auto kept = ReadKept(cached, width, height)) return {std::move(*kept), {}};
  const platform::SvgImage* svg = Find(art);
  if (!svg) return {};
  const auto begin = std::chrono::steady_clock::now();
  platform::Image image = svg->Render(width, height, view).image;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  // The start's first frame keeps every drawing it makes: what it waits for, the player waits for.
  const bool keep = !cached.empty() && (ms >= keepAfterMs_ || firstFrame_.Open()) && !image.empty();
  return {std::move(image), keep ? cached : std::string()};
}

ArtLibrary::Drawing ArtLibrary::DrawLayers(const std::vector<Layer>& layers, int width, int height) {
  std::string stamp;
  for (const Layer& layer : layers) {
    const std::string own = CacheStamp(ResourceName(layer.art), width, height, ViewName(layer.view));
    if (own.empty()) {
      stamp.clear();
      break;
    }
    stamp += own + "+";
  }
  const std::string cached = CacheFile(stamp);
  if (auto kept = ReadKept(cached, width, height)) return {std::move(*kept), {}};
  const auto begin = std::chrono::steady_clock::now();
  platform::Image image;
  for (const Layer& layer : layers)
    if (const platform::SvgImage* svg = Find(layer.art)) {
      platform::SvgRender drawn = svg->Render(width, height, layer.view, std::move(image));
      if (drawn.image.empty()) return {};
      image = std::move(drawn.image);
    }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  // The start's first frame keeps every drawing it makes: what it waits for, the player waits for.
  const bool keep = !cached.empty() && (ms >= keepAfterMs_ || firstFrame_.Open()) && !image.empty();
  return {std::move(image), keep ? cached : std::string()};
}

void ArtLibrary::Keep(platform::Image image, const std::string& keepAt) {
  const std::size_t bytes = image.pixels.size() * sizeof(std::uint32_t);
  if (keepAt.empty() || image.empty() || (keeping_->load() != 0 && keeping_->load() + bytes > kKeepingBudget)) return;
  // Encoding and writing take as long as the drawing did: the worker does them, off the frame.
  *keeping_ += bytes;
  platform::WriteFileAtomicallyLater(keepAt, [picture = std::move(image), keeping = keeping_, bytes]() mutable {
    std::optional<std::string> png = platform::EncodePng(std::move(picture));
    *keeping -= bytes;
    return png;
  });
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
