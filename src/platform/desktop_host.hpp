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
  // A notice with one button. A modal dialog unless replaced.
  using Tell = std::function<void(const char* title, const std::string& message)>;
  Tell tell;

  DesktopHost();
  void SaveParam(int command) override;
  void SendStatistics(std::string_view text) override;
  [[nodiscard]] bool QuitRequested() const override { return quit_; }
  void SetSaveProblem(std::string_view reason) override { saveProblem_ = reason; }
  // Opened by the system, as any host does; only the driver and the tests keep links unopened.
  bool OpenLink(std::string_view url) override { return Host::OpenLink(url); }

 private:
  bool quit_ = false;
  std::string saveProblem_;
};

}  // namespace fh::platform
