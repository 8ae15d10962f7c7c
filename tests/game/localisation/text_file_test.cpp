/*
 * Checks that the parser turns a language file, one id, tab and text per line, into 441 decoded
 * texts, or else into problems that name a line. Good input comes from the fixture's generator.
 * Bad input is mostly that same sample with one spot changed through the two helpers below, so the
 * single problem expected can only come from that spot.
 */
#include "game/localisation/text_file.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "text_fixture.hpp"

namespace fh::game {
namespace {

using testing::SampleFile;
using testing::SampleText;
using testing::TextFileContent;

TEST(TextFile, ReadsEveryIdAndDecodesEscapes) {
  // These are texts as they stand in the file: the doubled backslashes here put one backslash and
  // a letter there, which the parser turns into a single character. Plain and no-break spaces must
  // come through untouched.
  const std::string content = TextFileContent([](int id) -> std::string {
    if (id == 2) return "two\\nlines";
    if (id == 3) return "a\\ttab and a back\\\\slash";
    if (id == 4) return " kept  as\xC2\xA0written ";
    return SampleText("en", id);
  });
  for (const std::string& variant : {content, content.substr(0, content.size() - 1)}) {  // last line feed optional
    const TextFile file = ParseTextFile("text/en.tsv", variant);
    ASSERT_TRUE(file.Valid()) << file.problems.front().ToString();
    ASSERT_EQ(file.texts.size(), 441u);
    // Texts are indexed from 0 and ids from 1, so id 441 is at 440.
    EXPECT_EQ(file.texts[0], "en text 1");
    EXPECT_EQ(file.texts[1], "two\nlines");
    EXPECT_EQ(file.texts[2], "a\ttab and a back\\slash");
    EXPECT_EQ(file.texts[3], " kept  as\u00A0written ");
    EXPECT_EQ(file.texts[440], "en text 441");
  }
}

// The sample file passed line by line through `edit`, which gets each id and its whole line and returns
// what stands there instead.
std::string Edited(const std::function<std::string(int, const std::string&)>& edit) {
  std::string out;
  // The line passed on includes its line feed. Returning nothing removes the row, and returning
  // two lines adds one, so the rows after it move up or down.
  for (int id = 1; id <= kLastTextId; ++id) out += edit(id, std::to_string(id) + "\t" + SampleText("en", id) + "\n");
  return out;
}
// In the sample file an id equals its line number, so one argument serves as both. The text goes
// in as written, without escaping.
std::string WithText(int line, const char* written) {
  return Edited([=](int id, const std::string& whole) {
    return id == line ? std::to_string(id) + "\t" + written + "\n" : whole;
  });
}

TEST(TextFile, NamesTheLineOfEachFault) {
  struct Case {
    const char* what;
    std::string content;
    int line;
    const char* message;
  };
  const std::string whole = SampleFile("en");
  const Case cases[] = {
      {"gap", Edited([](int id, const std::string& l) { return id == 5 ? "" : l; }), 5,
       "id 5 is missing before this line"},
      {"wide gap", Edited([](int id, const std::string& l) { return id >= 5 && id <= 7 ? "" : l; }), 5,
       "ids 5 to 7 are missing"},
      {"repeat", Edited([](int id, const std::string& l) { return id == 7 ? l + "7\tagain\n" : l; }), 8,
       "id 7 appears again (first on line 7)"},
      {"no tab", Edited([](int id, const std::string& l) { return id == 9 ? "9 nine\n" : l; }), 9, "no tab"},
      {"leading zero", Edited([](int id, const std::string& l) { return id == 9 ? "09\tnine\n" : l; }), 9,
       "'09' is not an id"},
      {"blank line", Edited([](int id, const std::string& l) { return id == 14 ? "\n" + l : l; }), 14, "blank line"},
      {"second tab", WithText(10, "a\tb"), 10, "second tab"},
      {"unknown escape", WithText(11, "a\\qb"), 11, "unknown escape \\q"},
      {"lone backslash", WithText(11, "ab\\"), 11, "backslash ends the line"},
      {"bad UTF-8", WithText(12, "caf\xC3("), 12, "not valid UTF-8"},
      {"overlong", WithText(12, "\xC0\xAF"), 12, "not valid UTF-8"},
      {"surrogate", WithText(12, "\xED\xA0\x80"), 12, "not valid UTF-8"},
      {"carriage return", WithText(1, "Play Game\r"), 1, "carriage return"},
      {"empty text", WithText(13, ""), 13, "id 13 has no text"},
      {"byte-order mark", "\xEF\xBB\xBF" + whole, 1, "byte-order mark"},
      {"short file", whole.substr(0, whole.find("\n301\t") + 1), 301, "ids 301 to 441 are missing at the end"},
      {"id past the end", whole + "442\textra\n", 442, "id 442 is outside 1 to 441"},
      {"empty file", "", 0, "empty"},
  };
  for (const Case& c : cases) {
    const TextFile file = ParseTextFile("text/de.tsv", c.content);
    // One fault anywhere discards all texts, so a caller never gets a partly filled list.
    EXPECT_TRUE(file.texts.empty()) << c.what;
    // One fault is one problem: a bad line does not also show up as a gap.
    ASSERT_EQ(file.problems.size(), 1u) << c.what;
    const TextProblem& problem = file.problems.front();
    // The name comes from the argument and not from the content, which is the English sample here.
    EXPECT_EQ(problem.file, "text/de.tsv") << c.what;
    EXPECT_EQ(problem.line, c.line) << c.what << ": " << problem.ToString();
    // Only a part of the message is compared, so the words around it may change.
    EXPECT_NE(problem.message.find(c.message), std::string::npos) << c.what << ": " << problem.ToString();
  }
}

TEST(TextFile, AProblemReadsAsFileLineAndMessage) {
  EXPECT_EQ((TextProblem{"text/de.tsv", 12, "not valid UTF-8"}).ToString(), "text/de.tsv:12: not valid UTF-8");
  EXPECT_EQ((TextProblem{"text/de.tsv", 0, "the file is empty"}).ToString(), "text/de.tsv: the file is empty");
}

}  // namespace
}  // namespace fh::game
