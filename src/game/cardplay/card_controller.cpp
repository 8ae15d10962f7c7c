/*
 * Builds and drives one playing card on screen as a tree of nodes, made once and then shown,
 * hidden or re-pictured to match a shared CardModel. SetModel must come before the calls that read
 * the model, and RefreshContent redraws the card from the model, the remaining leaf and chain
 * counts and the select and guide flags. Turning and lifting act on the CardSide child, which
 * shows its front or back by its angle. Leaf and chain changes push the old count on a stack for
 * undo, and overlap tests compare card frames either live or at rest.
 */
#include "game/cardplay/card_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween.hpp"
#include "game/cardplay/card_sound.hpp"

namespace fh::game {

using engine::Colour;
using engine::Ease;
using engine::Handle;
using engine::Label;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr Colour kTransparent{1.0f, 1.0f, 1.0f, 0.0f};

// Turns a bare picture name into its path: "card_back" gives "art/cards/card_back.svg".
std::string CardArt(std::string_view name) { return "art/cards/" + std::string(name) + ".svg"; }

Sprite& AddSprite(Node& parent, const std::string& name, const std::string& art, Vec2 at, Vec2 box) {
  auto& sprite = parent.AddChild<Sprite>(name, art);
  sprite.position = at;
  sprite.size = box;
  return sprite;
}

// The pictures by type and suit, as the card art lays them out.
constexpr std::string_view kFaces[] = {"card_face", "card_face_gold", "card_face_blue"};
// RefreshContent indexes kFaces and kBacks with the numeric value of CardType, so the order here
// has to follow normal, gold, blue.
constexpr std::string_view kBacks[] = {"card_back", "card_back_gold", "card_back_blue"};
// Indexed by the numeric value of CardKind; kinds without a suit must be filtered out before the
// lookup.
constexpr std::string_view kSuits[] = {"suit_spade", "suit_heart", "suit_club", "suit_diamond"};
// Indexed by rank minus 11, so 11 is the jack and 13 the king.
constexpr std::string_view kCourts[] = {"court_jack", "court_queen", "court_king"};

std::string_view TopArt(CardTop top) {
  // The order must match the values of CardTop, since the enum value is the index. An extra name
  // would not compile, but a name left out would only leave an empty entry at the end.
  static constexpr std::string_view kTops[kCardTopCount] = {"top_bandage",
                                                            "top_key_gray",
                                                            "top_key_blue",
                                                            "top_key_green",
                                                            "top_key_red",
                                                            "top_lock_gray",
                                                            "top_lock_blue",
                                                            "top_lock_green",
                                                            "top_lock_red",
                                                            "top_moss_green",
                                                            "top_moss_red",
                                                            "top_vine_green",
                                                            "top_vine_red",
                                                            "top_leaves_1",
                                                            "top_chain_1",
                                                            "top_add",
                                                            "top_subtract",
                                                            "top_lucky",
                                                            "top_upper_triangle",
                                                            "top_lower_triangle",
                                                            "top_remove_letter",
                                                            "top_letter",
                                                            "top_spade",
                                                            "top_heart",
                                                            "top_club",
                                                            "top_diamond",
                                                            "top_remove_letter_red",
                                                            "top_letter_red",
                                                            "top_key_purple",
                                                            "top_lock_purple"};
  return kTops[static_cast<std::size_t>(top)];
}

// The corner: the rank and its suit side by side, clear of the card's frame. "10" is wider than the other
// ranks and moves the suit aside, so neither digit is squeezed.
constexpr Vec2 kRankAt{-22, 40}, kRankSize{50, 56};
constexpr Vec2 kCornerSuitAt{20, 47}, kCornerSuitSize{36, 36};
constexpr Vec2 kTenAt{-18, 40}, kTenSize{62, 56};
constexpr Vec2 kTenSuitAt{29, 47}, kTenSuitSize{32, 32};

// A face-up card that an obstacle holds back is shaded, so the cards that can be played stand out.
constexpr Colour kHeldBack{0.8f, 0.78f, 0.74f, 1.0f};

// Leaf and chain pictures exist for 1 to 5 layers; more show as five.
std::string CountArt(const char* stem, int n) {
  // A count of 7 with the stem "top_leaves_" gives top_leaves_5. Zero would show one layer, so
  // callers hide the picture at zero instead of asking for it.
  return CardArt(std::string(stem) + std::to_string(std::clamp(n, 1, 5)));
}

}  // namespace

