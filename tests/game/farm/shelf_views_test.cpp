/*
 * Drives the shelves' view against the live model: progress is set in the model, and the tests
 * then read rows, slots, check marks and the progress bar. Control also runs the other way, as a
 * tap on a check mark raises the level in the model and starts the growth on screen. A change in
 * the model is drawn when the view is bound, refreshed or shown again.
 */
#include "game/farm/shelf_views.hpp"
#include "../cardplay/level_flow_fixture.hpp"
#include "game/farm/shelves_model.hpp"

namespace fh::game {
namespace {

class ShelfViews : public LevelFlowFixture {
 protected:
  ShelvesController& View() {
    auto& view = world.SceneRoot().AddChild<ShelvesController>();
    view.AddChild<engine::Node>("Rows");
    view.OnBind();
    Run(0.1f);
    return view;
  }
  ShelvesModel& model() { return ShelvesModel::Instance(); }
};

TEST_F(ShelfViews, AFreshGameShowsFiveRowsWithTheFirstFlowerCurrent) {
  auto& view = View();
  ASSERT_EQ(view.Rows().size(), 5u);
  EXPECT_FALSE(view.Rows()[0]->Locked());
  for (std::size_t i = 1; i < 5; ++i) EXPECT_TRUE(view.Rows()[i]->Locked()) << i;
  EXPECT_TRUE(view.Rows()[0]->Find("Bottom")->ActiveSelf());
  EXPECT_FALSE(view.Rows()[1]->Find("Bottom")->ActiveSelf());
  const auto& slots = view.Rows()[0]->Slots();
  ASSERT_EQ(slots.size(), 5u);
  for (const auto& slot : slots) EXPECT_EQ(slot->ShownStage(), 1);
  EXPECT_TRUE(slots[0]->GetPointsAddPos()->ActiveSelf()) << "the bar of the current item";
  EXPECT_FALSE(slots[1]->GetPointsAddPos()->ActiveSelf());
  EXPECT_EQ(view.GetPointsAddPos(), slots[0]->GetPointsAddPos());
}

TEST_F(ShelfViews, AFullStepShowsTheCheckMarkWhoseTapGrowsTheFlower) {
  auto& view = View();
  int grown = 0;
  auto token = ShelvesController::actionGrowFinish.Subscribe([&] { ++grown; });
  // 20000 is the whole first step of a fresh game, so the check mark appears.
  model().AddExp(20000);
  ShelfSlot& first = *view.Rows()[0]->Slots()[0];
  ASSERT_TRUE(first.CheckMark()->ActiveInHierarchy());
  EXPECT_TRUE(first.Find("Slider/CardGuide")->ActiveSelf()) << "the hand until a check mark was tapped once";
  first.CheckMark()->Click();
  // The level rises and is stored with the tap itself; the drawn stage, always one above the level
  // here, follows when the growth has played.
  EXPECT_EQ(model().shelfItemLevel, 1);
  EXPECT_EQ(store.GetInt("flower_check_taped", 0), 1);
  Run(1.2f);
  EXPECT_EQ(grown, 1);
  EXPECT_EQ(first.ShownStage(), 2);
  EXPECT_FALSE(first.CheckMark()->ActiveSelf());
}

TEST_F(ShelfViews, TheBarMovesBelowFromLevelFourAndANewShelfGetsItsRow) {
  store.SetInt("shelves_item_level", 4);
  auto& view = View();
  EXPECT_FLOAT_EQ(view.Rows()[0]->Slots()[0]->GetPointsAddPos()->position.y, -55.0f);

  // The last step of the last item on the fifth shelf. Levelling up moves on to a sixth, whose row
  // exists after the refresh; rows are named from 1, so index 5 is "Shelf6".
  model().SetCurrentShelf(4);
  model().SetShelfItemIndex(4);
  model().SetShelfItemLevel(5);
  model().LevelUp();
  view.RefreshContent();
  ASSERT_EQ(view.Rows().size(), 6u);
  EXPECT_EQ(view.Rows()[5]->Name(), "Shelf6");
  EXPECT_FALSE(view.Rows()[4]->Locked());
}

TEST_F(ShelfViews, ShowingTheShelvesAgainRedrawsWhatChangedWhileHidden) {
  auto& view = View();
  view.SetActive(false);
  model().SetShelfItemLevel(1);  // grown elsewhere, e.g. by a pack, while the shelves were hidden
  view.SetActive(true);
  EXPECT_EQ(view.Rows()[0]->Slots()[0]->ShownStage(), 2);
}

}  // namespace
}  // namespace fh::game
