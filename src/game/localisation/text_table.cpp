/*
 * Fills the table with one parsed file per language, whatever the source. The compiled files and
 * the asset folders are each wrapped as a reader for the general Load, which parses, stores and
 * reports. A language's texts are replaced only after its whole file has parsed without a problem.
 */
#include "game/localisation/text_table.hpp"

#include <iostream>

#include "engine/assets.hpp"
#include "game/localisation/compiled_texts.hpp"

namespace fh::game {

TextTable::TextTable() { LoadCompiled(); }

const std::vector<TextProblem>& TextTable::LoadCompiled() {
  return Load([](std::string_view code) -> std::optional<std::string> {
    if (const auto content = CompiledTextFile(code)) return std::string(*content);
    return std::nullopt;
  });
}

const std::vector<TextProblem>& TextTable::Load(const engine::Assets& assets) {
  return Load([&assets](std::string_view code) { return assets.Read(TextFileName(code)); });
}

const std::vector<TextProblem>& TextTable::Load(const FileReader& read) {
  problems_.clear();
  std::string missing;
  for (int column = 1; column <= kLanguageCount; ++column) {
    const std::string_view code = LanguageCode(column);
    const std::string name = TextFileName(code);
    const std::optional<std::string> content = read(code);
    if (!content) {
      // Codes are gathered as "ar, fr" so that all absent files make one problem instead of one
      // each.
      missing += missing.empty() ? std::string(code) : ", " + std::string(code);
      continue;
    }
    TextFile file = ParseTextFile(name, *content);
    if (!file.Valid()) {
      problems_.insert(problems_.end(), file.problems.begin(), file.problems.end());
      problems_.push_back({name, 0, "not loaded; " + std::string(code) + " shows no texts until it is fixed"});
      continue;
    }
    texts_[static_cast<std::size_t>(column - 1)] = std::move(file.texts);
  }
  if (!missing.empty()) {
    problems_.push_back({"text/", 0, "no language file for " + missing + "; those languages show no texts"});
  }
  // Reporting waits until every column is done. The returned list is the member itself, so the
  // next load overwrites it.
  for (const TextProblem& problem : problems_) {
    if (reporter) {
      reporter(problem);
    } else {
      std::cerr << problem.ToString() << '\n';
    }
  }
  return problems_;
}

}  // namespace fh::game