// Ranks run from 1 for the ace to 13 for the king; any other number gives an empty string.
std::string RankText(int number) {
  static constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  if (number < 1 || number > 13) return {};
  return kRanks[number - 1];
}

// The views point at string literals, so they stay valid for the whole run. Kinds without a suit
// give an empty view.
std::string_view SuitSymbol(CardKind kind) {
  switch (kind) {
    case CardKind::spade:
      return "\u2660";
    case CardKind::heart:
      return "\u2665";
    case CardKind::club:
      return "\u2663";
    case CardKind::diamond:
      return "\u2666";
    default:
      return {};
  }
}

// --- CardSide ---

void CardSide::SetTurn(float degrees) {
  // Brings any angle into the range from 0 up to but not including 360. The inner step leaves -90
  // as -90, adding 360 makes 270, and the outer step turns a full 360 back into 0. RefreshFaceUp
  // relies on that last case, as it compares the angle with exactly 0.
  turn_ = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
  Apply();
}

void CardSide::SetLift(float liftScale) {
  lift_ = liftScale;
  Apply();
}

// Fakes a turn in depth by narrowing the side, and combines it with the lift so that neither
// setter overwrites the other's effect.
void CardSide::Apply() {
  const float rad = turn_ * 3.14159265f / 180.0f;
  // The cosine's size is the visible width: at 60 degrees with a lift of 1.1 the width is 0.5 *
  // 1.1 = 0.55 and the height 1.1. At 180 degrees it is full again, for the back. The floor of
  // 0.02 keeps the width from reaching zero when the card is edge on.
  scale = {std::max(0.02f, std::fabs(std::cos(rad))) * lift_, lift_};
  const bool showBack = ShowsBack();
  if (back) back->SetActive(showBack);
  if (front) front->SetActive(!showBack);
}

// --- CardController ---

CardController::CardController() : Node("CardSolitaireMatch") {
  // No model exists yet at this point, so Build must not read model_.
  size = {kCardWidth, kCardHeight};
  Build();
}

// Creates the whole node tree with placeholder pictures and keeps handles to the parts that change
// later. RefreshContent picks the real art and decides what is visible.
void CardController::Build() {
  constexpr Vec2 kFace{110.0f, 150.0f};
  AddSprite(*this, "BaseShadow", CardArt("card_shadow"), {0, -2}, {130, 170});
  // The shadow, select frame and guide glow hang on the card itself and not on the turning side,
  // so a turn does not narrow them.
  auto& shadow = AddSprite(*this, "Shadow", CardArt("card_shadow"), {0, -2}, {130, 170});
  shadow.SetActive(false);
  imageShadow = shadow.HandleAs<Sprite>();
  auto& select = AddSprite(*this, "Select", CardArt("card_select"), {0, 0}, {150, 190});
  select.SetActive(false);
  imageSelect = select.HandleAs<Sprite>();
  auto& guide = AddSprite(*this, "Guide", CardArt("card_hint"), {0, 0}, {150, 190});
  guide.SetActive(false);
  imageGuide = guide.HandleAs<Sprite>();

  // Stands in for the whole side: RefreshContent shows either this picture or the side, never
  // both.
  auto& turnOver = AddSprite(*this, "TurnOver", CardArt("turnover_face"), {0, 0}, kFace);
  turnOver.SetActive(false);
  objTurnOver_ = turnOver.GetHandle();

  auto& side = AddChild<CardSide>();
  side_ = side.HandleAs<CardSide>();
  auto& back = AddSprite(side, "Back", CardArt("card_back"), {0, 0}, kFace);
  imageBack_ = back.HandleAs<Sprite>();
  side.back = back.GetHandle();

  auto& front = side.AddChild<Node>("Front");
  side.front = front.GetHandle();
  imageFront_ = AddSprite(front, "Face", CardArt("card_face"), {0, 0}, kFace).HandleAs<Sprite>();

  auto& normal = front.AddChild<Node>("Normal");
  objNormal_ = normal.GetHandle();
  auto& content = normal.AddChild<Node>("Content");
  objNormalContent_ = content.GetHandle();
  // The first suit picture is the small one in the corner, the second the large one in the centre.
  // RefreshContent moves and resizes only the corner one.
  imageNumbers_[0] = AddSprite(content, "Number", CardArt("rank_black_01"), kRankAt, kRankSize).HandleAs<Sprite>();
  imageKinds_[0] = AddSprite(content, "Kind", CardArt("suit_spade"), kCornerSuitAt, kCornerSuitSize).HandleAs<Sprite>();
  imageKinds_[1] = AddSprite(content, "KindCentre", CardArt("suit_spade"), {0, -28}, {68, 68}).HandleAs<Sprite>();
  aceWreath_ = AddSprite(content, "AceWreath", CardArt("ace_wreath"), {0, -27}, {92, 84}).GetHandle();
  aceKind_ = AddSprite(content, "AceKind", CardArt("suit_spade"), {0, -29}, {76, 76}).HandleAs<Sprite>();
  court_ = AddSprite(content, "Court", CardArt("court_jack"), {0, -25}, {86, 76}).HandleAs<Sprite>();

  auto& joker = AddSprite(front, "Joker", CardArt("joker_face"), {0, 0}, kFace);
  joker.SetActive(false);
  objJoker_ = joker.GetHandle();
  auto& lucky = AddSprite(front, "Lucky", CardArt("lucky_black_face"), {0, 0}, kFace);
  lucky.SetActive(false);
  objLucky_ = lucky.GetHandle();
  luckyFace_ = lucky.HandleAs<Sprite>();

  // The marks lie over the turning side, so they show on a card face down as well.
  auto& tops = AddChild<Node>("Tops");
  objTops_ = tops.GetHandle();
  // One hidden picture is made for each mark, stored under the mark's enum value, so showing a
  // mark later is a plain switch.
  for (int t = 0; t < kCardTopCount; ++t) {
    const auto top = static_cast<CardTop>(t);
    auto& item = AddSprite(tops, std::string(CardTopName(top)), CardArt(TopArt(top)), {0, 0}, kFace);
    item.SetActive(false);
    objTopItems_[static_cast<std::size_t>(t)] = item.GetHandle();
  }
}

