// The texts of every language, read once from the language files compiled into the program and then only read.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/base_singleton.hpp"
#include "game/localisation/language_columns.hpp"
#include "game/localisation/text_file.hpp"

namespace fh::engine {
class Assets;
}

namespace fh::game {

class TextTable : public BaseSingleton<TextTable> {
 public:
  // Reads the compiled language files; needs no context and no asset folder.
  TextTable();

  // Reads the file of every language through `read` (a language code in, its file's content or nothing out).
  // A language whose file is missing or faulty keeps what it had (nothing, at first); each such file is
  // reported. Returns this load's problems.
  using FileReader = std::function<std::optional<std::string>(std::string_view code)>;
  const std::vector<TextProblem>& Load(const FileReader& read);
  // The same from readable files in asset folders, for tools and tests that try texts before a build.
  const std::vector<TextProblem>& Load(const engine::Assets& assets);
  // The same from the files compiled into the program.
  const std::vector<TextProblem>& LoadCompiled();

  // The text of an id in a column, or an empty text when the column, the id or the language's file is
  // not there. The text belongs to the table and stays valid until the next Load.
  [[nodiscard]] std::string_view Text(int column, int id) const {
    if (!IsLanguageColumn(column) || id < kFirstTextId || id > kLastTextId) return {};
    const auto& texts = texts_[static_cast<std::size_t>(column - 1)];
    return texts.empty() ? std::string_view{} : std::string_view(texts[static_cast<std::size_t>(id - 1)]);
  }
  [[nodiscard]] bool HasLanguage(int column) const {
    return IsLanguageColumn(column) && !texts_[static_cast<std::size_t>(column - 1)].empty();
  }
  [[nodiscard]] const std::vector<TextProblem>& Problems() const { return problems_; }
  // Forgets every language, so that a following load shows only what it read.
  void Clear() { texts_ = {}; }

  // Where the problems of a load go; by default one line each on the standard error stream.
  static inline std::function<void(const TextProblem&)> reporter;

 private:
  std::array<std::vector<std::string>, kLanguageCount> texts_;
  std::vector<TextProblem> problems_;
};

}  // namespace fh::game
