// The daily and weekly events' rules on an in-memory store, a virtual clock and a data folder of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/context.hpp"
#include "engine/record_file.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/stored_value.hpp"
#include "game/economy/booster_model.hpp"
#include "game/events/collectible_model.hpp"
#include "game/events/daily_login_model.hpp"
#include "game/events/daily_win_model.hpp"
#include "game/events/event_clock.hpp"
#include "game/events/quest_model.hpp"
#include "game/events/quest_pass_levels_model.hpp"
#include "game/events/reward_card.hpp"
#include "game/events/ui_daily_login.hpp"
#include "game/events/ui_daily_win.hpp"
#include "game/events/weekly_race_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "platform/files.hpp"
#include "platform/later_writes.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/random.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

using platform::TicksFromCivil;

// Gives each test its own store, clock, random source and folder, and installs them as the
// engine's context. The models are singletons that outlive a test object, so TearDown has to drop
// them before the next test starts.
class Events : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes running side by side out of each
    // other's files.
    dir = std::filesystem::temp_directory_path() / ("fh_events_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::Context ctx;
    // The context holds pointers to members of this fixture, so it must be uninstalled before the
    // fixture is destroyed. TearDown sees to that.
    ctx.prefs = &store;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.dataDir = dir.string();
    engine::InstallContext(ctx);
    // The function reads the member at each call, so a test can switch the network time on or off
    // midway. It captures this and therefore must be cleared in TearDown.
    events::networkTimeForTests = [this] { return network; };
    QuestModel::catalogueSource = nullptr;
  }
  void TearDown() override {
    // The singletons go while the context is still installed, and the next test builds new ones on
    // its own store.
    SingletonRegistry::ResetAll();
    GameSwitches::ResetAll();
    events::networkTimeForTests = nullptr;
    QuestModel::catalogueSource = nullptr;
    engine::UninstallContext();
    platform::FinishLaterWrites();  // the rivals' files land before their folder goes
    std::filesystem::remove_all(dir);
  }
  void At(int y, int mo, int d, int h = 9, int mi = 0, int s = 0) { clock.Set(TicksFromCivil(y, mo, d, h, mi, s)); }
  void OpenLevels(int n) { LevelDataManager::Instance().SetOpenLevelsCount(n); }
  // A new run of the game on the same store and files.
  void Restart() { SingletonRegistry::ResetAll(); }

  platform::MemoryPreferenceStore store;
  platform::VirtualClock clock{TicksFromCivil(2027, 1, 4, 9, 0, 0)};
  // A fixed seed, so the random choices repeat from run to run.
  platform::Random random{8};
  std::filesystem::path dir;
  bool network = true;
};

TEST_F(Events, CalendarStreakMovesOncePerDayAndRestartsAfterSevenAndInANewYear) {
  At(2027, 3, 3);
  DailyLoginModel& login = DailyLoginModel::Instance();  // brings the streak up to date at once
  EXPECT_EQ(login.GetDailyDay(), 1);
  EXPECT_EQ(login.GetDailyDay(), 1);  // the same day changes nothing
  At(2027, 3, 20);                    // a missed stretch neither breaks nor skips
  EXPECT_EQ(login.GetDailyDay(), 2);
  for (int d = 3; d <= 7; ++d) {
    // The days 3 to 7 fall on 21 to 25 March, one calendar day each, and each bonus is marked as
    // collected so that the restart has something to clear.
    At(2027, 3, 18 + d);
    EXPECT_EQ(login.GetDailyDay(), d);
    login.SetBonusCollected(d, true);
  }
  // The day after the seventh is day 1 again, even with a gap of a week in between, and the seven
  // collected marks are gone.
  At(2027, 4, 2);
  EXPECT_EQ(login.GetDailyDay(), 1);
  for (int d = 1; d <= 7; ++d) EXPECT_FALSE(login.GetBonusCollected(d)) << d;
  At(2027, 4, 3);
  EXPECT_EQ(login.GetDailyDay(), 2);
  // December follows April with a long gap and still counts as just the next day. This leaves the
  // streak at 3, so the return to 1 on the next day can only come from the new year.
  At(2027, 12, 31);
  EXPECT_EQ(login.GetDailyDay(), 3);
  At(2028, 1, 1);  // a new year starts again
  EXPECT_EQ(login.GetDailyDay(), 1);

  // The entries are positions in rewardItems, not items. A day can have several, so positions 7
  // and 8 both belong to day 6.
  EXPECT_EQ(DailyLoginModel::EntriesOfDay(7), (std::vector<int>{9, 10, 11}));
  EXPECT_EQ(DailyLoginModel::EntriesOfDay(6), (std::vector<int>{7, 8}));
  EXPECT_EQ(login.rewardItems.GetItem(7), GameItem::Fireworks);
  EXPECT_EQ(login.rewardItems.GetItem(8), GameItem::Undo);
  // At midnight exactly the wait is a whole day, not 0, and one second before midnight it is 1.
  // The range is therefore 1 to 86400.
  At(2027, 5, 1, 0, 0, 0);
  EXPECT_EQ(login.GetDailyRewardNextTime(), 86400);
  At(2027, 5, 1, 23, 59, 59);
  EXPECT_EQ(login.GetDailyRewardNextTime(), 1);
}