// The model must not be null, as its layer counts are read at once. The undo stacks are emptied
// because their counts belong to the previous model. Nothing is redrawn here; that takes a call to
// RefreshContent.
void CardController::SetModel(std::shared_ptr<CardModel> model) {
  model_ = std::move(model);
  leftLeaves_ = model_->leavesLayer;
  leftChains_ = model_->chainsLayer;
  leavesStack_.clear();
  chainsStack_.clear();
}

// Also drops any raised drawing order that SetSelect had given the card.
void CardController::SetIndex(int index) {
  index_ = index;
  sortOrder_ = index;
}

// Writes the place to both node and model, so IsOverlap, which reads the node, and
// IsOverlapAtRest, which reads the model, start from the same spot.
void CardController::SetPos(Vec2 pos) {
  position = pos;
  model_->pos = pos;
}

// Sets every part again from the current state, so it can be called after any change. It also
// snaps the side to its final angle: if isFaceUp has just changed, calling this before
// RefreshFaceUp leaves no turn to animate.
void CardController::RefreshContent() {
  CardModel& m = *model_;
  // Undoes the transparency and hidden content that the triangle case below may have left from an
  // earlier refresh.
  imageFront_->colour = Colour{};
  imageBack_->colour = Colour{};
  objNormalContent_->SetActive(true);
  const bool plain = m.cardType == CardType::normal || m.cardType == CardType::gold || m.cardType == CardType::blue;
  // Relies on the lucky types standing last in CardType, from LuckyBlack on.
  const bool lucky = m.cardType >= CardType::LuckyBlack;
  side_->SetActive(m.cardType != CardType::turnover);
  objTurnOver_->SetActive(m.cardType == CardType::turnover);
  objNormal_->SetActive(plain);
  objTops_->SetActive(plain);
  imageFront_->SetActive(plain);
  objJoker_->SetActive(m.cardType == CardType::joker);
  objLucky_->SetActive(lucky);
  if (lucky) {
    const bool red =
        m.cardType == CardType::LuckyRed || m.cardType == CardType::LuckyHeart || m.cardType == CardType::LuckyDiamond;
    luckyFace_->SetArt(CardArt(red ? "lucky_red_face" : "lucky_black_face"));
  }
  if (plain) {
    const auto t = static_cast<std::size_t>(m.cardType);
    imageBack_->SetArt(CardArt(kBacks[t]));
    imageFront_->SetArt(CardArt(kFaces[t]));
    // These two kinds have no entry in kSuits, so the lookups below must be skipped for them.
    const bool hasSuit = m.cardKind != CardKind::joker && m.cardKind != CardKind::invalid;
    if (hasSuit)
      for (auto& k : imageKinds_) k->SetArt(CardArt(kSuits[static_cast<std::size_t>(m.cardKind)]));
    if (hasSuit) aceKind_->SetArt(CardArt(kSuits[static_cast<std::size_t>(m.cardKind)]));
    const bool ranked = m.number >= 1 && m.number <= 13;
    if (ranked) {
      char name[24];
      // The rank is padded to two digits: a seven of hearts gives "rank_red_07". The longest name,
      // such as "rank_black_13", fits the buffer with room for its end mark.
      std::snprintf(name, sizeof name, "rank_%s_%02d", IsRedKind(m.cardKind) ? "red" : "black", m.number);
      imageNumbers_[0]->SetArt(CardArt(name));
    }
    const bool ten = m.number == 10;
    imageNumbers_[0]->position = ten ? kTenAt : kRankAt;
    imageNumbers_[0]->size = ten ? kTenSize : kRankSize;
    imageKinds_[0]->position = ten ? kTenSuitAt : kCornerSuitAt;
    imageKinds_[0]->size = ten ? kTenSuitSize : kCornerSuitSize;
    imageNumbers_[0]->SetActive(ranked);
    imageKinds_[0]->SetActive(hasSuit);
    // The large centre suit belongs to ranks 2 to 10. An ace has its wreath and own suit picture
    // there instead, and 11 to 13 have the court picture.
    imageKinds_[1]->SetActive(hasSuit && ranked && m.number >= 2 && m.number <= 10);
    aceWreath_->SetActive(m.number == 1);
    aceKind_->SetActive(hasSuit && m.number == 1);
    court_->SetActive(m.number >= 11 && m.number <= 13);
    if (m.number >= 11 && m.number <= 13) court_->SetArt(CardArt(kCourts[static_cast<std::size_t>(m.number - 11)]));
    // Follows the model's flags first; the leaf and chain blocks below then override their two
    // pictures by the layers left.
    for (int i = 0; i < kCardTopCount; ++i)
      objTopItems_[static_cast<std::size_t>(i)]->SetActive(m.isTopsValid[static_cast<std::size_t>(i)]);
    // A triangle card shows just its marks: face and back turn transparent and the rank and suits
    // are hidden.
    if (m.IsTriangle()) {
      imageFront_->colour = kTransparent;
      imageBack_->colour = kTransparent;
      objNormalContent_->SetActive(false);
    }
    if (m.Has(CardTop::Leaves)) {
      auto& leaves = static_cast<Sprite&>(*objTopItems_[static_cast<std::size_t>(CardTop::Leaves)]);
      // The flag in the model stays set when the last layer goes, so the count decides whether the
      // picture shows. Keeping the flag is what lets TryUndoLeaves bring the layers back.
      leaves.SetActive(leftLeaves_ >= 1);
      if (leftLeaves_ >= 1) leaves.SetArt(CountArt("top_leaves_", leftLeaves_));
    }
    if (m.Has(CardTop::Chain)) {
      auto& chain = static_cast<Sprite&>(*objTopItems_[static_cast<std::size_t>(CardTop::Chain)]);
      chain.SetActive(leftChains_ >= 1);
      if (leftChains_ >= 1) chain.SetArt(CountArt("top_chain_", leftChains_));
    }
  }
  // IsSelectable looks at the layers left, so the shade lifts on the refresh that follows the loss
  // of the last leaf or chain, if nothing else holds the card.
  if (Node* front = side_->front.Get()) front->tint = plain && !IsSelectable() ? kHeldBack : Colour{};
  // The negated angle and the scale below must agree with RestingFrame, or the overlap at rest
  // would be worked out for a different outline than the one drawn.
  rotation = -m.angle;
  const bool alwaysFace = m.IsTriangle() || m.IsLetter();
  // Triangle and letter cards lie face up whatever the model says, and RefreshFaceUp likewise
  // refuses to turn them down.
  side_->SetTurn(m.isFaceUp || alwaysFace ? 0.0f : 180.0f);
  const float s = kCardScaleFactor * m.scale;
  scale = {s, s};
  imageSelect->SetActive(isSelect_);
  imageShadow->SetActive(isSelect_);
  imageGuide->SetActive(isGuide_);
}

