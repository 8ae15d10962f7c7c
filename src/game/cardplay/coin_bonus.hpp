// The combo meter of the level's display: a bar that fills a step with every table play in a row and, at every
// fifth, empties into six flying coins that pay 6 points each into the score. A stock draw empties it.
//
// The coins fly on a node kept across scenes, so they land even when the board view has gone; they pay only
// into a score display that still exists. Before the level's result is taken, the board settles the coins still
// in the air (SettleCoins), so the stored result includes every point.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/handle.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "game/cardplay/solitare_match_score.hpp"

namespace fh::game {

class CoinBonus : public engine::Node {
 public:
  static constexpr float kFills[5] = {0.85f, 0.122f, 0.281f, 0.422f, 0.615f};  // by remainder of 5
  static constexpr int kCoins = 6;
  static constexpr int kCoinPoints = 6;
  static constexpr float kInterval = 0.2f;

  CoinBonus() : Node("CoinBonus") {}

  engine::Handle<engine::Sprite> slider;
  engine::Handle<SolitareMatchScore> gameScore;
  engine::Handle<engine::Node> goldPos;
  int combo = 0;
  float maxValue = 0.85f;

  void Init();
  void AddCombo();
  void ClearCombo();
  void SubtractCombo();
  void ChangeValue(int value);
  void ResetData();
  [[nodiscard]] static float FillOf(int value, float maxValue);

  // Pays at once the coins of every bonus still in the air; they land without paying again.
  void SettleCoins();
  [[nodiscard]] int CoinsInTheAir() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  struct Payout {
    int unpaid = 0;
  };
  void ShowGold();
  static engine::Node& Runner();

  std::vector<std::shared_ptr<Payout>> payouts_;
};

}  // namespace fh::game
