/*
 * Fetches promotion feeds and pictures and keeps both for later runs, feeds as stored text and
 * pictures as files. The routines wait frame by frame for the network and for the worker that
 * reads, decodes and writes pictures. Results go through out pointers that are reset at the start,
 * so a failure at any step leaves an empty result, and the target must live until the routine
 * ends. Each new picture file name has to fit the patterns that the cache trimming goes by.
 */
#include "game/promotion/promo_fetch.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <vector>

#include "engine/context.hpp"
#include "game/core/settings.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/promotion/store_link.hpp"
#include "platform/files.hpp"
#include "platform/image_decode.hpp"
#include "platform/later_writes.hpp"

namespace fh::game::promo {
namespace {

// The first number given is 1, and each texture gets a new one, even when two are made from the
// same art.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

std::optional<platform::Image> Decode(std::string_view bytes) {
  platform::ImageLimits limits;
  limits.maxBytes = kMaxImageBytes;
  limits.maxSide = kMaxImageSide;
  return platform::DecodeImage(bytes, limits);
}

// A cached picture: only a regular file within the size limit is read.
std::optional<platform::Image> ReadCached(const std::string& path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(path, kMaxImageBytes);
  if (!bytes) return std::nullopt;
  return Decode(*bytes);
}

}  // namespace

// One shared object that callers may change. AdManager and BigAd build their addresses in their
// constructors, so a later change does not reach those.
FeedSettings& CurrentFeedSettings() {
  static FeedSettings settings;
  return settings;
}

std::string FeedAddress(std::string_view path, std::string_view query) {
  std::string server = CurrentSettings().promotionServer;
  // An empty address stands for "no server"; Fetch takes it and makes no request.
  if (server.empty()) return {};
  while (!server.empty() && server.back() == '/') server.pop_back();
  return server + std::string(path) + "?" + std::string(query);
}

PromoTexture ArtTexture(std::string art) {
  auto t = std::make_shared<PromoArt>();
  t->art = std::move(art);
  t->serial = NextSerial();
  return t;
}

PromoTexture ImageTexture(platform::Image image) {
  auto t = std::make_shared<PromoArt>();
  t->image = std::move(image);
  t->serial = NextSerial();
  return t;
}

// The address is taken by value because the routine outlives the call that starts it, and a
// reference to a temporary would dangle across the wait.
engine::Routine Fetch(std::string address, std::size_t maxBytes, FetchOutcome* out) {
  *out = {};
  if (address.empty() || !IsWebAddress(address) || !engine::HasContext() || !engine::Ctx().http) co_return;
  platform::HttpRequest request;
  request.url = address;
  request.timeoutSeconds = CurrentSettings().requestTimeoutSeconds;
  request.maxBytes = maxBytes;
  std::shared_ptr<platform::HttpCall> call = engine::Ctx().http->Get(request);
  if (!call) co_return;
  engine::WaitUntil reply{[call] { return call->Done(); }};
  co_await reply;
  out->ok = call->Result().ok;
  if (out->ok) out->body = call->Result().body;
}

engine::Routine LoadPicture(std::string id, std::string fileName, std::string address, CacheEncoding encoding,
                            PromoTexture* out) {
  *out = nullptr;
  // The id becomes part of the cache file's name in the callers, so an unaccepted one ends here,
  // before a path is built.
  if (!IsSafeStoreId(id) || !engine::HasContext() || engine::Ctx().dataDir.empty()) co_return;
  const std::string dataDir = engine::Ctx().dataDir;
  // Nothing is put between the two parts, so fileName must begin with a slash, as in "/bigad" + id
  // + "_h.png".
  const std::string path = dataDir + fileName;
  // The picture's slow work goes to the game's worker; the routine waits for it frame by frame.
  auto cached = platform::RunLater([path] { return ReadCached(path); });
  engine::WaitUntil readDone{[&cached] { return cached.Done(); }};
  co_await readDone;
  // A file that is absent or does not decode gives no image, and the picture is then fetched anew.
  if (std::optional<platform::Image> image = cached.Take()) {
    *out = ImageTexture(std::move(*image));
    co_return;
  }
  FetchOutcome fetched;
  engine::Routine step4 = Fetch(Trim(address), kMaxImageBytes, &fetched);
  co_await step4;
  if (!fetched.ok) co_return;
  auto made =
      platform::RunLater([body = std::move(fetched.body), dataDir, path, encoding]() -> std::optional<platform::Image> {
        std::optional<platform::Image> image = Decode(body);
        if (!image) return std::nullopt;
        // The cache gets a re-encoded picture, not the server's bytes. The image is returned even
        // if encoding or writing fails, so it can still be shown in this run.
        const std::optional<std::string> encoded =
            encoding == CacheEncoding::Png ? platform::EncodePng(*image) : platform::EncodeJpeg(*image, 75);
        if (encoded && !platform::WriteFileAtomically(path, *encoded).has_value()) TrimPictureCache(dataDir);
        return image;
      });
  engine::WaitUntil madeDone{[&made] { return made.Done(); }};
  co_await madeDone;
  if (std::optional<platform::Image> image = made.Take()) *out = ImageTexture(std::move(*image));
}

// Guards what trimming may delete: other files in the data directory match no pattern and stay. A
// picture cached under a new kind of name needs its pattern here, or it is neither counted nor
// removed.
bool IsCachedPictureName(std::string_view name) {
  return (name.starts_with("icon_ad") && name.ends_with(".png")) ||
         (name.starts_with("left") && name.ends_with("Pause.png")) ||
         (name.starts_with("more") && name.ends_with(".jpg")) ||
         (name.starts_with("bigad") && name.ends_with("_h.png"));
}

void TrimPictureCache(const std::string& dataDir, std::uintmax_t maxBytes) {
  struct Picture {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
    std::uintmax_t bytes;
  };
  std::vector<Picture> pictures;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, error)) {
    if (!entry.is_regular_file(error) || !IsCachedPictureName(entry.path().filename().string())) continue;
    const std::uintmax_t bytes = entry.file_size(error);
    // On failure file_size returns the largest value of its type, which would spoil the total.
    if (error) continue;
    pictures.push_back({entry.path(), entry.last_write_time(error), bytes});
    total += bytes;
  }
  // Oldest written first; showing a picture does not renew its time. With files of 40, 30 and 50
  // bytes from old to new and a limit of 90, only the first goes, leaving 80.
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.written < b.written; });
  for (const Picture& p : pictures) {
    if (total <= maxBytes) break;
    // The total falls only for a file that was really removed, so a failed removal makes the loop
    // go on to the next one.
    if (std::filesystem::remove(p.path, error)) total -= p.bytes;
  }
}

// Calls read exactly once. With stored text it runs at once on that text, and the fetched reply is
// only stored for the next time. Without it, read waits for the fetch and gets an empty string if
// that fails. A failed fetch leaves the stored text as it was.
engine::Routine CachedFeed(std::string cacheKey, std::string address, std::function<void(const std::string&)> read) {
  const std::string cached = ReadText(cacheKey);
  FetchOutcome fresh;
  if (!cached.empty()) {
    read(cached);
    engine::Routine step5 = Fetch(address, kMaxFeedBytes, &fresh);
    co_await step5;
    if (fresh.ok) WriteText(cacheKey, fresh.body);
    co_return;
  }
  engine::Routine step6 = Fetch(address, kMaxFeedBytes, &fresh);
  co_await step6;
  if (fresh.ok) WriteText(cacheKey, fresh.body);
  read(fresh.ok ? fresh.body : std::string());
}

void Log(std::string_view line) {
  if (SystemPorting::debugLog) SystemPorting::debugLog(line);
}

}  // namespace fh::game::promo
