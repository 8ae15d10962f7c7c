// The one owner of what the game knows about the maker's other games: the icon list of the bottom strip,
// the side promotion's entries, the more-games entries with their unseen count, the promotions' start date,
// and the schedule by which the feeds are fetched as the player opens levels. It lives on a kept object made
// once per process; the views read its lists and listen to its two callbacks.
//
//   AdManager::Create();                       // the game scene's root, when it wakes
//   if (AdManager::Instance()->CanShow()) ...
#pragma once
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "game/core/action.hpp"
#include "game/promotion/promo_fetch.hpp"
#include "platform/clock.hpp"

namespace fh::game {

class AdManager : public engine::Node {
 public:
  // A built-in entry: the store link and the art named by the game's product number.
  struct BuiltIn {
    const char* link;
    const char* art;
  };
  static const std::vector<BuiltIn>& BuiltInAds();

  AdManager();

  static void Create();
  [[nodiscard]] static AdManager* Instance();

  [[nodiscard]] bool CanShow() const;
  void CheckLoadAd();
  void AddBuildInAds();
  [[nodiscard]] int GetIconAdTapTimes(std::string_view url) const;
  void IconAdSort();

  static bool IsMoreTaped(int index);
  static std::string GetMoreMarketUrl(int index);
  static promo::PromoTexture GetMoreMarketSprite(int index);
  static void UpdateMoreCount();

  // The feed routines (see the feeds' file).
  engine::Routine LoadIconAdStrings();
  void ParseNetContent(const std::string& content);
  engine::Routine LoadIconAdSprite();
  engine::Routine LoadLeftAdCoroutine();
  engine::Routine ParseLeftNextContent(std::string reply);
  engine::Routine LoadMoreGames();
  engine::Routine LoadMoreGamesContent();

  bool isLeftLoaded = false;
  std::vector<promo::PromoTexture> leftAdSprite;
  std::vector<std::string> leftAdUrl;
  platform::Ticks couldShowTime = 0;  // the promotions' start date, device time
  bool hadLoadBig = false, hadLoadLeft = false, hadLoadMore = false;

  static inline Action<> actionMoreGamesChanged;
  static inline bool isMoreGamesLoaded = false;
  static inline int moreGameCount = 0;
  static inline std::vector<promo::PromoTexture> listSpriteBigMore;
  static inline std::vector<std::string> listMarketUrlBigMore;
  static inline std::vector<promo::PromoTexture> listSpriteSmallMore;
  static inline std::vector<std::string> listMarketUrlSmallMore;

  std::string pathMoreGames;
  std::vector<std::string> pathMoreGamesText;
  std::vector<std::string> iconAdnetMarketUrls;
  std::vector<std::string> iconAdnetIconUrls;
  std::vector<std::string> adLoadedMarketURL;
  std::vector<promo::PromoTexture> listAppIconSprite;

  static inline Action<> actionIconAdReady;
  static inline bool isIconAdReady = false;

  // Sends the player to a promoted game's store page: only a store link of the accepted form leaves the game.
  static bool OpenStoreLink(std::string_view link);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void ResetClassState();
  Action<>::Subscription openLevelChanged_;
};

}  // namespace fh::game
