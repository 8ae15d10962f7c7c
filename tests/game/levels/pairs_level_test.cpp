/*
 * Checks how a pairs level file becomes a deal: the deck its flags admit, the number of copies,
 * the table rows with their decorations, and the stock. A test puts level text, and sometimes a
 * deal list, into the fixture's file map, then asks the level service to generate that level; a
 * returned error means failure. When the list line for the current start has enough codes it is
 * dealt in order, otherwise the cards come from the deck. The number of earlier plays picks the
 * line.
 */
#include "game/levels/pairs_level.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/levels/level_data_manager.hpp"
#include "levels_fixture.hpp"

namespace fh::game {
namespace {

// Builds the text of a small valid level, so a test changes only the field it is about. In
// `stage`, entry 3 is the turn count and entries 9 to 11 are the target scores. Entry 13 counts
// only above level 144, where it sets the deck copies.
struct PairsFile {
  std::vector<int> rowTypes{1, 1};  // the numbered table rows' cell types
  int scaleCode = 0;
  std::string stage = "0,0,0,2,0,0,0,0,0,100,200,300,0,1";
  std::string gen = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
  std::string pre = "0";
  std::string extra;

  // The first row carries the scale code and the last one is all zeros, so the table rows lie
  // between them. With no table row only two rows remain, which is below the three a level needs.
  [[nodiscard]] std::string Text() const {
    std::string rows = "0,0,0,0,0," + std::to_string(scaleCode) + ",0,\n";
    int y = 100;
    // `y` grows before it is written, so the first table row has y 110, the second 120.
    for (int type : rowTypes) rows += std::to_string(type) + ",0,0," + std::to_string(y += 10) + ",700,15,0,\n";
    rows += "0,0,0,0,0,0,0";
    return "<Root>\n<LevelData>" + rows + "</LevelData>\n<StageData>" + stage + "</StageData>\n<GenData>" + gen +
           "</GenData>\n<PreData>" + pre + "</PreData>\n" + extra + "</Root>\n";
  }
};

// "GenData" admitting the given suits (club, spade, heart, diamond) and ranks.
std::string Gen(std::vector<int> suits, std::vector<int> ranks) {
  std::vector<int> flags(17, 0);
  for (int s : suits) flags[static_cast<std::size_t>(s)] = 1;
  // The four suit flags come first, so rank r sits at index r + 3: the Ace at 4 and the King at
  // 16.
  for (int r : ranks) flags[static_cast<std::size_t>(r + 3)] = 1;
  std::string out;
  for (int f : flags) out += std::to_string(f) + ",";
  return out;
}

class PairsLevels : public LevelsFixture {
 protected:
  // Stores the finished text, so a test can go on changing the same PairsFile and put it again
  // under another level.
  void Put(int level, const PairsFile& file) { files[PairsLevelResource(level)] = file.Text(); }
  void PutList(int level, const std::string& text) { files[DealListResource(level)] = text; }
  static std::string ListLine(const std::vector<int>& codes) {
    // The reader skips the first item of a line, so 9 is only a filler. It also drops whatever
    // follows the last comma, which is why every code, the last one too, is followed by a comma.
    std::string line = "{9,";
    for (int c : codes) line += std::to_string(c) + ",";
    return line + "}";
  }
};

TEST_F(PairsLevels, TheDeckIsGroupedByRankInTheSuitOrderOfGenData) {
  Put(1, {});
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenarateLevelData(1));
  const auto& deck = levels.onePairPoker();
  ASSERT_EQ(deck.size(), 52u);
  // A code is the rank plus 0 for spades, 13 for hearts, 26 for clubs or 39 for diamonds. The four
  // Aces in the order of the suit flags are therefore 27, 1, 14 and 40.
  EXPECT_EQ(std::vector<int>(deck.begin(), deck.begin() + 8), (std::vector<int>{27, 1, 14, 40, 28, 2, 15, 41}));
  EXPECT_EQ(std::vector<int>(deck.end() - 4, deck.end()), (std::vector<int>{39, 13, 26, 52}));
}

TEST_F(PairsLevels, DeckCopiesAndDealSizeFollowTheTableAndPreData) {
  PairsFile file;
  file.rowTypes.assign(20, 1);
  file.gen = Gen({0, 1}, {1, 2, 3, 4});  // 8 codes
  Put(50, file);
  file.pre = "30";
  Put(51, file);
  file.pre = "0";
  file.stage = "0,0,0,2,0,0,0,0,0,100,200,300,0,2";
  file.rowTypes.assign(3, 1);
  // Above level 144, entry 13 of the stage data sets the copies, and its 2 gives three. The rule
  // used for level 50 would give (3 + 3) div 8 + 1 = 1.
  Put(145, file);
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenarateLevelData(50));
  EXPECT_EQ(levels.talbleCardList.size(), 20u);
  EXPECT_EQ(levels.handCardList.size(), 4u);  // (20 + 3) div 8 + 1 = 3 copies, 24 cards
  ASSERT_FALSE(levels.GenarateLevelData(51));
  EXPECT_EQ(levels.handCardList.size(), 10u);  // the first 30 codes of a 32-code pool
  ASSERT_FALSE(levels.GenarateLevelData(145));
  EXPECT_EQ(levels.talbleCardList.size() + levels.handCardList.size(), 24u);  // 3 copies whatever the table needs
  std::map<int, int> copies;
  for (const auto* list : {&levels.talbleCardList, &levels.handCardList})
    for (const auto& c : *list) ++copies[c->number * 10 + static_cast<int>(c->cardKind)];
  for (const auto& [card, count] : copies) EXPECT_EQ(count, 3) << card;
}

