// The remote configuration: the request's address, the reply's format, the built-in responder that stands in
// when no server is set, and the fetch that repeats every 60 seconds of frame time until a reply is taken.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/remote_tuning.hpp"
#include "game/core/settings.hpp"
#include "platform/clock.hpp"
#include "platform/http.hpp"

namespace fh::game {

// A reply as read. A list that did not convert in full is absent and leaves its values as they are.
struct ConfigReply {
  platform::Ticks serverTime = 0;
  std::optional<std::array<int, 3>> livesPrices;
  std::optional<std::vector<int>> ratePopUpLevels;
  struct Piggy {
    int maxGems = 0;
    int minBuyGems = 0;
    std::optional<std::vector<int>> openLevels;
  };
  std::optional<Piggy> piggy;
};

// The reply read, or nothing when it is unreadable: fewer than four fields, or no valid date and time.
[[nodiscard]] std::optional<ConfigReply> ParseConfigReply(std::string_view text);
// The bounds of the values a reply may set.
inline constexpr int kMaxRemoteGemPrice = 100'000;
inline constexpr int kMaxRemotePiggyGems = 100'000;
inline constexpr int kMaxRemoteLevel = 100'000;
// Writes the lists the reply carries into the tuning values. A value out of its range (a price not positive or
// too large, a piggy threshold not below a positive capacity, levels not positive and ascending) leaves the
// built-in value in its place; the result names each one so refused.
std::vector<std::string> ApplyConfigReply(const ConfigReply& reply, RemoteTuning& tuning);
// What the built-in responder answers: the device's time and the given values, in the server's format.
[[nodiscard]] std::string BuiltInConfigReply(platform::Ticks deviceNow, const RemoteTuning& values);
// The request's address for the given settings; empty when no server is set.
[[nodiscard]] std::string ConfigRequestUrl(const Settings& settings);

class RemoteConfigFetch {
 public:
  static constexpr double kRetrySeconds = 60.0;
  static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

  // Takes a reply's text; false when it could not be used, which counts as a failed request.
  using Handler = std::function<bool(const std::string& reply)>;
  explicit RemoteConfigFetch(Handler handler) : handler_(std::move(handler)) {}

  // Starts the loop (again): a request goes out now, or the built-in responder answers at the next Update.
  void Start();
  // Once a frame: takes a finished reply, or counts the wait down and asks again.
  void Update(float frameSeconds);

  [[nodiscard]] bool Running() const { return state_ != State::Idle; }
  [[nodiscard]] bool Waiting() const { return state_ == State::Waiting; }
  [[nodiscard]] int Attempts() const { return attempts_; }

 private:
  enum class State { Idle, InFlight, BuiltIn, Waiting };
  void Send();
  void Finish(bool taken);

  Handler handler_;
  State state_ = State::Idle;
  std::shared_ptr<platform::HttpCall> call_;
  double waitLeft_ = 0.0;
  int attempts_ = 0;
};

}  // namespace fh::game
