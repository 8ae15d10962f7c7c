// The card on a board: draws its record (back, face, rank and suit, special faces, the marks it bears, leaf and
// chain counters), keeps its stacking order, flips, glows as a hint, and answers whether it can be tapped and
// whether it lies over another card. It has no rules about moves; the boards decide what a tap does.
//
// The card is 112 x 158 units in its own space, scaled by 48/55 of the record's scale. Five reference points (the
// centre and just inside the corners) decide overlap: table cells one step apart overlap, two steps apart do not.
// The turning side shows the face from 0 to 90 degrees and beyond 270, the back in between; the turn is drawn as
// a horizontal squeeze.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "game/cardplay/card_model.hpp"

namespace fh::game {

inline constexpr float kCardWidth = 112.0f;
inline constexpr float kCardHeight = 158.0f;
inline constexpr float kCardScaleFactor = 48.0f / 55.0f;  // 0.8727273

// The turning side: front and back swap as it turns about the vertical axis.
class CardSide : public engine::Node {
 public:
  CardSide() : Node("CardSide") {}
  [[nodiscard]] float Turn() const { return turn_; }
  // The back shows while the side is turned more than a quarter from the face, either way.
  [[nodiscard]] bool ShowsBack() const { return turn_ > 90.0f && turn_ < 270.0f; }
  // Not caught in a flip: the face or the back squarely towards the player.
  [[nodiscard]] bool AtRest() const { return turn_ == 0.0f || turn_ == 180.0f; }
  void SetTurn(float degrees);
  void SetLift(float liftScale);
  engine::Handle<engine::Node> back;
  engine::Handle<engine::Node> front;

 private:
  void Apply();
  float turn_ = 0.0f;
  float lift_ = 1.0f;
};

class CardController : public engine::Node {
 public:
  CardController();

  // --- record and order ---
  [[nodiscard]] const std::shared_ptr<CardModel>& Model() const { return model_; }
  [[nodiscard]] CardModel& M() const { return *model_; }
  void SetModel(std::shared_ptr<CardModel> model);
  [[nodiscard]] int Index() const { return index_; }
  void SetIndex(int index);
  // The drawing order among the board's cards (the canvas order); higher draws above.
  [[nodiscard]] int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  bool guideLayer = false;  // drawn above the guided-step mask

  [[nodiscard]] bool IsSelect() const { return isSelect_; }
  void SetSelect(bool selected);
  void UnselectRightNow();
  [[nodiscard]] bool IsGuide() const { return isGuide_; }
  void SetGuide(bool guide);

  // --- placement ---
  [[nodiscard]] engine::Vec2 GetTapblePos() const { return model_->pos; }
  void ToEndPos() { position = model_->pos; }
  void SetPos(engine::Vec2 pos);
  void SetFaceUp(bool faceUp) { model_->isFaceUp = faceUp; }

  // --- drawing and animation ---
  void RefreshContent();
  // Starts the flip the record's face asks for; true when a face-up flip starts after `deley`.
  bool RefreshFaceUp(float deley);
  void RefreshFaceUpRightNow();
  // Plays a lucky card's animation; its type, or normal for any other card.
  CardType CheckShowLuckyAnimation();
  void DoFade(float delay);
  // Turns the side to a face (0) or the back (180) over the time given.
  void TurnSide(float degrees, float seconds, float delay = 0.0f);
  [[nodiscard]] CardSide& Side() const { return *side_.Get(); }

  // --- rules ---
  [[nodiscard]] bool IsSelectable() const;
  [[nodiscard]] bool IsOverlap(const CardController& cardCompare) const;
  // The same test for the two cards resting at their places on the table (layout position, tilt and size),
  // whatever a shake, a bob, a swell or a flight shows of them for a moment: the uncovering rule judges the
  // table as it is laid out.
  [[nodiscard]] bool IsOverlapAtRest(const CardController& cardCompare) const;
  [[nodiscard]] bool IsRedCard() const { return game::IsRedCard(*model_); }
  [[nodiscard]] bool IsBlackCard() const { return game::IsBlackCard(*model_); }
  // Whether a point of the world lies on the card's outline.
  [[nodiscard]] bool Covers(engine::Vec2 world) const;

  // --- counters and marks ---
  [[nodiscard]] int LeftLeaves() const { return leftLeaves_; }
  [[nodiscard]] int LeftChains() const { return leftChains_; }
  void TryAddLeaves();
  void TrySubtractLeaves();
  void TryUndoLeaves();
  void TryResetChain();
  void TrySubtractChain();
  void TryUndoChain();
  void ArrowCardTryChangeNum(bool isUndo);
  void RemoveBandage();
  void RestoreBandage();

  // The reference points, in the card's own space.
  static constexpr std::array<engine::Vec2, 5> kVertexs = {engine::Vec2{0.0f, 0.0f}, engine::Vec2{-50.0f, 72.0f},
                                                           engine::Vec2{50.0f, 72.0f}, engine::Vec2{50.0f, -72.0f},
                                                           engine::Vec2{-50.0f, -72.0f}};

  engine::Handle<engine::Sprite> imageGuide;
  engine::Handle<engine::Sprite> imageSelect;
  engine::Handle<engine::Sprite> imageShadow;

 private:
  void Build();
  void ShadowSetUp();

  std::shared_ptr<CardModel> model_ = std::make_shared<CardModel>();
  int index_ = 0;
  int sortOrder_ = 0;
  bool isSelect_ = false;
  bool isGuide_ = false;
  int leftLeaves_ = 0;
  int leftChains_ = 0;
  std::vector<int> leavesStack_;
  std::vector<int> chainsStack_;

  engine::Handle<CardSide> side_;
  engine::Handle<engine::Sprite> imageBack_;
  engine::Handle<engine::Sprite> imageFront_;
  engine::Handle<engine::Node> objNormal_;
  engine::Handle<engine::Node> objNormalContent_;
  engine::Handle<engine::Node> objJoker_;
  engine::Handle<engine::Node> objLucky_;
  engine::Handle<engine::Sprite> luckyFace_;
  engine::Handle<engine::Node> objTurnOver_;
  std::array<engine::Handle<engine::Sprite>, 1> imageNumbers_;
  std::array<engine::Handle<engine::Sprite>, 2> imageKinds_;  // the corner suit and the centre suit
  engine::Handle<engine::Node> aceWreath_;
  engine::Handle<engine::Sprite> aceKind_;
  engine::Handle<engine::Sprite> court_;
  engine::Handle<engine::Node> objTops_;
  std::array<engine::Handle<engine::Node>, kCardTopCount> objTopItems_;
};

// Rank as printed on a card: "A", "2" … "10", "J", "Q", "K"; empty for none.
[[nodiscard]] std::string RankText(int number);
// The suit's symbol; empty for jokers and cards without a suit.
[[nodiscard]] std::string_view SuitSymbol(CardKind kind);

}  // namespace fh::game