TEST_F(Events, CalendarIsDueOnlyWhenOpenShowableAndNotCollected) {
  OpenLevels(6);
  network = false;
  DailyLoginModel& login = DailyLoginModel::Instance();
  EXPECT_FALSE(login.IsDue());
  // The level condition now holds and the network time is what is still lacking.
  // ShowDailyLoginState doesn't raise the flag without it, so it has to be called again once the
  // time is there.
  OpenLevels(7);
  EXPECT_FALSE(login.IsDue());  // before the network time
  login.ShowDailyLoginState();
  EXPECT_FALSE(login.isShowDailyLogin);
  network = true;
  login.ShowDailyLoginState();
  EXPECT_TRUE(login.IsDue());
  login.SetBonusCollected(login.GetDailyDay(), true);
  EXPECT_FALSE(login.IsDue());
}

TEST_F(Events, StickersOnePerDayFullCardLostAfterTwoMoreNewYearResets) {
  OpenLevels(11);
  DailyWinModel& win = DailyWinModel::Instance();
  EXPECT_FALSE(win.IsDailyFirstWin());
  win.SetFirstWin(true);
  EXPECT_TRUE(win.IsDailyFirstWin());
  // Turning a win into a sticker takes both steps: the time marks the day as used, and the count
  // fills the card.
  win.SetDailyWineTime(events::GameNow());
  win.ChangeFirstWinCount(1);
  EXPECT_FALSE(win.IsDailyFirstWin());  // one sticker a day
  EXPECT_TRUE(win.IsCollectSticker());

  // Six stickers make a full card. It is written straight to the store to save playing six days.
  WriteInt("DailyCount", 6);
  At(2027, 12, 31);
  win.SetDailyWineTime(events::GameNow());
  At(2028, 1, 2);
  // The win flag raised at the top is still set, and the last sticker's day is over, so this win
  // counts for a new sticker. The card that was full is back at 0.
  EXPECT_TRUE(win.IsDailyFirstWin());
  EXPECT_EQ(win.GetFirsrtWinCount(), 0);

  // A win not turned into a sticker before a restart is dropped.
  Restart();
  EXPECT_FALSE(DailyWinModel::Instance().IsFirstWin());

  // Ten open levels: no flag at all.
  OpenLevels(10);
  DailyWinModel::Instance().SetFirstWin(true);
  EXPECT_FALSE(DailyWinModel::Instance().IsFirstWin());
}

TEST_F(Events, AClaimedCardStaysOwedUntilTheBoxPaysItOnce) {
  OpenLevels(12);
  DailyWinModel& win = DailyWinModel::Instance();
  WriteInt("DailyCount", 5);
  // Five of six is refused, and a refused claim must not leave rewards owed.
  EXPECT_FALSE(win.ClaimCard());  // not full
  EXPECT_FALSE(win.RewardsOwed());
  WriteInt("DailyCount", 6);
  ASSERT_TRUE(win.ClaimCard());
  // The claim empties the card at once and records the debt in the store, which is why the debt
  // survives the restart.
  EXPECT_EQ(win.GetFirsrtWinCount(), 0);
  // The game ends before the box was opened: the rewards are still owed.
  Restart();
  // Restart has dropped the old singleton, so the reference win must not be used from here on.
  DailyWinModel& again = DailyWinModel::Instance();
  EXPECT_TRUE(again.RewardsOwed());
  const int wild = BoosterModel::Instance().GetCount(BoosterType::Wild);
  const int fireworks = BoosterModel::Instance().GetCount(BoosterType::Fireworks);
  EXPECT_TRUE(again.PayOwedRewards());
  // The first call settles the debt, so the second pays nothing. The checks below confirm it: one
  // more of each booster and 3600 s of Turnover, not twice that.
  EXPECT_FALSE(again.PayOwedRewards());
  EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Wild), wild + 1);
  EXPECT_EQ(BoosterModel::Instance().GetUnlimitedLeftTime(BoosterType::Turnover), 3600);
  EXPECT_EQ(BoosterModel::Instance().GetCount(BoosterType::Fireworks), fireworks + 1);
}