void CardController::TurnSide(float degrees, float seconds, float delay) {
  CardSide& side = *side_;
  // Ends whatever tween runs on the side, including a lift or move from SetSelect, so two turns
  // cannot write the angle in the same frame.
  engine::World::Current().KillTweens(side);
  const float from = side.Turn();
  // Turn the short way round to the target (180 from 0 goes forward, 0 from 180 goes on to 360).
  float to = degrees;
  // From 180 back to 0 the value runs 180 to 360, and SetTurn stores the final 360 as 0.
  if (from > degrees && degrees == 0.0f) to = 360.0f;
  engine::Play(
      side,
      engine::ValueTo(from, to, seconds, [&side](float v) { side.SetTurn(v); }).Eased(Ease::Linear).Delayed(delay));
}

// Lets the shadow grow from 0.7 to full size below the card. It does not switch the shadow on;
// callers do that.
void CardController::ShadowSetUp() {
  Sprite& shadow = *imageShadow;
  shadow.position = {0, -10};
  shadow.scale = {0.7f, 0.7f};
  engine::Play(shadow, engine::ScaleTo(shadow, {1, 1}, 1.0f / 6.0f).Eased(Ease::OutBack));
}

// Animates the side towards the model's isFaceUp. The result is true only when a turn to the face
// was scheduled; turning to the back, or having nothing to do, gives false. The delay applies only
// to turning face up.
bool CardController::RefreshFaceUp(float deley) {
  CardSide& side = *side_;
  if (model_->isFaceUp) {
    if (side.Turn() == 0.0f) return false;
    auto self = HandleAs<CardController>();
    engine::World::Current().Invoke(*this, deley, [self] {
      CardController* card = self.Get();
      // The card may have been destroyed or turned down again during the delay, so both are
      // checked when the call runs.
      if (!card || !card->M().isFaceUp) return;
      PlayCardSound("flip_card");
      Sprite& shadow = *card->imageShadow;
      shadow.SetActive(true);
      shadow.colour = Colour{0, 0, 0, 0.45f};
      // Waiting 1/3 second and fading for 1/6 ends the shadow at 0.5 seconds, about when the turn
      // finishes.
      engine::Play(shadow, engine::ValueTo(0.45f, 0.0f, 1.0f / 6.0f, [&shadow](float a) {
                             shadow.colour.a = a;
                           }).Delayed(1.0f / 3.0f));
      card->TurnSide(0.0f, 0.5f, 0.01f);
      // The turn takes 0.01 seconds of delay plus 0.5 of movement, so at 0.51 the face is in place
      // and the lucky animation can start.
      engine::World::Current().Invoke(*card, 0.51f, [self] {
        if (CardController* c = self.Get()) {
          c->imageShadow->SetActive(false);
          c->CheckShowLuckyAnimation();
        }
      });
      card->ShadowSetUp();
    });
    return true;
  }
  if (model_->IsTriangle() || model_->IsLetter()) return false;
  if (side.Turn() != 180.0f) {
    Sprite& shadow = *imageShadow;
    shadow.SetActive(true);
    TurnSide(180.0f, 0.5f, 0.01f);
    auto self = HandleAs<CardController>();
    engine::World::Current().Invoke(*this, 0.51f, [self] {
      if (CardController* c = self.Get()) c->imageShadow->SetActive(false);
    });
    ShadowSetUp();
  }
  return false;
}

