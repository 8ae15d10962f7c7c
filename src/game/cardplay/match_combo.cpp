/*
 * Tracks the current colour streak and mirrors it on two plaques, of which at most one is shown.
 * CheckCombo saves the old colour and count before it changes them, and Pop takes them off in
 * reverse order. Awake must have filled the handles before the other methods run, since they use
 * them unchecked.
 */
#include "game/cardplay/match_combo.hpp"

#include "engine/sprite.hpp"
#include "engine/tween.hpp"

namespace fh::game {

void Combo::Awake() {
  MonoSingleton::Awake();
  auto part = [this](const char* name, std::uint32_t colour, engine::Handle<engine::Node>& obj,
                     engine::Handle<engine::Label>& text) {
    // A node from the template is used as it is; the plaque is built only when none has that name.
    engine::Node* n = Find(name);
    if (!n) {
      n = &AddChild<engine::Sprite>(name, "counter_plaque");
      n->size = {150, 60};
      auto& label = n->AddChild<engine::Label>("Count", "x1");
      label.size = {130, 50};
      label.style.size = 34;
      label.style.colour = colour;
      label.style.outlineWidth = 3;
    }
    obj = n->GetHandle();
    if (auto* label = n->FindAs<engine::Label>("Count")) text = label->HandleAs<engine::Label>();
  };
  part("Red", 0xFFD9434E, objRed, textRedCount);
  part("Black", 0xFFFFF4D9, objBlack, textBlackCount);
}

void Combo::OnEnable() {
  lastMatchColor = MatchColor::RedBlack;
  comboIndex = 0;
  stackMatch.clear();
  status = -2;
  objRed->SetActive(false);
  objBlack->SetActive(false);
}

void Combo::Trigger(const char* name) {
  lastTrigger = name;
  if (lastTrigger == "shake") engine::Play(*this, engine::Punch(*this, {0.15f, 0.15f}, 0.35f));
  if (lastTrigger == "hide_show") OnEventHideShowChangeContent();
}

void Combo::Show(MatchColor colour) {
  objRed->SetActive(colour == MatchColor::RedRed);
  objBlack->SetActive(colour == MatchColor::BlackBlack);
}

// Two red pairs from rest give x1, then x2, and leave 2, 0, 0, 1 on the stack; two Pops bring back
// x1 and then the hidden state.
void Combo::CheckCombo(MatchColor color) {
  stackMatch.push_back(static_cast<int>(lastMatchColor));
  stackMatch.push_back(comboIndex);
  const auto countText = [](int n) { return "x" + std::to_string(n); };
  auto label = [this](MatchColor c) { return c == MatchColor::RedRed ? textRedCount : textBlackCount; };
  if (lastMatchColor != MatchColor::RedBlack && color == lastMatchColor) {
    ++comboIndex;
    label(color)->SetText(countText(comboIndex));
    Show(color);
    // The second pair only sets the status; the shake starts with the third.
    if (comboIndex == 2) {
      status = 2;
    } else {
      Trigger("shake");
    }
  } else if (lastMatchColor != MatchColor::RedBlack && color != MatchColor::RedBlack) {
    comboIndex = 1;
    label(color)->SetText(countText(1));
    status = 1;
    // Set before the trigger, because "hide_show" calls Show with lastMatchColor at once.
    lastMatchColor = color;
    Trigger("hide_show");
  } else if (color == MatchColor::RedBlack) {
    if (lastMatchColor != MatchColor::RedBlack) status = -1;
    comboIndex = 0;
    // A mixed pair at rest leaves status at -2, so there is nothing to hide.
    if (status == -1) Show(MatchColor::RedBlack);
  } else {
    comboIndex = 1;
    label(color)->SetText(countText(1));
    Show(color);
    status = 0;
  }
  lastMatchColor = color;
}

void Combo::Pop() {
  if (stackMatch.size() < 2) return;
  // The count was pushed last, so it comes off first.
  comboIndex = stackMatch.back();
  stackMatch.pop_back();
  lastMatchColor = static_cast<MatchColor>(stackMatch.back());
  stackMatch.pop_back();
  if (lastMatchColor == MatchColor::RedBlack) {
    status = -1;
    Show(MatchColor::RedBlack);
    return;
  }
  auto& text = lastMatchColor == MatchColor::RedRed ? textRedCount : textBlackCount;
  text->SetText("x" + std::to_string(comboIndex));
  Show(lastMatchColor);
  status = 1;
  Trigger("hide_show");
}

void Combo::OnEventHideShowChangeContent() {
  if (lastMatchColor != MatchColor::RedBlack) Show(lastMatchColor);
}

}  // namespace fh::game
