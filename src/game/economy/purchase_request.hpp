// Asks the host to buy a product. A buy button pressed twice in quick succession (a double tap, a bounce)
// asks once: the host would otherwise offer, and could charge, the same purchase twice.
#pragma once
#include <optional>

#include "game/core/base_singleton.hpp"
#include "game/core/system_porting.hpp"

namespace fh::game {

class PurchaseRequests : public BaseSingleton<PurchaseRequests> {
 public:
  // Seconds of world time after a request during which another request is ignored.
  static constexpr double kRepeatSeconds = 1.0;

  // Sends the purchase command for the product; false when a request went out too recently.
  bool Request(InAppPurchaseItem item);

 private:
  std::optional<double> last_;
};

inline bool RequestPurchase(InAppPurchaseItem item) { return PurchaseRequests::Instance().Request(item); }

}  // namespace fh::game
