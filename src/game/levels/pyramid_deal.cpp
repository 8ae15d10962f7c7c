// The tri-peaks reader's cache and the deal made from a parsed level.
#include <variant>

#include "game/levels/level_data_manager.hpp"
#include "game/levels/level_random.hpp"

namespace fh::game {
namespace {

constexpr int kFixedDealFromLevel = 5;  // levels below always use their first fixed deal

CardKind DrawSuit() { return static_cast<CardKind>(DrawBetween(0, 3)); }

}  // namespace

// The callback parses the text on top of the level ReadLevel hands it, and asks for Version() only
// when it runs.
std::optional<LevelError> LevelDataManager::TryParsePyramidLevelXml(int level) {
  return ReadLevel(level, PyramidLevelResource(level), pyramidParseLevel_, pyramid_,
                   [&](std::string_view text, const PyramidLevel& before) {
                     return ParsePyramidLevel(text, before, {level, Version()});
                   });
}

// Parses the level, then builds table and stock in local lists, so an error returns before the
// current deal is touched. The order of the random draws matters: a table card draws its rank
// before its suit, a stock card its suit first. Swapping them changes the deal that a given random
// sequence yields.
std::optional<LevelError> LevelDataManager::GenaratePyramidLevelData(int level) {
  if (auto error = TryParsePyramidLevelXml(level)) return error;
  const PyramidLevel& def = pyramid_;
  const int d = level < kFixedDealFromLevel ? 0 : GetLevelPlayTimes(level);
  // With three fixed deals, d of 0, 1 or 2 picks one and d of 3 or more falls back to drawn ranks.
  // Suits are drawn in both cases.
  const bool fixed = def.fixTableData && static_cast<std::size_t>(d) < def.fixTableData->size();
  // Codes 0 to 12 become numbers 1 to 13. A joker code overwrites the card type, so this has to
  // run after the cell's own type is set.
  auto rankOf = [](CardModel& card, int code) {
    if (code == kFixedJoker) {
      card.cardType = CardType::joker;
    } else {
      card.number = code + 1;
    }
  };

  CardList table;
  int gold = 0, blue = 0, n = 0;
  for (int l = 0; l < def.layerCount; ++l) {
    for (int r = 0; r < def.yCount; ++r) {
      for (int c = 0; c < def.xCount; ++c) {
        const int code = def.Cell(l, r, c);
        if (code == 0) continue;
        auto card = std::make_shared<CardModel>();
        card->angle = 0.0f;
        card->cardType = CardType::normal;
        // Centres the occupied columns, leaving out the empty last one: with xCount 5 and scale 1,
        // columns 0 to 3 lie at -75, -25, 25 and 75.
        const float x = def.levelScale * 50.0f * (static_cast<float>(c) - static_cast<float>(def.xCount) * 0.5f + 1.0f);
        // Row 0 gets the largest y: with yCount 4 and scale 1, rows 0 to 2 lie at 124, 54 and -16.
        // The shift of 51 is not scaled.
        const float y =
            def.levelScale * 70.0f * (static_cast<float>(def.yCount) * 0.5f - static_cast<float>(r) + 0.5f) - 51.0f;
        card->pos = {x, y};
        card->isFaceUp = false;
        card->scale = def.levelScale;
        card->location = CardLocation::Table;
        const CellCard made = CardOfCell(code);
        card->cardType = made.type;
        for (const auto& top : made.tops)
          if (top) card->Set(*top);
        card->leavesLayer = def.leavesLayer;
        card->chainsLayer = def.chainLayer;
        if (fixed) {
          rankOf(*card, (*def.fixTableData)[static_cast<std::size_t>(d)][static_cast<std::size_t>(n)]);
        } else {
          card->number = DrawBetween(1, 13);
        }
        card->cardKind = DrawSuit();
        // Counted after the rank is set, so a gold cell that a fixed deal turned into a joker is
        // not counted as gold.
        if (card->cardType == CardType::gold) ++gold;
        if (card->cardType == CardType::blue) ++blue;
        table.push_back(std::move(card));
        // Advances only for cells with a card, which keeps it in step with the fixed row of
        // tableCardsCount entries.
        ++n;
      }
    }
  }

  CardList stock;
  for (int k = 0; k < def.leftCardsCount; ++k) {
    auto card = std::make_shared<CardModel>();
    card->angle = 0.0f;
    card->cardType = CardType::normal;
    card->cardKind = DrawSuit();
    card->scale = def.levelScale;
    card->location = CardLocation::Left;
    if (fixed) {
      rankOf(*card, (*def.fixLeftData)[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)]);
    } else {
      card->number = DrawBetween(1, 13);
    }
    MaybeLuckyStockCard(*card, level);
    stock.push_back(std::move(card));
  }

  // Lists and counts are all in place before the event is raised, so its listeners see the
  // finished deal.
  talbleCardList = std::move(table);
  handCardList = std::move(stock);
  goldCardsCount = gold;
  blueCardsCount = blue;
  actionPyrimadParseFinish.Raise();
  return std::nullopt;
}

// Takes its scale from the cached level, so it fits the board only once that level has been
// parsed. The card is not added to either list.
std::shared_ptr<CardModel> LevelDataManager::GetRandomCard() const {
  auto card = std::make_shared<CardModel>();
  card->cardType = CardType::normal;
  card->angle = 0.0f;
  card->location = CardLocation::Left;
  card->scale = pyramid_.levelScale;
  card->number = DrawBetween(1, 13);
  card->cardKind = DrawSuit();
  return card;
}

}  // namespace fh::game
