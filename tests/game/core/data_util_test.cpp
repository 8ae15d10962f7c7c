/*
 * Checks the scrambling of game tables and their loading. The first tests cover the byte and text
 * forms of the scrambler, which undo themselves when applied twice. TableFolder then writes a
 * small valid set of tables to a temporary folder, scrambled or readable, and loads it through
 * DataUtil, also with one table damaged at a time to compare error messages. The last tests read
 * the shipped and the packed tables and the tools that generate table text. Key and tables are
 * static in DataUtil, so tests that change them must put them back or reset them.
 */
#include "game/core/data_util.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "core_fixture.hpp"
#include "engine/assets.hpp"

namespace fh::game {
namespace {
namespace fs = std::filesystem;

TEST(Unscrambler, ByteFormFollowsTheKeyStream) {
  // The expected bytes below are worked out from this key, so the test stops if it is refused.
  ASSERT_TRUE(DataUtil::SetScrambleKey("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(DataUtil::GetEncryptBytes(""), "");
  // Key bytes are the UTF-16LE form: 'A', 0, 'B', 0, ... so odd positions pass unchanged, and 16 wraps to 0.
  std::string input(18, '\0');
  // The other input bytes are zero, so the output shows the key stream itself. This one sits at an
  // odd position, where the key byte is 0, and must come through with its value unchanged.
  input[1] = '\xFF';
  const std::string out = DataUtil::GetEncryptBytes(input);
  EXPECT_EQ(out.substr(0, 1), "A");
  EXPECT_EQ(out.substr(1, 2), "\xC3\xBF");  // the character 255, not a negative or widened value
  // Output offset 3 is input position 2: the byte 255 before it became two bytes of UTF-8.
  EXPECT_EQ(out.substr(3, 1), "B");
  EXPECT_EQ(out.substr(out.size() - 2), std::string("A") + '\0');  // positions 16 and 17
  // Too short, and then 16 bytes that are not all ASCII: both are refused and the key set before
  // stays in force.
  EXPECT_FALSE(DataUtil::SetScrambleKey("short"));
  EXPECT_FALSE(DataUtil::SetScrambleKey("sixteen chars\xE9\xE9\xE9"));
  EXPECT_EQ(DataUtil::ScrambleKey(), "ABCDEFGHIJKLMNOP");
  // The key outlives the test, so the build's own key is put back for the tests that follow.
  DataUtil::SetScrambleKey(FH_SCRAMBLE_KEY);
}

TEST(Unscrambler, RecipesComeBack) {
  const std::string ascii = "<LevelData>\n\t<Card index=\"3\" />\r\n</LevelData>\n";
  EXPECT_EQ(DataUtil::GetEncryptBytes(DataUtil::GetEncryptBytes(ascii)), ascii);
  const std::string scrambledText = DataUtil::GetEncryptString(ascii);
  EXPECT_NE(scrambledText, ascii);
  EXPECT_EQ(DataUtil::GetEncryptString(scrambledText), ascii);
  // ASCII text stays ASCII in the text form.
  for (char c : scrambledText) EXPECT_LT(static_cast<unsigned char>(c), 128);
  const std::string wide =
      "Gr\xC3\xBC\xC3\x9F"
      "e \xF0\x9F\x8C\xBF";  // two-byte and four-byte characters
  EXPECT_EQ(DataUtil::GetEncryptString(DataUtil::GetEncryptString(wide)), wide);
  // The two forms scramble the same text differently.
  EXPECT_NE(DataUtil::GetEncryptBytes("abcd"), DataUtil::GetEncryptString("abcd"));
}

// A complete set of small, valid tables in a folder, readable or scrambled.
class TableFolder : public CoreFixture {
 protected:
  // The base installs its context first; its assets are then replaced by ones that look only in
  // the temporary folder.
  void SetUp() override {
    CoreFixture::SetUp();
    // Process id and test name keep test processes that run side by side out of each other's
    // folders.
    root = fs::temp_directory_path() / ("fh_tables_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    for (const std::string& name : DataUtil::TableResources()) texts[name] = Default(name);
    assets = std::make_unique<engine::Assets>(std::vector<fs::path>{root});
    // The member hides the base fixture's assets of the same name, so the context has to be
    // pointed at it explicitly.
    engine::Ctx().assets = assets.get();
  }
  void TearDown() override {
    fs::remove_all(root);
    // The base resets DataUtil and removes the context while the replaced assets still exist,
    // since members are destroyed only after TearDown.
    CoreFixture::TearDown();
  }
  // Builds the smallest text the loader accepts for the kind of table the name stands for.
  static std::string Default(const std::string& name) {
    std::string out;
    if (name == "DataEn/managers") {
      // These rows have no label and end in "\r\n", unlike the other tables, so both line endings
      // pass through the loader.
      for (int k = 0; k < DataUtil::kManagerRows; ++k) out += std::to_string(k + 1) + "K\t0\t\r\n";
    } else if (name.ends_with("_open")) {
      for (int k = 0; k < DataUtil::kLevels; ++k) out += std::to_string(k) + "\t" + std::to_string(k) + "K\n";
    } else if (name == "DataEn/elevator" || name == "DataEn/warehouse") {
      out = "1\t25\t10\t1\t2\t1\t\n2\t26\t11\t1\t2\t1\t\n";
    } else {
      // Each row is a label, six cells and the empty field after the last tab: eight fields, the
      // most a plot table may have.
      for (int k = 0; k < DataUtil::kLevels; ++k)
        out += std::to_string(k + 1) + "\t" + std::to_string(k + 1) + "\t8\t4\t2\t1\t0\t\n";
    }
    return out;
  }
  // Writes the tables over what is there but deletes nothing, so a marker from an earlier
  // scrambled write stays until the folder is emptied.
  void Write(bool scrambled) {
    for (const auto& [name, text] : texts) {
      const fs::path path = root / DataUtil::TablePath(name);
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << (scrambled ? DataUtil::GetEncryptBytes(text) : text);
    }
    // The marker is what tells a scrambled folder from a readable one.
    if (scrambled) std::ofstream(root / DataUtil::kScrambledMarker) << "scrambled\n";
  }
  // Gives the message as text, empty after a good load, so a failed comparison prints the reason.
  std::string Error() {
    auto error = DataUtil::GetLayerData();
    return error ? error->Message() : "";
  }

  fs::path root;
  std::map<std::string, std::string> texts;
  std::unique_ptr<engine::Assets> assets;
};

TEST_F(TableFolder, LoadsScrambledAndReadableFoldersAlike) {
  // Replaces the first row up to its line end, with an amount that has a fraction and a last cell
  // that is no number.
  texts["DataEn/7"].replace(0, texts["DataEn/7"].find('\n'), "1\t12.5K\t8\t4\t2\t1\tspare\t");
  // The added first row pushes the others down by one, so row index 799 holds "798". What follows
  // the 800th line is ignored, even when it is not a valid row.
  texts["DataEn/3_open"] = "1.5K\t2M\r\n" + texts["DataEn/3_open"] + "junk beyond line 800\n";
  for (bool scrambled : {true, false}) {
    SCOPED_TRACE(scrambled ? "scrambled" : "readable");
    // Tables load once per process, so a second load needs the reset, and the emptied folder loses
    // the marker of the scrambled pass.
    DataUtil::ResetForTests();
    fs::remove_all(root);
    Write(scrambled);
    ASSERT_EQ(Error(), "");
    EXPECT_TRUE(DataUtil::haveReadData());
    // Tables are numbered from 1 and indexed from 0, so DataEn/7 is entry 6. Column 0 is the first
    // cell after the label.
    const auto& plot7 = DataUtil::levelData()[6];
    EXPECT_EQ(plot7.At(0, 0), "12.5K");
    EXPECT_EQ(plot7.At(0, 5), "spare");
    EXPECT_EQ(DataUtil::LevelAmount(6, 0, 0).GetRealString(), "12.5K");
    EXPECT_EQ(DataUtil::LevelAmount(6, 5000, 0).GetRealString(), "800");  // levels past the top read row 799
    EXPECT_EQ(DataUtil::levelOpenData()[2].At(0, 1), "2M");               // no carriage return left over
    EXPECT_EQ(DataUtil::levelOpenData()[2].At(799, 0), "798");
    EXPECT_EQ(DataUtil::managerData().At(0, 1), "0");
    EXPECT_EQ(DataUtil::elevatorData().At(1, 0), "26");
    // The elevator text has two rows; reading past them gives no value.
    EXPECT_EQ(DataUtil::elevatorData().At(2, 0), std::nullopt);
  }
}

TEST_F(TableFolder, LoadsOncePerProcess) {
  Write(true);
  ASSERT_EQ(Error(), "");
  // With the files gone, the second call can succeed only from the tables already in memory.
  fs::remove_all(root);
  EXPECT_EQ(Error(), "");
  EXPECT_EQ(DataUtil::levelData()[0].At(0, 0), "1");
}

TEST_F(TableFolder, ErrorsNameTheTableAndLine) {
  struct Case {
    const char* table;
    std::string text;
    const char* message;
  };
  const std::string plot = Default("DataEn/7");
  const Case cases[] = {
      {"DataEn/7", std::string(plot).replace(plot.find("\n12\t") + 1, 6, "12\t1.5.5K\t"),
       "table DataEn/7, line 12: column 1: \"1.5.5K\" is not an amount"},
      {"DataEn/7", plot.substr(0, plot.find("\n500\t") + 1),
       "table DataEn/7, line 500: needs 5 columns after the label"},
      {"DataEn/7", "1\t1\t1\t1\t1\t1\t1\t1\t1\n", "table DataEn/7, line 1: 9 fields, at most 8"},
      {"DataEn/7", plot + "801\t1\t8\t4\t2\t1\t0\t\n",
       "table DataEn/7, line 801: more rows than the 800 the table has"},
      {"DataEn/30", std::string(plot).replace(plot.find("\t8\t4\t"), 5, "\t0\t4\t"),
       "table DataEn/30, line 1: column 2: \"0\" must be above zero"},
      {"DataEn/3_open", Default("DataEn/3_open").substr(Default("DataEn/3_open").find("\n2\t") + 1),
       "table DataEn/3_open: 799 lines, needs 800"},
      {"DataEn/3_open", "5\n" + Default("DataEn/3_open"), "table DataEn/3_open, line 1: needs two fields"},
      {"DataEn/managers", "x\t1\n" + Default("DataEn/managers"),
       "table DataEn/managers, line 1: column 1: \"x\" is not an amount"},
  };
  // A good load first shows that the failures below come from the changed text, and that the reset
  // clears tables already loaded.
  Write(true);
  ASSERT_EQ(Error(), "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    DataUtil::ResetForTests();
    // Each case starts from default tables, so the damage of the case before does not carry over.
    texts = {};
    for (const std::string& name : DataUtil::TableResources()) texts[name] = Default(name);
    texts[c.table] = c.text;
    Write(true);
    EXPECT_EQ(Error(), c.message);
    EXPECT_FALSE(DataUtil::haveReadData());
    EXPECT_EQ(DataUtil::levelData()[6].At(0, 0), std::nullopt);  // nothing half-loaded
  }
  // The last case loaded nothing, so no reset is needed to try again. The missing file is reported
  // although that case's damaged managers table is still in the folder.
  fs::remove(root / DataUtil::TablePath("DataEn/warehouse"));
  EXPECT_EQ(Error(), "table DataEn/warehouse: missing");
}

// Binary mode keeps carriage returns, so the loader gets the bytes as stored.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

// The exact size of an amount, where the tolerant comparisons would call close amounts equal.
double Size(const std::optional<std::string>& cell) {
  // An empty cell makes value() throw, which fails the test.
  const BigNum n(cell.value());
  // Worked out in double because high units do not fit a float: 12.5K is 12.5 times 1000, and unit
  // 56 alone is 1000 to the power 56.
  return n.bigNumValue * std::pow(1000.0, n.unitIndex);
}

TEST(ShippedTables, LoadAndProgress) {
  const fs::path source = FH_SOURCE_ASSETS;
  DataUtil::Tables tables;
  // The callback supplies the text of each table and the result goes into a local set, so this
  // test needs neither the context nor the static tables. An empty optional stands for a missing
  // file.
  auto error = DataUtil::LoadTables(
      [&](std::string_view resource) -> std::optional<std::string> {
        const fs::path path = source / DataUtil::TablePath(resource);
        if (!fs::exists(path)) return std::nullopt;
        return ReadFile(path);
      },
      tables);
  ASSERT_FALSE(error) << error->Message();
  // Indices, so these are plots 1, 2 and 30.
  for (int plot : {0, 1, 29}) {
    SCOPED_TRACE(plot);
    const DataTable& t = tables.levelData[static_cast<size_t>(plot)];
    // Upgrades cost more and each cycle yields more as the level rises, and the "_open" sums match the prices.
    for (int level = 1; level < DataUtil::kLevels; ++level) {
      EXPECT_GT(Size(t.At(level, 0)), Size(t.At(level - 1, 0))) << level;
      EXPECT_GT(Size(t.At(level, 5)), Size(t.At(level - 1, 5))) << level;
    }
    // Joined in the layout the generator writes, so the comparison covers the text of each amount
    // as well as its value.
    std::string open;
    for (int level = 0; level < DataUtil::kLevels; ++level)
      open += *tables.levelOpenData[static_cast<size_t>(plot)].At(level, 0) + "\t" +
              *tables.levelOpenData[static_cast<size_t>(plot)].At(level, 1) + "\n";
    EXPECT_EQ(open, DataUtil::GenStore10_100OpenData(t));
  }
}

TEST(TableTools, ManagersAndResearchPrices) {
  DataTable managers(DataUtil::kManagerRows, DataUtil::kManagerColumns);
  for (int k = 0; k < DataUtil::kManagerRows; ++k) {
    // Prices stop after the first 90 rows, so row index 90 is the first to be filled in, at eight
    // times the row before: 1K, 8K, 64K.
    managers.Set(k, 0, k < 90 ? "1K" : "");
    managers.Set(k, 1, "3");
  }
  const std::string text = DataUtil::WriteMangerData(managers);
  std::istringstream lines(text);
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  // Stops here on a wrong count, because the lines below index into the list.
  ASSERT_EQ(all.size(), 269u);
  EXPECT_EQ(all[89], "1K\t3\t");
  EXPECT_EQ(all[90], "8K\t3");  // short texts are filled in from the line before
  EXPECT_EQ(all[91], "64K\t3");
  // The filled-in prices are also written back into the table passed in, not just into the text.
  EXPECT_EQ(managers.At(91, 0), "64K");

  const std::string research = DataUtil::GenResearchCashArray(673);
  EXPECT_TRUE(research.starts_with("\"8.5aa\",\"14.4aa\","));
  // One comma for each of the 673 prices, so the last one is followed by a comma too.
  EXPECT_EQ(std::count(research.begin(), research.end(), ','), 673);
  EXPECT_EQ(research.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace fh::game

namespace fh::game {
namespace {

using PackedTables = CoreFixture;

// The build's scrambled tables, found before the readable sources, read back to the readable cells.
TEST_F(PackedTables, ReadBackToTheReadableTables) {
  // Without the marker there are no scrambled tables to compare, so the test is skipped, not
  // failed.
  if (!std::filesystem::exists(std::filesystem::path(FH_BUILD_ASSETS) / DataUtil::kScrambledMarker))
    GTEST_SKIP() << "the assets have not been packed in this build";
  engine::Assets assets = engine::Assets::Standard(std::nullopt);
  engine::Ctx().assets = &assets;
  auto error = DataUtil::GetLayerData();
  ASSERT_FALSE(error) << error->Message();
  std::ifstream readable(std::filesystem::path(FH_SOURCE_ASSETS) / DataUtil::TablePath("DataEn/12"));
  std::string line;
  std::getline(readable, line);
  // Rebuilds the label and first two cells of plot 12 and compares them with the readable line cut
  // before its third tab. The inner search starts at 2, just past the label "1" and its tab, and
  // so finds the second tab.
  EXPECT_EQ("1\t" + *DataUtil::levelData()[11].At(0, 0) + "\t" + *DataUtil::levelData()[11].At(0, 1),
            line.substr(0, line.find('\t', line.find('\t', 2) + 1)));
}

}  // namespace
}  // namespace fh::game
