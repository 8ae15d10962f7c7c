#include "game/economy/purchase_request.hpp"

#include "engine/world.hpp"

namespace fh::game {

bool PurchaseRequests::Request(InAppPurchaseItem item) {
  const double now = engine::World::HasCurrent() ? engine::World::Current().Time() : 0.0;
  // A restarted world counts its time from 0 again: a request stamped later than now is from the old one.
  if (last_ && now >= *last_ && now - *last_ < kRepeatSeconds) return false;
  last_ = now;
  SystemPorting::BuyItem(item);
  return true;
}

}  // namespace fh::game
