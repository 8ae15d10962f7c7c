// The table tools the developers run: derived tables written from loaded grids.
#include <algorithm>

#include "game/core/data_util.hpp"

namespace fh::game {
namespace {

// Sums of column 0 over rows [from, from + count), stopping at the table's end; absent cells add nothing.
BigNum BlockSum(const DataTable& table, int from, int count) {
  BigNum sum(0.0f);
  // Near the end the window shrinks: with 800 rows, a start of 795 and a count of 10 give rows 795
  // to 799.
  const int end = std::min(from + count, table.Rows());
  for (int row = from; row < end; ++row)
    if (const auto& cell = table.At(row, 0))
      if (auto amount = BigNum::Parse(*cell)) sum = sum + *amount;
  return sum;
}

std::string BlockSums(const DataTable& table) {
  std::string out;
  for (int row = 0; row < table.Rows(); ++row) {
    // Each window starts at its own row, so row 0 yields the sums of rows 0 to 9 and 0 to 99.
    // LoadLeading takes such a line as columns 0 and 1.
    out += BlockSum(table, row, 10).GetStringForShow();
    out += '\t';
    out += BlockSum(table, row, 100).GetStringForShow();
    out += '\n';
  }
  return out;
}

}  // namespace

std::string DataUtil::GenStore10_100OpenData(const DataTable& plot) { return BlockSums(plot); }

std::string DataUtil::GetElevator10_100OpenData(const DataTable& elevator) { return BlockSums(elevator); }

std::string DataUtil::WriteMangerData(DataTable& managers) {
  constexpr int kFirstFilledLine = 90;
  constexpr size_t kShortText = 2;
  constexpr float kStep = 8.0f;
  std::string out;
  for (int k = 0; k < managers.Rows(); ++k) {
    if (k >= kFirstFilledLine) {
      const auto& cell = managers.At(k, 0);
      const auto& previous = managers.At(k - 1, 0);
      // Set changes the grid itself, so a filled row feeds the next: if row 89 is 5 and rows 90
      // and 91 hold short texts, they become 40 and then 320. An absent cell stays absent, and an
      // unparsable amount above leaves the short text alone.
      if (cell && cell->size() <= kShortText && previous)
        if (auto before = BigNum::Parse(*previous)) managers.Set(k, 0, (*before * kStep).GetStringForShow());
    }
    out += managers.At(k, 0).value_or("");
    out += '\t';
    out += managers.At(k, 1).value_or("");
    if (k < kFirstFilledLine) out += '\t';
    out += '\n';
  }
  return out;
}

std::string DataUtil::GenResearchCashArray(int count) {
  constexpr float kGrowth = 1.7f;
  std::string out;
  BigNum price("8.5aa");
  for (int i = 0; i < count; ++i) {
    out += '"';
    out += price.GetStringForShow();
    out += "\",";
    // Growth works on the amount, not on its shown text: 8.5aa, 14.45aa, 24.565aa before
    // formatting.
    price = price * kGrowth;
  }
  return out;
}

}  // namespace fh::game
