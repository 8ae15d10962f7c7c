/*
 * Puts typed reads and writes on top of the preference store's integers and texts. Checking is
 * done mainly on reading: a value is parsed, tested against its range and replaced by a default if
 * it fails. Writers check less, refusing non-finite amounts and doubles and raising negative
 * lengths to zero. Nothing is cached here, so each call goes to the store.
 */
#include "game/core/stored_value.hpp"

#include <cmath>

#include "engine/context.hpp"
#include "game/core/number_text.hpp"
#include "game/core/saturating.hpp"

namespace fh::game {
namespace {

platform::PreferenceStore& Prefs() { return *engine::Ctx().prefs; }

bool IsFinite(const BigNum& amount) { return std::isfinite(amount.bigNumValue); }

}  // namespace

std::string KeyOf(std::string_view prefix, long long number) {
  return std::string(prefix).append(std::to_string(number));
}

int ReadInt(std::string_view key, int fallback) { return Prefs().GetInt(key, fallback); }

int ReadCount(std::string_view key, int fallback) {
  const int value = Prefs().GetInt(key, fallback);
  // The fallback is returned unchecked, so a caller that passes a negative one gets it back.
  return value < 0 ? fallback : value;
}

int ReadIndex(std::string_view key, int fallback, int low, int high) {
  const int value = Prefs().GetInt(key, fallback);
  return value < low || value > high ? fallback : value;
}

void WriteInt(std::string_view key, int value) { Prefs().SetInt(key, value); }

int AddToCount(std::string_view key, long long delta) {
  // A stored -3 counts as 0, so adding 1 writes 1; a stored 2 with a delta of -5 writes 0.
  const int value = SaturatingAdd(ReadCount(key), delta, 0);
  WriteInt(key, value);
  return value;
}

BigNum ReadAmount(std::string_view key, std::string_view fallback, AmountSign sign) {
  // A fallback text that does not parse becomes zero. The sign rule below tests only the stored
  // amount, not this default.
  const BigNum byDefault = BigNum::Parse(fallback).value_or(BigNum(0.0f));
  if (!Prefs().HasKey(key)) return byDefault;
  auto amount = BigNum::Parse(Prefs().GetString(key, fallback));
  // Tested before the sign, because a NaN would pass the comparison with zero.
  if (!amount || !IsFinite(*amount)) return byDefault;
  if (sign == AmountSign::NonNegative && amount->bigNumValue < 0.0f) return byDefault;
  return *amount;
}

bool WriteAmount(std::string_view key, const BigNum& amount, AmountForm form) {
  if (!IsFinite(amount)) return false;
  Prefs().SetString(key, form == AmountForm::Full ? amount.GetRealString() : amount.GetString());
  return true;
}

platform::Ticks ReadInstant(std::string_view key) {
  auto ticks = ParseInt64(Prefs().GetString(key, "0"));
  if (!ticks || *ticks <= 0 || *ticks > kMaxTicks) return 0;
  return *ticks;
}

// Written without a range check: -5 is stored as it is and ReadInstant turns it into 0.
void WriteInstant(std::string_view key, platform::Ticks instant) { Prefs().SetString(key, std::to_string(instant)); }

platform::Ticks ReadLength(std::string_view key) {
  auto ticks = ParseInt64(Prefs().GetString(key, "0"));
  if (!ticks || *ticks < 0 || *ticks > kMaxTicks) return 0;
  return *ticks;
}

void WriteLength(std::string_view key, platform::Ticks length) {
  // Only the lower end is held here; a length above kMaxTicks is stored but reads back as 0.
  Prefs().SetString(key, std::to_string(length < 0 ? 0 : length));
}

double ReadDouble(std::string_view key, double fallback) {
  // A missing key must give the caller's fallback, not the "0" used as the text default below.
  if (!Prefs().HasKey(key)) return fallback;
  return ParseDouble(Prefs().GetString(key, "0")).value_or(fallback);
}

bool WriteDouble(std::string_view key, double value) {
  if (!std::isfinite(value)) return false;
  Prefs().SetString(key, FormatDouble(value));
  return true;
}

std::string ReadText(std::string_view key, std::string_view fallback) { return Prefs().GetString(key, fallback); }
void WriteText(std::string_view key, std::string_view value) { Prefs().SetString(key, value); }

}  // namespace fh::game
