/*
 * Checks how tri-peaks level XML is read and turned into dealt cards. A test puts file text into
 * the fixture's in-memory files, asks the level service to read a level or to read and deal it,
 * then inspects the parsed level and the table and stock lists. Both calls return an error that is
 * empty on success, hence the many ASSERT_FALSE checks. The service keeps the last level read, and
 * absent elements can take their values from it, so the order of reads within a test matters. Play
 * counts and the random source also steer which cards are dealt.
 */
#include "game/levels/pyramid_level.hpp"

#include <gtest/gtest.h>

#include "game/levels/level_data_manager.hpp"
#include "levels_fixture.hpp"

namespace fh::game {
namespace {

// A tri-peaks file from elements in order; a plain 1 x 1 x 3 grid with two cards unless given.
std::string Level(std::vector<std::pair<std::string, std::string>> elements, bool withGrid = true) {
  std::string text = "<?xml version=\"1.0\"?>\n<LevelData>\n";
  if (withGrid) {
    // Both inserts go to the front, so mapSize, inserted last, ends up before map and the caller's
    // elements follow them.
    elements.insert(elements.begin(), {"map", "1,0,1"});
    elements.insert(elements.begin(), {"mapSize", "1,1,3"});
  }
  for (const auto& [name, value] : elements) text += "  <" + name + ">" + value + "</" + name + ">\n";
  return text + "</LevelData>\n";
}

// n cells of one code, joined by ",".
std::string Cells(int n, const std::string& code) {
  std::string out;
  for (int i = 0; i < n; ++i) out += (i ? "," : "") + code;
  return out;
}

class PyramidLevels : public LevelsFixture {
 protected:
  // Text put under the level that was read last is not seen until another level has been read,
  // because that level is cached.
  void Put(int level, const std::string& text) { files[PyramidLevelResource(level)] = text; }
  // Ranks run from 1 to 13 in stock order; a joker or lucky card shows up as -1.
  std::vector<int> StockRanks() {
    std::vector<int> out;
    for (const auto& card : Levels().handCardList) out.push_back(card->number);
    return out;
  }
  std::vector<int> TableRanks() {
    std::vector<int> out;
    for (const auto& card : Levels().talbleCardList) out.push_back(card->number);
    return out;
  }
};

// The factors 1.6 and 2.6 are not exact as floats. 1000 x 2.6 rounds to 2600, but 1500 x 2.6 lands
// near 3899.9998 and is cut to 3899. Double precision or rounding to nearest would change these
// star scores.
TEST(PyramidTargets, ThresholdsAreSinglePrecisionProductsTruncated) {
  EXPECT_EQ(TargetScoresFrom(1000), (std::array<int, 3>{1000, 1600, 2600}));
  EXPECT_EQ(TargetScoresFrom(1500), (std::array<int, 3>{1500, 2400, 3899}));
  EXPECT_EQ(TargetScoresFrom(3000), (std::array<int, 3>{3000, 4800, 7799}));
}

TEST_F(PyramidLevels, ScoresWinOverTargetScoreAndTheServiceAnswersTheStarQuery) {
  Put(1, Level({{"targetScore", "1500"}}));
  Put(2, Level({{"targetScore", "1500"}, {"Scores", "10, 20,\n 30"}}));
  auto& levels = Levels();
  // No read comes before this query, so the service has to fetch the level itself. The second
  // argument counts stars from 0; index 3, below, is past the last threshold and yields 0.
  EXPECT_EQ(levels.GetLevelTargetScore(1, 2), 3899);
  EXPECT_EQ(levels.GetLevelTargetScore(1, 0), 1500);
  EXPECT_EQ(levels.GetLevelTargetScore(2, 1), 20);
  EXPECT_EQ(levels.GetLevelTargetScore(2, 3), 0);
}

TEST_F(PyramidLevels, AbsentElementsKeepTheLevelBeforeExceptThoseWithDefaults) {
  Put(1, Level({{"targetCombo", "4"},
                {"handCardCount", "6"},
                {"kelpMax", "2"},
                {"chainLayer", "3"},
                {"GuideStep", "3"},
                {"PandaBoosterHeart", "7"},
                {"PandaBooster", "1,0,1,0"}}));
  Put(2, Level({}));
  Put(101, Level({}));
  auto& levels = Levels();

  // The first read of a process starts from zeros: no run target, and chain layers of 5.
  Put(50, Level({}));
  // This read must come first: once level 1 has been read, its run target of 4 and chain layer of
  // 3 would carry over into level 50.
  ASSERT_FALSE(levels.TryParsePyramidLevelXml(50));
  EXPECT_EQ(levels.pyramid().targetCombo, 0);
  EXPECT_EQ(levels.pyramid().chainLayer, 5);
  EXPECT_EQ(levels.pyramid().leavesLayer, 0);

  ASSERT_FALSE(levels.TryParsePyramidLevelXml(1));
  EXPECT_EQ(levels.pyramid().chainLayer, 3);
  // PandaBoosterHeart replaces the second amount alone; the other three keep the base of 3.
  EXPECT_EQ(levels.pyramid().pandaBoosterAddAmount, (std::array<int, 4>{3, 7, 3, 3}));
  ASSERT_FALSE(levels.TryParsePyramidLevelXml(2));
  const PyramidLevel& two = levels.pyramid();
  // Level 2 has just a grid, so the run target 4, stock 6 and chain layer 3 come from level 1.
  // Leaves, guide steps and both booster settings do not carry over: 2, 3, 7 and the 1,0,1,0 flags
  // are all replaced by defaults.
  EXPECT_EQ(two.targetCombo, 4);
  EXPECT_EQ(two.leftCardsCount, 6);
  EXPECT_EQ(two.chainLayer, 3);
  EXPECT_EQ(two.leavesLayer, 0);  // leaves have a default of their own
  EXPECT_EQ(two.guidSteps, 0);
  EXPECT_EQ(two.pandaBoosterAddAmount, (std::array<int, 4>{3, 3, 3, 3}));
  EXPECT_EQ(two.pandaBoosterValids, (std::vector<int>{1, 1, 1, 1}));  // "version" unset
  // Both the stored version and the level number differ from the read before, and the booster
  // defaults change with them: amounts from 3 to 2, flags from 1 to 0.
  store.SetInt("version", 6);
  ASSERT_FALSE(levels.TryParsePyramidLevelXml(101));
  EXPECT_EQ(levels.pyramid().pandaBoosterAddAmount, (std::array<int, 4>{2, 2, 2, 2}));
  EXPECT_EQ(levels.pyramid().pandaBoosterValids, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(PyramidLevels, TheGridIsCroppedAndScaledAndCardsArePlacedFromIt) {
  // Builds a map of empty cells with a plain card at each given index. The list ends in a comma,
  // which the reader accepts, although it rejects an empty item in the middle such as "1,,1".
  auto grid = [](int count, std::vector<int> cards) {
    std::vector<std::string> items(static_cast<std::size_t>(count), "0");
    for (int at : cards) items[static_cast<std::size_t>(at)] = "1";
    std::string map;
    for (const auto& item : items) map += item + ",";
    return map;
  };
  // Layer 0, row 3, column 4 of a 1 x 6 x 8 grid.
  Put(1, Level({{"mapSize", "1,6,8"}, {"map", grid(48, {4 + 8 * 3})}, {"handCardCount", "0"}}, false));
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenaratePyramidLevelData(1));
  const PyramidLevel& def = levels.pyramid();
  EXPECT_EQ(def.layerCount, 1);
  // The crop keeps the one occupied row and column and adds an empty one to each, giving 2 x 2.
  EXPECT_EQ(def.yCount, 2);
  EXPECT_EQ(def.xCount, 2);
  EXPECT_EQ(def.tableCardsCount, 1);
  // The width formula used for the wide grid below would give 2 x 500 / 101, about 9.9, for two
  // columns; the scale stops at 1, so a small grid does not enlarge its cards.
  EXPECT_EQ(def.levelScale, 1.0f);
  ASSERT_EQ(levels.talbleCardList.size(), 1u);
  const CardModel& card = *levels.talbleCardList[0];
  EXPECT_EQ(card.pos, (engine::Vec2{0.0f, 54.0f}));
  EXPECT_FALSE(card.isFaceUp);
  EXPECT_EQ(card.location, CardLocation::Table);
  EXPECT_EQ(card.chainsLayer, 5);

  // A wide grid shrinks the cards: 30 columns crop to 31 with the empty one, 2 x (1000 div 31) / 101.
  Put(2, Level({{"mapSize", "1,1,30"}, {"map", grid(30, {0, 29})}}, false));
  ASSERT_FALSE(levels.TryParsePyramidLevelXml(2));
  EXPECT_EQ(levels.pyramid().xCount, 31);
  // The inner division is an integer one: 1000 / 31 is 32, so the scale is 64 / 101, about 0.634.
  // Dividing as floats would give a slightly larger value and fail the exact comparison.
  EXPECT_EQ(levels.pyramid().levelScale, static_cast<float>(2 * (1000 / 31)) / 101.0f);
  // A card on a higher layer lies exactly over the one below it.
  Put(3, Level({{"mapSize", "2,1,2"}, {"map", "1,0,1,0"}, {"handCardCount", "0"}}, false));
  ASSERT_FALSE(levels.GenaratePyramidLevelData(3));
  ASSERT_EQ(levels.talbleCardList.size(), 2u);
  EXPECT_EQ(levels.talbleCardList[0]->pos, levels.talbleCardList[1]->pos);
}

TEST_F(PyramidLevels, CellCodesGiveTypesAndDecorations) {
  // No cell is 0, so the table list has one card per cell and t[i] below belongs to the i-th code.
  Put(1, Level({{"mapSize", "1,1,8"}, {"map", "69,70,91,1000,-4,3,9,76"}, {"handCardCount", "0"}}, false));
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenaratePyramidLevelData(1));
  const auto& t = levels.talbleCardList;
  ASSERT_EQ(t.size(), 8u);
  for (int i : {0, 1}) {
    EXPECT_EQ(t[i]->cardType, CardType::blue);
    EXPECT_TRUE(t[i]->Has(CardTop::Lucky));
  }
  // The codes 91, 1000 and -4 are not errors in a map: each still gives a card, a normal one
  // without decorations. In a fixed deal, by contrast, 1000 means a joker.
  for (int i : {2, 3, 4}) {
    EXPECT_EQ(t[i]->cardType, CardType::normal);
    EXPECT_EQ(std::count(t[i]->isTopsValid.begin(), t[i]->isTopsValid.end(), true), 0);
  }
  EXPECT_EQ(t[5]->cardType, CardType::gold);
  EXPECT_TRUE(t[6]->Has(CardTop::Bandage));
  EXPECT_TRUE(t[7]->Has(CardTop::Add));
  EXPECT_TRUE(t[7]->Has(CardTop::MossGreen));
  // The first five cards are blue or normal, so the second gold card is one of the decorated codes
  // 9 and 76: a card can be gold and decorated at once.
  EXPECT_EQ(levels.goldCardsCount, 2);
  EXPECT_EQ(levels.blueCardsCount, 2);
}

TEST_F(PyramidLevels, FixedDealsFillWhatTheyLeaveOpenAndMarkJokers) {
  // Stock codes stand before the bar and table codes after it, counted from 0, so 5 becomes rank 6
  // and 12 a King. The deal names two of the three stock cards; the third is drawn, which is why
  // only its range is checked.
  Put(12, Level({{"handCardCount", "3"}, {"fixedCard", "5,5|0,12"}}));
  // The percent sign separates deals. Level 13 names one of its two table cards, and a start with
  // no plays counted uses the first deal.
  Put(13, Level({{"handCardCount", "2"}, {"fixedCard", "1000,3|1000 % random"}}));
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenaratePyramidLevelData(12));
  const auto stock = StockRanks();
  ASSERT_EQ(stock.size(), 3u);
  EXPECT_EQ(stock[0], 6);
  EXPECT_EQ(stock[1], 6);
  EXPECT_GE(stock[2], 1);
  EXPECT_LE(stock[2], 13);
  EXPECT_EQ(TableRanks(), (std::vector<int>{1, 13}));

