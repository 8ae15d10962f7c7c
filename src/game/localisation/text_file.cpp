/*
 * Turns the raw bytes of a language file into decoded texts, or into a list of problems.
 * ParseTextFile walks the content line by line, reads the id with ParseId, compares it with the id
 * expected there, then checks the text's encoding and passes it to UnescapeText. Parsing goes on
 * after a fault, so one run reports several. The texts are handed over only when no fault was
 * found.
 */
#include "game/localisation/text_file.hpp"

#include <algorithm>
#include <cstdint>

namespace fh::game {
namespace {

constexpr std::size_t kMostProblems = 25;  // past this a file is plainly broken; more lines help nobody

// The length of the valid UTF-8 sequence at the start of `s`, or 0. Overlong forms, surrogates and
// values above U+10FFFF are invalid.
std::size_t Utf8SequenceLength(std::string_view s) {
  // Reads s[0] at once, so the caller must not pass an empty view; ValidUtf8 tests for that before
  // each call.
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  const std::uint8_t b0 = byte(0);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t value = 0;
  // The smallest value that needs this many bytes. The bytes C0 80 decode to 0, which is below
  // 0x80, so they are refused as overlong.
  std::uint32_t least = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, value = b0 & 0x1F, least = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, value = b0 & 0x0F, least = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, value = b0 & 0x07, least = 0x10000;
  } else {
    // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a sequence.
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives 0xE9.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  return length;
}

bool ValidUtf8(std::string_view s) {
  while (!s.empty()) {
    const std::size_t n = Utf8SequenceLength(s);
    if (n == 0) return false;
    s.remove_prefix(n);
  }
  return true;
}

// A decimal id without sign or leading zero, or -1.
int ParseId(std::string_view text) {
  // Six digits at most keep the value within an int. A lone "0" passes here and is refused by the
  // caller's range check.
  if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string Range(int first, int last) {
  return first == last ? "id " + std::to_string(first) + " is"
                       : "ids " + std::to_string(first) + " to " + std::to_string(last) + " are";
}

}  // namespace

std::string TextProblem::ToString() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

std::string TextFileName(std::string_view code) { return "text/" + std::string(code) + ".tsv"; }

// On failure `out` holds what was decoded before the bad escape, so use it only when the result is
// true.
bool UnescapeText(std::string_view written, std::string& out, std::string& error) {
  out.clear();
  out.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] != '\\') {
      out += written[i];
      continue;
    }
    if (i + 1 == written.size()) {
      error = "a backslash ends the line (write \\\\ for a backslash)";
      return false;
    }
    // The increment consumes the escaped character too, so two backslashes followed by an n give
    // one backslash and a plain n, not a line break.
    switch (written[++i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        error.assign("unknown escape \\");
        error.push_back(written[i]);
        error.append(" (only \\n, \\t and \\\\ exist)");
        return false;
    }
  }
  return true;
}

TextFile ParseTextFile(std::string_view file, std::string_view content) {
  TextFile result;
  const auto fail = [&](int line, std::string message) {
    // Problems past the limit are dropped, but the list stays non-empty, so the file still counts
    // as faulty.
    if (result.problems.size() < kMostProblems)
      result.problems.push_back({std::string(file), line, std::move(message)});
  };
  if (content.empty()) {
    fail(0, "the file is empty");
    return result;
  }
  if (content.starts_with("\xEF\xBB\xBF")) {
    fail(1, "starts with a byte-order mark; save as UTF-8 without one");
    content.remove_prefix(3);
  }
  // Only one final line feed is taken off; a second one shows up as a blank line.
  if (content.ends_with('\n')) content.remove_suffix(1);

  std::vector<std::string> texts(static_cast<std::size_t>(kLastTextId));
  // Indexed by the id itself, hence the extra element; 0 means not seen yet, as lines count from
  // 1.
  std::vector<int> lineOfId(static_cast<std::size_t>(kLastTextId) + 1, 0);
  int expected = kFirstTextId;  // the id the next line should carry
  int line = 0;
  std::size_t start = 0;
  // With `<=` an empty last line is visited too. The last line sets start to size + 1, which ends
  // the loop.
  while (start <= content.size()) {
    ++line;
    const auto end = std::min(content.find('\n', start), content.size());
    const std::string_view textLine = content.substr(start, end - start);
    start = end + 1;

    // A line whose id cannot be read is taken to hold the id expected there, so that one bad line
    // is one problem and not also a gap; a blank line holds none.
    const auto tab = textLine.find('\t');
    const int id = tab == std::string_view::npos ? -1 : ParseId(textLine.substr(0, tab));
    if (textLine.empty()) {
      fail(line, "blank line; every line holds an id, a tab and a text");
    } else if (tab == std::string_view::npos) {
      fail(line, "no tab between the id and the text");
    } else if (id < 0) {
      fail(line, "'" + std::string(textLine.substr(0, std::min<std::size_t>(tab, 12))) +
                     "' is not an id (plain decimal, no leading zero)");
    } else if (id < kFirstTextId || id > kLastTextId) {
      fail(line, "id " + std::to_string(id) + " is outside " + std::to_string(kFirstTextId) + " to " +
                     std::to_string(kLastTextId));
    }
    if (id < kFirstTextId || id > kLastTextId) {
      // With 5 expected, a line starting "x5" is one fault and moves expected to 6, so a following
      // 6 fits.
      if (!textLine.empty()) ++expected;
      continue;
    }

    if (const int first = lineOfId[static_cast<std::size_t>(id)]; first != 0) {
      fail(line, "id " + std::to_string(id) + " appears again (first on line " + std::to_string(first) + ")");
      continue;
    }
    lineOfId[static_cast<std::size_t>(id)] = line;
    if (id < expected) {
      fail(line, "id " + std::to_string(id) + " is out of order (expected " + std::to_string(expected) + ")");
    } else if (id > expected) {
      fail(line, Range(expected, id - 1) + " missing before this line");
    }
    // Never moves backwards. For the ids 1, 3, 2, 4 the 3 reports 2 as missing, the 2 is reported
    // as out of order, and the 4 fits again.
    expected = std::max(expected, id + 1);

    const std::string_view written = textLine.substr(tab + 1);
    std::string decoded;
    std::string error;
    if (!ValidUtf8(written)) {
      fail(line, "not valid UTF-8");
    } else if (written.find('\r') != std::string_view::npos) {
      fail(line, "holds a carriage return; save with line feeds only");
    } else if (written.find('\t') != std::string_view::npos) {
      fail(line, "a second tab; a tab inside a text is written \\t");
    } else if (!UnescapeText(written, decoded, error)) {
      fail(line, error);
    } else if (decoded.empty()) {
      fail(line, "id " + std::to_string(id) + " has no text");
    } else {
      texts[static_cast<std::size_t>(id - 1)] = std::move(decoded);
    }
  }
  // Reported one line past the last, where the first missing id belongs.
  if (expected <= kLastTextId) fail(line + 1, Range(expected, kLastTextId) + " missing at the end of the file");
  if (result.problems.empty()) result.texts = std::move(texts);
  return result;
}

}  // namespace fh::game
