// A seeded player taps, draws, undoes and uses boosters at random short intervals on a table with every
// obstacle: no card is ever lost or in two piles, and neither the board nor undo stays locked.
#include <gtest/gtest.h>

#include "match_fixture.hpp"

namespace fh::game {
namespace {

TEST_F(MatchFixture, RandomPlayKeepsEveryCardInOnePileAndNeverLocksTheBoard) {
  for (std::uint32_t seed : {1u, 7u, 42u, 2027u}) {
    platform::Random rnd(seed);
    MatchLevel level;
    const int types[] = {1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 18, 1, 1};
    // Two overlapping layers: the upper one covers the lower one's corners.
    for (int layer = 0; layer < 2; ++layer)
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) {
          const int type = types[rnd.Range(0, static_cast<int>(std::size(types)))];
          level.cells.push_back({type, -330.0f + 130.0f * static_cast<float>(c) + 65.0f * static_cast<float>(layer),
                                 -40.0f + 150.0f * static_cast<float>(r) + 40.0f * static_cast<float>(layer),
                                 rnd.Range(-8, 9)});
        }
    for (int i = 0; i < 40; ++i) level.deal.push_back(rnd.Range(0, 9) == 0 ? kJoker : rnd.Range(1, 53));
    level.leaves = 2;
    level.turnovers = 1;
    Start(level);
    auto sound = [&] {
      std::set<const CardController*> inPiles;
      for (const CardController* c : board->AllCards()) ASSERT_TRUE(inPiles.insert(c).second) << "seed " << seed;
      for (const CardController* c : board->matchedCards) ASSERT_TRUE(inPiles.insert(c).second) << "seed " << seed;
      for (engine::Node* root : {board->rootTable.Get(), board->rootLeft.Get(), board->rootReserves.Get()})
        for (const auto& child : root->Children()) {
          auto* card = dynamic_cast<CardController*>(child.get());
          if (!card || card->IsDestroyed() || inPiles.count(card) || !card->ActiveSelf()) continue;
          ADD_FAILURE() << "a card left every pile, seed " << seed << " " << CardLocationName(card->M().location) << " "
                        << CardTypeName(card->M().cardType) << " busy " << board->IsBusy(card);
        }
    };
    PlayAtRandom(rnd, 300, sound);
    Run(8.0f);
    sound();
    EXPECT_TRUE(board->IsFinish() || board->CanGameResponse()) << "the board stayed locked, seed " << seed;
    EXPECT_TRUE(SolitaireMatchUndo::CanDoUndo()) << "the undo gate stayed shut, seed " << seed;
    EXPECT_EQ(SolitaireMatchUndo::Pending(), 0) << "seed " << seed;
    board->Destroy();
    board = nullptr;
    world.Step(kFrame);
  }
}

}  // namespace
}  // namespace fh::game
