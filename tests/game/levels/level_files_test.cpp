// The level files shipped with the game: each one reads in its dialect, from the readable sources and from
// the build's scrambled copies alike, and the guided levels can be cleared with their fixed deal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

#include "engine/assets.hpp"
#include "game/levels/level_check.hpp"
#include "game/levels/level_data_manager.hpp"
#include "levels_fixture.hpp"

namespace fh::game {
namespace {

namespace fs = std::filesystem;

class ShippedLevels : public LevelsFixture {
 protected:
  // The service reading through the asset folders, as the game does.
  LevelDataManager& FromAssets(std::vector<fs::path> roots) {
    assets = std::make_unique<engine::Assets>(std::move(roots));
    engine::Ctx().assets = assets.get();
    SingletonRegistry::ResetAll();
    return LevelDataManager::Instance();
  }
  static std::vector<int> Numbers(const std::string& folder, const std::string& prefix, const std::string& ext) {
    std::vector<int> out;
    for (const auto& entry : fs::directory_iterator(fs::path(FH_SOURCE_ASSETS) / "levels" / folder)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix) && name.ends_with(ext))
        out.push_back(std::stoi(name.substr(prefix.size(), name.size() - prefix.size() - ext.size())));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  std::unique_ptr<engine::Assets> assets;
};

TEST_F(ShippedLevels, EveryFileReadsFromTheSourcesAndFromTheScrambledBuild) {
  const auto pyramid = Numbers("PyramidLevelsEn", "Level", ".xml");
  const auto pairs = Numbers("LevelsEn", "level", ".xml");
  const auto lists = Numbers("InputEn", "level", ".txt");
  ASSERT_EQ(pyramid.size(), 500u);  // levels 1 to 500, none missing
  EXPECT_EQ(pyramid.front(), 1);
  EXPECT_EQ(pyramid.back(), 500);
  std::vector<int> allPairs(270);
  std::iota(allPairs.begin(), allPairs.end(), 1);
  EXPECT_EQ(pairs, allPairs);
  EXPECT_FALSE(lists.empty());

  std::vector<std::vector<fs::path>> sources{{FH_SOURCE_ASSETS}};
  if (fs::exists(fs::path(FH_BUILD_ASSETS) / DataUtil::kScrambledMarker) &&
      fs::exists(fs::path(FH_BUILD_ASSETS) / "levels/PyramidLevelsEn/Level001.xml"))
    sources.push_back({FH_BUILD_ASSETS});
  std::vector<std::string> read;  // what each source gives, to compare them
  for (const auto& roots : sources) {
    SCOPED_TRACE(roots[0].string());
    std::string summary;
    for (int level : pyramid) {
      auto& levels = FromAssets(roots);
      auto error = levels.GenaratePyramidLevelData(level);
      ASSERT_FALSE(error) << error->Message();
      const PyramidLevel& def = levels.pyramid();
      EXPECT_EQ(levels.talbleCardList.size(), static_cast<std::size_t>(def.tableCardsCount));
      EXPECT_EQ(levels.handCardList.size(), static_cast<std::size_t>(def.leftCardsCount));
      EXPECT_GT(def.targetScores[0], 0);
      EXPECT_LE(def.levelScale, 1.0f);
      if (level <= 4) {  // the guided levels fix every rank of their first deal
        ASSERT_TRUE(def.fixTableData);
        EXPECT_GT(def.guidSteps, 0);
      }
      summary += std::to_string(def.tableCardsCount) + "/" + std::to_string(def.targetScores[2]) + " ";
    }
    for (int level : pairs) {
      auto& levels = FromAssets(roots);
      auto error = levels.GenarateLevelData(level);
      ASSERT_FALSE(error) << error->Message();
      EXPECT_EQ(levels.talbleCardList.size(), levels.pairs().levelCards.size() - 2);
      summary += std::to_string(levels.handCardList.size()) + " ";
    }
    for (int level : lists) {
      auto& levels = FromAssets(roots);
      EXPECT_GE(levels.GetLevelEditorData(level).size(), kMinDealListCodes) << level;
      summary += std::to_string(levels.GetLevelEditorData(level).front()) + " ";
    }
    read.push_back(summary);
  }
  for (const auto& summary : read) EXPECT_EQ(summary, read.front());
}

TEST_F(ShippedLevels, TheFolderCheckPassesTheShippedFilesAndNamesAFaultyOne) {
  for (const LevelError& e : CheckLevelFolder(FH_SOURCE_ASSETS)) ADD_FAILURE() << e.Message();
  const fs::path root = dataDir / "assets";
  fs::create_directories(root / "levels/PyramidLevelsEn");
  fs::create_directories(root / "levels/InputEn");
  std::ofstream(root / "levels/PyramidLevelsEn/Level002.xml") << "<LevelData>\n<mapSize>1,1,1</mapSize>\n</LevelData>";
  std::ofstream(root / "levels/InputEn/level4.txt") << "{0,1,2,3,}\n{0,1,two,3,}\n";
  std::ofstream(root / "levels/PyramidLevelsEn/Level003.xml")
      << "<LevelData><handCardCount>0</handCardCount><mapSize>1,1,1</mapSize><map>1</map></LevelData>";
  const auto faults = CheckLevelFolder(root);
  std::vector<std::string> messages;
  for (const LevelError& e : faults) messages.push_back(e.Message());
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "PyramidLevelsEn/Level002: level 1 is missing",
                          "PyramidLevelsEn/Level002: there is no \"map\"",
                          "PyramidLevelsEn/Level003: \"bossCardCount\" is not written",
                          "PyramidLevelsEn/Level003: \"targetCombo\" is not written",
                          "PyramidLevelsEn/Level003: \"Scores\" is not written",
                          "PyramidLevelsEn/Level003: \"chainLayer\" is not written",
                          "PyramidLevelsEn/Level003: \"PandaBooster\" is not written",
                          "PyramidLevelsEn/Level003: the stock is empty",
                          "PyramidLevelsEn/Level003: the star scores 0, 0, 0 do not ascend",
                          "PyramidLevelsEn/Level003: a guided level without a fixed deal",
                          "InputEn/level4, line 2: an item is not an integer",
                      }));
}

