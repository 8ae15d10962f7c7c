// The recording host, able to fail as a broken host would.
#pragma once
#include <stdexcept>

#include "platform/recording_host.hpp"

namespace fh::game::test_support {

struct FailingHost : platform::RecordingHost {
  void SaveParam(int command) override {
    if (failCommands) throw std::runtime_error("host call failed");
    RecordingHost::SaveParam(command);
  }
  void SendStatistics(std::string_view text) override {
    if (failStatistics) throw std::runtime_error("host call failed");
    RecordingHost::SendStatistics(text);
  }
  bool failCommands = false;
  bool failStatistics = false;
};

}  // namespace fh::game::test_support
