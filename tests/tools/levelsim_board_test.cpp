// The player model against the live board: the same deals, played step by step by the model's choices on both,
// must leave the same piles after every step and end alike (won or lost, cards left, score, stars).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "board_bridge.hpp"
#include "game/board_tripeaks/board_fixture.hpp"
#include "game/cardplay/coin_bonus.hpp"
#include "game/cardplay/game_ui_controller.hpp"
#include "levelsim.hpp"
#include "sim_game.hpp"

namespace fh::levelsim {
namespace {

using game::LevelDataManager;
using game::SolitairePyramid;

struct SimCase {
  std::string name;
  int level = 0;
  std::string xml;
};

// Three small peaks on the lower layer and a row over their feet on the upper one: 26 cards, the codes taken
// in turn from `codes` in deal order.
std::string PeaksXml(const std::vector<int>& codes, int stock, const std::string& extra) {
  constexpr int kRows = 4, kColumns = 19;
  std::vector<int> grid(2 * kRows * kColumns, 0);
  std::size_t n = 0;
  auto put = [&](int layer, int row, int column) {
    grid[static_cast<std::size_t>(column + kColumns * (row + kRows * layer))] = codes[n++ % codes.size()];
  };
  for (int row = 0; row < 3; ++row)
    for (int centre : {3, 9, 15})
      for (int k = 0; k <= row; ++k) put(0, row, centre - row + 2 * k);
  for (int column = 2; column <= 16; column += 2) put(1, 3, column);
  std::string map;
  for (std::size_t i = 0; i < grid.size(); ++i) map += (i ? "," : "") + std::to_string(grid[i]);
  return "<LevelData><handCardCount>" + std::to_string(stock) + "</handCardCount>" + extra + "<mapSize>2," +
         std::to_string(kRows) + "," + std::to_string(kColumns) + "</mapSize><map>" + map + "</map></LevelData>";
}

std::string Extra(int jokers, int combo, int leaves, int chains, int score = 3000) {
  return "<bossCardCount>" + std::to_string(jokers) + "</bossCardCount><targetCombo>" + std::to_string(combo) +
         "</targetCombo><targetScore>" + std::to_string(score) + "</targetScore><kelpMax>" + std::to_string(leaves) +
         "</kelpMax><chainLayer>" + std::to_string(chains) + "</chainLayer>";
}

std::vector<SimCase> Cases() {
  std::vector<SimCase> cases = {
      {"plain", 12, PeaksXml({1, 2}, 24, Extra(0, 0, 0, 0))},
      {"gold and jokers", 20, PeaksXml({1, 3, 1, 5, 2, 4, 6, 1}, 22, Extra(1, 0, 0, 0))},
      {"run target", 30, PeaksXml({1, 3, 2, 1}, 24, Extra(0, 6, 0, 0))},
      {"keys and locks", 40,
       PeaksXml({13, 19, 25, 31, 37, 15, 21, 27, 33, 39, 1, 3, 1, 3, 1, 2, 1, 3, 11, 17, 23, 29, 35, 1, 1, 1}, 26,
                Extra(0, 0, 0, 0))},
      {"bandages, leaves and chains", 45, PeaksXml({7, 9, 61, 63, 57, 59, 1, 3, 1}, 26, Extra(1, 0, 2, 2))},
      {"moss, vines and arrows", 55,
       PeaksXml({43, 45, 49, 51, 83, 85, 87, 89, 1, 3, 53, 55, 71, 73, 75, 77, 79, 81, 41, 47, 1, 3, 1, 2, 1, 1}, 26,
                Extra(0, 0, 0, 0))},
      {"lucky marks and blue cards", 80, PeaksXml({1, 69, 3, 65, 1, 67, 70, 3, 1, 2}, 20, Extra(0, 0, 0, 0))},
      {"blue cards and free jokers", 85, PeaksXml({1, 69, 3, 1, 70, 2, 1, 4}, 18, Extra(2, 0, 0, 0))},
      {"lucky stock cards", 90, PeaksXml({1, 3, 2}, 60, Extra(0, 0, 0, 0))},
  };
  // A spread of the committed levels that exist, the guided ones with their fixed deals.
  for (int level : {1, 2, 3, 4, 5, 6, 10, 25, 50, 70, 100, 150, 200, 300, 400, 500}) {
    char name[64];
    std::snprintf(name, sizeof name, "/levels/PyramidLevelsEn/Level%03d.xml", level);
    std::ifstream in(std::string(FH_SOURCE_ASSETS) + name);
    if (!in) continue;
    std::stringstream text;
    text << in.rdbuf();
    cases.push_back({"committed level " + std::to_string(level), level, text.str()});
  }
  return cases;
}

struct Outcome {
  GameResult model;
  bool boardWon = false;
  int boardScore = 0;
  int boardStars = 0;
  int boardCardsLeft = 0;
  int boardStockLeft = 0;
  std::string difference;
  int steps = 0;
  bool dealAgrees = true;
  int sweeps = 0;
  std::uint32_t dealtTops = 0;    // the marks the deal put on the table
  std::uint32_t clearedTops = 0;  // the marks of the dealt cards that left the table
};

class ModelAgreesWithBoard : public game::BoardFixture {
 protected:
  static constexpr float kStep = 1.0f / 30.0f;

  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += kStep) world.Step(kStep);
  }
  // After a tap: the delayed checks, the draw's flight, a sweep or the added cards have all happened, and every
  // card has turned to its face.
  void Settle() {
    Frames(0.7f);
    for (int i = 0; i < 200 && !AtRest(*board); ++i) Frames(0.1f);
  }