  ASSERT_FALSE(levels.GenaratePyramidLevelData(13));
  const CardModel& joker = *levels.talbleCardList[0];
  EXPECT_EQ(joker.cardType, CardType::joker);
  EXPECT_EQ(joker.number, -1);
  EXPECT_NE(joker.cardKind, CardKind::invalid);  // the suit is drawn all the same
  EXPECT_EQ(levels.handCardList[0]->cardType, CardType::joker);
  EXPECT_EQ(levels.handCardList[1]->number, 4);
  // The second deal is "random": its ranks were drawn when the file was read, Ace to King.
  const auto& rows = *levels.pyramid().fixTableData;
  ASSERT_EQ(rows.size(), 2u);
  for (int code : rows[1]) EXPECT_TRUE(code >= 0 && code <= 12);
}

TEST_F(PyramidLevels, EarlyLevelsAlwaysUseTheirFirstFixedDealAndLaterOnesUseThemInTurn) {
  // The side before the bar is empty to match a stock of 0. Code 1 gives rank 2 and code 2 gives
  // rank 3, so the table ranks tell which deal was used.
  Put(4, Level({{"handCardCount", "0"}, {"fixedCard", "|1,1%|2,2"}}));
  Put(9, Level({{"handCardCount", "0"}, {"fixedCard", "|1,1%|2,2"}}));
  auto& levels = Levels();
  for (int start = 0; start < 3; ++start) {
    ASSERT_FALSE(levels.GenaratePyramidLevelData(4));
    EXPECT_EQ(TableRanks(), (std::vector<int>{2, 2}));
    // The play count, not the act of dealing, moves a level to its next deal, so it must be raised
    // after each start.
    levels.AddOneLevelPlayTimes(4);
  }
  std::vector<std::vector<int>> seen;
  for (int start = 0; start < 6; ++start) {
    // The file is cached after the first start, yet each call deals afresh: count 0 gives the
    // first deal, count 1 the second, and later counts draw the ranks.
    ASSERT_FALSE(levels.GenaratePyramidLevelData(9));
    seen.push_back(TableRanks());
    levels.AddOneLevelPlayTimes(9);
  }
  EXPECT_EQ(seen[0], (std::vector<int>{2, 2}));
  EXPECT_EQ(seen[1], (std::vector<int>{3, 3}));
  bool allFixed = true;  // from the third start on the ranks are drawn
  // A drawn pair can happen to equal the first deal, so the test fails only if all four later
  // starts match it.
  for (int i = 2; i < 6; ++i) allFixed = allFixed && seen[i] == seen[0];
  EXPECT_FALSE(allFixed);
}

TEST_F(PyramidLevels, StockCardsTurnLuckyOnlyFromLevelEight) {
  Put(7, Level({{"handCardCount", "200"}}));
  Put(8, Level({{"handCardCount", "200"}}));
  auto& levels = Levels();
  int luckyBefore = 0, luckyFrom = 0;
  // At 1 in 200 per card, 2000 cards without a lucky one have a chance of about 0.00005, so the
  // check on luckyFrom hardly ever fails by luck.
  for (int deal = 0; deal < 10; ++deal) {
    ASSERT_FALSE(levels.GenaratePyramidLevelData(7));
    for (const auto& c : levels.handCardList) luckyBefore += c->cardType != CardType::normal;
    ASSERT_FALSE(levels.GenaratePyramidLevelData(8));
    for (const auto& c : levels.handCardList) {
      if (c->cardType == CardType::normal) continue;
      ++luckyFrom;
      EXPECT_TRUE(c->cardType == CardType::LuckyBlack || c->cardType == CardType::LuckyRed);
      EXPECT_EQ(c->cardKind, CardKind::invalid);
      EXPECT_EQ(c->number, -1);
    }
  }
  EXPECT_EQ(luckyBefore, 0);
  EXPECT_GT(luckyFrom, 0);  // 2000 cards at 1 in 200
  for (const auto& c : levels.handCardList) {
    EXPECT_EQ(c->location, CardLocation::Left);
    EXPECT_TRUE(c->isFaceUp);
  }
}

TEST_F(PyramidLevels, ASeededRunDealsTheSameCardsAndRaisesTheFinishOnce) {
  Put(20, Level({{"handCardCount", "12"}, {"mapSize", "2,2,3"}, {"map", "1,3,5,7,0,0, 0,0,69,0,0,1"}}, false));
  auto deal = [&] {
    std::vector<std::tuple<int, int, int>> out;
    // The service is fetched inside the lambda because ResetAll drops the old one between the two
    // deals; a reference kept outside would dangle.
    auto& levels = Levels();
    EXPECT_FALSE(levels.GenaratePyramidLevelData(20));
    for (const auto* list : {&levels.talbleCardList, &levels.handCardList})
      for (const auto& c : *list)
        out.emplace_back(static_cast<int>(c->cardType), static_cast<int>(c->cardKind), c->number);
    // One further draw is recorded so that two deals with equal cards but a different number of
    // random draws still compare as different.
    out.emplace_back(-1, -1, levels.GetRandomCard()->number);
    return out;
  };
  int finished = 0;
  Levels().actionPyrimadParseFinish.Add([&] { ++finished; });
  // The same seed is set before each deal, after which both runs must consume the random numbers
  // in the same order.
  random.Reseed(7);
  const auto first = deal();
  SingletonRegistry::ResetAll();
  random.Reseed(7);
  EXPECT_EQ(deal(), first);
  EXPECT_EQ(finished, 1);  // the listener went with the first service
  // Six of the twelve grid cells hold a card, the stock has 12, and the extra draw adds one: 19
  // entries.
  EXPECT_EQ(first.size(), 6u + 12u + 1u);
}

TEST_F(PyramidLevels, AnUnreadableLevelIsAClearErrorThatChangesNothing) {
  Put(1, Level({{"handCardCount", "5"}, {"targetScore", "1000"}, {"fixedCard", "|1,2"}}));
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenaratePyramidLevelData(1));
  levels.AddOneLevelPlayTimes(1);
  // These are copies, and the lists hold pointers, so the later comparison asks for the very same
  // cards, not merely equal ones.
  const auto table = levels.talbleCardList;
  const auto stock = levels.handCardList;
  int finished = 0;
  // The listener is added after the good deal of level 1, so any count above 0 would come from a
  // failed one.
  levels.actionPyrimadParseFinish.Add([&] { ++finished; });

