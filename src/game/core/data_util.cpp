/*
 * Turns tab-separated table texts into grids of checked cells, and undoes the key-stream
 * scrambling of stored resources. GetLayerData has LoadTables walk the resource names; each text
 * comes through ReadScrambled and goes to one of two line parsers, which report the first bad line
 * as a TableError. The grids are filled in a scratch set and replace the process-wide one only
 * when every table has passed. The amount lookups then parse single cells on demand. The key is
 * shared state read at the moment of unscrambling, so a different key has to be set before the
 * tables are loaded.
 */
#include "game/core/data_util.hpp"

#include "engine/utf8.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "platform/files.hpp"

#ifndef FH_SCRAMBLE_KEY
#error "FH_SCRAMBLE_KEY must name the 16-character scramble key (a build setting)"
#endif

namespace fh::game {
namespace {

constexpr size_t kKeyLength = 16;

// Printable ASCII matters beyond the length: such a character has a zero high byte in UTF-16,
// which KeyByte takes for granted when it returns 0 at odd positions.
bool UsableKey(std::string_view key) {
  return key.size() == kKeyLength && std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

std::string& KeyText() {
  static std::string key = FH_SCRAMBLE_KEY;
  return key;
}

// Byte i of the UTF-16LE form of the key, for i below 16: even bytes are characters, odd bytes are zero.
unsigned char KeyByte(size_t position) {
  // The stream wraps every 16 bytes: position 18 becomes i = 2 and yields key character 1, while
  // position 19 yields 0.
  const size_t i = position % kKeyLength;
  return i % 2 == 0 ? static_cast<unsigned char>(KeyText()[i / 2]) : 0;
}

using engine::AppendUtf8;

// UTF-8 to UTF-16 code units; a malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The number of continuation bytes announced by the lead byte: 0xC3 >> 5 is 6, so one follows.
    // A stray continuation byte or an impossible lead gives -1, which makes ok false below.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // The last continuation byte must lie inside the text: with i = 3, extra = 2 and size 5, index
    // 5 is past the end and the sequence counts as malformed.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((n & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok || c > 0x10FFFF) {
      out += u'\uFFFD';
      // Only one byte is skipped, so decoding resumes at the very next byte and a valid character
      // after a broken one is kept.
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    if (c >= 0x10000) {
      // Characters above U+FFFF need a surrogate pair. For U+1F600 the remainder is 0xF600, whose
      // upper bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      // A surrogate without its partner has no valid UTF-8 form, so it is replaced.
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  return platform::ReadWholeFile(path.string(), engine::kMaxAssetBytes);
}

std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Running up to and including size() closes the last piece, so "a\t" gives "a" and "", and an
  // empty text gives one empty piece. The pieces are views into text, which must outlive them.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == at) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// Lines at line feeds, keeping empty pieces; a carriage return before a line feed belongs to no field.
std::vector<std::string_view> Lines(std::string_view text) {
  auto lines = Split(text, '\n');
  for (auto& line : lines)
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return lines;
}

enum class CellRule { Any, Amount, PositiveAmount };

// Returns the reason a cell is refused, or nothing when it passes. Zero passes Amount but not
// PositiveAmount; under Any the text is not even parsed.
std::optional<std::string> CheckCell(std::string_view text, CellRule rule) {
  if (rule == CellRule::Any) return std::nullopt;
  auto amount = BigNum::Parse(text);
  if (!amount) return "\"" + std::string(text) + "\" is not an amount";
  if (amount->bigNumValue < 0.0f) return "\"" + std::string(text) + "\" is negative";
  if (rule == CellRule::PositiveAmount && amount->bigNumValue == 0.0f)
    return "\"" + std::string(text) + "\" must be above zero";
  return std::nullopt;
}

// Rules of the tables whose lines carry a label first and one unread field last.
struct RowTable {
  std::vector<CellRule> columns;  // rule per column; missing columns are not checked
  int requiredColumns = 0;        // every row up to requiredRows must fill this many
  int requiredRows = 0;
};

// The line index is the row index, so a skipped line leaves its row absent instead of shifting
// later ones. A line of four fields fills columns 0 and 1 from fields 1 and 2. On an error the
// rows already read stay in the grid, so callers should pass one they can discard.
std::optional<TableError> LoadRows(std::string_view name, std::string_view text, const RowTable& rules,
                                   DataTable& into) {
  auto lines = Lines(text);
  std::vector<int> filled(static_cast<size_t>(into.Rows()), 0);
  for (size_t k = 0; k < lines.size(); ++k) {
    const int line = static_cast<int>(k) + 1;
    auto fields = Split(lines[k], '\t');
    // This comes before the row limit check, so a blank line after the last row, as left by a
    // final line feed, is not an error.
    if (fields.size() < 3) continue;
    const int columns = static_cast<int>(fields.size()) - 2;
    if (static_cast<int>(k) >= into.Rows())
      return TableError{std::string(name), line,
                        "more rows than the " + std::to_string(into.Rows()) + " the table has"};
    if (columns > into.Columns())
      return TableError{std::string(name), line,
                        std::to_string(fields.size()) + " fields, at most " + std::to_string(into.Columns() + 2)};
    for (int c = 0; c < columns; ++c) {
      const auto& cell = fields[static_cast<size_t>(c) + 1];
      const CellRule rule =
          c < static_cast<int>(rules.columns.size()) ? rules.columns[static_cast<size_t>(c)] : CellRule::Any;
      if (auto bad = CheckCell(cell, rule))
        return TableError{std::string(name), line, "column " + std::to_string(c + 1) + ": " + *bad};
      into.Set(static_cast<int>(k), c, std::string(cell));
    }
    filled[k] = columns;
  }
  // Skipped lines still have a filled count of 0 and are caught here. requiredRows must not exceed
  // the grid's row count, which is the size of filled.
  for (int row = 0; row < rules.requiredRows; ++row)
    if (filled[static_cast<size_t>(row)] < rules.requiredColumns)
      return TableError{std::string(name), row + 1,
                        "needs " + std::to_string(rules.requiredColumns) + " columns after the label"};
  return std::nullopt;
}

// Tables read from their first fields, exactly `rows` lines.
std::optional<TableError> LoadLeading(std::string_view name, std::string_view text, CellRule firstColumn,
                                      CellRule secondColumn, DataTable& into) {
  auto lines = Lines(text);
  if (static_cast<int>(lines.size()) < into.Rows())
    return TableError{std::string(name), 0,
                      std::to_string(lines.size()) + " lines, needs " + std::to_string(into.Rows())};
  for (int k = 0; k < into.Rows(); ++k) {
    auto fields = Split(lines[static_cast<size_t>(k)], '\t');
    if (fields.size() < 2) return TableError{std::string(name), k + 1, "needs two fields"};
    if (auto bad = CheckCell(fields[0], firstColumn)) return TableError{std::string(name), k + 1, "column 1: " + *bad};
    if (auto bad = CheckCell(fields[1], secondColumn)) return TableError{std::string(name), k + 1, "column 2: " + *bad};
    into.Set(k, 0, std::string(fields[0]));
    into.Set(k, 1, std::string(fields[1]));
  }
  return std::nullopt;
}

}  // namespace

std::string TableError::Message() const {
  if (line == 0) return "table " + table + ": " + reason;
  return "table " + table + ", line " + std::to_string(line) + ": " + reason;
}

DataUtil::Tables::Tables()
    : levelData(kPlots, DataTable(kLevels, kLevelColumns)),
      levelOpenData(kPlots, DataTable(kLevels, kOpenColumns)),
      elevatorData(kElevatorRows, kElevatorColumns),
      warehouseData(kWarehouseRows, kWarehouseColumns),
      managerData(kManagerRows, kManagerColumns) {}

// The grids are built on first use with every cell absent, so an amount lookup before loading
// gives zero.
DataUtil::Tables& DataUtil::Live() {
  static Tables tables;
  return tables;
}

std::vector<std::string> DataUtil::TableResources() {
  // LoadTables cuts off the seven characters of "DataEn/" to find the plot number, so names must
  // keep that prefix.
  std::vector<std::string> names{"DataEn/elevator", "DataEn/warehouse", "DataEn/managers"};
  for (int n = 1; n <= kPlots; ++n) names.push_back("DataEn/" + std::to_string(n) + "_open");
  for (int n = 1; n <= kPlots; ++n) names.push_back("DataEn/" + std::to_string(n));
  return names;
}

std::string DataUtil::TablePath(std::string_view resource) { return "data/" + std::string(resource) + ".txt"; }

// The view points into the stored key, so it must not be kept across a SetScrambleKey call.
std::string_view DataUtil::ScrambleKey() { return KeyText(); }

bool DataUtil::SetScrambleKey(std::string_view key) {
  if (!UsableKey(key)) return false;
  KeyText() = std::string(key);
  return true;
}

// The result can be longer than the input: an XORed value of 0xE9 is written as the two bytes C3
// A9. For such values a second pass does not restore the input, unlike the text form.
std::string DataUtil::GetEncryptBytes(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i)
    AppendUtf8(out, static_cast<unsigned char>(static_cast<unsigned char>(bytes[i]) ^ KeyByte(i)));
  return out;
}

std::string DataUtil::GetEncryptString(std::string_view text) {
  std::u16string units = ToUtf16(text);
  for (size_t k = 0; k < units.size(); ++k) {
    // Code unit k is bytes 2k (low) and 2k+1 (high) of the stream; the high key byte is always zero.
    units[k] = static_cast<char16_t>(units[k] ^ KeyByte(2 * k));
  }
  return FromUtf16(units);
}

std::optional<std::string> DataUtil::ReadScrambled(std::string_view relative, ScrambleForm form) {
  if (!engine::HasContext() || engine::Ctx().assets == nullptr) return std::nullopt;
  for (const auto& root : engine::Ctx().assets->Roots()) {
    const std::filesystem::path path = root / std::filesystem::path(relative);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    auto raw = ReadFile(path);
    // The first folder holding the file decides: if it cannot be read, later folders are not
    // tried. The marker is looked up in that same folder, so scrambled and readable folders can be
    // mixed.
    if (!raw) return std::nullopt;
    if (!std::filesystem::exists(root / kScrambledMarker, ec)) return raw;
    return form == ScrambleForm::Bytes ? GetEncryptBytes(*raw) : GetEncryptString(*raw);
  }
  return std::nullopt;
}

std::optional<TableError> DataUtil::LoadTables(const Reader& reader, Tables& into) {
  // Column 0 of a plot may be zero, columns 1 to 4 must be above zero, and the sixth column is
  // optional and unchecked. All 800 levels need the first five.
  const RowTable plotRules{{CellRule::Amount, CellRule::PositiveAmount, CellRule::PositiveAmount,
                            CellRule::PositiveAmount, CellRule::PositiveAmount},
                           5,
                           kLevels};
  const RowTable elevatorRules{{CellRule::Amount}, 0, 0};
  const RowTable warehouseRules{{}, 0, 0};
  for (const std::string& name : TableResources()) {
    auto text = reader(name);
    if (!text) return TableError{name, 0, "missing"};
    const std::string_view number = std::string_view(name).substr(7);  // after "DataEn/"
    if (name == "DataEn/elevator") {
      if (auto e = LoadRows(name, *text, elevatorRules, into.elevatorData)) return e;
    } else if (name == "DataEn/warehouse") {
      if (auto e = LoadRows(name, *text, warehouseRules, into.warehouseData)) return e;
    } else if (name == "DataEn/managers") {
      std::string plain = *text;
      // Lines drops a carriage return only at a line's end; here those in the middle of a line go
      // too, so none ends up in a field.
      std::erase(plain, '\r');
      if (auto e = LoadLeading(name, plain, CellRule::Amount, CellRule::Any, into.managerData)) return e;
    } else if (number.ends_with("_open")) {
      // stoi stops at the underscore, so "7_open" gives 7 and plot index 6. The named tables are
      // matched earlier because stoi would throw on a name without leading digits.
      const int plot = std::stoi(std::string(number)) - 1;
      if (auto e = LoadLeading(name, *text, CellRule::Amount, CellRule::Amount,
                               into.levelOpenData[static_cast<size_t>(plot)]))
        return e;
    } else {
      const int plot = std::stoi(std::string(number)) - 1;
      if (auto e = LoadRows(name, *text, plotRules, into.levelData[static_cast<size_t>(plot)])) return e;
    }
  }
  return std::nullopt;
}

std::optional<TableError> DataUtil::GetLayerData() {
  if (loaded_) return std::nullopt;
  Tables scratch;
  auto error = LoadTables(
      [](std::string_view resource) { return ReadScrambled(TablePath(resource), ScrambleForm::Bytes); }, scratch);
  if (error) return error;
  // Moving the whole set in replaces the vectors' contents, so a reference to a single plot's grid
  // taken earlier is no longer valid.
  Live() = std::move(scratch);
  loaded_ = true;
  return std::nullopt;
}

BigNum DataUtil::LevelAmount(int plot, int level, int column) {
  // Only the upper end is clamped: level 900 reads row 799. A negative level, or a plot outside 0
  // to 29, breaks the precondition.
  const auto& cell = Live().levelData[static_cast<size_t>(plot)].At(std::min(level, kLevels - 1), column);
  return cell ? BigNum::Parse(*cell).value_or(BigNum(0.0f)) : BigNum(0.0f);
}

BigNum DataUtil::LevelOpenAmount(int plot, int level, int column) {
  const auto& cell = Live().levelOpenData[static_cast<size_t>(plot)].At(std::min(level, kLevels - 1), column);
  return cell ? BigNum::Parse(*cell).value_or(BigNum(0.0f)) : BigNum(0.0f);
}

void DataUtil::ResetForTests() {
  Live() = Tables();
  // Clearing the flag is what lets the next GetLayerData read the resources again.
  loaded_ = false;
}

}  // namespace fh::game
