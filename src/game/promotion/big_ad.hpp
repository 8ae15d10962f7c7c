// The full-screen promotion's entries: up to three pictures of the maker's games from the full-screen feed,
// least-clicked first, and which of them shows next. The panel and the start-up picture read it.
#pragma once
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "game/core/base_singleton.hpp"
#include "game/promotion/promo_fetch.hpp"

namespace fh::game {

class BigAd : public BaseSingleton<BigAd> {
 public:
  static constexpr int kEntries = 3;

  BigAd();

  // The full-screen feed and its image pass, run on the promotion manager's object.
  engine::Routine LoadItems();
  void SortByClickCOunt();
  // The picture of the entry that shows; nothing while there is none.
  [[nodiscard]] promo::PromoTexture GetAdSprite() const;
  // Counts a click on the entry that shows, opens its store page and moves on to the next entry.
  void OpenMarket();

  std::string urlAd;
  bool hasBigAdLoaded = false;
  bool hasStartAdLoaded = false;
  std::vector<promo::PromoTexture> spriteBigAd;
  std::vector<std::string> listMarketUrl;
  int showIndex = 0;

 private:
  [[nodiscard]] int Shown() const;
};

}  // namespace fh::game
