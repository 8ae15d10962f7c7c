/*
 * Checks how chests are filled, opened once and paid out, both for the chests tied to levels and
 * for the one filled by stars. The tests start the ledger first, then drive a model singleton and
 * compare the ledger's totals with the expected rewards, along with stored keys and callback
 * counts. Progress lives in the fixture's store, so a test can write a key to jump to a late
 * chest, or reset the singletons to mimic a restart.
 */
#include "game/levels/chest_models.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "levels_fixture.hpp"

namespace fh::game {
namespace {

using Chests = LevelsFixture;

TEST_F(Chests, ALevelChestOpensOnceOnItsOwnLevelAndCanBeMissed) {
  ledger.Start();
  auto& chests = LevelChestModel::Instance();
  int opened = 0;
  chests.actionChestOpened.Add([&] { ++opened; });
  EXPECT_TRUE(chests.CanOpen(30));
  EXPECT_EQ(LevelChestModel::NextChestLevel(30), 40);
  EXPECT_FALSE(chests.CanOpen(31));
  EXPECT_EQ(LevelChestModel::NextChestLevel(31), 40);
  // A refused claim must grant nothing: the ledger stays empty here, and the repeated claim of
  // level 30 below leaves its totals as they were.
  EXPECT_FALSE(chests.Claim(31));
  EXPECT_TRUE(ledger.Granted().empty());

  ASSERT_TRUE(chests.Claim(30));  // chest 3 is row 3: 20 gems, a Wild, an Add3Cards
  EXPECT_EQ(ledger.Granted(),
            GrantLedger::Sum(std::vector<Reward>{{GameItem::Gems, 20}, {GameItem::Wild, 1}, {GameItem::Add3Cards, 1}}));
  EXPECT_EQ(store.GetInt("level_chest_opened_3", 0), 1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(chests.CanOpen(30));
  EXPECT_FALSE(chests.Claim(30));
  EXPECT_EQ(ledger.Granted(),
            GrantLedger::Sum(std::vector<Reward>{{GameItem::Gems, 20}, {GameItem::Wild, 1}, {GameItem::Add3Cards, 1}}));

  // Rows repeat every 43 chests.
  EXPECT_EQ(chests.Rewards(4), (ChestRewards{{{GameItem::Gems, 20}, {GameItem::Add3Cards, 1}, {GameItem::Gems, 25}}}));
  EXPECT_EQ(chests.Rewards(43), chests.Rewards(0));
  EXPECT_EQ(chests.Rewards(44), chests.Rewards(1));
  EXPECT_EQ(chests.GetItemType(40, 0), GameItem::Gems);
  EXPECT_EQ(chests.GetItemCount(40, 0), 200);
}

TEST_F(Chests, TheStarChestFillsToTwentyAndThenStartsAgain) {
  ledger.Start();
  auto& chest = StarChestModel::Instance();
  int stars = 0, changes = 0;
  chest.actionStarChanged.Add([&] { ++stars; });
  chest.actionChestChanged.Add([&] { ++changes; });
  for (int i = 0; i < 19; ++i) chest.AddOneStar();
  EXPECT_FALSE(chest.IsFull());
  EXPECT_FALSE(chest.Claim());
  EXPECT_FALSE(chest.ShowsOpenPointer());
  chest.AddOneStar();
  EXPECT_TRUE(chest.IsFull());
  EXPECT_TRUE(chest.ShowsOpenPointer());
  chest.SetOpenButtonTapped();
  EXPECT_FALSE(chest.ShowsOpenPointer());
  EXPECT_EQ(store.GetInt("guide_open_star_chest", 0), 1);
  chest.AddOneStar();  // a full chest takes no more
  EXPECT_EQ(chest.GetStarCount(), 20);
  // AddOneStar ran 21 times but the callback only 20, because the call on the full chest changes
  // nothing and stays silent.
  EXPECT_EQ(stars, 20);

  ASSERT_TRUE(chest.Claim());
  // The ledger adds up by item, so the two gem slots count as one total, 25 + 30 = 55.
  EXPECT_EQ(ledger.Granted(),
            GrantLedger::Sum(std::vector<Reward>{{GameItem::Gems, 25}, {GameItem::Wild, 1}, {GameItem::Gems, 30}}));
  EXPECT_EQ(chest.GetStarCount(), 0);
  EXPECT_EQ(chest.GetChestIndex(), 1);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(chest.Claim());  // the second claim of the same chest finds it empty
  EXPECT_EQ(ledger.Granted(),
            GrantLedger::Sum(std::vector<Reward>{{GameItem::Gems, 25}, {GameItem::Wild, 1}, {GameItem::Gems, 30}}));

  // The key changes under a live model, so the next check holds only if Rewards follows the stored
  // index. Index 9 still has a set list; the test below starts at 10, where the contents are
  // drawn.
  store.SetInt("star_chest_index", 9);
  EXPECT_EQ(chest.Rewards(), (ChestRewards{{{GameItem::Gems, 40}, {GameItem::Undo, 1}, {GameItem::Gems, 23}}}));
}

TEST_F(Chests, LaterStarChestsAreDrawnOnceSoWhatIsShownIsWhatIsGranted) {
  ledger.Start();
  store.SetInt("star_chest_index", 10);
  store.SetInt("star_chest_star_count", 20);
  auto& chest = StarChestModel::Instance();
  const ChestRewards shown = chest.Rewards();
  EXPECT_EQ(shown[0].item, GameItem::Gems);
  EXPECT_EQ(shown[2].item, GameItem::Gems);
  for (int slot : {0, 2}) EXPECT_TRUE(shown[slot].count >= 10 && shown[slot].count <= 29);
  EXPECT_TRUE(shown[1].item == GameItem::Wild || shown[1].item == GameItem::Fireworks);
  EXPECT_EQ(shown[1].count, 1);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(chest.GetItemType(1), shown[1].item);
    EXPECT_EQ(chest.GetItemCount(0), shown[0].count);
  }
  SingletonRegistry::ResetAll();  // even across a restart
  auto& again = StarChestModel::Instance();
  // The model was fetched anew after the reset, so equal rewards show that the draw is kept
  // outside the model object.
  EXPECT_EQ(again.Rewards(), shown);
  ASSERT_TRUE(again.Claim());
  EXPECT_EQ(ledger.Granted(), GrantLedger::Sum(shown));

  // The next chest draws its own.
  std::set<int> amounts;
  for (int chestNumber = 0; chestNumber < 10; ++chestNumber) {
    for (int i = 0; i < 20; ++i) again.AddOneStar();
    // Packs both gem counts into one number: 12 and 25 give 1225, and counts below 100 cannot
    // collide. Two chests may match, but not all ten.
    amounts.insert(again.GetItemCount(0) * 100 + again.GetItemCount(2));
    ASSERT_TRUE(again.Claim());
  }
  EXPECT_GT(amounts.size(), 1u);
}

}  // namespace
}  // namespace fh::game
