// How the promotions reach the promotion server and the data folder: the feeds' addresses from the settings,
// one GET as a routine step with its limits, and the picture cache (a file per store id, else a download that
// is checked, re-encoded and written for the next launch).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routine.hpp"
#include "platform/image.hpp"

namespace fh::game::promo {

// The values the feeds send as "id" and "lang", and the maker's product numbers the promotions know; they do
// not follow the player's language. Defaults are the shipped values.
struct FeedSettings {
  std::string iconId = "0", iconLang = "zh";
  std::string leftId = "7", leftLang = "en";
  std::string moreLang = "en";
  std::string bigId = "1", bigLang = "zh";
  std::string projId = "1011";  // the game's own product number at the promotion service
  std::string bigExcluded[3] = {"1012", "1013", "1014"};
};
FeedSettings& CurrentFeedSettings();

inline constexpr std::size_t kMaxFeedBytes = 64u << 10;
inline constexpr std::size_t kMaxImageBytes = 1u << 20;
inline constexpr int kMaxImageSide = 1024;
// The picture files in the data folder hold at most this much; the oldest go first.
inline constexpr std::uintmax_t kMaxPictureCacheBytes = 16u << 20;

// The promotion server's address joined with the path and query; empty while no server is set.
[[nodiscard]] std::string FeedAddress(std::string_view path, std::string_view query);

// A promoted game's picture: a piece of the game's own art (the built-in list) or a decoded download.
struct PromoArt {
  std::string art;
  platform::Image image;
  std::uint64_t serial = 0;  // names the picture's texture
};
using PromoTexture = std::shared_ptr<const PromoArt>;
[[nodiscard]] PromoTexture ArtTexture(std::string art);
[[nodiscard]] PromoTexture ImageTexture(platform::Image image);

struct FetchOutcome {
  bool ok = false;
  std::string body;
};
// One GET within the time and size limits. No server, no HTTP service or an address that is not http(s)
// fails at once without a connection.
engine::Routine Fetch(std::string address, std::size_t maxBytes, FetchOutcome* out);

enum class CacheEncoding { Png, Jpeg };
// The picture of store id `id`: the cached file dataDir + fileName when it decodes, else the download of
// `address` when it decodes (then written to that file). Nothing when neither works or the id is unsafe.
// Reading, decoding, encoding and writing run on the game's worker (platform/later_writes.hpp), which the frame
// loop only waits for.
engine::Routine LoadPicture(std::string id, std::string fileName, std::string address, CacheEncoding encoding,
                            PromoTexture* out);
// Whether a data-folder file name is one of the promotions' cached pictures.
[[nodiscard]] bool IsCachedPictureName(std::string_view name);
// Removes the oldest cached pictures of the folder until the rest hold at most `maxBytes`.
void TrimPictureCache(const std::string& dataDir, std::uintmax_t maxBytes = kMaxPictureCacheBytes);

// A feed with its reply kept under `cacheKey`: a kept reply is read at once and the fresh one only stored for
// the next launch; without one the fresh reply is stored and read. A failed request keeps the kept reply and
// reads as empty text.
engine::Routine CachedFeed(std::string cacheKey, std::string address, std::function<void(const std::string&)> read);

// A line for the developer's log.
void Log(std::string_view line);

}  // namespace fh::game::promo