TEST_F(PairsLevels, TableRowsTakeCodesByTheirTypeAndGetTheirDecorations) {
  PairsFile file;
  // Types 0, 3, 6, 7, 8 and 9 take no code; 2, 13, 5 and 19 do. These four use up codes 1 to 4 of
  // the list, so the stock starts at 5 and holds the other eight.
  file.rowTypes = {0, 3, 6, 7, 8, 9, 2, 13, 5, 19};
  file.scaleCode = 5;
  file.extra = "<LeavesLayer>2</LeavesLayer>";
  Put(1, file);
  PutList(1, ListLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 53}));
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenarateLevelData(1));
  const auto& t = levels.talbleCardList;
  ASSERT_EQ(t.size(), 10u);
  for (int i = 0; i < 6; ++i) {  // these rows take no code
    EXPECT_EQ(t[i]->number, -1);
    EXPECT_EQ(t[i]->cardKind, CardKind::invalid);
  }
  EXPECT_TRUE(t[1]->Has(CardTop::LowerTriangle));
  EXPECT_TRUE(t[2]->Has(CardTop::Spade));
  EXPECT_TRUE(t[5]->Has(CardTop::Diamond));
  EXPECT_TRUE(t[6]->Has(CardTop::UpperTriangle));
  EXPECT_EQ(t[6]->number, 1);  // the first code goes to the first row that takes one
  EXPECT_TRUE(t[7]->Has(CardTop::Bandage));
  EXPECT_EQ(t[7]->number, 2);
  EXPECT_TRUE(t[8]->Has(CardTop::Letter));
  // Type 19 is a row that takes a code but gets no decoration at all.
  EXPECT_EQ(std::count(t[9]->isTopsValid.begin(), t[9]->isTopsValid.end(), true), 0);
  for (const auto& c : t) {
    EXPECT_EQ(c->scale, 0.75f);
    EXPECT_EQ(c->leavesLayer, 2);
    EXPECT_FALSE(c->isFaceUp);
    EXPECT_EQ(c->angle, 15.0f);
    // Positions are moved by 640 across and 360 down: x 700 becomes 60 and the first row's y 110
    // becomes -250.
    EXPECT_EQ(c->pos.x, 60.0f);
  }
  EXPECT_EQ(t[0]->pos.y, 110.0f - 360.0f);
  // The rest of the list is the stock, in its order; 53 makes a joker.
  ASSERT_EQ(levels.handCardList.size(), 8u);
  EXPECT_EQ(levels.handCardList[0]->number, 5);
  EXPECT_EQ(levels.handCardList[7]->cardType, CardType::joker);
}

