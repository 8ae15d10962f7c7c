/*
 * Keeps the lists of promoted games that the views read, and starts each feed once enough levels
 * are open. The manager node registers itself in one shared handle as it wakes; its start fills
 * the icon list with the built-in games and runs the first schedule check. Later checks come from
 * the open-levels callback and from BigAd when its entries are done. Links and pictures sit in
 * parallel lists, so an index must mean the same game in both. Tap counts are stored values keyed
 * by link, apart from the lists.
 */
#include "game/promotion/ad_manager.hpp"

#include <algorithm>

#include "engine/context.hpp"
#include "engine/world.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/promotion/big_ad.hpp"
#include "game/promotion/promotion_seams.hpp"
#include "game/promotion/store_link.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

constexpr const char* kObjectName = "AdManager";
constexpr const char* kTapTimes = "tap_times";
constexpr int kBigAtLevels = 2, kLeftAtLevels = 3, kMoreAtLevels = 4;

engine::Handle<AdManager>& Slot() {
  static engine::Handle<AdManager> instance;
  return instance;
}

// The more-games entry of an index: 0 the big entry, 1 to 4 the small ones; nothing outside the lists.
template <class T>
const T* MoreEntry(int index, const std::vector<T>& big, const std::vector<T>& small) {
  if (index == 0) return big.empty() ? nullptr : &big.front();
  // The lower bound is tested first, so index - 1 is not negative when it is cast. With three
  // small entries, index 3 gives small[2] and index 4 gives null.
  if (index < 1 || static_cast<std::size_t>(index - 1) >= small.size()) return nullptr;
  return &small[static_cast<std::size_t>(index - 1)];
}

}  // namespace

const std::vector<AdManager::BuiltIn>& AdManager::BuiltInAds() {
  // The maker's games that ship with the game; the second is the game itself.
  static const std::vector<BuiltIn> ads = {
      {"market://details?id=fernhollow.meadowmahjong", "art/promotion/game_1021.svg"},
      {"market://details?id=fernhollow.app", "art/promotion/game_1011.svg"},
      {"market://details?id=fernhollow.brookfishing", "art/promotion/game_1022.svg"},
      {"market://details?id=fernhollow.honeyhive", "art/promotion/game_1023.svg"},
      {"market://details?id=fernhollow.lanternsudoku", "art/promotion/game_1024.svg"},
      {"market://details?id=fernhollow.pebblegarden", "art/promotion/game_1025.svg"},
  };
  return ads;
}

AdManager::AdManager() : Node(kObjectName) {
  couldShowTime = platform::TicksFromCivil(2019, 11, 11, 0, 0, 0);
  // Without a promotion server the address is empty, and Fetch then ends without a request.
  pathMoreGames = promo::FeedAddress("/ad/new_more/new_more.php", "lang=" + promo::CurrentFeedSettings().moreLang +
                                                                      "&id=" + promo::CurrentFeedSettings().projId);
  ResetClassState();
}

// These members are static and outlive a manager, so the constructor empties them; otherwise a new
// manager would begin with the entries and flags of an earlier one.
void AdManager::ResetClassState() {
  actionMoreGamesChanged.Clear();
  actionIconAdReady.Clear();
  isMoreGamesLoaded = false;
  moreGameCount = 0;
  listSpriteBigMore.clear();
  listMarketUrlBigMore.clear();
  listSpriteSmallMore.clear();
  listMarketUrlSmallMore.clear();
  isIconAdReady = false;
}

void AdManager::Create() {
  if (!Instance()) engine::World::Current().KeptRoot().AddChild<AdManager>();
  promo::ConnectSceneViews();
}

AdManager* AdManager::Instance() { return Slot().Get(); }

void AdManager::Awake() { Slot() = HandleAs<AdManager>(); }

void AdManager::Start() {
  StartRoutine(LoadIconAdStrings());
  AddBuildInAds();
  // The direct check covers levels that are already open, the subscription those opened later.
  CheckLoadAd();
  openLevelChanged_ = LevelDataManager::Instance().actionOpenLevelChanged.Subscribe([this] { CheckLoadAd(); });
}

