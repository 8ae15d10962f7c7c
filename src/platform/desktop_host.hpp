// The desktop host: what a phone's host application does, done plainly on a desktop. It shows an exit dialog,
// a purchase confirmation and a short stand-in for a rewarded video, each saying that no money moves and no
// advertisement exists; statistics go to the log. Its answers come back as messages, between frames.
#pragma once
#include <functional>
#include <string>

#include "platform/recording_host.hpp"

namespace fh::platform {

class DesktopHost : public RecordingHost {
 public:
  // A question with two answers; true for the first. A modal dialog unless replaced (tests answer by hand).
  using Ask = std::function<bool(const char* title, const std::string& message, const char* yes, const char* no)>;
  Ask ask;

  DesktopHost();
  void SaveParam(int command) override;
  void SendStatistics(std::string_view text) override;
  [[nodiscard]] bool QuitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

}  // namespace fh::platform
