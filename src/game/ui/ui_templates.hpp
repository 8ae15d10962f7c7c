// The game's one template library: every node class a view or panel template may name, and the checks of
// sounds and text ids against the game's own clips and text table.
//
// A subsystem's panel or view class joins the table in ui_classes.cpp (one Register line each), so that
// every template builds, and `./check` can build them all, however the game was started.
#pragma once
#include <memory>

#include "engine/template.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

class UiTemplateLibrary : public BaseSingleton<UiTemplateLibrary> {
 public:
  UiTemplateLibrary();
  [[nodiscard]] engine::Templates& Templates() { return *templates_; }

 private:
  std::unique_ptr<engine::Templates> templates_;
};

// The library of the running game (made at first use from the context's asset folders).
[[nodiscard]] inline engine::Templates& UiTemplates() { return UiTemplateLibrary::Instance().Templates(); }

// Registers the game's node classes; the table lives in ui_classes.cpp.
void RegisterGameClasses(engine::Templates& templates);
// Sets the checks of sounds and text ids, and the text shown for an id.
void SetGameTemplateHooks(engine::Templates& templates);

}  // namespace fh::game
