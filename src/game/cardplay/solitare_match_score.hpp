// The running score of the level on a board view: shown in its label and copied into the level service with
// every change, so the star bar and the end panels read it from there. The pairs board also scores its pairs
// here by the colour of their suits (ScoreAddModel); the tri-peaks board only sets the score.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "game/cardplay/card_model.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

enum class MatchType : std::int32_t {
  Normal = 0,
  Black = 1,
  Red = 2,
  BlackAgain = 3,
  RedAgain = 4,
  PerfectSpade = 5,
  PerfectHeart = 6,
  PerfectClub = 7,
  PerfectDiamond = 8,
  FillKind = 9,
};

// Points of a pair along a same-colour streak: 10 more per pair, 20 on top for a same-suit pair.
class ScoreAddModel : public BaseSingleton<ScoreAddModel> {
 public:
  MatchType matchType = MatchType::Normal;
  std::int32_t matchScore = 0;
  std::int32_t comboIndex = 0;
  std::vector<MatchType> stackMatchType;
  std::vector<std::int32_t> stackMatchScore;

  void Reset();
  void PushMatch(CardKind card1, CardKind card2);
  // The newest pair's type and points; false with none.
  bool PopMatch(MatchType& type, std::int32_t& score);
};

// The points of one scored pair on their way to the score: paid when its pop-up arrives, unless taken back
// first (then it never pays).
struct PaidPoints {
  std::int32_t points = 0;
  bool paid = false;
  bool cancelled = false;
  bool streakShown = false;  // the colour-streak display has counted the pair
};

class Combo;

class SolitareMatchScore : public engine::Node {
 public:
  SolitareMatchScore() : Node("SolitareMatchScore") {}

  // The display most recently enabled; nullptr once it is gone.
  [[nodiscard]] static SolitareMatchScore* Instance() { return instance_.Get(); }

  [[nodiscard]] std::int32_t Score() const { return score_; }
  void SetScore(std::int32_t score);

  // Scores a pair of the pairs board by its two suits: a pop-up at `world` that pays when it reaches the
  // score, the streak's sound, and 1.2 s later the colour-streak display. Two jokers pay and show nothing.
  std::shared_ptr<PaidPoints> AddScore(CardKind first, CardKind second, engine::Vec2 world);

  engine::Handle<engine::Label> textScore;
  engine::Handle<Combo> combo;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static inline engine::Handle<SolitareMatchScore> instance_;
  std::int32_t score_ = 0;
};

}  // namespace fh::game
