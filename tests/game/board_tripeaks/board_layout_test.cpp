// Where the board lays its piles in the window: a tall layout shrinks to lie on the picnic cloth below its far
// hem and clear of the stock, at every window shape, while a short one keeps its full size.
#include <cmath>

#include "board_fixture.hpp"

namespace fh::game {
namespace {

// The cloth's picture covers the window keeping 1280 x 720 proportions; its far hem lies 161/1080 of the
// picture's height below its top edge.
float HemY(engine::Vec2 half) {
  const float cover = std::max(half.x / 640.0f, half.y / 360.0f);
  return 720.0f * cover * (0.5f - 161.0f / 1080.0f);
}

struct Box {
  float left, bottom, right, top;
};

Box WorldBox(const CardController& card) {
  const engine::Vec2 lo = card.LocalToWorld({-kCardWidth / 2, -kCardHeight / 2});
  const engine::Vec2 hi = card.LocalToWorld({kCardWidth / 2, kCardHeight / 2});
  return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
}

// Six rows of a peak-like layout, as tall as the game's tallest levels.
FixtureLevel Tall() {
  FixtureLevel level;
  for (int r = 0; r < 6; ++r) level.rows.push_back(Row(16, {{2 + r, 1}, {13 - r, 1}}));
  level.tableRanks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  level.stockRanks = {12, 0, 1, 2};
  return level;
}

FixtureLevel Short() {
  FixtureLevel level;
  level.rows = {Row(7, {{3, 1}}), Row(7, {{2, 1}, {4, 1}})};
  level.tableRanks = {0, 1, 2};
  level.stockRanks = {5, 6};
  return level;
}

TEST_F(BoardFixture, ATallLayoutLiesOnTheClothAndClearOfTheStockInEveryWindowShape) {
  // Visible half sizes in design units: 1280 x 720 and 1920 x 1080, 2400 x 1080, 1024 x 768.
  for (const engine::Vec2 half : {engine::Vec2{640, 360}, engine::Vec2{800, 360}, engine::Vec2{640, 480}}) {
    world.SetVisibleHalfSize(half);
    Start(Tall());
    const float hem = HemY(half);
    ASSERT_EQ(board->tableCards.size(), 12u);
    ASSERT_FALSE(board->leftCards.empty());
    const Box stock = WorldBox(*board->leftCards.front());
    for (const CardController* card : board->tableCards) {
      const Box box = WorldBox(*card);
      EXPECT_LE(box.top, hem) << "a card stands above the cloth's hem at " << half.x << " x " << half.y;
      EXPECT_TRUE(box.bottom >= stock.top || box.right <= stock.left || box.left >= stock.right)
          << "a table card lies over the stock at " << half.x << " x " << half.y;
    }
    // The piles share one frame, so a card keeps its place when it goes from the table to the waste.
    const engine::Affine table = board->rootTable->WorldTransform(), waste = board->rootReserves->WorldTransform();
    EXPECT_FLOAT_EQ(table.a, waste.a);
    EXPECT_FLOAT_EQ(table.ty, waste.ty);
    board->Destroy();
    Run(0.1f);
    board = nullptr;  // gone with the frame: the next shape starts a board of its own
  }
}

TEST_F(BoardFixture, AShortLayoutKeepsItsFullSize) {
  world.SetVisibleHalfSize({640, 360});
  Start(Short());
  const CardController& card = *board->tableCards.front();
  const Box box = WorldBox(card);
  EXPECT_NEAR(box.top - box.bottom, kCardHeight * card.scale.y, 0.01f);
  EXPECT_FLOAT_EQ(board->rootTable->WorldTransform().a, 1.0f);
}

}  // namespace
}  // namespace fh::game
