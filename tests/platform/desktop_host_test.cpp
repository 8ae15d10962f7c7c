#include "platform/desktop_host.hpp"

#include <gtest/gtest.h>

namespace fh::platform {
namespace {

// The stand-ins for a video and a purchase answer only when the player agrees; a cancel gives nothing.
TEST(DesktopHost, VideosAndPurchasesAnswerOnlyWhenThePlayerAgrees) {
  struct Case {
    int command;
    bool agree;
    const char* method;  // nullptr: no answer
    const char* text;
  };
  for (const Case c :
       {Case{8, false, nullptr, ""}, Case{8, true, "NotifyVideoWatched", ""}, Case{54, false, nullptr, ""},
        Case{54, true, "NotifyItemBought", "4"}, Case{66, true, "NotifyItemBought", "16"}}) {
    DesktopHost host;
    std::string asked;
    host.ask = [&](const char*, const std::string&, const char* yes, const char* no) {
      asked = std::string(yes) + "/" + no;
      return c.agree;
    };
    host.SaveParam(c.command);
    EXPECT_EQ(host.commands, std::vector<int>{c.command});
    if (c.command == 8) {
      EXPECT_EQ(asked, "Watch/Cancel");
    }
    const std::optional<HostMessage> answer = host.PollMessage();
    if (!c.method) {
      EXPECT_FALSE(answer.has_value()) << c.command;
      continue;
    }
    ASSERT_TRUE(answer.has_value()) << c.command;
    EXPECT_EQ(answer->method, c.method);
    EXPECT_EQ(answer->text, c.text);
    EXPECT_FALSE(host.PollMessage().has_value()) << "one answer for one request";
  }
}

// While the game cannot be saved a purchase is refused with the reason, and taken again once it can.
TEST(DesktopHost, RefusesPurchasesWhileTheGameCannotBeSaved) {
  DesktopHost host;
  int asked = 0;
  std::string told;
  host.ask = [&](const char*, const std::string&, const char*, const char*) { return ++asked > 0; };
  host.tell = [&](const char*, const std::string& message) { told = message; };
  host.SetSaveProblem("attempt to write a readonly database");
  host.SaveParam(56);
  EXPECT_EQ(asked, 0);
  EXPECT_NE(told.find("cannot save your game right now (attempt to write a readonly database)"), std::string::npos);
  EXPECT_FALSE(host.PollMessage().has_value());

  host.SaveParam(8);  // a video gives no goods to keep: it is still offered
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(host.PollMessage().has_value());

  host.SetSaveProblem("");
  host.SaveParam(56);
  const std::optional<HostMessage> answer = host.PollMessage();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->text, "6");
}

// The player's host is not a recorder: an evening's commands and statistics are not all kept, the latest are.
TEST(DesktopHost, KeepsOnlyTheLatestCommandsAndStatistics) {
  DesktopHost host;
  for (int i = 0; i < 200; ++i) {
    host.SaveParam(1000 + i);  // no command the host answers
    host.SendStatistics("level_" + std::to_string(i));
  }
  EXPECT_LE(host.commands.size(), 64u);
  EXPECT_LE(host.statistics.size(), 64u);
  ASSERT_FALSE(host.commands.empty());
  EXPECT_EQ(host.commands.back(), 1199);
  EXPECT_EQ(host.statistics.back(), "level_199");
}

}  // namespace
}  // namespace fh::platform
