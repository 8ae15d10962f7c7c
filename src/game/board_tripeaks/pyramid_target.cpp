/*
 * Builds three stacked target rows and fills them from the board's counts. Build makes the nodes
 * and stores a handle to each row, count label and tick; RefreshContent uses those handles without
 * checking them, so Build must run first. The whole block starts hidden, and RefreshContent alone
 * decides whether it shows.
 */
#include "game/board_tripeaks/pyramid_target.hpp"

#include <string>

#include "engine/sprite.hpp"
#include "game/board_tripeaks/solitaire_pyramid.hpp"
#include "game/levels/level_data_manager.hpp"

namespace fh::game {

using engine::Label;
using engine::Node;
using engine::Sprite;

void SolitairePyramidTarget::Build() {
  // Makes one row and hands its parts back through the three handle references, so one layout
  // serves all targets.
  auto row = [this](const char* name, float y, const char* face, engine::Handle<Node>& obj, engine::Handle<Label>& text,
                    engine::Handle<Node>& check) {
    auto& r = AddChild<Node>(name);
    r.position = {0, y};
    auto& plaque = r.AddChild<Sprite>("Plaque", "counter_plaque");
    plaque.size = {150, 52};
    auto& card = r.AddChild<Sprite>("Card", face);
    card.size = {31, 42};
    card.position = {-54, 0};
    auto& label = r.AddChild<Label>("Count", "0");
    label.size = {84, 44};
    label.position = {8, 0};
    label.style.size = 30;
    label.style.outlineWidth = 3;
    auto& tick = r.AddChild<Sprite>("Check", "icon_tick");
    tick.size = {40, 40};
    tick.position = {54, 4};
    tick.SetActive(false);
    obj = r.GetHandle();
    text = label.HandleAs<Label>();
    check = tick.GetHandle();
  };
  // Stacked down the right edge, between the countdown above and the booster buttons below.
  row("Gold", 0, "art/cards/card_back_gold.svg", objGold, textGoldCount, objGoldCheck);
  row("Blue", -58, "art/cards/card_back_blue.svg", objBlue, textBlueCount, objBlueCheck);
  row("Combo", -116, "art/cards/card_back.svg", objCombo, textComboCount, objComboCheck);
  SetActive(false);
}

void SolitairePyramidTarget::RefreshContent(const SolitairePyramid& board) {
  const auto& levels = LevelDataManager::Instance();
  // Goes by the level's total, not by what is left, so the row stays up showing 0 and its tick
  // after the last gold card goes.
  SetActive(levels.goldCardsCount > 0);
  const int gold = board.GetTableGoldCardCount();
  textGoldCount->SetText(std::to_string(gold));
  objGoldCheck->SetActive(gold == 0);
  if (levels.blueCardsCount > 0) {
    objBlue->SetActive(true);
    const int blue = board.GetTableBlueCardCount();
    textBlueCount->SetText(std::to_string(blue));
    objBlueCheck->SetActive(blue == 0);
  } else {
    objBlue->SetActive(false);
  }
  const int target = levels.pyramid().targetCombo;
  if (target <= 0) {
    objCombo->SetActive(false);
    return;
  }
  objCombo->SetActive(true);
  // With target 6, maxIndex 4 and commonIndex 2 the label reads 2/6. Once maxIndex reaches 6 it
  // stays at 6/6, whatever commonIndex does next.
  const bool reached = board.pyramidCombo.maxIndex >= target;
  objComboCheck->SetActive(reached);
  textComboCount->SetText(std::to_string(reached ? target : board.pyramidCombo.commonIndex) + "/" +
                          std::to_string(target));
}

}  // namespace fh::game
