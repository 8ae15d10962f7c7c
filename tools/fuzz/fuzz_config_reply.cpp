// The configuration server's reply: read or refused, and a reply read is applied without harm.
#include "fuzz_support.hpp"
#include "game/core/remote_config.hpp"
#include "game/core/remote_tuning.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = fh::game::ParseConfigReply(fh::fuzz::Text(data, size));
  if (!reply) return 0;
  fh::game::RemoteTuning tuning;
  fh::game::ApplyConfigReply(*reply, tuning);
  // What the built-in responder writes from these values is a reply again.
  if (!fh::game::ParseConfigReply(fh::game::BuiltInConfigReply(reply->serverTime, tuning)))
    fh::fuzz::Broken("the built-in reply of read values does not read");
  return 0;
}
