/*
 * Turns the text of a balance file into the fields of a FarmBalance. The parser works in two
 * passes: it first gathers the words given for each key, then hands them as numbers to that key's
 * reader, which checks them and stores them. Errors travel as strings, with an empty one meaning
 * success; the parser puts the line number in front where there is one, and the loader adds the
 * path.
 */
#include "farm_balance.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "game/core/big_num.hpp"

namespace fh::tools {
namespace {

// The result is a view into the caller's text, which must outlive it. A carriage return is dropped
// at the end only, where splitting a CRLF file at its newlines leaves it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits at runs of whitespace. Blank input gives an empty list, which is left to the key's reader
// to judge by its count.
std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A plain number ("0.4", "200") or an amount with a unit ("19.2T", "1.47ar").
bool ReadNumber(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  auto res = std::from_chars(word.data(), end, value);
  // from_chars stops at the first character it cannot use, so "200" is consumed whole while
  // "19.2T" leaves "T" to be looked up as a unit.
  if (res.ec == std::errc() && res.ptr == end) return true;
  if (res.ec != std::errc()) return false;
  const std::string_view unit(res.ptr, static_cast<std::size_t>(end - res.ptr));
  const auto& units = game::BigNum::uintString();
  for (std::size_t k = 1; k < units.size(); ++k) {
    if (units[k] == unit) {
      const game::BigNum amount(word);
      // BigNum reads the whole word again, and its value is scaled by 1000 for each unit step: a
      // unitIndex of 2 multiplies by 1,000,000.
      value = amount.bigNumValue * std::pow(1000.0, amount.unitIndex);
      return true;
    }
  }
  return false;
}

}  // namespace

// Readers write straight into `b`, so after an error some fields may already hold new values while
// others keep their old ones.
std::string ParseFarmBalance(std::string_view text, FarmBalance& b) {
  using Reader = std::function<std::string(const std::vector<double>&)>;
  // The lambda captures a reference parameter, which binds it to the field itself, so the reader
  // stays valid after this helper returns for as long as `b` lives.
  auto one = [](double& field) -> Reader {
    return [&field](const std::vector<double>& v) -> std::string {
      if (v.size() != 1) return "wants one number";
      field = v[0];
      return {};
    };
  };
  auto whole = [](int& field) -> Reader {
    return [&field](const std::vector<double>& v) -> std::string {
      // The floor comparison refuses fractions: 3 passes, while 2.5 and 0 do not.
      if (v.size() != 1 || v[0] < 1 || v[0] != std::floor(v[0])) return "wants one whole number above 0";
      field = static_cast<int>(v[0]);
      return {};
    };
  };
  auto growth = [](FarmBalance::Growth& field) -> Reader {
    return [&field](const std::vector<double>& v) -> std::string {
      if (v.size() != 2) return "wants two numbers";
      field = {v[0], v[1]};
      return {};
    };
  };
  std::map<std::string, Reader, std::less<>> keys = {
      {"unlock_price",
       [&b](const std::vector<double>& v) -> std::string {
         // The message spells out the plot count, so it has to change together with kPlots.
         if (v.size() != b.unlockPrice.size()) return "wants one price for each of the 30 plots";
         for (std::size_t k = 0; k < v.size(); ++k) b.unlockPrice[k] = v[k];
         return {};
       }},
      {"bonus_levels",
       [&b](const std::vector<double>& v) -> std::string {
         b.bonusLevels.clear();
         for (double x : v) b.bonusLevels.push_back(static_cast<int>(x));
         return b.bonusLevels.empty() ? "wants at least one level" : "";
       }},
      {"cost_share", one(b.costShare)},
      {"rate_share", one(b.rateShare)},
      {"plot_discount", one(b.plotDiscount)},
      {"cost_growth", one(b.costGrowth)},
      {"rate_growth", one(b.rateGrowth)},
      {"first_cycle", one(b.firstCycle)},
      {"cycle_step", one(b.cycleStep)},
      {"walk_seconds", one(b.walkSeconds)},
      {"load_levels", one(b.loadLevels)},
      {"walk_levels", one(b.walkLevels)},
      {"workers_every", whole(b.workersEvery)},
      {"walk_distance", one(b.walkDistance)},
      {"elevator_cost", growth(b.elevatorCost)},
      {"elevator_capacity", growth(b.elevatorCapacity)},
      {"elevator_loading", growth(b.elevatorLoading)},
      {"elevator_walking", growth(b.elevatorWalking)},
      {"elevator_workers_every", whole(b.elevatorWorkersEvery)},
      {"warehouse_cost", growth(b.warehouseCost)},
      {"warehouse_capacity", growth(b.warehouseCapacity)},
      {"warehouse_loading", growth(b.warehouseLoading)},
      {"warehouse_walking", growth(b.warehouseWalking)},
      {"warehouse_workers_every", whole(b.warehouseWorkersEvery)},
      {"warehouse_extra", growth(b.warehouseExtra)},
      {"manager_price",
       [&b](const std::vector<double>& v) -> std::string {
         if (v.size() != 3) return "wants three numbers";
         b.managerFirst = v[0];
         b.managerFactor = v[1];
         b.managerRows = v[2];
         return {};
       }},
  };
  // Gather each key's words first, so that "+=" lines can continue a list.
  std::map<std::string, std::pair<int, std::vector<std::string>>, std::less<>> given;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string raw; std::getline(lines, raw);) {
    ++number;
    std::string_view line = raw;
    // The comment is cut before "=" is looked for, so a commented-out setting becomes an empty
    // line. Skipped lines still count towards the line number.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    const auto eq = line.find('=');
    const std::string where = "line " + std::to_string(number) + ": ";
    if (eq == std::string_view::npos) return where + "no \"=\"";
    // The test for eq > 0 keeps the index in range when a line starts with "=". In "bonus_levels
    // += 40" the "=" is at 14 and the "+" at 13, so the key is cut from the first 13 characters
    // and trimmed.
    const bool more = eq > 0 && line[eq - 1] == '+';
    const std::string key(Trim(line.substr(0, more ? eq - 1 : eq)));
    if (!keys.contains(key)) return where + "unknown key \"" + key + "\"";
    auto words = Words(line.substr(eq + 1));
    // The number stays that of the key's first line, so a bad value on a "+=" line is reported
    // there too.
    auto [it, fresh] = given.try_emplace(key, number, std::vector<std::string>{});
    // The two flags must differ: "=" needs a new key and "+=" one already seen. When they are
    // equal, `more` tells which of the two mistakes it was.
    if (more == fresh) return where + (more ? "\"+=\" before \"" + key + " =\"" : "\"" + key + "\" given twice");
    it->second.second.insert(it->second.second.end(), words.begin(), words.end());
  }
  // Walks the known keys, not the given ones, so a key left out is an error and no default
  // silently stands in for it. The map is sorted by key, so the first error reported here need not
  // be the earliest in the text.
  for (const auto& [key, read] : keys) {
    auto it = given.find(key);
    if (it == given.end()) return "no \"" + key + "\"";
    const std::string where = "line " + std::to_string(it->second.first) + ": ";
    std::vector<double> values;
    for (const std::string& w : it->second.second) {
      double v = 0;
      if (!ReadNumber(w, v)) return where + "\"" + w + "\" is not a number";
      values.push_back(v);
    }
    if (std::string error = read(values); !error.empty()) return where + key + " " + error;
  }
  return {};
}

std::string LoadFarmBalance(const std::filesystem::path& path, FarmBalance& into) {
  // Binary mode keeps the bytes as they are on each platform; Trim deals with the carriage
  // returns.
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read " + path.string();
  std::ostringstream text;
  text << in.rdbuf();
  std::string error = ParseFarmBalance(text.str(), into);
  return error.empty() ? error : path.string() + ": " + error;
}

}  // namespace fh::tools
