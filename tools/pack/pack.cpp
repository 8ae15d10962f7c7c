/*
 * Scrambles readable data tables and level files from a source tree into an output tree, and as a
 * second job writes derived tables as plain text. Both jobs first load the tables and return 1
 * with a message if that fails, before writing anything. Scrambled resources go through
 * ScrambleOne, and output of both jobs ends in WriteIfChanged, which leaves a file alone when its
 * bytes already match.
 */
#include "pack.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "game/core/data_util.hpp"

namespace fh::tools {
namespace fs = std::filesystem;
using game::DataUtil;
using game::ScrambleForm;

namespace {

// Binary mode keeps line ends as they are, so the comparison in WriteIfChanged is byte for byte.
// An unopenable file gives nullopt, an empty one an empty string.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// Scrambled resources must be ASCII: a character above 127 would not come back from the unscrambler.
std::optional<size_t> FirstNonAscii(const std::string& text) {
  // Where char is signed, a byte above 127 reads as negative, so without the cast it would pass
  // unnoticed.
  auto it = std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
  if (it == text.end()) return std::nullopt;
  return static_cast<size_t>(it - text.begin());
}

struct LevelFolder {
  const char* folder;
  const char* pattern;
  ScrambleForm form;
};
// Each pattern must match the whole file name: level007.xml fits the second, level7.xml and
// level007.xml.tmp do not.
constexpr LevelFolder kLevelFolders[] = {
    {"levels/PyramidLevelsEn", R"(Level\d{3}\.xml)", ScrambleForm::Bytes},
    {"levels/LevelsEn", R"(level\d{3}\.xml)", ScrambleForm::Bytes},
    {"levels/InputEn", R"(level\d+\.txt)", ScrambleForm::Text},
};

bool ScrambleOne(const fs::path& from, const fs::path& to, ScrambleForm form, int& written) {
  auto text = ReadFile(from);
  if (!text) {
    std::cerr << from.string() << ": cannot be read\n";
    return false;
  }
  if (auto at = FirstNonAscii(*text)) {
    const auto line = std::count(text->begin(), text->begin() + static_cast<std::ptrdiff_t>(*at), '\n') + 1;
    std::cerr << from.string() << ", line " << line << ": only ASCII text can be scrambled\n";
    return false;
  }
  const std::string scrambled =
      form == ScrambleForm::Bytes ? DataUtil::GetEncryptBytes(*text) : DataUtil::GetEncryptString(*text);
  fs::create_directories(to.parent_path());
  if (WriteIfChanged(to, scrambled)) ++written;
  return true;
}

}  // namespace

bool WriteIfChanged(const fs::path& path, const std::string& text) {
  if (auto old = ReadFile(path); old && *old == text) return false;
  const fs::path temporary = path.string() + ".tmp";
  {
    // The inner scope closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out a failed open or write while the old file is still in place.
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, path);
  return true;
}

int Pack(const fs::path& source, const fs::path& out) {
  DataUtil::Tables tables;
  auto error = DataUtil::LoadTables(
      [&](std::string_view resource) { return ReadFile(source / DataUtil::TablePath(resource)); }, tables);
  if (error) {
    std::cerr << "fernhollow-pack: " << error->Message() << "\n";
    return 1;
  }
  int written = 0;
  bool ok = true;
  for (const std::string& resource : DataUtil::TableResources()) {
    const std::string relative = DataUtil::TablePath(resource);
    // The call stands left of && so that an earlier failure does not skip it; the remaining files
    // are still tried and their errors printed.
    ok = ScrambleOne(source / relative, out / relative, ScrambleForm::Bytes, written) && ok;
  }
  for (const auto& folder : kLevelFolders) {
    const fs::path dir = source / folder.folder;
    // A source without one of these folders is accepted, not counted as an error.
    if (!fs::is_directory(dir)) continue;
    const std::regex name(folder.pattern);
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file() || !std::regex_match(entry.path().filename().string(), name)) continue;
      ok = ScrambleOne(entry.path(), out / folder.folder / entry.path().filename(), folder.form, written) && ok;
    }
  }
  if (!ok) return 1;
  // Reached only when no file failed; the marker is not included in the count printed below.
  WriteIfChanged(out / DataUtil::kScrambledMarker,
                 "Levels and data tables in this folder are scrambled; their readable forms are in the sources.\n");
  std::cout << "fernhollow-pack: " << written << " scrambled files updated\n";
  return 0;
}

int DeriveTables(const fs::path& source, const fs::path& out, int researchCount) {
  DataUtil::Tables tables;
  auto error = DataUtil::LoadTables(
      [&](std::string_view resource) { return ReadFile(source / DataUtil::TablePath(resource)); }, tables);
  if (error) {
    std::cerr << "fernhollow-pack: " << error->Message() << "\n";
    return 1;
  }
  fs::create_directories(out);
  // File names count plots from 1 but levelData from 0: 1_open.txt comes from levelData[0].
  for (int n = 1; n <= DataUtil::kPlots; ++n)
    WriteIfChanged(out / (std::to_string(n) + "_open.txt"),
                   DataUtil::GenStore10_100OpenData(tables.levelData[static_cast<size_t>(n) - 1]));
  WriteIfChanged(out / "elevator_open.txt", DataUtil::GetElevator10_100OpenData(tables.elevatorData));
  WriteIfChanged(out / "managers.txt", DataUtil::WriteMangerData(tables.managerData));
  WriteIfChanged(out / "research.txt", DataUtil::GenResearchCashArray(researchCount));
  return 0;
}

}  // namespace fh::tools
