/*
 * Checks the scoring of matched card pairs and the colour streak display. Pairs go into
 * ScoreAddModel one at a time, and its running score and last match type are compared after the
 * pushes; PopMatch then takes matches back until none is left. The streak test builds a Combo
 * under the scene root of its own world, feeds it colours through CheckCombo and unwinds them with
 * Pop. It ends by resetting the singletons, so that none outlives the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.hpp"
#include "game/cardplay/match_combo.hpp"
#include "game/cardplay/solitare_match_score.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {
namespace {

using K = CardKind;

TEST(ScoreAddModelTest, StreaksOfAColourAndSameSuitPairs) {
  struct Case {
    std::vector<std::pair<K, K>> pairs;
    // Running totals after each push, not points per pair: 10, 20, 50, 60 means the pairs paid 10,
    // 10, 30 and 10.
    std::vector<int> scores;
    MatchType lastType;
  } cases[] = {
      // Black, black, same-suit spades, black.
      {{{K::spade, K::club}, {K::club, K::spade}, {K::spade, K::spade}, {K::club, K::spade}},
       {10, 20, 50, 60},
       MatchType::BlackAgain},
      // Red after a different-colour pair, then hearts on hearts.
      {{{K::spade, K::heart}, {K::heart, K::diamond}, {K::heart, K::heart}}, {5, 10, 40}, MatchType::PerfectHeart},
      // A joker takes the colour of its partner; a different-colour pair ends the streak.
      {{{K::joker, K::spade}, {K::club, K::club}, {K::heart, K::spade}}, {10, 40, 5}, MatchType::Normal},
  };
  for (const Case& c : cases) {
    ScoreAddModel model;
    std::vector<int> got;
    for (auto [a, b] : c.pairs) {
      model.PushMatch(a, b);
      got.push_back(model.matchScore);
    }
    EXPECT_EQ(got, c.scores);
    EXPECT_EQ(model.matchType, c.lastType);
  }
  ScoreAddModel model;
  model.PushMatch(K::joker, K::joker);
  EXPECT_EQ(model.matchType, MatchType::FillKind);
  MatchType type{};
  // Starts at -1 so that the 0 expected below must have been written by PopMatch.
  int score = -1;
  EXPECT_TRUE(model.PopMatch(type, score));
  EXPECT_EQ(score, 0) << "two jokers pay nothing";
  EXPECT_FALSE(model.PopMatch(type, score));
}

TEST(ComboStreak, CountsAColourInARowAndTakesItBack) {
  engine::World world;
  auto& combo = world.SceneRoot().AddChild<Combo>();
  combo.CheckCombo(MatchColor::RedRed);
  EXPECT_EQ(combo.status, 0);
  EXPECT_EQ(combo.textRedCount->Text(), "x1");
  combo.CheckCombo(MatchColor::RedRed);
  // One match leaves status at 0; the second of the same colour in a row moves it to 2.
  EXPECT_EQ(combo.status, 2);
  combo.CheckCombo(MatchColor::RedRed);
  EXPECT_EQ(combo.lastTrigger, "shake");
  EXPECT_EQ(combo.textRedCount->Text(), "x3");
  combo.CheckCombo(MatchColor::BlackBlack);
  EXPECT_EQ(combo.lastTrigger, "hide_show");
  EXPECT_TRUE(combo.objBlack->ActiveSelf());
  EXPECT_FALSE(combo.objRed->ActiveSelf());
  combo.CheckCombo(MatchColor::RedBlack);
  EXPECT_EQ(combo.status, -1);
  EXPECT_EQ(combo.comboIndex, 0);
  combo.Pop();
  EXPECT_EQ(combo.lastMatchColor, MatchColor::BlackBlack);
  EXPECT_EQ(combo.comboIndex, 1);
  // Five matches were checked and one taken back, so ten more pops run past the start of the
  // history.
  for (int i = 0; i < 10; ++i) combo.Pop();
  EXPECT_EQ(combo.lastMatchColor, MatchColor::RedBlack);
  EXPECT_TRUE(combo.stackMatch.empty());
  combo.Pop();  // nothing left: nothing happens
  EXPECT_EQ(combo.comboIndex, 0);
  SingletonRegistry::ResetAll();
}

}  // namespace
}  // namespace fh::game
