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

}  // namespace
}  // namespace fh::platform
