// Reads one language file of the text table: a line "id<TAB>text" for every id, escapes decoded.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fh::game {

inline constexpr int kFirstTextId = 1;
inline constexpr int kLastTextId = 441;

// A fault in a text file. Line 0 stands for the file as a whole.
struct TextProblem {
  std::string file;
  int line = 0;
  std::string message;
  [[nodiscard]] std::string ToString() const;
};

struct TextFile {
  std::vector<std::string> texts;  // element id - 1; filled only when there are no problems
  std::vector<TextProblem> problems;
  [[nodiscard]] bool Valid() const { return problems.empty(); }
};

// The resource name of a language's file, e.g. "text/de.tsv".
[[nodiscard]] std::string TextFileName(std::string_view code);

// Checks every line (UTF-8, ids 1 to 441 in order with none missing or repeated, one tab, known escapes,
// no empty text) and reports each fault with its line; `file` only names the file in the problems.
[[nodiscard]] TextFile ParseTextFile(std::string_view file, std::string_view content);

// Decodes "\n", "\t" and "\\"; nothing for any other escape.
[[nodiscard]] bool UnescapeText(std::string_view written, std::string& out, std::string& error);

}  // namespace fh::game