// Turns a card to its face without delay or sound, and faster than RefreshFaceUp. Cards that are
// face down in the model, or already showing their face, are left alone.
void CardController::RefreshFaceUpRightNow() {
  if (!model_->isFaceUp || side_->Turn() == 0.0f) return;
  imageShadow->SetActive(true);
  TurnSide(0.0f, 1.0f / 3.0f, 0.01f);
  auto self = HandleAs<CardController>();
  // Slightly later than the end of the turn, at 0.01 + 0.333 = 0.343 seconds.
  engine::World::Current().Invoke(*this, 0.35f, [self] {
    if (CardController* c = self.Get()) {
      c->imageShadow->SetActive(false);
      c->CheckShowLuckyAnimation();
    }
  });
  ShadowSetUp();
}

// Gives back the card's lucky type, or normal for every type below LuckyBlack, which also plays
// nothing.
CardType CardController::CheckShowLuckyAnimation() {
  const CardType type = model_->cardType;
  if (type < CardType::LuckyBlack) return CardType::normal;
  // The lucky face's own animation: a happy bounce of its symbol.
  Node& symbol = *luckyFace_;
  // Stopping a running bounce and resetting the scale keeps the new one from starting at a
  // stretched size.
  engine::World::Current().KillTweens(symbol);
  symbol.scale = {1, 1};
  engine::Play(symbol, engine::Punch(symbol, {0.2f, 0.2f}, 0.6f));
  // The suit triggers show the suit's own face.
  static constexpr std::string_view kSuitFaces[] = {"lucky_spade_face", "lucky_heart_face", "lucky_club_face",
                                                    "lucky_diamond_face"};
  // The suit types must follow LuckySpade in the order of the table: LuckySpade itself gives index
  // 0, the type two places on gives the club face. The next RefreshContent puts the plain red or
  // black face back.
  if (type >= CardType::LuckySpade)
    luckyFace_->SetArt(CardArt(kSuitFaces[static_cast<int>(type) - static_cast<int>(CardType::LuckySpade)]));
  return type;
}