TEST_F(Events, RaceCountsPlacesAndWeeks) {
  // The arguments are the weekday, with Sunday as 0, and the hour. Late on Saturday the leader has
  // 126 and the last of the 25 rivals still has 2.
  const auto saturday = WeeklyRaceModel::RivalCounts(6, 23);
  EXPECT_EQ(saturday[0], 126);
  EXPECT_EQ(saturday[24], 2);
  for (int c : WeeklyRaceModel::RivalCounts(0, 0)) EXPECT_EQ(c, 0);
  EXPECT_EQ(WeeklyRaceModel::WeekOf(6), 0);
  EXPECT_EQ(WeeklyRaceModel::WeekOf(7), 1);
  // Weeks are whole sevens of the day of the year: 6 / 7 is 0, 7 / 7 is 1, and the last day of a
  // leap year gives 366 / 7 = 52.
  EXPECT_EQ(WeeklyRaceModel::WeekOf(366), 52);

  WeeklyRaceModel& race = WeeklyRaceModel::Instance();
  At(2027, 1, 3, 0, 30);  // a Sunday: every rival at 0, the player above them
  race.GetCurrentTopList();
  // All stand at 0 here, so index 0 shows that the player wins a tie.
  EXPECT_EQ(race.userIndex, 0);
  At(2027, 1, 9, 23, 0);  // Saturday night with no win this week: last
  const auto list = race.GetCurrentTopList();
  // The player's 0 is below even the last rival's 2. The list has 25 rivals and the player, which
  // makes 25 the last index.
  EXPECT_EQ(race.userIndex, 25);
  EXPECT_EQ(list.size(), 26u);
  race.NotifyPassNewLevel();
  // This date is a Saturday, so no new week has begun by weekday. The win just counted must
  // disappear because of the year alone.
  At(2028, 1, 1, 10, 0);  // a new year: a new count in mid-week
  EXPECT_EQ(race.GetUserPassedLevelThisWeek(), 0);
}

TEST_F(Events, RaceFilesAreMadeWhenMissingAndMadeAgainWhenBad) {
  WeeklyRaceModel& race = WeeklyRaceModel::Instance();
  const auto order = race.RankPlayerListReserialize();
  ASSERT_TRUE(WeeklyRaceModel::IsOrder(order));
  EXPECT_EQ(order.back(), 24);
  // Asking again must give back the order already made, not a new shuffle, or the rivals would
  // change places within a week.
  EXPECT_EQ(race.RankPlayerListReserialize(), order);  // kept for the week
  const auto rivals = race.GamePlayerListReserialize();
  ASSERT_EQ(rivals.size(), 25u);
  EXPECT_EQ(race.GamePlayerListReserialize(), rivals);

  const std::string week = WeeklyRaceModel::RankPath(WeeklyRaceModel::WeekOf(events::GameDay().dayOfYear));
  // Four kinds of bad content: bytes that are no list, a list too short with a repeated entry, one
  // of the right length that repeats a single entry, and a file far too large. The length given
  // with the first string keeps its leading zero byte from ending it.
  for (const std::string& bad : {std::string("\x00\x01\x02", 3), engine::WriteIntList({1, 1, 2}),
                                 engine::WriteIntList(std::vector<std::int32_t>(25, 0)), std::string(100000, 'x')}) {
    ASSERT_FALSE(platform::WriteFileAtomically(week, bad));
    ASSERT_FALSE(platform::WriteFileAtomically(WeeklyRaceModel::PlayersPath(), bad));
    EXPECT_TRUE(WeeklyRaceModel::IsOrder(race.RankPlayerListReserialize()));
    // The file is read back as well, because a good list in the return value alone would leave the
    // bad file in place for the next run.
    const auto written = engine::ReadIntList(*platform::ReadWholeFile(week, 4096));
    ASSERT_TRUE(written);
    EXPECT_TRUE(WeeklyRaceModel::IsOrder(std::vector<int>(written->begin(), written->end())));
    EXPECT_EQ(race.GamePlayerListReserialize().size(), 25u);
    EXPECT_TRUE(ReadGamePlayers(WeeklyRaceModel::PlayersPath(), 25).has_value());
  }
}

