#include "game/ui/save_warning.hpp"

#include "engine/context.hpp"
#include "engine/label.hpp"
#include "engine/template.hpp"
#include "game/localisation/language.hpp"

namespace fh::game {

void SaveWarning::Awake() {
  engine::Templates* templates = engine::Ctx().templates;
  if (templates == nullptr) return;
  engine::Node& banner = Adopt(templates->Build("SaveWarning"));
  banner.SetActive(failing_);
  banner_ = banner.GetHandle();
}

void SaveWarning::Update(float) {
  engine::Node* banner = banner_.Get();
  if (banner == nullptr) return;
  if (banner->ActiveSelf() != failing_) banner->SetActive(failing_);
  // The banner may show from the start scene on, before the stored language is loaded, which tells no label.
  if (failing_ && shownLanguage_ != Language::currentLanguage) {
    shownLanguage_ = Language::currentLanguage;
    if (auto* text = banner->FindAs<engine::Label>("Text"); text != nullptr && text->textId)
      text->SetTextId(*text->textId);
  }
}

}  // namespace fh::game
