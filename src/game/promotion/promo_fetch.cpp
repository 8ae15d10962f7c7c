#include "game/promotion/promo_fetch.hpp"

#include <atomic>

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

}  // namespace

FeedSettings& CurrentFeedSettings() {
  static FeedSettings settings;
  return settings;
}

std::string FeedAddress(std::string_view path, std::string_view query) {
  std::string server = CurrentSettings().promotionServer;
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
  if (!IsSafeStoreId(id) || !engine::HasContext() || engine::Ctx().dataDir.empty()) co_return;
  const std::string path = engine::Ctx().dataDir + fileName;
  if (std::optional<std::string> cached = platform::ReadWholeFile(path)) {
    if (cached->size() <= kMaxImageBytes) {
      if (std::optional<platform::Image> image = Decode(*cached)) {
        *out = ImageTexture(std::move(*image));
        co_return;
      }
    }
  }
  FetchOutcome fetched;
  engine::Routine step4 = Fetch(Trim(address), kMaxImageBytes, &fetched);
  co_await step4;
  if (!fetched.ok) co_return;
  std::optional<platform::Image> image = Decode(fetched.body);
  if (!image) co_return;
  // Encoding the picture and syncing its file take longer than a frame: the worker keeps it, off the frame.
  platform::WriteFileAtomicallyLater(path, [copy = *image, encoding]() {
    return encoding == CacheEncoding::Png ? platform::EncodePng(copy) : platform::EncodeJpeg(copy, 75);
  });
  *out = ImageTexture(std::move(*image));
}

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