// Plays a deal by the move rule, trying every order until the targets are gone, as the board wins: the gold cards
// when there are any, else every table card. A move takes a free table card one rank above or below the waste top
// (King and Ace meet, a joker plays on anything and anything on it), or the next stock card. A table card is
// covered while a card dealt after it overlaps it.
bool CanClear(const CardList& table, const CardList& stock) {
  const std::size_t n = table.size();
  std::uint32_t targets = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (table[i]->cardType == CardType::gold) targets |= 1u << i;
  if (targets == 0) targets = (1u << n) - 1;
  std::vector<std::uint32_t> coveredBy(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const float w = 112.0f * 48.0f / 55.0f * table[j]->scale, h = 158.0f * 48.0f / 55.0f * table[j]->scale;
      if (std::abs(table[j]->pos.x - table[i]->pos.x) < w && std::abs(table[j]->pos.y - table[i]->pos.y) < h)
        coveredBy[i] |= 1u << j;
    }
  }
  auto rankOf = [](const CardModel& c) { return c.cardType == CardType::joker ? 0 : c.number; };
  auto fits = [](int a, int b) {
    if (a == 0 || b == 0) return true;
    const int d = std::abs(a - b);
    return d == 1 || d == 12;
  };
  std::set<std::tuple<std::uint32_t, std::size_t, int>> seen;
  std::function<bool(std::uint32_t, std::size_t, int)> search = [&](std::uint32_t gone, std::size_t next, int top) {
    if ((gone & targets) == targets) return true;
    if (!seen.insert({gone, next, top}).second) return false;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t bit = 1u << i;
      if ((gone & bit) || (coveredBy[i] & ~gone) || !fits(rankOf(*table[i]), top)) continue;
      if (search(gone | bit, next, rankOf(*table[i]))) return true;
    }
    return next < stock.size() && search(gone, next + 1, rankOf(*stock[next]));
  };
  return !stock.empty() && search(0, 1, rankOf(*stock[0]));  // the opening draw turns the first stock card
}

TEST_F(ShippedLevels, TheGuidedLevelsCanBeClearedWithTheirFixedDeal) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    auto& levels = FromAssets({FH_SOURCE_ASSETS});
    for (int start = 0; start < 3; ++start) {  // suits differ from start to start, ranks do not
      ASSERT_FALSE(levels.GenaratePyramidLevelData(level));
      EXPECT_TRUE(CanClear(levels.talbleCardList, levels.handCardList));
      levels.AddOneLevelPlayTimes(level);
    }
  }
  // The check itself refuses a deal that cannot be cleared.
  auto& levels = FromAssets({FH_SOURCE_ASSETS});
  ASSERT_FALSE(levels.GenaratePyramidLevelData(1));
  levels.handCardList.resize(1);
  levels.handCardList[0]->number = 1;  // an Ace opens, and no table card is a two or a King
  EXPECT_FALSE(CanClear(levels.talbleCardList, levels.handCardList));
}

}  // namespace
}  // namespace fh::game
