// The game's vector art by resource name: the art's sizes, its parsed SVG documents and the nine-slice insets
// listed in art/slices.txt. Sprites and the template checks look art up here. A size, once read, is kept; the
// parsed documents are kept up to a budget of their source's bytes, the least recently used going first, since
// a document is needed only to draw a texture that is not yet made.
#pragma once
#include <atomic>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets.hpp"
#include "engine/first_frame_art.hpp"
#include "platform/svg_raster.hpp"

namespace fh::engine {

// Borders of a nine-slice picture in the document's own units.
struct SliceInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// A document's own size in design units.
struct ArtSize {
  float width = 0, height = 0;
};

class ArtLibrary {
 public:
  // With a cache folder, drawings that took at least `keepAfterMs` are kept there.
  // The source bytes of the parsed documents kept: about a screen's art and the panels over it.
  static constexpr std::size_t kDocumentBudget = 512u << 10;
  // The pixel bytes of drawings waiting to be written to the cache: a first showing that draws many pictures
  // keeps those that fit (or one, however large) and draws the others again next time, rather than holding a
  // copy of every picture until the writer has reached it.
  static constexpr std::size_t kKeepingBudget = 16u << 20;

  explicit ArtLibrary(Assets assets, std::string cacheDir = {}, double keepAfterMs = 8.0,
                      std::size_t documentBudget = kDocumentBudget)
      : assets_(std::move(assets)),
        cacheDir_(std::move(cacheDir)),
        keepAfterMs_(keepAfterMs),
        documentBudget_(documentBudget) {}

  // The library of the running game: the context's assets when one is installed, else the standard folders.
  static ArtLibrary& Current();
  // Drops the current library, so the next Current() looks again (after the asset folders changed).
  static void Reset();

  // "art/icon_coin.svg" stays as it is; a bare "icon_coin" means that resource.
  [[nodiscard]] static std::string ResourceName(std::string_view art);
  // A part of a picture as it is named in the keys of its drawings: "[x,y,width,height]" in art units.
  [[nodiscard]] static std::string ViewName(const platform::SvgView& view);
  // The slice table's key of a resource: its file name without folder and ".svg".
  [[nodiscard]] static std::string Stem(std::string_view resource);

  [[nodiscard]] bool Exists(std::string_view art) const;
  // The parsed document, or nullptr when it is missing or broken (the reason goes to Error()). The pointer
  // holds until the next call of Find or Raster, which may let the document go.
  const platform::SvgImage* Find(std::string_view art);
  // The document's size, or none when it is missing or broken; kept once read.
  [[nodiscard]] std::optional<ArtSize> Size(std::string_view art);
  // The source bytes of the documents kept parsed.
  [[nodiscard]] std::size_t DocumentBytes() const { return documentBytes_; }
  [[nodiscard]] std::optional<SliceInsets> Slices(std::string_view art);
  // The art drawn at that size in pixels; empty when it is missing. Art that is slow to draw (soft shadows,
  // blurs) is kept drawn in the data folder's cache and read back from there the next time, so that later
  // starts and first showings do not pay for it again. With a view, only that part of the art is drawn.
  [[nodiscard]] platform::Image Raster(std::string_view art, int width, int height,
                                       std::optional<platform::SvgView> view = std::nullopt);
  // A drawing and, when it is to be kept in the cache, the file it goes to.
  struct Drawing {
    platform::Image image;
    std::string keepAt;  // empty: not kept
  };
  // As Raster, but the caller keeps the drawing when it has done with it (Keep), so that no copy of it waits
  // for the writer while the caller still holds the picture.
  [[nodiscard]] Drawing Draw(std::string_view art, int width, int height,
                             std::optional<platform::SvgView> view = std::nullopt);
  // One picture of several pieces of art (or parts of them) drawn one over the other, the first at the bottom,
  // kept in the cache as one.
  struct Layer {
    std::string art;
    platform::SvgView view;
  };
  [[nodiscard]] Drawing DrawLayers(const std::vector<Layer>& layers, int width, int height);
  // Hands a drawing to the writer of the cache, when it is to be kept and the pictures waiting leave room.
  void Keep(platform::Image image, const std::string& keepAt);
  [[nodiscard]] const std::string& Error() const { return error_; }
  // The start's first frame: the drawings it read back from the cache the last time are read ahead while the
  // game boots (ReadAheadFirstFrame), and once it is over (FirstFrameOver) what it read is noted for the next.
  void ReadAheadFirstFrame();
  void FirstFrameOver(bool drawn);

 private:
  void LoadSlices();
  [[nodiscard]] std::string CacheStamp(const std::string& resource, int width, int height,
                                       const std::string& part) const;
  [[nodiscard]] std::string CacheFile(const std::string& stamp) const;
  [[nodiscard]] std::optional<platform::Image> ReadKept(const std::string& file, int width, int height);

  // The sizes of all the art, read on the worker a batch at a time once the first frame is over, so that the first
  // showing of a screen does not parse its pictures for their sizes (a few milliseconds each). A picture that
  // does not parse is left to Find, which tells why.
  using SizesRead = std::vector<std::pair<std::string, ArtSize>>;
  static constexpr std::size_t kSizesBatch = 24;
  void ReadNextSizes();
  void TakeSizesRead();
  std::vector<std::string> sizesToRead_;
  std::optional<platform::Later<SizesRead>> sizesRead_;
  // The sizes read so are kept in the cache folder for the next start, stamped with the art file's length and
  // time; a kept size is taken only while its file is unchanged.
  struct KeptSize {
    std::string stamp;
    ArtSize size;
  };
  void ReadKeptSizes();
  void KeepSizes();
  [[nodiscard]] std::string Stamp(const std::string& resource) const;
  std::optional<std::unordered_map<std::string, KeptSize>> keptSizes_;
  SizesRead sizesToKeep_;

  struct Document {
    std::optional<platform::SvgImage> svg;  // none: missing or broken, which is remembered too
    std::size_t bytes = 0;                  // the source's length
    std::list<std::string>::iterator order;
  };

  Assets assets_;
  std::unordered_map<std::string, Document> docs_;
  std::list<std::string> recent_;  // the kept documents' resources, the most recently used first
  std::size_t documentBytes_ = 0;
  std::unordered_map<std::string, std::optional<ArtSize>> sizes_;
  std::optional<std::unordered_map<std::string, SliceInsets>> slices_;
  std::string error_;
  std::string cacheDir_;  // empty: nothing is kept
  double keepAfterMs_;
  std::size_t documentBudget_;
  std::shared_ptr<std::atomic<std::size_t>> keeping_ = std::make_shared<std::atomic<std::size_t>>(0);
  FirstFrameArt firstFrame_;
};

}  // namespace fh::engine
