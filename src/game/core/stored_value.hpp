// The one way the game reads and writes typed values in the preference store.
//
// The store holds integers and texts only. Counts, indexes and flags are integers; amounts, instants, lengths
// and doubles are texts written the same way in every locale. Whatever cannot be read back as a valid value
// of its kind and range (a damaged text, an index outside its table, a negative count, an instant beyond the
// calendar) reads as the caller's default, so a damaged store never turns into a damaged rule.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/big_num.hpp"
#include "platform/clock.hpp"

namespace fh::game {

// A key of a family: the prefix followed directly by the number's decimal text ("booster_count_" + ...).
std::string KeyOf(std::string_view prefix, long long number);

// Integers.
[[nodiscard]] int ReadInt(std::string_view key, int fallback = 0);
// A count: never negative; a negative stored value reads as the fallback.
[[nodiscard]] int ReadCount(std::string_view key, int fallback = 0);
// An index or enumeration value in [low, high]; outside reads as the fallback ("lang" is 1 to 27, default 1).
[[nodiscard]] int ReadIndex(std::string_view key, int fallback, int low, int high);
void WriteInt(std::string_view key, int value);
// Adds to a stored count (read as ReadCount does), stopping at 0 and INT_MAX; the value written.
int AddToCount(std::string_view key, long long delta = 1);

// Amounts.
enum class AmountForm { Full, Rounded };  // GetRealString, GetString
enum class AmountSign { NonNegative, Any };
[[nodiscard]] BigNum ReadAmount(std::string_view key, std::string_view fallback = "0",
                                AmountSign sign = AmountSign::NonNegative);
// Refuses (false, nothing written) an amount whose value is not finite.
bool WriteAmount(std::string_view key, const BigNum& amount, AmountForm form = AmountForm::Full);

// Instants: the decimal tick count; 0 means never. Anything not in (0, kMaxTicks] reads as 0.
inline constexpr platform::Ticks kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
[[nodiscard]] platform::Ticks ReadInstant(std::string_view key);
void WriteInstant(std::string_view key, platform::Ticks instant);
// A length kept as the tick count of an instant that far after the zero instant; malformed or negative is 0.
[[nodiscard]] platform::Ticks ReadLength(std::string_view key);
void WriteLength(std::string_view key, platform::Ticks length);

// Doubles (general decimal text, default "0"); a non-finite value is never written.
[[nodiscard]] double ReadDouble(std::string_view key, double fallback = 0.0);
bool WriteDouble(std::string_view key, double value);

// Plain texts, stored as they are.
[[nodiscard]] std::string ReadText(std::string_view key, std::string_view fallback = {});
void WriteText(std::string_view key, std::string_view value);

}  // namespace fh::game