// Only the opacity changes; the card stays in the tree after the fade.
void CardController::DoFade(float delay) { engine::Play(*this, engine::FadeTo(*this, 0.0f, 0.6f).Delayed(delay)); }

// Raises or lowers the card with a short animation. The lift starts from a fixed 1.0 or 1.1 and
// not from the current value, so repeating a call plays the movement again.
void CardController::SetSelect(bool selected) {
  isSelect_ = selected;
  imageSelect->SetActive(selected);
  imageShadow->SetActive(selected);
  CardSide& side = *side_;
  engine::World::Current().KillTweens(side);
  const float from = selected ? 1.0f : 1.1f;
  const float to = selected ? 1.1f : 1.0f;
  engine::Play(side,
               engine::ValueTo(from, to, 1.0f / 3.0f, [&side](float v) { side.SetLift(v); }).Eased(Ease::OutBack));
  engine::Play(side, engine::MoveTo(side, {0, selected ? 10.0f : 0.0f}, 1.0f / 3.0f).Eased(Ease::OutBack));
  if (selected) {
    // Adding 100 draws a selected card above its neighbours: index 7 becomes 107. A card in
    // Reserve1 keeps its order.
    if (model_->location != CardLocation::Reserve1) sortOrder_ = index_ + 100;
  } else {
    sortOrder_ = index_;
  }
}

// Puts the card back down at once, without animation. sortOrder_ is left as it is; SetIndex or
// SetSelect(false) resets it.
void CardController::UnselectRightNow() {
  isSelect_ = false;
  CardSide& side = *side_;
  engine::World::Current().KillTweens(side);
  side.SetLift(1.0f);
  side.position = {};
  side.SetTurn(side.Turn());
  imageSelect->SetActive(false);
  imageShadow->SetActive(false);
}

void CardController::SetGuide(bool guide) {
  isGuide_ = guide;
  Sprite& glow = *imageGuide;
  // Ending the earlier fade first keeps a pending fade out from hiding a glow that has just been
  // switched on.
  engine::World::Current().KillTweens(glow);
  if (guide) {
    glow.SetActive(true);
    glow.alpha = 0.0f;
    engine::Play(glow, engine::FadeTo(glow, 1.0f, 0.5f));
  } else {
    auto h = glow.GetHandle();
    // The glow is hidden only once it has faded, and through a handle, since the node may be gone
    // by then.
    engine::Play(glow, engine::FadeTo(glow, 0.0f, 0.5f).Then([h] {
      if (Node* n = h.Get()) n->SetActive(false);
    }));
  }
}

