// The farm's read-only data tables, and the unscrambler every scrambled resource is read through.
//
// Tables are text resources: lines split at line feeds, fields at tabs. They are loaded once per process into
// grids of texts that live as long as the process; a cell is turned into an amount each time it is read.
// Scrambled resources are XORed with a key stream that repeats every 16 bytes: the first 16 bytes of the
// UTF-16LE form of a 16-character key, so every odd byte of the stream is 0.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/big_num.hpp"
#include "game/core/data_table.hpp"

namespace fh::game {

// Which unscrambler a resource was scrambled for: data tables and level files are read byte by byte, the
// fixed deal lists as text.
enum class ScrambleForm { Bytes, Text };

struct TableError {
  std::string table;  // resource name, e.g. "DataEn/7_open"
  int line = 0;       // 1-based; 0 when the table as a whole is at fault
  std::string reason;
  [[nodiscard]] std::string Message() const;
};

class DataUtil {
 public:
  static constexpr int kPlots = 30;
  static constexpr int kLevels = 800;
  static constexpr int kLevelColumns = 6;
  static constexpr int kOpenColumns = 2;
  static constexpr int kElevatorRows = 2400;
  static constexpr int kElevatorColumns = 5;
  static constexpr int kWarehouseRows = 2400;
  static constexpr int kWarehouseColumns = 6;
  static constexpr int kManagerRows = 269;
  static constexpr int kManagerColumns = 2;

  // Every table resource name, in load order: elevator, warehouse, managers, the "_open" tables, the plots.
  static std::vector<std::string> TableResources();
  // Where a table resource lives among the assets ("DataEn/7" is "data/DataEn/7.txt").
  static std::string TablePath(std::string_view resource);
  // Marker file at the top of an asset folder whose levels and tables are stored scrambled.
  static constexpr std::string_view kScrambledMarker = ".scrambled";

  // The key: 16 printable ASCII characters. Its default is the build's setting, which the packer used too.
  static std::string_view ScrambleKey();
  static bool SetScrambleKey(std::string_view key);  // false (and no change) for an unusable key

  // Byte form: one character per input byte (0 to 255), written as UTF-8.
  static std::string GetEncryptBytes(std::string_view bytes);
  // Text form, its own inverse: UTF-16LE code units XORed byte by byte. Input and result are UTF-8.
  static std::string GetEncryptString(std::string_view text);

  // A scrambled resource's plain text from the first asset folder that holds it (relative path such as
  // "levels/PyramidLevelsEn/Level001.xml"). Folders marked scrambled are unscrambled with `form`; other
  // folders hold readable forms. Nothing when no folder has it.
  static std::optional<std::string> ReadScrambled(std::string_view relative, ScrambleForm form);

  // Loads every table unless they are loaded already. On an error nothing changes and the next call tries again.
  using Reader = std::function<std::optional<std::string>(std::string_view resource)>;
  static std::optional<TableError> GetLayerData();
  // The same from any source of plain table texts, into fresh grids: the packer checks tables this way.
  struct Tables {
    std::vector<DataTable> levelData;      // [plot] rows = level, columns 0..5
    std::vector<DataTable> levelOpenData;  // [plot] rows = level, columns 0..1
    DataTable elevatorData;
    DataTable warehouseData;
    DataTable managerData;
    Tables();
  };
  static std::optional<TableError> LoadTables(const Reader& reader, Tables& into);

  [[nodiscard]] static bool haveReadData() { return loaded_; }
  static const std::vector<DataTable>& levelData() { return Live().levelData; }
  static const std::vector<DataTable>& levelOpenData() { return Live().levelOpenData; }
  static const DataTable& elevatorData() { return Live().elevatorData; }
  static const DataTable& warehouseData() { return Live().warehouseData; }
  static const DataTable& managerData() { return Live().managerData; }
  // A plot's cell as an amount; the row is clamped to the last level. Zero when the cell is absent.
  static BigNum LevelAmount(int plot, int level, int column);
  static BigNum LevelOpenAmount(int plot, int level, int column);

  // Forgets the loaded tables, for a test that loads other ones.
  static void ResetForTests();

  // Build-time tools: each returns the text of a plain table made from loaded grids.
  // The "_open" table of one plot: per row, the sums of the next 10 and the next 100 prices.
  static std::string GenStore10_100OpenData(const DataTable& plot);
  static std::string GetElevator10_100OpenData(const DataTable& elevator);
  // The managers table as written back; short column 0 texts are filled in from the line before.
  static std::string WriteMangerData(DataTable& managers);
  // `count` research prices from "8.5aa", each 1.7 times the one before.
  static std::string GenResearchCashArray(int count);

 private:
  static Tables& Live();
  static inline bool loaded_ = false;
};

}  // namespace fh::game
