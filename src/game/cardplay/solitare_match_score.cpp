/*
 * Scores pairs of cards by suit and carries the points to the label and the level service.
 * AddScore hands both kinds to PushMatch, which classes the pair, works out its points from the
 * top of two parallel stacks and pushes the result. AddScore then launches the pop-up, the sounds
 * and two delayed callbacks. These share one PaidPoints record with the caller, so setting its
 * cancelled flag before the pop-up arrives stops the payment.
 */
#include "game/cardplay/solitare_match_score.hpp"

#include <string>

#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/cardplay/card_sound.hpp"
#include "game/cardplay/match_combo.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"

namespace fh::game {

// PushMatch judges a streak by the tops of the stacks, so an entry left here would let the first
// pair of a new game build on old points.
void ScoreAddModel::Reset() {
  matchType = MatchType::Normal;
  matchScore = 0;
  comboIndex = 0;
  stackMatchType.clear();
  stackMatchScore.clear();
}

namespace {
// Same-suit pairs count towards their colour's streak. Normal and FillKind belong to neither
// family.
bool IsBlackFamily(MatchType t) {
  return t == MatchType::Black || t == MatchType::BlackAgain || t == MatchType::PerfectSpade ||
         t == MatchType::PerfectClub;
}
bool IsRedFamily(MatchType t) {
  return t == MatchType::Red || t == MatchType::RedAgain || t == MatchType::PerfectHeart ||
         t == MatchType::PerfectDiamond;
}
}  // namespace

// Relies on the numeric values of both enums: an odd kind is red, an even one black, and kinds 0
// to 3 must follow the order PerfectSpade to PerfectDiamond. Reordering either enum changes the
// scores without any compile error.
void ScoreAddModel::PushMatch(CardKind card1, CardKind card2) {
  const int a = static_cast<int>(card1), b = static_cast<int>(card2);
  int type = 0;
  if (a == b) {
    // Two cards of kind 2 give 7, PerfectClub. This test precedes the joker ones, so a pair of
    // jokers also lands here and comes out above PerfectDiamond.
    type = a + 5;
  } else if (card1 == CardKind::joker) {
    // A joker takes its partner's colour: with a kind 1 card it makes a Red pair and can extend a
    // red streak.
    type = static_cast<int>((b & 1) ? MatchType::Red : MatchType::Black);
  } else if (card2 == CardKind::joker) {
    type = static_cast<int>((a & 1) ? MatchType::Red : MatchType::Black);
  } else if ((a & 1) != (b & 1)) {
    type = static_cast<int>(MatchType::Normal);
  } else {
    type = static_cast<int>((a & 1) ? MatchType::Red : MatchType::Black);
  }
  // Two jokers, or two cards without a suit, carry no colour: they pay nothing and leave the streak as it is.
  if (type > static_cast<int>(MatchType::PerfectDiamond)) {
    matchType = MatchType::FillKind;
    matchScore = 0;
  } else {
    matchType = static_cast<MatchType>(type);
    const bool perfect = matchType >= MatchType::PerfectSpade;
    if (matchType == MatchType::Normal) {
      matchScore = 5;
      comboIndex = 0;
    } else {
      const bool black = IsBlackFamily(matchType);
      // The emptiness test must come first, as back() on an empty vector is undefined. A Normal
      // pair on top fails both family tests, so the next coloured pair starts again at 10.
      const bool streak = !stackMatchType.empty() &&
                          (black ? IsBlackFamily(stackMatchType.back()) : IsRedFamily(stackMatchType.back()));
      if (streak) {
        // Builds on the stored points, bonus included: two black pairs pay 10 and 20, a spade pair
        // then pays 20 + 10 + 20 = 50, and a spade with a club after it 60.
        matchScore = stackMatchScore.back() + 10;
        comboIndex += 1;
        if (!perfect) matchType = black ? MatchType::BlackAgain : MatchType::RedAgain;
      } else {
        matchScore = 10;
        comboIndex = 1;
      }
      if (perfect) matchScore += 20;
    }
  }
  // The two vectors form one record per pair and must grow and shrink together.
  stackMatchType.push_back(matchType);
  stackMatchScore.push_back(matchScore);
}

// Leaves both outputs untouched when it returns false. After a pop, the next PushMatch is judged
// against the pair now on top.
bool ScoreAddModel::PopMatch(MatchType& type, std::int32_t& score) {
  if (stackMatchType.empty()) return false;
  type = stackMatchType.back();
  score = stackMatchScore.back();
  stackMatchType.pop_back();
  stackMatchScore.pop_back();
  return true;
}

void SolitareMatchScore::Awake() {
  if (!textScore) {
    if (auto* label = FindAs<engine::Label>("TextScore")) textScore = label->HandleAs<engine::Label>();
  }
}

void SolitareMatchScore::OnEnable() {
  // SetScore also writes to LevelDataManager, so enabling the display zeroes the level's current
  // score and points there.
  SetScore(0);
  ScoreAddModel::Instance().Reset();
  instance_ = HandleAs<SolitareMatchScore>();
}

std::shared_ptr<PaidPoints> SolitareMatchScore::AddScore(CardKind first, CardKind second, engine::Vec2 world) {
  auto& model = ScoreAddModel::Instance();
  model.PushMatch(first, second);
  auto paid = std::make_shared<PaidPoints>();
  paid->points = model.matchScore;
  const MatchType type = model.matchType;
  // Returning here also keeps the table lookup below in range: kLooks has entries for types 0 to
  // 8. The record is marked paid because no pop-up will arrive.
  if (type >= MatchType::FillKind) {
    paid->points = 0;
    paid->paid = true;
    return paid;
  }
  // The pop-up's badge and wording by the pair's class.
  struct Look {
    const char* art;
    int textId;
    std::uint32_t colour;
  };
  static constexpr Look kLooks[] = {
      {"art/cards/score_pop_normal.svg", 0, 0xFFFFF4D9},  {"art/cards/score_pop_black.svg", 360, 0xFFFFF4D9},
      {"art/cards/score_pop_red.svg", 361, 0xFFFFF4D9},   {"art/cards/score_pop_black.svg", 362, 0xFFFFF4D9},
      {"art/cards/score_pop_red.svg", 363, 0xFFFFF4D9},   {"art/cards/score_pop_spade.svg", 0, 0xFFFFC23D},
      {"art/cards/score_pop_heart.svg", 0, 0xFFFFC23D},   {"art/cards/score_pop_club.svg", 0, 0xFFFFC23D},
      {"art/cards/score_pop_diamond.svg", 0, 0xFFFFC23D},
  };
  const Look& look = kLooks[static_cast<int>(type)];
  auto& item = AddChild<engine::Node>("scoreAddItem");
  item.position = WorldToLocal(world);
  item.scale = {0.4f, 0.4f};
  item.inheritLayer = false;
  item.sortingLayer = engine::layer::kHud + 1;
  auto& badge = item.AddChild<engine::Sprite>("Badge", look.art);
  badge.size = {150, 96};
  auto& points = item.AddChild<engine::Label>("TextScore", "+" + std::to_string(paid->points));
  points.size = {140, 60};
  points.position = {0, 4};
  points.style.size = 40;
  points.style.colour = look.colour;
  points.style.outlineWidth = 4;
  if (look.textId > 0) {
    auto& words = item.AddChild<engine::Label>("TextColor",
                                               std::string(MultiLanguageSolitaire::GetLanguageStringById(look.textId)));
    words.size = {260, 44};
    words.position = {0, 66};
    words.style.size = 30;
    // Red wordings have odd ids (361, 363) and black ones even ids, so the ids in kLooks must keep
    // that parity.
    words.style.colour = look.textId % 2 == 1 ? 0xFFD9434E : 0xFF3B2A1C;
    words.style.outlineWidth = 3;
    words.style.outlineColour = 0xFFFFF4D9;
  }
  // Pops up, rests a moment and flies to the score, which takes the points as it arrives.
  engine::Play(item, engine::ScaleTo(item, {1.2f, 1.2f}, 0.3f).Eased(engine::Ease::OutBack));
  const engine::Vec2 from = item.position;
  const engine::Vec2 to = textScore ? WorldToLocal(textScore->LocalToWorld({})) : engine::Vec2{};
  // Two inner points bend the route: from (100, 0) to (0, 200), dx is 25 and dy 80, which gives
  // (75, 80) and (25, 120).
  const float dy = (to.y - from.y) * 0.4f, dx = (from.x - to.x) * 0.25f;
  std::vector<engine::Vec2> path{from, {from.x - dx, from.y + dy}, {to.x + dx, to.y - dy}, to};
  engine::Play(item, engine::PathTo(item, path, 1.0f).Eased(engine::Ease::InOutSine).Delayed(0.45f));
  engine::Play(item, engine::ScaleTo(item, {0.5f, 0.5f}, 1.0f).Delayed(0.45f));
  auto self = HandleAs<SolitareMatchScore>();
  // 1.45 s is the 0.45 s delay plus the 1 s flight, so these times must change together. The
  // handles are resolved again because the pop-up or the display may be gone by then, and the
  // pop-up is removed even if the payment was cancelled.
  engine::World::Current().Invoke(*this, 1.45f, [self, paid, h = item.GetHandle()] {
    if (engine::Node* n = h.Get()) n->Destroy();
    SolitareMatchScore* s = self.Get();
    if (!s || paid->paid || paid->cancelled) return;
    paid->paid = true;
    s->SetScore(s->Score() + paid->points);
    if (s->textScore) engine::Play(*s->textScore, engine::Punch(*s->textScore, {0.2f, 0.2f}, 0.3f));
  });
  const bool perfect = type >= MatchType::PerfectSpade;
  if (perfect) {
    PlayCardSound("perfect");
    engine::World::Current().Invoke(*this, 1.2f, [] { PlayCardSound("perfect_score"); });
  } else {
    // A Normal pair plays combo0, and from a comboIndex of 9 upwards the sound stays combo9.
    PlayCardSound("combo" + std::to_string(std::min(model.comboIndex, 9)));
  }
  const bool black = type == MatchType::Black || type == MatchType::BlackAgain || type == MatchType::PerfectSpade ||
                     type == MatchType::PerfectClub;
  const MatchColor colour = type == MatchType::Normal ? MatchColor::RedBlack
                            : black                   ? MatchColor::BlackBlack
                                                      : MatchColor::RedRed;
  // Runs 0.25 s before the payment, so a pair can be counted in the streak display while its
  // points are still unpaid; streakShown records that apart from paid.
  engine::World::Current().Invoke(*this, 1.2f, [self, colour, paid] {
    if (paid->cancelled) return;
    paid->streakShown = true;
    if (SolitareMatchScore* s = self.Get(); s && s->combo) s->combo->CheckCombo(colour);
  });
  return paid;
}

void SolitareMatchScore::SetScore(std::int32_t score) {
  score_ = score;
  if (textScore) textScore->SetText(std::to_string(score));
  auto& levels = LevelDataManager::Instance();
  levels.SetCurrentScore(score);
  levels.SetCurrentPoints(score);
}

}  // namespace fh::game
