/*
 * Checks how a config reply becomes tuning values and how the request for it is addressed.
 * ParseConfigReply splits the text into a time and three lists, and gives nothing when that frame
 * is broken. ApplyConfigReply then checks the ranges, copies what passes into a RemoteTuning and
 * returns what it refused, so a bad value leaves the built-in one in force. BuiltInConfigReply
 * writes the defaults in the same format, to go through the same two steps.
 */
#include "game/core/remote_config.hpp"

#include <gtest/gtest.h>

#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

using platform::TicksFromCivil;

TEST(RemoteConfig, ReadsRepliesListByList) {
  // Stars part the reply and hashes part each list. A list is known by its place, not by its
  // label: x, y, z here and l, r, p further down mean the same.
  const auto r = ParseConfigReply("2024-03-07 18:05:09*x#99#199#299*y#5#9#15#22*z#500#250#6#10");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->serverTime, TicksFromCivil(2024, 3, 7, 18, 5, 9));
  EXPECT_EQ(r->livesPrices, (std::array<int, 3>{99, 199, 299}));
  EXPECT_EQ(r->ratePopUpLevels, (std::vector<int>{5, 9, 15, 22}));
  ASSERT_TRUE(r->piggy);
  EXPECT_EQ(r->piggy->maxGems, 500);
  EXPECT_EQ(r->piggy->minBuyGems, 250);
  EXPECT_EQ(r->piggy->openLevels, (std::vector<int>{6, 10}));

  struct Case {
    const char* reply;
    bool lives, rating, piggy, openLevels;
  };
  // A number that does not parse drops its whole list: 2147483648 is one above the int maximum, so
  // the 5 before it goes too. The piggy list needs two numbers and may go on with open levels, but
  // a bad level loses the two amounts as well.
  const Case cases[] = {
      {"2024-03-07 18:05:09*x#1#2#3*y#5*z#5#2#6\n", true, true, true, true},                // line break at the end
      {"2024-03-07 18:05:09*x#1#2#3#4*y# +5 *z#5#2#6*extra*more", true, true, true, true},  // extra fields, spaces
      {"2024-03-07 18:05:09*x#1#2*y*z#5#2", false, false, true, false},  // two prices; label only; no levels
      {"2024-03-07 18:05:09*x#1#two#3*y#5#9x*z#5", false, false, false, false},
      {"2024-03-07 18:05:09*x#1#2#3*y#5#2147483648*z#5#2#6#-", true, false, false, false},  // out of range
      {"2024-03-07 18:05:09 UTC extra*x#1#2#3*y#-4*z#+5#-2#6", true, true, true, true},     // signs; more time parts
      {"2024-3-7-1 8:5:9:77*x#1#2#3**", true, false, false, false},                         // empty fields are fields
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const auto reply = ParseConfigReply(c.reply);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->livesPrices.has_value(), c.lives);
    EXPECT_EQ(reply->ratePopUpLevels.has_value(), c.rating);
    EXPECT_EQ(reply->piggy.has_value(), c.piggy);
    EXPECT_EQ(reply->piggy && reply->piggy->openLevels, c.openLevels);
  }
}

TEST(RemoteConfig, UnreadableReplies) {
  for (const char* reply :
       {"", "<html>503 Service Unavailable</html>", "2024-03-07 18:05:09*x#1#2#3*y#5", "2024-02-30 10:00:00*x*y*z",
        "2023-02-29 10:00:00*x*y*z", "2024-03-07 24:00:00*x*y*z", "2024-03-07 10:60:00*x*y*z", "0-01-01 00:00:00*x*y*z",
        "2024-03-07*x*y*z", "2024-03-07  10:00:00*x*y*z", "2024-03 10:00:00*x*y*z", "2024-03-07 10:00:0x*x*y*z",
        "2024-+-3-07 10:00:00*x*y*z"}) {
    EXPECT_FALSE(ParseConfigReply(reply)) << reply;
  }
  // 2024 is a leap year, so 29 February exists, unlike in the refused 2023 date; lists with only a
  // label still make a readable reply.
  EXPECT_TRUE(ParseConfigReply("2024-02-29 23:59:59*x*y*z"));
}