void AdManager::OnDestroy() {
  // The callback captures this, so the subscription must not outlive the node.
  openLevelChanged_.Reset();
  actionMoreGamesChanged.Clear();
}

bool AdManager::CanShow() const {
  if (!engine::HasContext() || !engine::Ctx().clock) return false;
  return engine::Ctx().clock->Now() - couldShowTime > 0;
}

// Starts at most one feed per call. With four levels open, the first call starts the big feed, the
// call at the end of BigAd::LoadItems the side feed, and a further call the more-games feed. Each
// flag is set before its routine starts, so a repeated call cannot start the same feed twice.
void AdManager::CheckLoadAd() {
  const int open = LevelDataManager::Instance().OpenLevelsCount();
  if (open >= kBigAtLevels && !hadLoadBig) {
    hadLoadBig = true;
    StartRoutine(BigAd::Instance().LoadItems());
  } else if (open >= kLeftAtLevels && !hadLoadLeft) {
    hadLoadLeft = true;
    StartRoutine(LoadLeftAdCoroutine());
  } else if (open >= kMoreAtLevels && !hadLoadMore) {
    hadLoadMore = true;
    StartRoutine(LoadMoreGames());
  }
}

void AdManager::AddBuildInAds() {
  for (const BuiltIn& ad : BuiltInAds()) {
    adLoadedMarketURL.emplace_back(ad.link);
    listAppIconSprite.push_back(promo::ArtTexture(ad.art));
  }
  // The flag serves views enabled after the callback was raised; they test it instead of waiting.
  isIconAdReady = true;
  actionIconAdReady.Raise();
}

int AdManager::GetIconAdTapTimes(std::string_view url) const {
  // IconAd counts a tap under this same key, so the prefix here and in the strip's code must stay
  // equal.
  return ReadInt(std::string(kTapTimes) + std::string(url));
}

// Orders the icons by rising tap count, swapping link and picture together. Entries beyond the
// shorter list are dropped, so both lists end equally long.
void AdManager::IconAdSort() {
  std::vector<std::string> urls = std::move(adLoadedMarketURL);
  std::vector<promo::PromoTexture> sprites = std::move(listAppIconSprite);
  adLoadedMarketURL.clear();
  listAppIconSprite.clear();
  const std::size_t n = std::min(urls.size(), sprites.size());
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (GetIconAdTapTimes(urls[j]) < GetIconAdTapTimes(urls[i])) {
        std::swap(urls[i], urls[j]);
        std::swap(sprites[i], sprites[j]);
      }
  for (std::size_t i = 0; i < n; ++i) {
    adLoadedMarketURL.push_back(std::move(urls[i]));
    listAppIconSprite.push_back(std::move(sprites[i]));
  }
}

std::string AdManager::GetMoreMarketUrl(int index) {
  const std::string* url = MoreEntry(index, listMarketUrlBigMore, listMarketUrlSmallMore);
  return url ? *url : std::string();
}

promo::PromoTexture AdManager::GetMoreMarketSprite(int index) {
  const promo::PromoTexture* sprite = MoreEntry(index, listSpriteBigMore, listSpriteSmallMore);
  return sprite ? *sprite : nullptr;
}

bool AdManager::IsMoreTaped(int index) {
  const std::string url = GetMoreMarketUrl(index);
  return !url.empty() && ReadInt(url) == 1;
}

void AdManager::UpdateMoreCount() {
  moreGameCount = 0;
  if (isMoreGamesLoaded) {
    for (int index = 0; index <= 4; ++index) {
      const std::string url = GetMoreMarketUrl(index);
      if (!url.empty() && ReadInt(url) == 0) ++moreGameCount;
    }
  }
  // Raised even when nothing is loaded, so listeners also learn of a count of zero.
  if (!actionMoreGamesChanged.Empty()) actionMoreGamesChanged.Raise();
}

bool AdManager::OpenStoreLink(std::string_view link) {
  const std::optional<std::string> id = promo::StoreId(link);
  if (!id) return false;
  // The address is rebuilt from the fixed prefix and the extracted id; the rest of the link is not
  // passed on.
  return SystemPorting::OpenLink(std::string(promo::kStorePrefix) + *id);
}

}  // namespace fh::game
