// A board in play that records what the panels and boosters ask of it.
#pragma once
#include <string>
#include <vector>

#include "game/cardplay/card_board.hpp"

namespace fh::game {

// Stands in for the card table so that a test can compare the requests it received. Undo, jokers,
// lucky cards, added stock and fireworks each append a string to one shared list, so order and
// repeats count, while screen positions are dropped. Undo reports success without taking anything
// back.
class FakeBoard : public CardBoard {
 public:
  FakeBoard() : CardBoard("FakeBoard") {}
  bool Undo() override {
    calls.push_back("undo");
    return true;
  }
  void AddJokerToReserveCards(engine::Vec2) override { calls.push_back("joker"); }
  void AddLuckCardToReserveCards(CardType type, engine::Vec2) override {
    calls.push_back("lucky " + std::string(CardTypeName(type)));
  }
  void AddCardsToLeftCards(int count) override { calls.push_back("stock +" + std::to_string(count)); }
  void UseFireworks(engine::Vec2) override { calls.push_back("fireworks"); }
  void OnPress(engine::Vec2) override {}
  // The co_return makes this a coroutine that ends without touching the card.
  engine::Routine BombTableCard(CardController*) override { co_return; }
  void SettleAfterFireworks() override {}
  void LandDraw(CardController&) override {}
  void SweepToStock(CardController&) override {}
  void SettleAfterLuckySweep() override {}
  void ReplayRecord() override {}
  void CheckTips() override {}
  std::vector<CardController*>& FindTipsCards() override { return tipsCards; }

  std::vector<std::string> calls;
};

}  // namespace fh::game
