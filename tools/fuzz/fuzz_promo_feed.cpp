// The promotion feeds' fields: split, trimmed and taken apart into store ids and picture addresses the way the
// feeds do it; an id that is taken must be safe as part of a file name.
#include "fuzz_support.hpp"
#include "game/promotion/store_link.hpp"

namespace promo = fh::game::promo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> fields = promo::SplitFields(promo::Trim(fh::fuzz::Text(data, size)));
  for (const std::string& raw : fields) {
    const std::string field = promo::Trim(raw);
    if (const auto id = promo::StoreId(field)) {
      if (!promo::IsSafeStoreId(*id)) fh::fuzz::Broken("a store id is not safe in a file name");
    }
    (void)promo::IsWebAddress(field);
  }
  return 0;
}