  Outcome PlayBoth(const SimCase& c, std::uint64_t seed) {
    Outcome out;
    auto& levels = LevelDataManager::Instance();
    const std::string xml = c.xml;
    levels.levelSource = [xml](std::string_view, game::ScrambleForm) -> std::optional<std::string> { return xml; };
    levels.SetCurrentLevel(c.level);
    EXPECT_FALSE(levels.TryParsePyramidLevelXml(c.level).has_value()) << c.name;
    const game::PyramidLevel& def = levels.pyramid();
    Options options;
    options.level = c.level;
    options.playTimes = levels.GetLevelPlayTimes(c.level);
    random.Reseed(seed);
    wins = 0;
    scoreAtWin = -1;
    int jokers = def.jokerCardsCount;
    game::BoardLinks().freeJokersLeft = [&jokers] { return jokers; };
    board = &world.SceneRoot().AddChild<SolitairePyramid>();
    world.Step(kStep);
    auto layout = std::make_shared<const Layout>(def);
    // The model's own dealer draws the same deal from the same seed.
    platform::Random own(seed);
    Game dealt(def, layout, own, options);
    Game game(def, layout, DealtTable(*board), DealtStock(*board), options);
    out.dealAgrees = !Difference(dealt, *board).has_value();
    for (const auto& card : game.Stock())
      if (card.type == game::CardType::LuckyRed || card.type == game::CardType::LuckyBlack) ++out.sweeps;
    Frames(1.6f);
    for (int i = 0; i < 200 && !AtRest(*board); ++i) Frames(0.1f);
    game.Open();
    if (auto d = Difference(game, *board)) out.difference = "after the opening draw: " + *d;
    while (out.difference.empty() && !game.Over() && out.steps < 500) {
      const Game::Action a = game.Choose();
      if (a.kind == Game::Kind::None) break;
      ++out.steps;
      switch (a.kind) {
        case Game::Kind::Play:
          Tap(Table(a.card));
          break;
        case Game::Kind::Draw:
          TapStock();
          break;
        case Game::Kind::Joker:
          --jokers;
          board->AddJokerToReserveCards({0, 0});
          break;
        case Game::Kind::None:
          break;
      }
      Settle();
      // Cards the board added (a lucky mark's five) are the model's too.
      std::size_t next = board->leftCards.size() >= 5 ? board->leftCards.size() - 5 : 0;
      game.addedCards = [this, &next] { return SimCardOf(board->leftCards[next++]->M()); };
      game.Apply(a);
      if (auto d = Difference(game, *board))
        out.difference = "step " + std::to_string(out.steps) + " (" +
                         (a.kind == Game::Kind::Play   ? "card " + std::to_string(a.card)
                          : a.kind == Game::Kind::Draw ? std::string("draw")
                                                       : std::string("joker")) +
                         "): " + *d;
    }
    out.model = game.Result();
    for (std::size_t i = 0; i < game.Table().size(); ++i) {
      out.dealtTops |= layout->cells[i].tops;
      if (!game.OnTable()[i]) out.clearedTops |= layout->cells[i].tops;
    }
    out.boardCardsLeft = static_cast<int>(board->tableCards.size());
    out.boardStockLeft = static_cast<int>(board->leftCards.size());
    for (int i = 0; i < 300 && wins == 0 && board->IsFinish(); ++i) Frames(0.1f);
    Frames(2.5f);  // the combo coins land
    out.boardWon = wins > 0;
    out.boardScore = out.boardWon ? scoreAtWin : board->Score();
    out.boardStars = out.boardWon ? game::StarProgress::StarsForScore(scoreAtWin) : 0;
    if (!out.boardWon && !board->IsStuck() && out.difference.empty()) out.difference = "the board is not stuck";
    board->Destroy();
    world.Step(kStep);
    board = nullptr;
    return out;
  }
};