TEST_F(PairsLevels, ADealListNeedsElevenCodesAndDropsZeros) {
  PairsFile file;
  file.rowTypes = {1, 1, 1};
  // With a single code in the deck, a table full of 13s proves that the deck was dealt and not the
  // list.
  file.gen = Gen({1}, {13});  // the King of spades alone: code 13
  Put(2, file);
  auto& levels = Levels();
  // Line 0 for the first start: ten codes after the zeros go, so the deck is dealt.
  PutList(2, ListLine({0, 1, 2, 3, 4, 0, 5, 6, 7, 8, 9, 10}) + "\n" + ListLine({54, 55, 1, 2, 3, 4, 5, 6, 7, 8, 53}));
  ASSERT_FALSE(levels.GenarateLevelData(2));
  for (const auto& c : levels.talbleCardList) EXPECT_EQ(c->number, 13);
  levels.AddOneLevelPlayTimes(2);
  // The list counts as usable from eleven codes on, and this line has exactly that many. Three go
  // to the table, which leaves the eight stock cards checked below.
  EXPECT_EQ(levels.GetLevelEditorData(2).size(), 11u);
  ASSERT_FALSE(levels.GenarateLevelData(2));                       // the second start deals line 1 as it stands
  EXPECT_EQ(levels.talbleCardList[0]->cardKind, CardKind::joker);  // code 54 on the table keeps its code's suit
  const auto& stock = levels.handCardList;
  ASSERT_EQ(stock.size(), 8u);
  EXPECT_EQ(stock[0]->number, 2);
  EXPECT_EQ(stock.back()->cardType, CardType::joker);
  levels.AddOneLevelPlayTimes(2);
  EXPECT_TRUE(levels.GetLevelEditorData(2).empty());  // no third line
  EXPECT_TRUE(levels.GetLevelEditorData(3).empty());  // no list at all

  // "{7,4,5,6" yields 4 and 5, as the first item and the unfinished last one are dropped. "{1,2,}"
  // is too short to yield anything, and blanks around a number do no harm.
  for (const auto& [line, size] : std::vector<std::pair<std::string, std::size_t>>{
           {"", 0}, {"no braces", 0}, {"}{1,2,3,}", 0}, {"{1,2,}", 0}, {"{7, 4 , 5 ,}", 2}, {"{7,4,5,6", 2}}) {
    SCOPED_TRACE(line);
    auto codes = ParseDealListLine(line);
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->size(), size);
  }
  // A bad item is an error, unlike a line without codes. An empty result lets the deck be dealt
  // instead, while an error refuses the level.
  EXPECT_FALSE(ParseDealListLine("{7,4,x,6,}"));
}

TEST_F(PairsLevels, LuckyCodesInTheStockHaveNoRankOrSuit) {
  PairsFile file;
  file.rowTypes = {1};
  Put(3, file);
  PutList(3, ListLine({1, 54, 55, 53, 2, 3, 4, 5, 6, 7, 8}));
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenarateLevelData(3));
  const auto& stock = levels.handCardList;
  ASSERT_EQ(stock.size(), 10u);
  EXPECT_EQ(stock[0]->cardType, CardType::LuckyRed);
  EXPECT_EQ(stock[1]->cardType, CardType::LuckyBlack);
  for (int i : {0, 1}) {
    // The same code behaves differently by place: 54 on the table gives its card the joker kind,
    // but in the stock it has neither rank nor suit.
    EXPECT_EQ(stock[i]->number, -1);
    EXPECT_EQ(stock[i]->cardKind, CardKind::invalid);
  }
  EXPECT_EQ(stock[2]->cardType, CardType::joker);
}

TEST_F(PairsLevels, CardsFromTheDeckKeepTheirCodesSuit) {
  auto& levels = Levels();
  EXPECT_EQ(levels.GetCardFromPair(), nullptr);  // before any pairs deal
  PairsFile file;
  file.rowTypes = {1};
  file.gen = Gen({0, 1, 2, 3}, {13});
  Put(4, file);
  ASSERT_FALSE(levels.GenarateLevelData(4));
  std::set<CardKind> kinds;
  for (int i = 0; i < 200; ++i) {
    auto card = levels.GetCardFromPair();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->number, 13);
    EXPECT_EQ(card->location, CardLocation::Left);
    kinds.insert(card->cardKind);
  }
  // The four Kings are the whole deck here, so 200 draws should show every suit, and the seeded
  // random source makes the outcome repeatable.
  EXPECT_EQ(kinds.size(), 4u);
  // Each King is the last code of its suit, the place where a division by 13 without first taking
  // 1 off would slip into the next suit.
  EXPECT_EQ(KindOfCode(13), CardKind::spade);
  EXPECT_EQ(KindOfCode(26), CardKind::heart);
  EXPECT_EQ(KindOfCode(39), CardKind::club);
  EXPECT_EQ(KindOfCode(52), CardKind::diamond);
}

