/*
 * Checks how points poured into the shelves turn into levels, items and new shelves, and how the
 * tool counters keep their stock. Points go in through AddExp, which fills the current step and
 * reports to the running quest; LevelUp then moves on to the next level, item or shelf. Model and
 * quest share the stored values, so the tests set the store or the model first and read both
 * afterwards.
 */
#include "../economy/economy_fixture.hpp"
#include "game/events/quest_model.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shelves_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"

namespace fh::game {
namespace {

class Shelves : public EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    // A running quest of points poured in, from level 9 on, counts what the shelves report.
    OpenLevels(9);
    // The source is static and outlives the test, which is why TearDown takes it away again. The
    // goal of 1000000 is far above what the tests that check the progress pour in, so the quest
    // does not finish under them.
    QuestModel::catalogueSource = [] {
      return std::optional<std::string>(
          "<QuestData><Quest0><QuestType>EarnPoints</QuestType><BonusType>Gems</BonusType><Time>10</Time>"
          "<Count>1000000</Count><BonusValue>5</BonusValue></Quest0></QuestData>");
    };
    model().Init();
  }
  void TearDown() override {
    QuestModel::catalogueSource = nullptr;
    EconomyFixture::TearDown();
  }
  static int Reported() { return QuestModel::GetQuestProgress(0); }
  ShelvesModel& model() { return ShelvesModel::Instance(); }
  // Pours exactly what the current step still lacks, which leaves it full and ready for LevelUp.
  void Fill() { model().AddExp(model().GetUpgradeLeftExp()); }
};

TEST_F(Shelves, AFreshGamePoursUpToTheStepAndReportsTheWholeAmount) {
  EXPECT_EQ(model().totalShelfCount, 5);
  EXPECT_EQ(model().GetUpgradeLeftExp(), 20000);
  int raised = 0;
  model().expChangeAction.Add([&] { ++raised; });
  // The return value is what the step took: 20000 of the 25000. The other 5000 are not carried
  // over to the next step.
  EXPECT_EQ(model().AddExp(25000), 20000);
  EXPECT_EQ(store.GetInt("shelves_cur_exp_", 0), 20000);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Reported(), 25000) << "the whole amount counts for the quest";
  EXPECT_EQ(model().AddExp(500), 0) << "full: nothing taken, nothing raised";
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Reported(), 25500);
  EXPECT_FLOAT_EQ(model().GetCurrentPer(), 1.0f);
}

TEST_F(Shelves, AddingNothingRaisesButReportsNothing) {
  int raised = 0;
  // A pour of 0 into a step with room still raises the change, unlike a pour into a full step,
  // which is silent.
  model().expChangeAction.Add([&] { ++raised; });
  EXPECT_EQ(model().AddExp(0), 0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Reported(), 0);
}

TEST_F(Shelves, StepsItemsAndShelvesFollowOneAnother) {
  for (int level = 0; level < 5; ++level) {
    Fill();
    model().LevelUp();
  }
  EXPECT_EQ(model().shelfItemLevel, 5);
  // An item on the flower shelf has six steps, levels 0 to 5. The sixth LevelUp passes to the next
  // item and starts its level and points at 0.
  Fill();
  model().LevelUp();
  EXPECT_EQ(model().shelfItemIndex, 1);
  EXPECT_EQ(model().shelfItemLevel, 0);
  EXPECT_EQ(model().GetCurrenteExp(), 0);
  // The first shelf needs 4860000 in all.
  int total = 0;
  model().SetShelfItemIndex(0);
  for (int item = 0; item < 5; ++item)
    for (int level = 0; level < 6; ++level) total += ShelvesModel::GetUpgradeExp(0, item, level);
  EXPECT_EQ(total, 4860000);

  model().SetCurrentShelf(1);  // four cattle: one step each
  model().SetShelfItemIndex(3);
  model().SetShelfItemLevel(0);
  // Nothing was poured in here: LevelUp moves on without asking for a full step, so checking that
  // is up to the caller.
  model().LevelUp();
  EXPECT_EQ(model().curShelfIndex, 2) << "the empty fifth slot never becomes current";
  EXPECT_EQ(model().shelfItemIndex, 0);

  model().SetCurrentShelf(4);
  model().SetShelfItemIndex(4);
  model().SetShelfItemLevel(5);
  model().LevelUp();
  EXPECT_EQ(model().curShelfIndex, 5);
  EXPECT_EQ(model().totalShelfCount, 6);
  EXPECT_EQ(store.GetInt("shelves_total_count", 0), 6);
}

TEST_F(Shelves, TheCycleRepeatsWithMoreForEachRound) {
  EXPECT_EQ(ShelvesModel::GetShelfType(13), ShelfType::flower);
  EXPECT_EQ(ShelvesModel::GetShelftItemType(13, 0), static_cast<int>(ShelfItemType::Flower1));
  // Shelf 13 is a flower shelf again. Its first step costs the 20000 of shelf 0 plus 400000 for
  // the later round, 420000 in all.
  EXPECT_EQ(ShelvesModel::GetUpgradeExp(13, 0, 0), 1000 * 20 + 400000);
  // The fifth slot of a four-item shelf is empty; it has no item type and costs nothing.
  EXPECT_EQ(ShelvesModel::GetShelftItemType(1, 4), kNoShelfItem);
  EXPECT_EQ(ShelvesModel::GetUpgradeExp(1, 4, 0), 0);
  EXPECT_EQ(ShelvesModel::GetShelfItemCount(2), 4);
  EXPECT_EQ(ShelvesModel::GetShelfItemCount(3), 5);
}

TEST_F(Shelves, InitGrowsTheShelfCountToTheCurrentShelf) {
  store.SetInt("shelves_cur_shelf", 7);
  store.SetInt("shelves_total_count", 5);
  // Shelf index 7 would need eight shelves, but one Init adds a single shelf to the stored five.
  model().Init();
  EXPECT_EQ(model().totalShelfCount, 6) << "one at a time";
}

TEST_F(EconomyFixture, ToolCountersStoreEveryWriteButShovelsAndSicklesNeverRunOut) {
  auto& shovels = ShovelItemModel::Instance();
  store.SetInt("shovel_count", -40);
  EXPECT_EQ(shovels.Count(), 10000);
  shovels.SetCount(shovels.Count() + 3);
  // Count gives 10000 whatever is stored, so the second +3 starts from 10000 again and the store
  // ends at 10003, not 10006.
  shovels.SetCount(shovels.Count() + 3);
  EXPECT_EQ(store.GetInt("shovel_count", 0), 10003);
  auto& sickles = SickleItemModel::Instance();
  EXPECT_EQ(sickles.Count(), 1000);
  sickles.SetCount(sickles.Count() - 1);
  EXPECT_EQ(store.GetInt("Sickle_count", 0), 999);
  auto& picks = PickItemModel::Instance();
  int changed = 0;
  picks.actionChanged.Add([&] { ++changed; });
  // Picks are really counted: 0 + 3 reads back as 3, so they can run out.
  picks.SetCount(picks.Count() + 3);
  EXPECT_EQ(picks.Count(), 3);
  EXPECT_EQ(changed, 1);
  int toggles = 0;
  shovels.actionCheckChanged.Add([&] { ++toggles; });
  shovels.SetIsChecked(true);
  shovels.SetIsChecked(false);
  EXPECT_EQ(toggles, 2);
}

}  // namespace
}  // namespace fh::game
