// The configuration server's reply: read or refused, and a reply read is applied without harm: whatever it
// holds, the tuning values stay in their ranges.
#include "fuzz_support.hpp"
#include "game/core/remote_config.hpp"
#include "game/core/remote_tuning.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = fh::game::ParseConfigReply(fh::fuzz::Text(data, size));
  if (!reply) return 0;
  fh::game::RemoteTuning tuning;
  fh::game::ApplyConfigReply(*reply, tuning);
  for (const int price : tuning.livesPrices) {
    if (price < 1 || price > fh::game::kMaxRemoteGemPrice) fh::fuzz::Broken("a lives price out of range was taken");
  }
  if (tuning.piggyMinBuyGems < 1 || tuning.piggyMinBuyGems >= tuning.piggyMaxGems)
    fh::fuzz::Broken("a piggy threshold not below the capacity was taken");
  for (const auto* levels : {&tuning.ratePopUpLevels, &tuning.piggyOpenLevels}) {
    for (std::size_t k = 0; k < levels->size(); ++k) {
      if ((*levels)[k] < 1 || (k > 0 && (*levels)[k] <= (*levels)[k - 1]))
        fh::fuzz::Broken("levels not positive and ascending were taken");
    }
  }
  // What the built-in responder writes from these values is a reply again.
  if (!fh::game::ParseConfigReply(fh::game::BuiltInConfigReply(reply->serverTime, tuning)))
    fh::fuzz::Broken("the built-in reply of read values does not read");
  return 0;
}