// Tells whether the card's own marks leave it free; whether it is face up or covered is not
// considered here. The marks in the list hold it as long as their flag is set, while chains and
// leaves hold it only while layers remain.
bool CardController::IsSelectable() const {
  static constexpr CardTop kHolding[] = {CardTop::UpperTriangle, CardTop::LowerTriangle, CardTop::Letter,
                                         CardTop::LetterRed,     CardTop::VineGreen,     CardTop::VineRed,
                                         CardTop::LockGray,      CardTop::LockBlue,      CardTop::LockGreen,
                                         CardTop::LockRed,       CardTop::LockPurple};
  for (CardTop t : kHolding)
    if (model_->Has(t)) return false;
  if (model_->Has(CardTop::Chain) && leftChains_ > 0) return false;
  if (model_->Has(CardTop::Leaves) && leftLeaves_ > 0) return false;
  return true;
}

namespace {

// Whether card a lies over card b: a reference point of either inside the other's outline. `bound` keeps cards
// far apart on either axis out of the finer test; the transforms take each card's frame into one shared space.
bool CardsOverlap(Vec2 a, const engine::Affine& aFrame, Vec2 b, const engine::Affine& bFrame, float bound) {
  if (std::fabs(a.x - b.x) >= bound) return false;
  if (std::fabs(a.y - b.y) >= bound) return false;
  // The box is in a card's own units, 112 wide and 158 high, with its edges counted as inside.
  auto inside = [](Vec2 p) { return p.x >= -56.0f && p.x <= 56.0f && p.y >= -79.0f && p.y <= 79.0f; };
  // Takes a point from b's local space out to the shared space and then into a's. Both directions
  // are tested because one card's points can all miss a box whose own points fall inside the other
  // card.
  const engine::Affine bInA = aFrame.Inverse() * bFrame;
  const engine::Affine aInB = bFrame.Inverse() * aFrame;
  for (Vec2 v : CardController::kVertexs)
    if (inside(bInA.Apply(v))) return true;
  for (Vec2 v : CardController::kVertexs)
    if (inside(aInB.Apply(v))) return true;
  return false;
}

// A table card's frame where it rests: at its layout place, turned by its tilt, at the card size.
engine::Affine RestingFrame(const CardModel& m) {
  const float s = kCardScaleFactor * m.scale;
  return engine::Affine::Compose(m.pos, -m.angle, {s, s});
}

}  // namespace

// Tests the cards where they are now, in the middle of a movement too. The coarse test compares
// the positions directly, so both cards should share a parent.
bool CardController::IsOverlap(const CardController& other) const {
  return CardsOverlap(position, WorldTransform(), other.position, other.WorldTransform(),
                      model_->scale * 190.0f * kCardScaleFactor);
}

// Uses just the models' places, tilts and scales, so the answer does not change while a card is
// being moved or lifted.
bool CardController::IsOverlapAtRest(const CardController& other) const {
  return CardsOverlap(model_->pos, RestingFrame(*model_), other.model_->pos, RestingFrame(*other.model_),
                      model_->scale * 190.0f * kCardScaleFactor);
}

// Works in the card's local space, so its tilt and size are taken into account. Points on the edge
// count as covered.
bool CardController::Covers(Vec2 world) const {
  const Vec2 p = WorldToLocal(world);
  return p.x >= -kCardWidth / 2 && p.x <= kCardWidth / 2 && p.y >= -kCardHeight / 2 && p.y <= kCardHeight / 2;
}

void CardController::TrySubtractLeaves() {
  if (!model_->Has(CardTop::Leaves)) return;
  // The count is stored even when no layer is left to take, so each call has one matching undo: at
  // 0 it stores 0, and the undo restores 0.
  leavesStack_.push_back(leftLeaves_);
  if (leftLeaves_ > 0) {
    --leftLeaves_;
    RefreshContent();
  }
}

// Grows one layer back, up to the number the model started with, and stores the old count under
// the same rule as TrySubtractLeaves.
void CardController::TryAddLeaves() {
  if (!model_->Has(CardTop::Leaves)) return;
  leavesStack_.push_back(leftLeaves_);
  if (leftLeaves_ < model_->leavesLayer) {
    ++leftLeaves_;
    RefreshContent();
  }
}

void CardController::TryUndoLeaves() {
  if (!model_->Has(CardTop::Leaves) || leavesStack_.empty()) return;
  // Restores the stored count instead of adding or taking one, because the stack does not record
  // which way the change went.
  leftLeaves_ = leavesStack_.back();
  leavesStack_.pop_back();
  RefreshContent();
}

