// The research tables and the dormant managers: both must stay neutral for production.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <filesystem>

#include "engine/record_file.hpp"
#include "farm_fixture.hpp"
#include "game/farm/research_model.hpp"
#include "game/farm/store_manager_model.hpp"
#include "platform/files.hpp"
#include "platform/later_writes.hpp"

namespace fh::game {
namespace {

class FarmTablesTest : public FarmFixture {};

// Level zero has to give exactly 0 for all 3 types and 18 items, so a farm without research
// produces as if the tables were not there.
TEST_F(FarmTablesTest, ResearchIsNeutralAtLevelZeroAndItsPricesGrow) {
  ResearchModel& r = ResearchModel::Instance();
  for (int type = 0; type < 3; ++type)
    for (int item = 0; item < 18; ++item) EXPECT_EQ(r.GetUpgradePercentage(type, item, 0), 0.0f);
  EXPECT_EQ(r.GetUpgradePercentage(0, 5, 10), 56.5f);  // pattern B
  EXPECT_EQ(r.GetUpgradePercentage(1, 11, 1), 40.0f);  // pattern A
  // Type 3 is one past the types looped over above. It answers 0 even at level 1, so an unknown
  // type stays neutral.
  EXPECT_EQ(r.GetUpgradePercentage(3, 0, 1), 0.0f);
  EXPECT_EQ(r.GetUpgradeGears(2, 4, 0), 10);
  ASSERT_EQ(r.gearPrices.size(), 673u);
  EXPECT_EQ(r.gearPrices[0], "8.51aa");
  EXPECT_EQ(r.gearPrices[1], "14.4aa");
  EXPECT_EQ(r.gearPrices[4], "71aa");
  // The price of ten gears is the table entry times 286. Both sides are compared as shown texts,
  // after rounding. Index 673 is one past the last entry and gives an empty text.
  EXPECT_EQ(r.Get10GearPrice(ResearchType::Green, 0), (BigNum("8.51aa") * 286.0f).GetStringForShow());
  EXPECT_EQ(r.Get10GearPrice(ResearchType::Green, 673), "");
  // A change that would take the count below zero is refused and must store nothing: had the -1
  // been kept, the +3 would end at 2, not 3.
  EXPECT_FALSE(r.ChangeResearchGear(ResearchType::Red, -1));
  EXPECT_TRUE(r.ChangeResearchGear(ResearchType::Red, 3));
  EXPECT_EQ(store.GetInt("reseach_gearRed", 0), 3);
}

class ManagerFilesTest : public FarmFixture {
 protected:
  void SetUp() override {
    FarmFixture::SetUp();
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    dir = std::filesystem::temp_directory_path() / ("fh_managers_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The context is copied after the base set-up and put back with one field changed, so what is
    // installed by then stays in force.
    engine::Context ctx = engine::Ctx();
    ctx.dataDir = dir.string();
    engine::InstallContext(ctx);
  }
  void TearDown() override {
    FarmFixture::TearDown();
    platform::FinishLaterWrites();  // the managers' files land before their folder goes
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(ManagerFilesTest, WithoutFilesEveryEffectIsOneAndAnAssignedBoostingManagerActs) {
  for (int plot = 0; plot < 30; ++plot) {
    EXPECT_EQ(StoreManagerModel::Instance().GetWalkingBoostEffect(plot), 1.0f);
    EXPECT_EQ(StoreManagerModel::Instance().GetWorkingBoostEffect(plot), 1.0f);
    EXPECT_EQ(StoreManagerModel::Instance().GetCostBoostEffect(plot), 1.0f);
  }
  BoostManager m;
  m.id = 4;
  m.type = 1;
  // The effect is a percentage: 700 / 100 gives the factor 7.0 expected below. With type 1 it acts
  // on working and leaves walking at 1.
  m.boostEffect = 700;
  m.assignedPos = 3;
  m.leftBoostTime = 5.0f;
  m.hiredCash = "12K";
  StoreManagerModel::ManagerSerialize({m}, "inuse");
  platform::FinishLaterWrites();  // written off the frame
  EXPECT_TRUE(std::filesystem::exists(dir / "store_manager_list_inuse_0_0_0"));
  // The list went to its file through a static call, so the instance has to read its lists again
  // before it knows the manager.
  StoreManagerModel::Instance().RefreshList();
  EXPECT_FLOAT_EQ(StoreManagerModel::Instance().GetWorkingBoostEffect(3), 7.0f);
  EXPECT_EQ(StoreManagerModel::Instance().GetWorkingBoostEffect(2), 1.0f);
  EXPECT_EQ(StoreManagerModel::Instance().GetWalkingBoostEffect(3), 1.0f);
  ASSERT_NE(StoreManagerModel::Instance().GetStoreManager(3), nullptr);
  EXPECT_EQ(StoreManagerModel::Instance().GetStoreManager(3)->hiredCash, "12K");

  // No boost time left: the manager stays assigned, yet the factor falls back to 1. Nothing waits
  // for the write here, so the refresh must already see the new list; the old one would still give
  // 7.
  m.leftBoostTime = 0.0f;
  StoreManagerModel::ManagerSerialize({m}, "inuse");
  StoreManagerModel::Instance().RefreshList();
  EXPECT_EQ(StoreManagerModel::Instance().GetWorkingBoostEffect(3), 1.0f);
}

TEST_F(ManagerFilesTest, HiringAssignsToAFreePlotAndSortsBestRankFirst) {
  StoreManagerModel& s = StoreManagerModel::Instance();
  const BoostManager first = s.NewStoreManager(2, "1K");
  EXPECT_EQ(first.assignedPos, 2);
  EXPECT_EQ(store.GetInt("manager_index0_0_0", 0), 1);
  // Plot 2 is taken by the first hire, so these six go to the unused list. Equal ranks may stand
  // side by side, hence "greater or equal" below.
  for (int i = 0; i < 6; ++i) (void)s.NewStoreManager(2, "1K");
  ASSERT_EQ(s.GetUnuseStoreManagerCount(), 6);
  for (int i = 1; i < 6; ++i) EXPECT_GE(s.GetUnuseStoreManager(i - 1)->rank, s.GetUnuseStoreManager(i)->rank);
  // A fresh model reads the same lists back; a damaged file reads as an empty list.
  const auto back = StoreManagerModel::StoreManagerReserialize("unsued");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->size(), 6u);
  const std::string whole = *platform::ReadWholeFile(StoreManagerModel::FilePath("unsued"), 1 << 20);
  // Three kinds of damage: foreign text, a list cut in half, and one that lacks just its last
  // byte. The last shows that a nearly whole list is not taken in part.
  for (const std::string& bad :
       {std::string("not a record list"), whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1)}) {
    (void)platform::WriteFileAtomically(StoreManagerModel::FilePath("unsued"), bad);
    s.RefreshList();
    EXPECT_EQ(s.GetUnuseStoreManagerCount(), 0) << bad.size();
  }
  // Something other than a file in its place, or a file far too long, reads as none and never blocks the start.
  const std::string path = StoreManagerModel::FilePath("unsued");
  for (const std::string_view kind : {"pipe", "device", "huge"}) {
    // The path must be free first, since mkfifo and create_symlink fail on an existing name.
    // Removing the link of the device round takes the link, not its target.
    std::filesystem::remove(path);
    if (kind == "pipe") {
      // Opening a pipe for reading normally waits for a writer, and none ever comes here; reading
      // /dev/zero never reaches an end.
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else if (kind == "device") {
      std::filesystem::create_symlink("/dev/zero", path);
    } else {
      ASSERT_FALSE(platform::WriteFileAtomically(path, whole + std::string(1 << 20, '\0')));
    }
    s.RefreshList();
    EXPECT_EQ(s.GetUnuseStoreManagerCount(), 0) << kind;
  }
}

}  // namespace
}  // namespace fh::game
