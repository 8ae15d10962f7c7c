/*
 * Turns gained experience into ranks and keeps the player's profile in stored values. Rank and
 * experience live in memory: the constructor reads them once and AddExp writes them back as they
 * change. Name, avatar and frame are read from storage on each request. AddExp stores first, then
 * tells the listeners, and refreshes the bar fill before it announces the gain.
 */
#include "game/levels/user_level_model.hpp"

#include "game/core/stored_value.hpp"
#include "game/economy/lives_model.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/wiring/level_calls.hpp"

namespace fh::game {
namespace {

constexpr std::string_view kLevelKey = "user_level";
constexpr std::string_view kExpKey = "user_level_exp";
constexpr std::string_view kNameKey = "user_name";
constexpr std::string_view kAvatarKey = "avatar_index";
constexpr std::string_view kFrameKey = "frame_index";
constexpr int kDefaultNameText = 88;
constexpr int kHighestAvatar = UserLevelModel::kLastRank;
// Rank 99 unlocks frame (99 + 1) / 5 = 20, so the frames run from 0 to 20.
constexpr int kHighestFrame = UserLevelModel::kRanks / 5;

}  // namespace

const std::array<int, UserLevelModel::kRanks> UserLevelModel::levelExp = {
    56,     100,    150,    230,    284,    292,    408,    556,    739,    963,    1234,   1555,   1935,
    2377,   2889,   3478,   4149,   4912,   5771,   6736,   7813,   9011,   10338,  11802,  13413,  15178,
    17108,  19210,  21495,  23974,  26654,  29633,  32663,  36013,  39606,  43455,  47571,  51963,  56645,
    61628,  66924,  72545,  78503,  84811,  91481,  98526,  105961, 113797, 122047, 130727, 139848, 149427,
    159476, 170009, 181228, 192590, 204667, 217286, 230467, 244220, 258565, 273515, 300000, 312000, 325000,
    337000, 349000, 361000, 373000, 384000, 396000, 408000, 419000, 431000, 442000, 453000, 465000, 476000,
    487000, 498000, 509000, 520000, 531000, 541000, 552000, 563000, 573000, 584000, 594000, 605000, 615000,
    625000, 636000, 646000, 656000, 666000, 676000, 686000, 696000, 706000};

UserLevelModel::UserLevelModel() {
  level_ = ReadIndex(kLevelKey, 0, 0, kLastRank);
  const int exp = ReadCount(kExpKey);
  // Below the last rank, reaching the threshold moves the player on, so at most one less can be
  // held: at rank 0 (56 needed) a stored 55 is kept and 56 falls back to 0. At the last rank a
  // full bar is valid.
  const int most = levelExp[static_cast<std::size_t>(level_)] - (level_ == kLastRank ? 0 : 1);
  currentExp_ = exp <= most ? exp : 0;
  UpdatePer();
}

void UserLevelModel::AddExp(int exp) {
  while (exp > 0) {
    const int need = levelExp[static_cast<std::size_t>(level_)] - currentExp_;
    if (exp < need) {
      currentExp_ += exp;
      WriteInt(kExpKey, currentExp_);
      break;
    }
    if (level_ == kLastRank) {  // nothing lies beyond: the bar stays full
      currentExp_ = levelExp[static_cast<std::size_t>(level_)];
      WriteInt(kExpKey, currentExp_);
      break;
    }
    // Experience is zeroed in storage before the rank rises, so a stop between the two writes does
    // not leave the old experience on the new rank. From rank 0 with 50, a gain of 110 uses 6,
    // then 100, and ends at rank 2 with 4.
    currentExp_ = 0;
    WriteInt(kExpKey, 0);
    ++level_;
    WriteInt(kLevelKey, level_);
    acionLevelChanged.Raise();
    wiring::RankGained();  // after the listeners
    exp -= need;
  }
  UpdatePer();
  acionExpChanged.Raise();
}

void UserLevelModel::UpdatePer() {
  per_ = static_cast<float>(currentExp_) / static_cast<float>(levelExp[static_cast<std::size_t>(level_)]);
}

std::string UserLevelModel::Name() const {
  std::string name = ReadText(kNameKey);
  // The fallback is looked up on each call and not stored; an empty stored name counts as none.
  if (name.empty()) return std::string(MultiLanguageSolitaire::GetLanguageStringById(kDefaultNameText));
  return name;
}

void UserLevelModel::SetName(std::string_view name) { WriteText(kNameKey, name); }

int UserLevelModel::AvatarIndex() const { return ReadIndex(kAvatarKey, 0, 0, kHighestAvatar); }
void UserLevelModel::SetAvatarIndex(int index) {
  WriteInt(kAvatarKey, index);
  actionAvatarFrameChanged.Raise();
}

int UserLevelModel::FrameIndex() const { return ReadIndex(kFrameKey, 0, 0, kHighestFrame); }
void UserLevelModel::SetFrameIndex(int index) {
  WriteInt(kFrameKey, index);
  actionAvatarFrameChanged.Raise();
}

void UserLevelModel::ClaimLevelUpReward() {
  LivesModel& lives = LivesModel::Instance();
  lives.AddLives(lives.MaxLives());
  wiring::AddSickles(1);
}

}  // namespace fh::game
