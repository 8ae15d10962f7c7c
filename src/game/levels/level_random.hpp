// The game's random source as the level rules draw from it: every draw of a deal, a fixed-deal fill or a rival
// goes through here, so a seeded run repeats.
#pragma once
#include "engine/context.hpp"
#include "game/cardplay/card_model.hpp"

namespace fh::game {

// A uniform integer from lo to hi, both included.
inline int DrawBetween(int lo, int hi) { return engine::Ctx().random->Range(lo, hi + 1); }

// From level 8, one stock card in 200 of either deal turns into a lucky red or black card: the colour is drawn
// first, then the chance, for every stock card alike.
inline void MaybeLuckyStockCard(CardModel& card, int level) {
  constexpr int kLuckyStockFromLevel = 8;
  constexpr int kLuckyDraw = 99;  // of 0 to 199
  if (level < kLuckyStockFromLevel) return;
  const int colour = DrawBetween(0, 1);
  if (DrawBetween(0, 199) != kLuckyDraw) return;
  card.cardType = colour == 1 ? CardType::LuckyBlack : CardType::LuckyRed;
  card.cardKind = CardKind::invalid;
  card.number = -1;
}

}  // namespace fh::game
