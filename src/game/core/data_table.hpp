// A rectangular grid of text cells, each either absent or holding a field exactly as its table had it.
#pragma once
#include <cassert>
#include <optional>
#include <string>
#include <vector>

namespace fh::game {

class DataTable {
 public:
  DataTable() = default;
  DataTable(int rows, int columns)
      : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows) * static_cast<size_t>(columns)) {}

  [[nodiscard]] int Rows() const { return rows_; }
  [[nodiscard]] int Columns() const { return columns_; }
  [[nodiscard]] const std::optional<std::string>& At(int row, int column) const { return cells_[Index(row, column)]; }
  void Set(int row, int column, std::string text) { cells_[Index(row, column)] = std::move(text); }

 private:
  [[nodiscard]] size_t Index(int row, int column) const {
    assert(row >= 0 && row < rows_ && column >= 0 && column < columns_);
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::optional<std::string>> cells_;
};

}  // namespace fh::game
