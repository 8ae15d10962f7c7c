/*
 * Opens the rank, level-up and chest panels over live models and steps the world by hand until
 * each one settles. A test puts a model into a known state, opens a panel or calls its tap
 * handler, then reads the texts, the panel stack and the models back. Panel references are taken
 * once and used again after the panel has closed and reopened, so the tests count on one instance
 * per panel type. Ranks are 0-based in the model and one higher on screen.
 */
#include <gtest/gtest.h>

#include "game/economy/lives_model.hpp"
#include "game/levels/chest_models.hpp"
#include "game/levels/level_rank_model.hpp"
#include "game/levels/ui/map_chests.hpp"
#include "game/levels/ui/ui_chest_open.hpp"
#include "game/levels/ui/ui_level_chest_info.hpp"
#include "game/levels/ui/ui_level_rank.hpp"
#include "game/levels/ui/ui_level_up.hpp"
#include "game/levels/ui/user_level_view.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/ui/ui_text.hpp"
#include "ui_maps_fixture.hpp"

namespace fh::game {
namespace {

using V = BottomViewType;
using P = UIPanelType;

class MapPanels : public MapsFixture {
 protected:
  void SetUp() override {
    MapsFixture::SetUp();
    PastFarmFirstSteps();
  }
  // Checks LastError before fetching the panel, so a template that cannot be built is reported by
  // its own message.
  template <class T>
  T& Open(P type) {
    ui().OpenPanel(type);
    EXPECT_EQ(ui().LastError(), "");
    return *ui().GetPanelAs<T>(type);
  }
  // Experience up to the start of a rank (0-based).
  void ReachRank(int rank) {
    // Sums the costs of the ranks below the wanted one: ReachRank(3) adds entries 0, 1 and 2. It
    // lands on the start of the rank only for a player without experience, because AddExp adds to
    // what is already there.
    int exp = 0;
    for (int r = 0; r < rank; ++r) exp += UserLevelModel::levelExp[static_cast<std::size_t>(r)];
    UserLevelModel::Instance().AddExp(exp);
  }
};

TEST_F(MapPanels, ARankGainedOnAMapOpensTheLevelUpWhichShowsTheNewFrameAndFillsTheLives) {
  Show(V::ViewMapFarm);
  ReachRank(3);
  Run(0.5f);
  // The ranks just gained opened the panel as well; it has to be gone before the rank under test,
  // or the stack check below would prove nothing.
  ui().ClosePanel();
  Run(0.5f);
  LivesModel::Instance().SetCurrentLives(2);
  // The player stands at the very start of rank 3, so this entry is exactly what rank 4 costs.
  UserLevelModel::Instance().AddExp(UserLevelModel::levelExp[3]);  // new rank 4, shown 5
  ASSERT_EQ(Stack(), std::vector<P>{P::UILevelUp});
  auto& panel = *ui().GetPanelAs<UILevelUP>(P::UILevelUp);
  // The panel opens on the old rank, 3 shown as 4, with the old frame 0, and only later moves to 5
  // and frame 1.
  EXPECT_EQ(panel.textLevel->Text(), "4");
  EXPECT_TRUE(panel.objNewFrame->ActiveSelf());
  EXPECT_EQ(panel.textNextNewFrameLevel->Text(), "New Frame at Rank 10");
  EXPECT_EQ(panel.ShownFrame(), 0);
  Run(0.7f);  // the panel settles on the new rank
  EXPECT_EQ(panel.textLevel->Text(), "5");
  EXPECT_EQ(panel.ShownFrame(), 1);
  EXPECT_EQ(panel.ShownAvatar(), 4);

  panel.OnButtonClaimTaped();
  EXPECT_EQ(LivesModel::Instance().CurrentLives(), 5);
  Run(1.0f);
  EXPECT_TRUE(Stack().empty());

  // Shown rank 6 brings no frame, so the frame object hides while the announced rank stays 10.
  UserLevelModel::Instance().AddExp(UserLevelModel::levelExp[4]);  // new rank 5, shown 6
  EXPECT_FALSE(panel.objNewFrame->ActiveSelf());
  EXPECT_EQ(panel.textNextNewFrameLevel->Text(), "New Frame at Rank 10");
}

TEST_F(MapPanels, TheRankListPutsThePlayerAmongTheRivalsAndKeepsThemAcrossOpenings) {
  ReachRank(1);  // shown rank 2
  auto& rank = Open<UILevelRank>(P::UILevelRank);
  RankItem& player = *rank.userItemInScroll.Get();
  // Places count from 1, so place 44 is row index 43. Rows 42 and 44 around it show ranks 2 and 1:
  // the player stands below a rival of equal rank and above the lower ones.
  EXPECT_EQ(player.Place(), 44);
  EXPECT_EQ(player.Rank(), 2);
  EXPECT_EQ(player.NameText(), "Player");
  EXPECT_EQ(rank.rankItems[42]->Rank(), 2);
  EXPECT_EQ(rank.rankItems[44]->Rank(), 1);
  EXPECT_FALSE(rank.rankItems[49]->ActiveSelf());  // 49 rows: the player takes one rival's place
  const std::vector<GamePlayer> rivals = LevelRankModel::Instance().LevelRankListReserialize();
  // Rivals from the player's place downwards move one row: list entry 43 is drawn in row 44.
  EXPECT_EQ(rank.rankItems[44]->NameText(), TextOf(rivals[43].nameIndex));
  EXPECT_NEAR(rank.VerticalPosition(), 0.0f, 1e-3f);  // from the bottom
  Run(3.2f);
  // The list scrolls up from 0 and rests at 2/45, about 0.044, still close to the bottom.
  EXPECT_NEAR(rank.VerticalPosition(), (45.0f - 43.0f) / 45.0f, 1e-3f);

  // The same name in the first row after reopening shows that the rivals were not drawn anew.
  const std::string before = rank.rankItems[0]->NameText();
  ui().ClosePanel();
  Run(0.5f);
  Open<UILevelRank>(P::UILevelRank);
  EXPECT_EQ(rank.rankItems[0]->NameText(), before);
}

TEST_F(MapPanels, ChestsOpenOnlyWhenDueAndGrantWhatTheyShow) {
  ledger.Start();
  Show(V::ViewMapFarm);
  Run(0.1f);
  auto& level =
      *views->View(V::ViewMapFarm)->FindDeep("LevelChestItem")->Parent()->FindAs<LevelChestItem>("LevelChestItem");
  LevelDataManager::Instance().SetCurrentLevel(31);
  level.Refresh();
  EXPECT_EQ(level.textTargetLevel->Text(), "Level 40");
  EXPECT_FALSE(level.objOpen->ActiveSelf());
  // On level 30 the chest of that level, index 3, is due while the text already names the next
  // target. On level 31 the text is the same but nothing is due.
  LevelDataManager::Instance().SetCurrentLevel(30);
  level.Refresh();
  EXPECT_EQ(level.textTargetLevel->Text(), "Level 40");
  ASSERT_TRUE(level.objOpen->ActiveSelf());

  auto& info = Open<UILevelChestInfo>(P::UILevelChestInfo);
  EXPECT_EQ(info.textContent->Text(), "Reach level 40 to open");
  ui().ClosePanel();
  Run(0.5f);

  level.OnButtonOpenTaped();
  auto& chest = *ui().GetPanelAs<UIChestOpen>(P::UIChestOpen);
  EXPECT_EQ(chest.Shown(), LevelChestModel::Instance().Rewards(3));
  chest.OnButtonClaimTaped();
  chest.OnButtonClaimTaped();  // a second tap grants nothing more
  EXPECT_EQ(ledger.Granted(), GrantLedger::Sum(chest.Shown()));
  EXPECT_TRUE(LevelChestModel::Instance().IsOpened(3));
  // Refresh is not called here: the claim itself has to update the item on the map.
  EXPECT_FALSE(level.objOpen->ActiveSelf());
  Run(1.0f);

  // The ten-win reward pays the current level's chest again, though it is marked opened.
  ledger.Start();
  // Both statics are set before the panel opens, in place of the map item's button.
  UIChestOpen::chestType = UIChestOpen::kLevelChest;
  UIChestOpen::passReward = true;
  ui().OpenPanel(P::UIChestOpen);
  chest.OnButtonClaimTaped();
  EXPECT_EQ(ledger.Granted(), GrantLedger::Sum(chest.Shown()));
  Run(1.0f);

  // A chest whose level was left unopened is missed.
  LevelDataManager::Instance().SetCurrentLevel(41);
  level.Refresh();
  EXPECT_FALSE(level.objOpen->ActiveSelf());

  auto& stars =
      *views->View(V::ViewMapFarm)->FindDeep("StarChestItem")->Parent()->FindAs<StarChestItem>("StarChestItem");
  for (int i = 0; i < 20; ++i) StarChestModel::Instance().AddOneStar();
  EXPECT_EQ(stars.textCurrentMaxStars->Text(), "20/20");
  EXPECT_TRUE(stars.objOpen->ActiveSelf());
  EXPECT_TRUE(stars.onlyOneGuide->ActiveSelf());
  // The full chest's guide counts as one running guide; tapping the chest hides it again.
  EXPECT_EQ(OnlyOneGuide::count, 1);
  ledger.Start();
  stars.OnButtonOpenTaped();
  EXPECT_FALSE(stars.onlyOneGuide->ActiveSelf());
  chest.OnButtonClaimTaped();
  chest.OnButtonClaimTaped();
  EXPECT_TRUE(ledger.Granted().empty()) << "paid when the gems have landed";
  Run(0.5f);
  // While the gems fly the star chest does not open a second time.
  UIChestOpen::chestType = UIChestOpen::kStarChest;
  ui().OpenPanel(P::UIChestOpen);
  Run(0.1f);
  EXPECT_FALSE(ui().IsOpen(P::UIChestOpen));
  Run(1.4f);
  // By now 2.0 seconds have passed since the claim (0.5 + 0.1 + 1.4). The sum matches one payment,
  // so the second tap added nothing, and the 20 stars are spent as the index moves on.
  EXPECT_EQ(ledger.Granted(), GrantLedger::Sum(chest.Shown()));
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 0);
  EXPECT_EQ(StarChestModel::Instance().GetChestIndex(), 1);
  EXPECT_EQ(stars.textCurrentMaxStars->Text(), "0/20");
}

}  // namespace
}  // namespace fh::game