// Works like TrySubtractLeaves, with a separate stack so that chains and leaves can be undone
// independently.
void CardController::TrySubtractChain() {
  if (!model_->Has(CardTop::Chain)) return;
  chainsStack_.push_back(leftChains_);
  if (leftChains_ > 0) {
    --leftChains_;
    RefreshContent();
  }
}

// Puts all layers back in one step. With a chainsLayer of 3 and 1 left, it stores 1 and goes to 3,
// and TryUndoChain returns to 1.
void CardController::TryResetChain() {
  if (!model_->Has(CardTop::Chain)) return;
  chainsStack_.push_back(leftChains_);
  if (leftChains_ < model_->chainsLayer) {
    leftChains_ = model_->chainsLayer;
    RefreshContent();
  }
}

void CardController::TryUndoChain() {
  if (!model_->Has(CardTop::Chain) || chainsStack_.empty()) return;
  leftChains_ = chainsStack_.back();
  chainsStack_.pop_back();
  RefreshContent();
}

// Changes the rank of an add or subtract card by one, or reverses that change. The model's number
// changes at once, while the picture follows after the fade.
void CardController::ArrowCardTryChangeNum(bool isUndo) {
  const bool add = model_->Has(CardTop::Add);
  if (!add && !model_->Has(CardTop::Subtract)) return;
  // An add card goes up and its undo down; a subtract card goes down and its undo up. If both
  // marks are set, add decides.
  const bool up = add != isUndo;
  int& n = model_->number;
  // Ranks wrap round: 13 goes up to 1, and 1 goes down to 13.
  n = up ? (n >= 13 ? 1 : n + 1) : (n <= 1 ? 13 : n - 1);
  auto self = HandleAs<CardController>();
  for (auto& number : imageNumbers_) {
    // Build fills just the first entry, so empty handles are passed over.
    if (!number) continue;
    Node& l = *number;
    engine::World::Current().KillTweens(l);
    // The new rank picture is set when the old one has faded out, at 0.3 seconds, so the swap
    // itself is not seen. The second fade starts at that moment.
    engine::Play(l, engine::FadeTo(l, 0.0f, 0.3f).Then([self] {
      if (CardController* c = self.Get()) c->RefreshContent();
    }));
    engine::Play(l, engine::FadeTo(l, 1.0f, 0.3f).Delayed(0.3f));
  }
}

// Clears the mark in the model immediately, so game rules see the card without it while the
// peeling still plays.
void CardController::RemoveBandage() {
  model_->Set(CardTop::Bandage, false);
  // The two plasters peel off one after the other, turning away and fading.
  Node& bandage = *objTopItems_[static_cast<std::size_t>(CardTop::Bandage)];
  bandage.SetActive(false);
  for (int i = 0; i < 2; ++i) {
    // The strips are temporary children of the card, and each destroys itself when its fade ends.
    auto& strip = AddSprite(*this, "BandageStrip", CardArt("bandage_strip"), {0, -27}, {92, 24});
    const float turn = i == 0 ? 34.0f : -34.0f;
    strip.rotation = turn;
    const float delay = 0.15f * static_cast<float>(i);
    const Vec2 away{i == 0 ? 60.0f : -60.0f, 30.0f};
    engine::Play(strip, engine::RotateTo(strip, turn * 2.5f, 0.35f).Eased(Ease::OutCubic).Delayed(delay));
    engine::Play(strip, engine::MoveTo(strip, away, 0.35f).Eased(Ease::OutCubic).Delayed(delay));
    engine::Play(strip, engine::FadeTo(strip, 0.0f, 0.35f).Delayed(delay).Then([h = strip.GetHandle()] {
      if (Node* n = h.Get()) n->Destroy();
    }));
  }
  auto self = HandleAs<CardController>();
  // The second strip starts at 0.15 and takes 0.35 seconds, so the refresh comes at 0.5, as the
  // peeling ends.
  engine::World::Current().Invoke(*this, 0.5f, [self] {
    if (CardController* c = self.Get()) c->RefreshContent();
  });
}

// Brings the mark back at once in both model and picture, with no animation.
void CardController::RestoreBandage() {
  model_->Set(CardTop::Bandage, true);
  objTopItems_[static_cast<std::size_t>(CardTop::Bandage)]->SetActive(true);
}

}  // namespace fh::game