TEST(RemoteConfig, BuiltInReplyCarriesTheDefaultsAndTheDeviceTime) {
  const RemoteTuning defaults;
  const platform::Ticks now = TicksFromCivil(2027, 1, 4, 9, 0, 0) + 1234567;  // a fraction of a second on
  const auto reply = ParseConfigReply(BuiltInConfigReply(now, defaults));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->serverTime, TicksFromCivil(2027, 1, 4, 9, 0, 0));
  RemoteTuning changed;
  changed.livesPrices = {1, 2, 3};
  changed.ratePopUpLevels = {7};
  // Both amounts start at 0, so finding 500 and 250 afterwards shows that the reply carried them.
  changed.piggyMaxGems = changed.piggyMinBuyGems = 0;
  changed.piggyOpenLevels = {1};
  ApplyConfigReply(*reply, changed);
  EXPECT_EQ(changed.livesPrices, defaults.livesPrices);
  EXPECT_EQ(changed.ratePopUpLevels, defaults.ratePopUpLevels);
  EXPECT_EQ(changed.piggyMaxGems, 500);
  EXPECT_EQ(changed.piggyMinBuyGems, 250);
  EXPECT_EQ(changed.piggyOpenLevels, defaults.piggyOpenLevels);
}

TEST(RemoteConfig, ValuesOutOfRangeKeepTheBuiltInOnes) {
  const RemoteTuning builtIn;
  struct Case {
    const char* lists;  // the reply after its time field
    std::array<int, 3> prices;
    std::vector<int> rating;
    int maxGems, minBuyGems;
    std::vector<int> openLevels;
    std::size_t refused;
  };
  const std::vector<int> rate = builtIn.ratePopUpLevels, open = builtIn.piggyOpenLevels;
  // The two piggy amounts stand or fall together and count as one refusal: in the third row 0,
  // 100001 and the pair -100 and 50 make three. The threshold must stay below the capacity, so 300
  // with 300 is refused too. A list with only its label counts as no refusal.
  const Case cases[] = {
      {"l#7#8#9*r#3#4*p#600#300#2#5", {7, 8, 9}, {3, 4}, 600, 300, {2, 5}, 0},
      {"l#-5#8#-2147483648*r*p#600#300", {99, 8, 299}, rate, 600, 300, open, 2},  // each price on its own
      {"l#0#100001#100000*r*p#-100#50", {99, 199, 100000}, rate, 500, 250, open, 3},
      {"l*r#5#5#9*p#0#0#1#1", {99, 199, 299}, rate, 500, 250, open, 3},  // levels must rise
      {"l*r#9#5*p#300#300#-1#4", {99, 199, 299}, rate, 500, 250, open, 3},
      {"l*r#0#5*p#200#250#3#4", {99, 199, 299}, rate, 500, 250, {3, 4}, 2},  // a threshold over the capacity
      {"l*r#4#2147483647*p#2147483647#1#4#2147483647", {99, 199, 299}, rate, 500, 250, open, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lists);
    const auto reply = ParseConfigReply(std::string("2027-01-04 09:00:00*") + c.lists);
    ASSERT_TRUE(reply);
    // A fresh tuning for each row keeps values accepted in an earlier row from passing as built-in
    // ones.
    RemoteTuning tuning;
    EXPECT_EQ(ApplyConfigReply(*reply, tuning).size(), c.refused);
    EXPECT_EQ(tuning.livesPrices, c.prices);
    EXPECT_EQ(tuning.ratePopUpLevels, c.rating);
    EXPECT_EQ(tuning.piggyMaxGems, c.maxGems);
    EXPECT_EQ(tuning.piggyMinBuyGems, c.minBuyGems);
    EXPECT_EQ(tuning.piggyOpenLevels, c.openLevels);
  }
}

TEST(RemoteConfig, RequestAddress) {
  Settings s;
  EXPECT_EQ(ConfigRequestUrl(s), "");
  s.configServer = "http://127.0.0.1:8080/";
  s.configPackage = "12 a&b";
  // The slash ending the server is not doubled, and the package is percent-encoded, as a bare
  // ampersand would begin another query parameter.
  EXPECT_EQ(ConfigRequestUrl(s), "http://127.0.0.1:8080/game_config/get_config.php?package=12%20a%26b");
  s.configServer = "config.example";
  s.configPackage = "7";
  EXPECT_EQ(ConfigRequestUrl(s), "http://config.example/game_config/get_config.php?package=7");
}

}  // namespace
}  // namespace fh::game
