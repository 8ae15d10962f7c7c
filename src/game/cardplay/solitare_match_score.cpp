#include "game/cardplay/solitare_match_score.hpp"

#include <string>

#include "game/levels/level_data_manager.hpp"

namespace fh::game {

void ScoreAddModel::Reset() {
  matchType = MatchType::Normal;
  matchScore = 0;
  comboIndex = 0;
  stackMatchType.clear();
  stackMatchScore.clear();
}

namespace {
bool IsBlackFamily(MatchType t) {
  return t == MatchType::Black || t == MatchType::BlackAgain || t == MatchType::PerfectSpade ||
         t == MatchType::PerfectClub;
}
bool IsRedFamily(MatchType t) {
  return t == MatchType::Red || t == MatchType::RedAgain || t == MatchType::PerfectHeart ||
         t == MatchType::PerfectDiamond;
}
}  // namespace

void ScoreAddModel::PushMatch(CardKind card1, CardKind card2) {
  const int a = static_cast<int>(card1), b = static_cast<int>(card2);
  int type = 0;
  if (a == b) {
    type = a + 5;
  } else if (card1 == CardKind::joker) {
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
      const bool streak = !stackMatchType.empty() &&
                          (black ? IsBlackFamily(stackMatchType.back()) : IsRedFamily(stackMatchType.back()));
      if (streak) {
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
  stackMatchType.push_back(matchType);
  stackMatchScore.push_back(matchScore);
}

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
  SetScore(0);
  ScoreAddModel::Instance().Reset();
  instance_ = HandleAs<SolitareMatchScore>();
}

void SolitareMatchScore::SetScore(std::int32_t score) {
  score_ = score;
  if (textScore) textScore->SetText(std::to_string(score));
  auto& levels = LevelDataManager::Instance();
  levels.SetCurrentScore(score);
  levels.SetCurrentPoints(score);
}

}  // namespace fh::game
