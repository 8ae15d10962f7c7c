// Language files and an installed context for the localisation tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "game/core/base_singleton.hpp"
#include "game/localisation/language.hpp"
#include "game/localisation/text_file.hpp"
#include "game/localisation/text_table.hpp"
#include "platform/memory_preference_store.hpp"
#include "platform/system_clock.hpp"

namespace fh::game::testing {

// Rows that must read alike share their text, so a generated file passes the content check.
inline int TwinOf(int id) {
  if (id == 311) return 308;
  if (id == 410) return 402;
  if (id >= 351 && id <= 359) return 350;
  return id;
}
inline std::string SampleText(std::string_view language, int id) {
  return std::string(language) + " text " + std::to_string(TwinOf(id));
}

// A whole language file with the given text (already escaped) on each id's line.
inline std::string TextFileContent(const std::function<std::string(int)>& text) {
  std::string out;
  for (int id = kFirstTextId; id <= kLastTextId; ++id) out += std::to_string(id) + "\t" + text(id) + "\n";
  return out;
}
inline std::string SampleFile(std::string_view language) {
  return TextFileContent([&](int id) { return SampleText(language, id); });
}

class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("fh_text_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  void Write(const std::string& relative, const std::string& content) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Installs a context with an in-memory store, a virtual clock and assets from a temporary folder,
// and gives every test a fresh language state and text table whose load reports are kept.
class LocalisationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Context context;
    context.prefs = &prefs;
    context.clock = &clock;
    context.assets = &assets;
    engine::InstallContext(context);
    SingletonRegistry::ResetAll();
    Language::Reset();
    TextTable::reporter = [this](const TextProblem& problem) { reported.push_back(problem.ToString()); };
  }
  void TearDown() override {
    TextTable::reporter = nullptr;
    SingletonRegistry::ResetAll();
    Language::Reset();
    engine::UninstallContext();
  }
  void SetLocale(std::string locale) { engine::Ctx().locale = std::move(locale); }

  platform::MemoryPreferenceStore prefs;
  platform::VirtualClock clock{0};
  TempFolder folder;
  engine::Assets assets{{folder.Path()}};
  std::vector<std::string> reported;  // what the text table reported while loading
};

}  // namespace fh::game::testing
