/*
 * Fetches tuning values and checks them before they reach RemoteTuning. The fetch is a small state
 * machine moved along by Update: a request goes out, its body goes to the handler, and a failed or
 * refused reply leads to a wait and another try. With no server set, a reply text made from the
 * default values takes the same road. Parsing only settles whether the text is well formed;
 * applying it checks the ranges and falls back to the defaults.
 */
#include "game/core/remote_config.hpp"

#include <charconv>
#include <cstdio>

#include "engine/context.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kConfigPath = "/game_config/get_config.php";
constexpr std::string_view kSpace = " \t\n\v\f\r";

// Keeps empty pieces and returns at least one: a##b gives a, an empty piece and b. The pieces are
// views into text, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

// A decimal 32-bit integer with an optional sign; white space around it is allowed.
std::optional<int> ToInt(std::string_view text) {
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Without this test +-5 would pass as -5, since from_chars accepts the minus by itself.
    if (text.starts_with('-')) return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Items from `from` onward, all converted, or nothing.
std::optional<std::vector<int>> ToInts(const std::vector<std::string_view>& items, std::size_t from) {
  std::vector<int> values;
  for (std::size_t k = from; k < items.size(); ++k) {
    auto v = ToInt(items[k]);
    if (!v) return std::nullopt;
    values.push_back(*v);
  }
  return values;
}

// By this rule 1900 has no leap day and 2000 has one.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Reads year-month-day, a space, then hour:minute:second; pieces beyond these are ignored. The
// ranges are checked before the conversion, so TicksFromCivil receives only a day that exists.
std::optional<platform::Ticks> ToTime(std::string_view field) {
  const auto parts = Split(field, ' ');
  if (parts.size() < 2) return std::nullopt;
  const auto date = Split(parts[0], '-');
  const auto time = Split(parts[1], ':');
  if (date.size() < 3 || time.size() < 3) return std::nullopt;
  int n[6];
  for (int k = 0; k < 6; ++k) {
    const auto v = ToInt(k < 3 ? date[static_cast<std::size_t>(k)] : time[static_cast<std::size_t>(k - 3)]);
    if (!v) return std::nullopt;
    n[k] = *v;
  }
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const auto [year, month, day, hour, minute, second] = n;
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  if (day > kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  return platform::TicksFromCivil(year, month, day, hour, minute, second);
}

// Each value brings its own # in front, so an empty label gives a tail that can be added to
// another list: 5 and 12 become #5#12.
std::string Join(std::string_view label, const int* values, std::size_t count) {
  std::string text(label);
  for (std::size_t k = 0; k < count; ++k) text += '#' + std::to_string(values[k]);
  return text;
}

// Levels a rule waits for: each a level number, each later than the one before.
bool AscendingLevels(const std::vector<int>& levels) {
  for (std::size_t k = 0; k < levels.size(); ++k) {
    if (levels[k] < 1 || levels[k] > kMaxRemoteLevel || (k > 0 && levels[k] <= levels[k - 1])) return false;
  }
  return true;
}

std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // char may be signed; without the cast a byte above 127 could be negative, which isalnum does
    // not allow and which would index kHex out of bounds. A space becomes %20.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

}  // namespace

// Expects four fields split by *: time, lives, rating and piggy, with further ones ignored. A
// missing field or a bad time refuses the whole reply, while a malformed list only leaves its own
// part unset.
std::optional<ConfigReply> ParseConfigReply(std::string_view text) {
  const auto fields = Split(text, '*');
  if (fields.size() < 4) return std::nullopt;
  const auto time = ToTime(fields[0]);
  if (!time) return std::nullopt;
  ConfigReply reply;
  reply.serverTime = *time;

  // Item 0 of each list is a label that nothing reads.
  const auto lives = Split(fields[1], '#');
  if (lives.size() >= 4) {
    std::array<int, 3> prices{};
    bool all = true;
    for (std::size_t k = 0; k < 3 && all; ++k) {
      const auto v = ToInt(lives[k + 1]);
      all = v.has_value();
      if (all) prices[k] = *v;
    }
    if (all) reply.livesPrices = prices;
  }

  const auto rating = Split(fields[2], '#');
  // One item that is not a number drops the whole list, as ToInts gives all or nothing.
  if (rating.size() >= 2) reply.ratePopUpLevels = ToInts(rating, 1);

  const auto piggy = Split(fields[3], '#');
  if (piggy.size() >= 3) {
    const auto maxGems = ToInt(piggy[1]), minBuyGems = ToInt(piggy[2]);
    // With nothing after the two amounts this is an empty list and not a failure, so the amounts
    // are still taken and openLevels stays unset.
    auto openLevels = ToInts(piggy, 3);
    if (maxGems && minBuyGems && openLevels) {
      reply.piggy = ConfigReply::Piggy{*maxGems, *minBuyGems, std::nullopt};
      if (!openLevels->empty()) reply.piggy->openLevels = std::move(*openLevels);
    }
  }
  return reply;
}

// A setting absent from the reply keeps its present value, a valid one replaces it, and an invalid
// one goes back to the built-in value and adds an entry to the returned list.
std::vector<std::string> ApplyConfigReply(const ConfigReply& reply, RemoteTuning& tuning) {
  const RemoteTuning builtIn;
  std::vector<std::string> refused;
  auto refuse = [&refused](std::string what, const auto& values) {
    refused.push_back(Join(what, values.data(), values.size()));
  };
  if (reply.livesPrices) {
    for (std::size_t k = 0; k < 3; ++k) {
      // Prices are judged one by one: a second price of 0 is replaced by the built-in one and
      // reported as lives price 2#0, without touching the other two.
      const int price = (*reply.livesPrices)[k];
      const bool ok = price >= 1 && price <= kMaxRemoteGemPrice;
      tuning.livesPrices[k] = ok ? price : builtIn.livesPrices[k];
      if (!ok) refuse("lives price " + std::to_string(k + 1), std::array{price});
    }
  }
  if (reply.ratePopUpLevels) {
    const bool ok = AscendingLevels(*reply.ratePopUpLevels);
    tuning.ratePopUpLevels = ok ? *reply.ratePopUpLevels : builtIn.ratePopUpLevels;
    if (!ok) refuse("rating levels", *reply.ratePopUpLevels);
  }
  if (reply.piggy) {
    const auto [maxGems, minBuyGems, openLevels] = *reply.piggy;
    // The threshold only means something below the capacity, so the two are taken or refused together.
    const bool ok = minBuyGems >= 1 && minBuyGems < maxGems && maxGems <= kMaxRemotePiggyGems;
    tuning.piggyMaxGems = ok ? maxGems : builtIn.piggyMaxGems;
    tuning.piggyMinBuyGems = ok ? minBuyGems : builtIn.piggyMinBuyGems;
    if (!ok) refuse("piggy capacity and threshold", std::array{maxGems, minBuyGems});
    if (openLevels) {
      // Judged apart from the two amounts, so bad levels do not cost a good capacity, nor the
      // other way round.
      const bool levelsOk = AscendingLevels(*openLevels);
      tuning.piggyOpenLevels = levelsOk ? *openLevels : builtIn.piggyOpenLevels;
      if (!levelsOk) refuse("piggy opening levels", *openLevels);
    }
  }
  return refused;
}

// Writes the format that ParseConfigReply reads, so the two must change together. The opening
// levels follow the two piggy amounts in the same list, added by a Join without a label.
std::string BuiltInConfigReply(platform::Ticks deviceNow, const RemoteTuning& values) {
  const platform::CivilTime t = platform::CivilFromTicks(deviceNow);
  char time[32];
  std::snprintf(time, sizeof time, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  const int piggy[2] = {values.piggyMaxGems, values.piggyMinBuyGems};
  return std::string(time) + '*' + Join("lives", values.livesPrices.data(), values.livesPrices.size()) + '*' +
         Join("rate", values.ratePopUpLevels.data(), values.ratePopUpLevels.size()) + '*' + Join("piggy", piggy, 2) +
         Join("", values.piggyOpenLevels.data(), values.piggyOpenLevels.size());
}

std::string ConfigRequestUrl(const Settings& settings) {
  std::string server = settings.configServer;
  while (!server.empty() && server.back() == '/') server.pop_back();
  // An empty address is the sign for Send to answer from the built-in values.
  if (server.empty()) return {};
  // The scheme is added only where none is given. Trailing slashes are already gone, because
  // kConfigPath begins with one.
  if (server.find("://") == std::string::npos) server = "http://" + server;
  return server + std::string(kConfigPath) + "?package=" + PercentEncoded(settings.configPackage);
}

void RemoteConfigFetch::Start() {
  call_.reset();
  Send();
}

void RemoteConfigFetch::Send() {
  ++attempts_;
  // Read again at each attempt, so changed settings count from the next try.
  const Settings& settings = CurrentSettings();
  const std::string url = ConfigRequestUrl(settings);
  if (url.empty()) {
    // Only the state is set here; the answer comes with the next Update, so the handler does not
    // run inside Start.
    state_ = State::BuiltIn;
    return;
  }
  platform::Http* http = engine::HasContext() ? engine::Ctx().http : nullptr;
  if (http == nullptr) {
    // Having no HTTP service counts as a failed attempt and is tried again after the usual wait.
    Finish(false);
    return;
  }
  call_ = http->Get({url, settings.requestTimeoutSeconds, kMaxReplyBytes});
  state_ = State::InFlight;
}

// Ends an attempt: a taken reply stops the machine until the next Start, anything else sets the
// retry wait. It drops the call, so whatever is read from the call must be used before.
void RemoteConfigFetch::Finish(bool taken) {
  call_.reset();
  if (taken) {
    state_ = State::Idle;
  } else {
    state_ = State::Waiting;
    waitLeft_ = kRetrySeconds;
  }
}

void RemoteConfigFetch::Update(float frameSeconds) {
  switch (state_) {
    case State::Idle:
      return;
    case State::BuiltIn: {
      // Answered from the device clock, through the same reader as a server's reply.
      const RemoteTuning defaults;
      Finish(handler_(BuiltInConfigReply(engine::Ctx().clock->Now(), defaults)));
      return;
    }
    case State::InFlight:
      if (call_->Done()) {
        const platform::HttpResult& result = call_->Result();
        // The handler sees the body only when the transfer succeeded, and its false also leads to
        // a retry. result belongs to the call, so the handler has to return before Finish releases
        // it.
        Finish(result.ok && handler_(result.body));
      }
      return;
    case State::Waiting:
      waitLeft_ -= frameSeconds;
      // Send chooses the next state itself: in flight, built in, or waiting again.
      if (waitLeft_ <= 0.0) Send();
      return;
  }
}

}  // namespace fh::game