  struct Case {
    int level;
    std::string text;  // empty: no file
    std::string message;
  };
  // Several cases show the order or limits of the checks. In level 8 the map is also too short,
  // yet the size is reported first. Level 14 covers 1 + 38 + 1 = 40 columns and level 15 covers 1
  // + 15 + 1 = 17 rows; the empty row or column added by the crop is not counted.
  const Case cases[] = {
      {2, "", "PyramidLevelsEn/Level002: the level file is missing"},
      {501, "", "PyramidLevelsEn/Level501: the level file is missing"},
      {3, "<LevelData><map>1</map>", "PyramidLevelsEn/Level003, line 1: not well-formed XML"},
      {4, "<Root/>", "the root element is not \"LevelData\""},
      {5, Level({}, false), "there is no \"mapSize\""},
      {6, Level({{"mapSize", "1,2,2"}, {"map", "1,0,0"}}, false), "line 4: \"map\" has 3 cells where the grid needs 4"},
      {7, Level({{"mapSize", "1,1,2"}, {"map", "0,0"}}, false), "\"map\" has no card"},
      {8, Level({{"mapSize", "1,100,2"}, {"map", "1"}}, false), "\"mapSize\" is outside"},
      {9, Level({{"handCardCount", "five"}}), "line 5: \"handCardCount\" is not an integer"},
      {10, Level({{"mapSize", "1,1,3"}, {"map", "1,,1"}}, false), "\"map\" is not a list of integers"},
      {11, Level({{"fixedCard", "1,2,3"}}), "fixed deal 0 has no \"|\""},
      {12, Level({{"fixedCard", "|1,13"}}), "holds a code that is not 0 to 12 or 1000"},
      {13, Level({{"Scores", "1,2"}}), "\"Scores\" needs three values"},
      // Grids the board cannot show: too wide, too tall, or too many cards (every cell of 16 x 99 x 99).
      {14, Level({{"mapSize", "1,1,40"}, {"map", "1," + Cells(38, "0") + ",1"}}, false),
       "the cards cover 1 x 40 cells (rows x columns)"},
      {15, Level({{"mapSize", "1,17,1"}, {"map", "1," + Cells(15, "0") + ",1"}}, false),
       "the cards cover 17 x 1 cells (rows x columns)"},
      {16, Level({{"mapSize", "16,99,99"}, {"map", Cells(16 * 99 * 99, "1")}}, false),
       "\"map\" has 156816 cards where the board holds at most 104"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    if (!c.text.empty()) Put(c.level, c.text);
    const auto error = levels.GenaratePyramidLevelData(c.level);
    // Stops before the error is dereferenced below, should a bad level be accepted.
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find(c.message), std::string::npos) << error->Message();
    // Level 1 stays the last level read after each failure, so every case starts from the same
    // state. The second threshold, 1600, comes from its targetScore of 1000.
    EXPECT_EQ(levels.pyramidParseLevel(), 1);
    EXPECT_EQ(levels.pyramid().leftCardsCount, 5);
    EXPECT_EQ(levels.pyramid().targetScores[1], 1600);
    EXPECT_EQ(levels.talbleCardList, table);
    EXPECT_EQ(levels.handCardList, stock);
  }
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(levels.GetLevelPlayTimes(1), 1);
  // A star query has no way to return an error, so a level that cannot be read answers 0.
  EXPECT_EQ(levels.GetLevelTargetScore(2, 1), 0);
  // The level read last is still cached: asking again reads nothing, even once its file is gone.
  files.clear();
  EXPECT_FALSE(levels.GenaratePyramidLevelData(1));
}

