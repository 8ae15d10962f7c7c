// The rules a shipped tri-peaks level keeps, each broken by a small level of its own, and the writer that the
// level maker uses to put levels back into files.
#include "game/levels/pyramid_level_rules.hpp"

#include <gtest/gtest.h>

#include "game/levels/pyramid_level_writer.hpp"
#include "levels_fixture.hpp"

namespace fh::game {
namespace {

// A level with a one-layer grid given row by row; a stock of 10, ascending stars and no run target unless the
// extra elements say otherwise.
std::string LevelText(const std::vector<std::vector<int>>& rows, const std::string& extra = "") {
  std::string map;
  for (const auto& row : rows)
    for (int code : row) map += std::to_string(code) + ",";
  std::string text = "<LevelData>" + extra;  // the reader takes the first element of a name
  if (extra.find("<handCardCount>") == std::string::npos) text += "<handCardCount>10</handCardCount>";
  if (extra.find("<Scores>") == std::string::npos) text += "<Scores>1000,2000,3000</Scores>";
  return text + "<mapSize>1," + std::to_string(rows.size()) + "," + std::to_string(rows[0].size()) + "</mapSize><map>" +
         map + "</map></LevelData>";
}

class PyramidRules : public LevelsFixture {
 protected:
  PyramidLevel Read(const std::string& text, int level = 20) {
    auto read = ParsePyramidLevel(text, {}, {level, 6});
    EXPECT_TRUE(std::holds_alternative<PyramidLevel>(read)) << std::get<LevelError>(read).Message();
    return std::get<PyramidLevel>(read);
  }
};

TEST_F(PyramidRules, EachBrokenRuleIsNamed) {
  struct Case {
    const char* what;
    std::vector<std::vector<int>> rows;
    std::string extra;
    int level;
    std::string fault;
  };
  // Codes: 1 plain, 3 gold, 7 bandage, 11/13 grey key/lock, 17/19 blue key/lock, 41/43 green moss/vine,
  // 61 leaves, 69 blue. A card on the next row one column either side lies over it.
  const std::vector<Case> cases = {
      {"lock over its key",
       {{1, 11, 0, 1}, {0, 13, 0, 0}},
       "",
       20,
       "the grey lock at layer 0, row 1, column 1 lies over its key"},
      {"lock without a key", {{1, 0, 13}}, "", 20, "a grey lock without a grey key"},
      {"vine over its moss",
       {{0, 41, 0}, {1, 0, 43}},
       "",
       20,
       "the green vine at layer 0, row 1, column 2 lies over moss it needs gone"},
      {"vine without moss", {{1, 0, 43}}, "", 20, "a green vine without green moss"},
      {"blue without gold", {{1, 0, 69}}, "", 20, "blue cards without gold cards"},
      {"run target without gold", {{1, 0, 1}}, "<targetCombo>4</targetCombo>", 20, "a run target without gold cards"},
      {"all gold over a blue",
       {{69, 0, 1}, {0, 3, 0}},
       "",
       20,
       "every gold card lies over the blue card at layer 0, row 0, column 0"},
      {"leaves without layers", {{61, 0, 1}}, "<kelpMax>0</kelpMax>", 20, "leaves without layers"},
      {"stars not ascending",
       {{1, 0, 1}},
       "<Scores>3000,2000,4000</Scores>",
       20,
       "the star scores 3000, 2000, 4000 do not ascend"},
      {"empty stock", {{1, 0, 1}}, "<handCardCount>0</handCardCount>", 20, "the stock is empty"},
      {"fixed joker on a mark",
       {{7, 0, 1}},
       "<fixedCard>1,2|1000,4</fixedCard>",
       20,
       "a fixed joker on the decorated card at layer 0, row 0, column 0"},
      {"locks over each other's keys",
       {{11, 0, 17, 0}, {19, 0, 13, 0}},
       "",
       20,
       "no order of moves reaches the targets"},
      {"first level offers three cards",
       {{1, 0, 1, 0, 1}},
       "<fixedCard>3|4,4,4</fixedCard><GuideStep>3</GuideStep>",
       1,
       "3 cards are playable at one time"},
      {"guided deal that cannot be won",
       {{1, 0, 1}},
       "<fixedCard>0,0|6,6</fixedCard>",
       2,
       "the fixed deal cannot be won"},
      // From the opening 5 the 6 and the 4 fit: the 6 first strands the 4 and the 3 behind the last draw, a 7.
      {"guided deal that a careful player can lose",
       {{1, 0, 1, 0, 1}},
       "<handCardCount>2</handCardCount><fixedCard>4,6|5,3,2</fixedCard>",
       2,
       "a player who always plays a fitting card can lose the fixed deal"},
      {"guided level without a deal", {{1, 0, 1}}, "", 3, "a guided level without a fixed deal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PyramidLevel level = Read(LevelText(c.rows, c.extra), c.level);
    const auto faults = PyramidRuleFaults(level, c.level);
    EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
        << (faults.empty() ? "no fault" : faults.front());
  }
  // A tall grid is scaled down until its lowest cards reach the stock's row.
  std::vector<std::vector<int>> tall(10, std::vector<int>{0});
  tall.front()[0] = tall.back()[0] = 1;
  const auto faults = PyramidRuleFaults(Read(LevelText(tall)), 20);
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.front(), "the card at layer 0, row 9, column 0 lies outside the table area");
}

TEST_F(PyramidRules, GoodLevelsPassAndTheKeyOrMossMayLieAnywhereElse) {
  for (const auto& rows : std::vector<std::vector<std::vector<int>>>{
           {{0, 13, 0, 1}, {0, 0, 0, 11}},  // the key lies apart from its lock
           {{0, 13, 0}, {11, 0, 0}},        // the key lies on the lock's neighbour, not under the lock
           {{43, 0, 1}, {0, 41, 0}},        // the moss lies over its vine
           {{3, 0, 69}, {0, 3, 0}},         // one gold card lies apart from the blue card
       }) {
    const auto faults = PyramidRuleFaults(Read(LevelText(rows)), 20);
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
}

TEST_F(PyramidRules, TheWriterGivesBackTheLevelWhateverCameBefore) {
  const PyramidLevel level = Read(
      "<LevelData><handCardCount>12</handCardCount><bossCardCount>1</bossCardCount><targetCombo>6</targetCombo>"
      "<Scores>1500,2500,4100</Scores><kelpMax>2</kelpMax><chainLayer>4</chainLayer><mapSize>2,3,5</mapSize>"
      "<map>0,0,0,0,0, 0,3,0,61,0, 1,0,59,0,0,  0,0,0,0,0, 0,0,0,0,0, 0,69,0,0,0</map>"
      "<fixedCard>1,2,3|4,5,1000%random</fixedCard><GuideStep>2</GuideStep><PandaBoosterClub>5</PandaBoosterClub>"
      "<PandaBooster>1,0,1,0</PandaBooster></LevelData>",
      120);
  const std::string text = WritePyramidLevel(level, {120, "a test level"});
  PyramidLevel before;
  before.targetCombo = 9;
  before.leavesLayer = 7;
  before.jokerCardsCount = 3;
  auto again = ParsePyramidLevel(text, before, {120, 6});
  ASSERT_TRUE(std::holds_alternative<PyramidLevel>(again)) << std::get<LevelError>(again).Message();
  const PyramidLevel& back = std::get<PyramidLevel>(again);
  EXPECT_EQ(back.leftCardsCount, 12);
  EXPECT_EQ(back.jokerCardsCount, 1);
  EXPECT_EQ(back.targetCombo, 6);
  EXPECT_EQ(back.targetScores, level.targetScores);
  EXPECT_EQ(back.leavesLayer, 2);
  EXPECT_EQ(back.chainLayer, 4);
  EXPECT_EQ(back.tableCards, level.tableCards);
  EXPECT_EQ(back.layerCount, level.layerCount);
  EXPECT_EQ(back.xCount, level.xCount);
  EXPECT_EQ(back.yCount, level.yCount);
  EXPECT_EQ(back.levelScale, level.levelScale);
  EXPECT_EQ(*back.fixTableData, *level.fixTableData);
  EXPECT_EQ(*back.fixLeftData, *level.fixLeftData);
  EXPECT_EQ(back.guidSteps, 2);
  EXPECT_EQ(back.pandaBoosterAddAmount, (std::array<int, 4>{2, 2, 5, 2}));
  EXPECT_EQ(back.pandaBoosterValids, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_NE(text.find("<!-- a test level -->"), std::string::npos);
}

}  // namespace
}  // namespace fh::game
