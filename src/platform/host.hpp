// The host contract: integer commands and statistics texts out, named text messages back to SystemNotify.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/open_link.hpp"

namespace fh::platform {

struct HostMessage {
  std::string method;  // e.g. "NotifyItemBought"
  std::string text;    // its one text argument
};

class Host {
 public:
  virtual ~Host() = default;
  virtual void SaveParam(int command) = 0;
  virtual void SendStatistics(std::string_view text) = 0;
  // The next message for SystemNotify, delivered between frames on the main thread.
  virtual std::optional<HostMessage> PollMessage() = 0;
  // The host ends the application (its exit dialog was answered); the game only asks.
  [[nodiscard]] virtual bool QuitRequested() const { return false; }
  // Whether the saved game can be written now: empty when it can, else why not. A host that sells refuses a
  // purchase meanwhile, since what was bought could not be kept.
  virtual void SetSaveProblem(std::string_view reason) { (void)reason; }
  // A web or store page, opened by the system; false when refused.
  virtual bool OpenLink(std::string_view url) { return platform::OpenLink(url); }
};

}  // namespace fh::platform
