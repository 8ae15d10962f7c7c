// The template library the shell builds its panels and views from: the game's own (the context's) when the game
// runs, else one of its own over the context's assets (tests, tools), taught the same classes and checks.
//
// A subsystem's panel or view class joins the table in ui_classes.cpp (one Register line each), so that
// every template builds, and the content check can build them all.
#pragma once
#include <memory>

#include "engine/template.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

class UiTemplateLibrary : public BaseSingleton<UiTemplateLibrary> {
 public:
  UiTemplateLibrary();
  [[nodiscard]] engine::Templates& Templates();

 private:
  std::unique_ptr<engine::Templates> own_;  // only while the context has no library
};

[[nodiscard]] inline engine::Templates& UiTemplates() { return UiTemplateLibrary::Instance().Templates(); }

// Registers the game's node classes; the table lives in ui_classes.cpp.
void RegisterGameClasses(engine::Templates& templates);

}  // namespace fh::game