TEST_F(ModelAgreesWithBoard, SameDealsEndAlikeOnEveryKindOfCard) {
  int games = 0, agreeing = 0, won = 0, sweeps = 0, jokers = 0;
  for (const SimCase& c : Cases()) {
    std::uint32_t dealtTops = 0, clearedTops = 0;
    std::vector<std::uint64_t> seeds = {11, 12, 13, 14, 15, 16, 17, 18};
    if (c.name == "lucky stock cards") {
      // Deals whose stock holds a lucky red or black card, so that the sweep is played.
      seeds.clear();
      auto& levels = LevelDataManager::Instance();
      const std::string xml = c.xml;
      levels.levelSource = [xml](std::string_view, game::ScrambleForm) -> std::optional<std::string> { return xml; };
      ASSERT_FALSE(levels.TryParsePyramidLevelXml(c.level).has_value());
      auto layout = std::make_shared<const Layout>(levels.pyramid());
      for (std::uint64_t s = 1; seeds.size() < 8 && s < 4000; ++s) {
        platform::Random r(s);
        Game probe(levels.pyramid(), layout, r, Options{c.level, levels.GetLevelPlayTimes(c.level), true});
        for (const auto& card : probe.Stock())
          if (card.type == game::CardType::LuckyRed || card.type == game::CardType::LuckyBlack) {
            seeds.push_back(s);
            break;
          }
      }
    }
    for (std::uint64_t seed : seeds) {
      const Outcome o = PlayBoth(c, seed);
      ++games;
      sweeps += o.sweeps;
      jokers += o.model.jokersUsed;
      const std::string where = c.name + ", seed " + std::to_string(seed);
      EXPECT_TRUE(o.dealAgrees) << where << ": the model deals differently";
      EXPECT_EQ(o.difference, "") << where;
      EXPECT_EQ(o.model.won, o.boardWon) << where;
      EXPECT_EQ(o.model.cardsLeft, o.boardCardsLeft) << where;
      EXPECT_EQ(o.model.stockLeft, o.boardStockLeft) << where;
      EXPECT_EQ(o.model.score, o.boardScore) << where;
      EXPECT_EQ(o.model.stars, o.boardStars) << where;
      const bool same = o.dealAgrees && o.difference.empty() && o.model.won == o.boardWon &&
                        o.model.cardsLeft == o.boardCardsLeft && o.model.score == o.boardScore &&
                        o.model.stars == o.boardStars;
      agreeing += same ? 1 : 0;
      dealtTops |= o.dealtTops;
      clearedTops |= o.clearedTops;
      won += o.boardWon ? 1 : 0;
    }
    // Every kind of mark of a drawn case was played through in some game: held back, then freed and moved. The
    // committed levels are a spread of whatever the maker made, and a hard one may keep a mark in all its games.
    if (!c.name.starts_with("committed")) {
      EXPECT_EQ(clearedTops, dealtTops) << c.name;
    }
  }
  // The sample must hold wins and losses, and the sweep of a lucky stock card.
  EXPECT_GT(won, 0);
  EXPECT_LT(won, games);
  EXPECT_GT(sweeps, 0);
  EXPECT_GT(jokers, 0) << "no free joker was spent";
  std::printf("[ levelsim ] %d of %d games agree (%d won on the board)\n", agreeing, games, won);
}

}  // namespace
}  // namespace fh::levelsim