TEST_F(PyramidLevels, EachDialectKeepsItsOwnCache) {
  Put(3, Level({{"handCardCount", "4"}}));
  files[PairsLevelResource(3)] =
      "<Root><LevelData>0,0,0,0,0,0,0, 1,0,0,100,100,0,0, 0,0,0,0,0,0,0</LevelData>"
      "<StageData>0,0,0,2,0,0,0,0,0,10,20,30</StageData><GenData>1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</GenData>"
      "<PreData>0</PreData><GuideStep>5</GuideStep></Root>";
  auto& levels = Levels();
  // Both dialects are asked for the same number on purpose: with one shared cache the second call
  // would be taken as already read and the pairs level would never be loaded.
  ASSERT_FALSE(levels.TryParsePyramidLevelXml(3));
  ASSERT_FALSE(levels.TryParseLevelXml(3));  // read although the other dialect read level 3 last
  EXPECT_EQ(levels.pairsParseLevel(), 3);
  EXPECT_EQ(levels.pairs().guidSteps, 5);
  EXPECT_EQ(levels.pyramid().guidSteps, 0);
  EXPECT_EQ(levels.pyramid().leftCardsCount, 4);
  EXPECT_EQ(levels.GuidSteps(), 0);  // the tri-peaks board is the one in play
  // The setter follows the board in play just as GuidSteps does: it writes to the tri-peaks level,
  // although the pairs level was read last.
  levels.SetGuidSteps(-1);
  EXPECT_EQ(levels.pyramid().guidSteps, -1);
}

}  // namespace
}  // namespace fh::game