// The second entry differs from the first only in its quest type, so a refusal can only come from
// that.
const char* kTwoQuests = R"(<QuestData>
  <Quest0><QuestType>WinGames</QuestType><BonusType>Gems</BonusType><Time>10</Time><Count>2</Count><BonusValue>5</BonusValue></Quest0>
  <Quest1><QuestType>Nonsense</QuestType><BonusType>Gems</BonusType><Time>10</Time><Count>2</Count><BonusValue>5</BonusValue></Quest1>
</QuestData>)";

TEST_F(Events, ABadCatalogueEntryGivesNoQuestAndClaimsCheckAgain) {
  OpenLevels(9);
  QuestModel::catalogueSource = [] { return std::optional<std::string>(kTwoQuests); };
  QuestModel& quests = QuestModel::Instance();
  quests.NotifyQuestNewProgress(QuestType::WinGames, 1);
  EXPECT_FALSE(QuestModel::Claim());  // 1 of 2
  quests.NotifyQuestNewProgress(QuestType::PlayGames, 1);
  quests.NotifyQuestNewProgress(QuestType::WinGames, 1);
  // Taken before the late claim, so the last check on the gems covers the refusals that follow.
  const int gems = ReadInt("gems_count");
  // The time allowed is 10 minutes, or 600 s, and this goes one second over. The quest has its 2
  // wins, yet Claim checks the time again at the moment of the call.
  clock.Advance(601.0);  // past its ten minutes: reached, but too late
  EXPECT_FALSE(QuestModel::Claim());
  EXPECT_TRUE(QuestModel::HasSomethingToCollect());
  QuestModel::Dismiss();
  EXPECT_EQ(QuestModel::CurrentIndex(), 1);
  // The index does move to the bad entry, but no quest comes of it: progress isn't stored, a claim
  // fails and Dismiss stays where it is.
  EXPECT_FALSE(QuestModel::CurrentQuest());  // the bad entry
  quests.NotifyQuestNewProgress(QuestType::WinGames, 1);
  EXPECT_EQ(QuestModel::GetQuestProgress(1), 0);
  EXPECT_FALSE(QuestModel::Claim());
  QuestModel::Dismiss();
  EXPECT_EQ(QuestModel::CurrentIndex(), 1);  // nothing to move past
  EXPECT_EQ(ReadInt("gems_count"), gems);

  std::string error;
  // The entry exists but is empty, so the error has to name the missing field. The two calls below
  // cover a wrong root element and a document that is never closed.
  EXPECT_FALSE(QuestModel::ReadEntry("<QuestData><Quest0/></QuestData>", 0, &error));
  EXPECT_NE(error.find("QuestType"), std::string::npos);
  EXPECT_FALSE(QuestModel::ReadEntry("<Other/>", 0, &error));
  EXPECT_FALSE(QuestModel::ReadEntry("<QuestData>", 0, &error));
}

TEST_F(Events, TheShippedCatalogueHoldsEveryTypeReachableInItsTime) {
  const auto text = platform::ReadWholeFile(std::string(FH_SOURCE_ASSETS) + "/data/Quest.xml", 1 << 20);
  ASSERT_TRUE(text);
  EXPECT_EQ(QuestModel::CheckCatalogue(*text), std::nullopt);
  std::set<QuestType> types;
  std::string error;
  for (int i = 0; i < QuestModel::kCatalogueSize; ++i) {
    const QuestEntry q = *QuestModel::ReadEntry(*text, i, &error);
    types.insert(q.type);
    // Levels needed at some 7 cards of a suit, 2 of a rank and 1000 points a level; three minutes each.
    const int t = static_cast<int>(q.type);
    // The choice goes by the numeric values of QuestType, so inserting or reordering types means
    // revising these ranges.
    const double perLevel = t <= 3 ? 2.0 : t <= 7 ? 7.0 : t == 10 ? 1000.0 : 1.0;
    // A count of 15 at 7 a level needs 3 levels after rounding up, which is 540 s, so such a quest
    // must allow at least 9 minutes.
    EXPECT_GE(q.time * 60.0, std::ceil(q.requireCount / perLevel) * 180.0) << "Quest" << i;
  }
  EXPECT_EQ(types.size(), static_cast<std::size_t>(kQuestTypeCount));
}

