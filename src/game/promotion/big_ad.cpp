/*
 * Loads the full-screen promotion's pictures, orders them by clicks and steps through them as the
 * player taps. The feed text comes from the stored copy if there is one, else from the network,
 * and is read as pairs of store link and picture address. A stored copy is refreshed only after
 * the entries are built, so new text takes effect at a later load. Pictures and links are parallel
 * lists that are filled, swapped and indexed together.
 */
#include "game/promotion/big_ad.hpp"

#include <algorithm>

#include "game/core/stored_value.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/promotion/store_link.hpp"

namespace fh::game {
namespace {

constexpr const char* kCache = "big_ad_string";
constexpr float kPause = 0.6f;

bool Contains(std::string_view text, std::string_view part) {
  return !part.empty() && text.find(part) != std::string_view::npos;
}

}  // namespace

BigAd::BigAd() {
  const promo::FeedSettings& s = promo::CurrentFeedSettings();
  urlAd = promo::FeedAddress("/newgame/bigad.php", "id=" + s.bigId + "&lang=" + s.bigLang);
}

engine::Routine BigAd::LoadItems() {
  hasBigAdLoaded = false;
  std::string text = ReadText(kCache);
  bool requested = false;
  if (text.empty()) {
    promo::FetchOutcome fresh;
    engine::Routine step1 = promo::Fetch(urlAd, promo::kMaxFeedBytes, &fresh);
    co_await step1;
    if (fresh.ok) {
      WriteText(kCache, fresh.body);
      text = fresh.body;
    }
    requested = true;
  }

  const std::vector<std::string> fields = promo::SplitFields(text);
  spriteBigAd.clear();
  listMarketUrl.clear();
  const promo::FeedSettings& settings = promo::CurrentFeedSettings();
  int handled = 0;
  // Fields 0 and 1 make the first entry, 2 and 3 the second. Halving the size ignores an odd field
  // at the end, so five fields give two entries.
  for (std::size_t e = 1; e <= fields.size() / 2; ++e) {
    const std::string link = promo::Trim(fields[2 * e - 2]);
    const std::string address = promo::Trim(fields[2 * e - 1]);
    // An entry is left out when its picture address contains the game's own project id or a listed
    // name. Contains rejects an empty part, which would otherwise match every address.
    const bool excluded = Contains(address, settings.projId) ||
                          std::any_of(std::begin(settings.bigExcluded), std::end(settings.bigExcluded),
                                      [&](const std::string& n) { return Contains(address, n); });
    if (excluded) {
      promo::Log(address);
      continue;
    }
    const std::optional<std::string> id = promo::StoreId(link);
    if (!id) continue;  // no store id, no entry: not counted
    if (*id != promo::kOwnPackage) {
      promo::PromoTexture picture;
      engine::Routine step2 =
          promo::LoadPicture(*id, "/bigad" + *id + "_h.png", address, promo::CacheEncoding::Png, &picture);
      co_await step2;
      if (picture) {
        spriteBigAd.push_back(picture);
        listMarketUrl.push_back(link);
      }
    }
    // The own package and a failed picture count as handled too, so fewer than kEntries pictures
    // may be listed.
    ++handled;
    hasStartAdLoaded = true;
    promo::Log("### start ad loaded");
    if (handled == kEntries) break;
    co_await engine::Seconds{kPause};
  }
  SortByClickCOunt();
  if (static_cast<int>(spriteBigAd.size()) == kEntries) hasBigAdLoaded = true;
  // Lets the manager start its next feed now that this one has its entries.
  if (AdManager* manager = AdManager::Instance()) manager->CheckLoadAd();
  if (!requested) {
    promo::FetchOutcome fresh;
    engine::Routine step3 = promo::Fetch(urlAd, promo::kMaxFeedBytes, &fresh);
    co_await step3;
    if (fresh.ok) WriteText(kCache, fresh.body);
  }
}

// Sorts by rising click count, though both loops start at 0. Counts 3, 1, 2 stay as they are in
// the first pass, become 1, 3, 2 in the second and 1, 2, 3 in the third.
void BigAd::SortByClickCOunt() {
  const std::size_t n = std::min(spriteBigAd.size(), listMarketUrl.size());
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      if (ReadInt(listMarketUrl[i]) < ReadInt(listMarketUrl[j])) {
        std::swap(listMarketUrl[i], listMarketUrl[j]);
        std::swap(spriteBigAd[i], spriteBigAd[j]);
      }
}

int BigAd::Shown() const {
  const int n = static_cast<int>(std::min(spriteBigAd.size(), listMarketUrl.size()));
  if (n == 0) return -1;
  // Wraps the growing index into the list: with three entries, 4 shows entry 1, and a negative -1
  // would show entry 2.
  return ((showIndex % n) + n) % n;
}

promo::PromoTexture BigAd::GetAdSprite() const {
  const int i = Shown();
  return i < 0 ? nullptr : spriteBigAd[static_cast<std::size_t>(i)];
}

void BigAd::OpenMarket() {
  const int i = Shown();
  if (i < 0) return;
  const std::string link = listMarketUrl[static_cast<std::size_t>(i)];
  AddToCount(link);
  AdManager::OpenStoreLink(link);
  promo::Log(link);
  ++showIndex;
}

}  // namespace fh::game
