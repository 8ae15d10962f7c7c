// BigNum's text form: whatever it reads, every form it writes reads back, its arithmetic stays finite and its
// exact order is an order.
#include <cmath>
#include <string>

#include "fuzz_support.hpp"
#include "game/core/big_num.hpp"

using fh::game::BigNum;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fh::fuzz::Text(data, size);
  const std::size_t cut = text.find('\n');
  const auto a = BigNum::Parse(text.substr(0, cut));
  if (!a) return 0;
  if (!std::isfinite(a->bigNumValue) || a->unitIndex < 0 || a->unitIndex > BigNum::unitMax)
    fh::fuzz::Broken("a parsed amount is out of range");
  for (const std::string& form : {a->GetRealString(), a->GetString(), a->GetStringForShow(), a->GetNumText()})
    if (!BigNum::Parse(form)) fh::fuzz::Broken("a written form does not read back");
  (void)a->GetNumNoUnit();
  (void)a->GetNum();
  const BigNum b = cut == std::string_view::npos ? *a : BigNum::Parse(text.substr(cut + 1)).value_or(BigNum(1.0f));
  for (const BigNum& r : {*a + b, *a - b, *a * b, *a / b, *a * 1.5f, *a / 3.0f}) {
    if (!std::isfinite(r.bigNumValue)) fh::fuzz::Broken("arithmetic gave a value that is not finite");
    if (!BigNum::Parse(r.GetRealString())) fh::fuzz::Broken("a result's form does not read back");
  }
  (void)(*a < b);
  (void)(*a >= b);
  // The exact order is an order: it turns round with its operands, and an amount pays for itself.
  if ((BigNum::Compare(*a, b) > 0) != (BigNum::Compare(b, *a) < 0)) fh::fuzz::Broken("the order is not antisymmetric");
  if (!fh::game::CanPay(*a, *a)) fh::fuzz::Broken("an amount does not pay for itself");
  return 0;
}