TEST_F(Events, TheTenWinChestStaysOwedUntilPaid) {
  OpenLevels(9);
  QuestPassLevelsModel& pass = QuestPassLevelsModel::Instance();
  for (int i = 0; i < 9; ++i) pass.AddWin();
  EXPECT_FALSE(pass.CollectTen());
  pass.AddWin();
  // Collecting sets the count of ten back to 0 but leaves the chest owed. After the restart
  // CollectTen therefore returns true again without a single new win.
  EXPECT_TRUE(pass.CollectTen());
  EXPECT_EQ(pass.PassLevels10(), 0);
  Restart();
  EXPECT_TRUE(QuestPassLevelsModel::Instance().LevelChestOwed());
  EXPECT_TRUE(QuestPassLevelsModel::Instance().CollectTen());  // offered again, not lost
  OpenLevels(8);
  QuestPassLevelsModel::Instance().AddWin();
  // The ten wins stay in this second count, which collecting doesn't reset. The win at 8 open
  // levels isn't added to it.
  EXPECT_EQ(QuestPassLevelsModel::Instance().PassLevels3(), 10);
}

TEST_F(Events, WorkersStopAtTheLastLevelTheirTablesGive) {
  CollectibleModel& model = CollectibleModel::Instance();
  const Worker first = model.WorkerAddFragment(0, 0, 0, 1);
  EXPECT_EQ(first.level, 0);
  // The second fragment brings level 1, so fragments add up over calls.
  EXPECT_EQ(model.WorkerAddFragment(0, 0, 0, 1).level, 1);
  EXPECT_EQ(model.GetWorker(0, 0)->totalFragmentCount, 5);
  struct Case {
    int color, index, last;
    float times;
  };
  // The tables differ in length from worker to worker, so each case gives its own last level and
  // the factor that belongs to it.
  for (const Case c : {Case{3, 0, 4, 5.4f}, Case{1, 0, 10, 4.7f}, Case{0, 3, 11, 4.2f}, Case{2, 1, 7, 5.4f}}) {
    const Worker w = model.WorkerAddFragment(2, c.color, c.index, 100000);
    EXPECT_EQ(w.level, c.last) << c.color << c.index;
    EXPECT_FLOAT_EQ(w.times, c.times);
    // More fragments at the last level are accepted but change nothing, so the level never runs
    // past its table.
    EXPECT_EQ(model.WorkerAddFragment(2, c.color, c.index, 5).level, c.last);
  }
}

TEST_F(Events, RewardEntriesAndCards) {
  RewardItems items;
  items.AddItem(GameItem::Turnover, 1, 3600);
  items.AddItem(GameItem::Gems, 5, -1);
  // An entry is either an amount or a length of time. With 3600 s given, the count of 1 reads as
  // 0, and with -1 for the time, the time reads as 0.
  EXPECT_EQ(items.GetItemCount(0), 0);
  EXPECT_EQ(items.GetUnlimitedTime(0), 3600);
  EXPECT_EQ(items.GetItemCount(1), 5);
  EXPECT_EQ(items.GetUnlimitedTime(1), 0);
  // Only the largest unit is shown and the rest is cut off, not rounded: 5400 s is an hour and a
  // half and reads 1H, and 59 s reads 0M.
  EXPECT_EQ(Rewards::SecondsText(5400), "1H ");
  EXPECT_EQ(Rewards::SecondsText(1800), "30M ");
  EXPECT_EQ(Rewards::SecondsText(59), "0M ");
  const engine::Vec2 spots[] = {UIRewardsOpen::CardSpot(0, 4), UIRewardsOpen::CardSpot(1, 4),
                                UIRewardsOpen::CardSpot(2, 4), UIRewardsOpen::CardSpot(3, 4)};
  // Four cards span from -170 to 190, which is 120 a card when evenly spaced, and the row's centre
  // lies at 10. The outer cards sit 50 lower in y than the second one.
  EXPECT_EQ(spots[0].x, -170.0f);
  EXPECT_EQ(spots[3].x, 190.0f);
  EXPECT_EQ(spots[0].y, 200.0f);
  EXPECT_EQ(spots[1].y, 250.0f);
  EXPECT_EQ(spots[3].y, 200.0f);
}

}  // namespace
}  // namespace fh::game
