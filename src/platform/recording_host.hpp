// A host that records what the game sends and delivers only the messages it is given: the driver's and the tests'.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/host.hpp"

namespace fh::platform {

class RecordingHost : public Host {
 public:
  void SaveParam(int command) override { commands.push_back(command); }
  void SendStatistics(std::string_view text) override { statistics.emplace_back(text); }
  std::optional<HostMessage> PollMessage() override {
    if (inbox.empty()) return std::nullopt;
    HostMessage m = std::move(inbox.front());
    inbox.pop_front();
    return m;
  }
  // Kept, not opened: the driver and the tests never leave for a browser.
  bool OpenLink(std::string_view url) override {
    links.emplace_back(url);
    return IsOpenableLink(url);
  }
  void Deliver(HostMessage message) { inbox.push_back(std::move(message)); }

  std::vector<int> commands;
  std::vector<std::string> statistics;
  std::vector<std::string> links;  // every link asked for, refused ones too
  std::deque<HostMessage> inbox;
};

}  // namespace fh::platform