TEST_F(PairsLevels, StageDataAnswersTheCountersAndTheStarQuery) {
  PairsFile file;
  file.rowTypes = {1, 3, 10, 0, 14};
  file.stage = "0,0,0,7,0,0,0,0,0,110,220,330";
  Put(5, file);
  auto& levels = Levels();
  // No level was generated first: these queries read the level's file themselves. Types 1, 10 and
  // 14 take a code while 3 and 0 do not, hence 3.
  EXPECT_EQ(levels.GetTableCardWithNumberCount(5), 3);
  EXPECT_EQ(levels.GetLevelToTalTurnCount(5), 0);  // the tri-peaks board is in play
  levels.isPyrimad = false;
  EXPECT_EQ(levels.GetLevelToTalTurnCount(5), 7);
  EXPECT_EQ(levels.GetLevelTargetScore(5, 2), 330);
  EXPECT_EQ(PairsScaleOf(5), 0.75f);
  EXPECT_EQ(PairsScaleOf(85), 0.85f);
  EXPECT_EQ(PairsScaleOf(8), 1.0f);
}

TEST_F(PairsLevels, AnUnplayableFileOrListChangesNothing) {
  Put(1, {});
  auto& levels = Levels();
  ASSERT_FALSE(levels.GenarateLevelData(1));
  // Copies taken before the failures. A level must be checked in full before the lists are
  // replaced, or a refused one would leave a half-changed board.
  const auto table = levels.talbleCardList;
  const auto deck = levels.onePairPoker();

  PairsFile tooFewRows;
  tooFewRows.rowTypes = {};
  PairsFile shortStage;
  shortStage.stage = "1,2,3";
  PairsFile noSuit;
  noSuit.gen = Gen({}, {1, 2});
  PairsFile above144;  // needs "StageData" entry 13
  above144.stage = "0,0,0,2,0,0,0,0,0,100,200,300";
  PairsFile smallDeal;
  smallDeal.rowTypes.assign(10, 1);
  // Four cards cannot fill ten table rows, so the deal is refused instead of leaving rows without
  // a card.
  smallDeal.pre = "4";
  PairsFile bad;
  bad.pre = "many";
  PairsFile hugeDeal;  // forty million cards would fill the memory before any check of the table
  hugeDeal.pre = "41115074";
  PairsFile hugeCopies;
  hugeCopies.stage = "0,0,0,2,0,0,0,0,0,100,200,300,0,2000000000";
  struct Case {
    // The level number matters as well as the file: the cases that rely on entry 13 of the stage
    // data use 150 and 151, since lower levels ignore it.
    int level;
    PairsFile file;
    std::string message;
  };
  const std::vector<Case> cases = {
      {2, tooFewRows, "needs at least three rows"},    {3, shortStage, "\"StageData\" needs 12 entries"},
      {4, noSuit, "admits no suit or no rank"},        {150, above144, "\"StageData\" needs 14 entries"},
      {6, smallDeal, "holds 4 cards where the table"}, {7, bad, "\"PreData\" is not an integer"},
      {9, hugeDeal, "more than the 1040 cards"},       {151, hugeCopies, "more than the 1040 cards"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Put(c.level, c.file);
    const auto error = levels.GenarateLevelData(c.level);
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message().find(c.message), std::string::npos) << error->Message();
    EXPECT_EQ(levels.talbleCardList, table);
    EXPECT_EQ(levels.onePairPoker(), deck);
  }
  // A deal list with a bad item or a card code that does not exist.
  Put(8, {});
  PutList(8, "{0,1,2,x,}");
  EXPECT_TRUE(levels.GenarateLevelData(8));
  // Codes end at 55, so 56 is the first that names no card. The line has eleven codes, so it is
  // not passed over as too short.
  PutList(8, ListLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 56}));
  EXPECT_TRUE(levels.GenarateLevelData(8));
  PutList(8, ListLine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  Put(9, {});
  // The closing tag of the level data is left out, so the file cannot be read.
  files[PairsLevelResource(9)] = "<Root><LevelData>1,2</Root>";
  EXPECT_TRUE(levels.GenarateLevelData(9));
  // Level 8 was read correctly even though its deals were refused for their lists, so it is
  // cached; level 9 failed while being read and does not replace it.
  EXPECT_EQ(levels.pairsParseLevel(), 8);  // the level read last stays the one cached
  EXPECT_EQ(levels.talbleCardList, table);
}

}  // namespace
}  // namespace fh::game
