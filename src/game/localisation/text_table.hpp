// The texts of every language, loaded once from the language files and then only read.
#pragma once
#include <array>
#include <functional>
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
  // Loads from the context's assets when a context with assets is installed; otherwise stays empty.
  TextTable();

  // Reads the file of every language. A language whose file is missing or faulty keeps what it had
  // (nothing, at first); each such file is reported. Returns this load's problems.
  const std::vector<TextProblem>& Load(const engine::Assets& assets);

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

  // Where the problems of a load go; by default one line each on the standard error stream.
  static inline std::function<void(const TextProblem&)> reporter;

 private:
  std::array<std::vector<std::string>, kLanguageCount> texts_;
  std::vector<TextProblem> problems_;
};

}  // namespace fh::game
