// The icon, side and more-games feeds of the promotion manager: each reply is kept for the next launch, and
// each picture is cached as a file named after the game's store id.
#include <algorithm>
#include <functional>

#include "engine/world.hpp"
#include "game/core/stored_value.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/promotion/bottom_ads.hpp"
#include "game/promotion/promo_fetch.hpp"
#include "game/promotion/store_link.hpp"

namespace fh::game {
namespace {

constexpr const char* kIconCache = "icon_ad_string_content";
constexpr const char* kLeftCache = "left_ad_string_content";
constexpr const char* kMoreCache = "more_ad_string";
constexpr float kIconPause = 0.2f;
constexpr float kLeftPause = 0.3f;
constexpr float kMorePause = 0.3f;
constexpr std::size_t kLeftMax = 5;
// A feed is read only as far as its display can show: the strip's slots of icons, a few side entries more than
// it keeps (for pictures that fail), so that a feed of hundreds of entries downloads no more than these.
constexpr std::size_t kIconMax = IconAd::kSlots;
constexpr std::size_t kLeftExamined = 2 * kLeftMax;
constexpr std::size_t kMoreExamined = 8;
constexpr std::size_t kMoreSmall = 4;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// The size test comes first because the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

engine::Routine AdManager::LoadIconAdStrings() {
  const std::string address =
      promo::FeedAddress("/ad/get_games_from_cocos2d.php", "id=" + promo::CurrentFeedSettings().iconId +
                                                               "&lang=" + promo::CurrentFeedSettings().iconLang);
  engine::Routine feed =
      promo::CachedFeed(kIconCache, address, [this](const std::string& text) { ParseNetContent(text); });
  co_await feed;
}

// Sorts fields by what they contain, not by position, then pairs the two lists by index. New pairs
// are added to those already held, and kIconMax limits the total.
void AdManager::ParseNetContent(const std::string& content) {
  std::vector<std::string> images, links;
  for (const std::string& raw : promo::SplitFields(content)) {
    const std::string field = promo::Trim(raw);
    if (Contains(field, "http:") || Contains(field, "https:")) images.push_back(field);
    if (Contains(field, "market:")) links.push_back(field);
  }
  // The k-th link goes with the k-th picture; a link without one is left out.
  for (std::size_t k = 0; k < links.size() && k < images.size() && iconAdnetMarketUrls.size() < kIconMax; ++k) {
    // The store id names the cached picture file, so a link without one is of no use here.
    if (!promo::StoreId(links[k])) continue;
    // Skips games whose icon is already loaded, so a repeated reply does not show them twice.
    if (std::find(adLoadedMarketURL.begin(), adLoadedMarketURL.end(), links[k]) != adLoadedMarketURL.end()) continue;
    iconAdnetMarketUrls.push_back(links[k]);
    iconAdnetIconUrls.push_back(images[k]);
  }
  StartRoutine(LoadIconAdSprite());
}

engine::Routine AdManager::LoadIconAdSprite() {
  const std::string projId = promo::CurrentFeedSettings().projId;
  // Runs from the last entry to the first and inserts each at the front, so the lists end up in
  // feed order: entries 2, 1, 0 become 0, 1, 2. The test comes before the decrement because k is
  // unsigned.
  for (std::size_t k = iconAdnetIconUrls.size(); k-- > 0;) {
    const std::string address = iconAdnetIconUrls[k];
    const std::string link = iconAdnetMarketUrls[k];
    if (Contains(address, projId)) continue;
    const std::string id = promo::StoreId(link).value_or(std::string());
    // Lives in the coroutine's frame, so the pointer given to LoadPicture stays valid while this
    // routine is suspended.
    promo::PromoTexture picture;
    engine::Routine step8 =
        promo::LoadPicture(id, "/icon_ad" + id + ".png", address, promo::CacheEncoding::Png, &picture);
    co_await step8;
    // Picture and link go in together or not at all, which keeps the same index pointing at the
    // same game in both lists.
    if (picture) {
      listAppIconSprite.insert(listAppIconSprite.begin(), picture);
      adLoadedMarketURL.insert(adLoadedMarketURL.begin(), link);
    }
    co_await engine::Seconds{kIconPause};
  }
  // Sorted before the signal, so listeners find the list in its final order.
  IconAdSort();
  actionIconAdReady.Raise();
}

engine::Routine AdManager::LoadLeftAdCoroutine() {
  promo::Log("#### load left");
  promo::Log(ReadText(kLeftCache));
  const std::string address =
      promo::FeedAddress("/left_ad/left_ad.php", "id=" + promo::CurrentFeedSettings().leftId +
                                                     "&lang=" + promo::CurrentFeedSettings().leftLang);
  engine::Routine feed = promo::CachedFeed(
      kLeftCache, address, [this](const std::string& text) { StartRoutine(ParseLeftNextContent(text)); });
  co_await feed;
}

// Takes the reply by value because the routine goes on after the callback that started it has
// returned, when a reference could dangle.
engine::Routine AdManager::ParseLeftNextContent(std::string reply) {
  const std::vector<std::string> fields = promo::SplitFields(reply);
  leftAdSprite.clear();
  leftAdUrl.clear();
  // An entry is a link followed by its picture address: entry 2 reads fields 2 and 3. Five fields
  // make two entries and the odd one is ignored.
  for (std::size_t e = 1; e <= std::min(fields.size() / 2, kLeftExamined); ++e) {
    const std::string link = promo::Trim(fields[2 * e - 2]);
    const std::string address = promo::Trim(fields[2 * e - 1]);
    const std::optional<std::string> id = promo::StoreId(link);
    if (!id) continue;
    // The game does not advertise itself; its own entry is passed over but still takes the pause
    // below.
    if (*id != promo::kOwnPackage) {
      promo::PromoTexture picture;
      engine::Routine step10 =
          promo::LoadPicture(*id, "/left" + *id + "Pause.png", address, promo::CacheEncoding::Png, &picture);
      co_await step10;
      if (picture) {
        leftAdSprite.push_back(picture);
        leftAdUrl.push_back(link);
      }
    }
    co_await engine::Seconds{kLeftPause};
    // Counts loaded pictures, not entries, so a failed download is made up for by a later entry,
    // up to kLeftExamined.
    if (leftAdSprite.size() >= kLeftMax) break;
  }
  CheckLoadAd();
  // One picture is enough to count as loaded.
  if (!leftAdSprite.empty()) {
    promo::Log("#### left loaded");
    isLeftLoaded = true;
  }
}

engine::Routine AdManager::LoadMoreGames() {
  promo::Log("#### load more");
  engine::Routine step11 = promo::CachedFeed(kMoreCache, pathMoreGames, [this](const std::string& text) {
    pathMoreGamesText = promo::SplitFields(promo::Trim(text));
    StartRoutine(LoadMoreGamesContent());
  });
  co_await step11;
}

engine::Routine AdManager::LoadMoreGamesContent() {
  // Lowered before the lists are emptied, as they fill up over many suspensions and are incomplete
  // until the end.
  isMoreGamesLoaded = false;
  listSpriteBigMore.clear();
  listMarketUrlBigMore.clear();
  listSpriteSmallMore.clear();
  listMarketUrlSmallMore.clear();
  // A copy, because a new reply may replace the member while this routine waits for a picture.
  const std::vector<std::string> fields = pathMoreGamesText;
  const std::size_t entries = std::min(fields.size() / 2, kMoreExamined);
  for (std::size_t k = 0; k < entries; ++k) {
    // Here the picture address comes first and the link second, the reverse of the side feed.
    const std::string address = promo::Trim(fields[2 * k]);
    const std::string link = promo::Trim(fields[2 * k + 1]);
    const std::optional<std::string> id = promo::StoreId(link);
    if (!id || *id == promo::kOwnPackage) continue;
    promo::PromoTexture picture;
    engine::Routine step12 =
        promo::LoadPicture(*id, "/more" + *id + ".jpg", address, promo::CacheEncoding::Jpeg, &picture);
    co_await step12;
    if (picture) {
      // The end of the address decides the size: "7b.jpg" goes to the big lists, "7.jpg" to the
      // small ones.
      const bool big = EndsWith(address, "b.jpg");
      (big ? listSpriteBigMore : listSpriteSmallMore).push_back(picture);
      (big ? listMarketUrlBigMore : listMarketUrlSmallMore).push_back(link);
    }
    // Only small pictures end the loop early, so a big one listed after the fourth loaded small
    // one is not read.
    if (listMarketUrlSmallMore.size() >= kMoreSmall) break;
    co_await engine::Seconds{kMorePause};
  }
  // Needs at least one big picture and four small ones; with fewer, the flag stays false though
  // the lists keep what was loaded.
  if (!listMarketUrlBigMore.empty() && listMarketUrlSmallMore.size() >= kMoreSmall) {
    isMoreGamesLoaded = true;
    promo::Log("#### more loaded");
  }
  UpdateMoreCount();
}

}  // namespace fh::game
