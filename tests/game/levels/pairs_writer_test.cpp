// The pairs level writer: what it writes reads back to the same level, and a deal list line to its codes.
#include <gtest/gtest.h>

#include "game/levels/pairs_level.hpp"

namespace fh::game {
namespace {

TEST(PairsWriter, AWrittenLevelAndDealLineReadBackUnchanged) {
  PairsLevel level;
  level.levelCards = {
      {0, 0, 0, 0, 0, 85, 0}, {1, 0, 0, 400, 540, -6, 0}, {13, 0, 0, 400, 640, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
  level.levelConfigs = {0, 0, 0, 2, 0, 0, 0, 0, 0, 40, 80, 120, 0, 3};
  level.levelGens = {1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
  level.preTotalCardCount = 24;
  level.guidSteps = 2;
  level.leavesLayer = 3;
  // The blank PairsLevel stands for the level read before, so no expected value can arrive by
  // carry-over: each must come from the written text.
  const auto read = ParsePairsLevel(FormatPairsLevel(level, "a level"), PairsLevel{}, {150, 6});
  // This has to stop the test on an error, since std::get below would throw on the other
  // alternative.
  ASSERT_TRUE(std::holds_alternative<PairsLevel>(read)) << std::get<LevelError>(read).Message();
  const PairsLevel& back = std::get<PairsLevel>(read);
  EXPECT_EQ(back.levelCards, level.levelCards);
  EXPECT_EQ(back.levelConfigs, level.levelConfigs);
  EXPECT_EQ(back.levelGens, level.levelGens);
  EXPECT_EQ(back.preTotalCardCount, 24);
  EXPECT_EQ(back.guidSteps, 2);
  EXPECT_EQ(back.leavesLayer, 3);
  // The test never sets levelScale; the reader derives it from the 85 in the first card row, as 85
  // / 100.
  EXPECT_FLOAT_EQ(back.levelScale, 0.85f);
  const std::vector<int> codes{1, 14, 27, 40, 53, 2, 15, 28, 41, 3, 16, 54};
  // The vector comparison checks the order of the codes as well as their values.
  EXPECT_EQ(ParseDealListLine(FormatDealListLine(codes)), codes);
}

}  // namespace
}  // namespace fh::game
