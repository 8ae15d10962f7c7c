// The colour-streak display of the pairs board: how many pairs in a row were both red or both black, with the
// picture of that colour. Each pair's check is kept so that undoing the pair takes the streak back.
#pragma once
#include <string>
#include <vector>

#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "game/core/mono_singleton.hpp"

namespace fh::game {

enum class MatchColor : int { RedRed = 0, BlackBlack = 1, RedBlack = 2 };

class Combo : public MonoSingleton<Combo> {
 public:
  Combo() : MonoSingleton("Combo") {}

  engine::Handle<engine::Node> objRed;
  engine::Handle<engine::Node> objBlack;
  engine::Handle<engine::Label> textBlackCount;
  engine::Handle<engine::Label> textRedCount;
  int comboIndex = 0;
  std::vector<int> stackMatch;
  MatchColor lastMatchColor = MatchColor::RedBlack;

  // The display's animation state: -2 at rest, -1 hidden, 0 first shown, 1 colour changed, 2 a streak of two.
  int status = -2;
  std::string lastTrigger;  // "hide_show" or "shake", the last one fired

  void CheckCombo(MatchColor matchColor);
  void Pop();
  // The moment the picture is swapped during "hide_show".
  void OnEventHideShowChangeContent();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Trigger(const char* name);
  void Show(MatchColor colour);
};

}  // namespace fh::game
