/*
 * Decides when the level chest and the star chest can be opened and what they hold, with their
 * state kept in stored values. Both claims follow one order: check, grant the three rewards, then
 * store the chest as opened and raise the event. The checks read the store afresh, so a second
 * claim finds the level chest opened or the star chest empty. Level chests and the first ten star
 * chests take their rewards from fixed tables; later star chests draw theirs and store them.
 */
#include "game/levels/chest_models.hpp"

#include <algorithm>
#include <string>

#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/levels/level_random.hpp"
#include "game/wiring/level_calls.hpp"

namespace fh::game {
namespace {

using G = GameItem;

// Row N mod 43 serves chest N. Level 10 gives chest 1, so play starts at row 1 and row 0 is first
// reached by chest 43, at level 430.
constexpr std::array<ChestRewards, LevelChestModel::kRows> kLevelChests = {{
    {{{G::Gems, 40}, {G::Turnover, 1}, {G::Wild, 1}}},      {{{G::Gems, 30}, {G::Wild, 1}, {G::Gems, 30}}},
    {{{G::Gems, 30}, {G::Turnover, 1}, {G::Add3Cards, 1}}}, {{{G::Gems, 20}, {G::Wild, 1}, {G::Add3Cards, 1}}},
    {{{G::Gems, 20}, {G::Add3Cards, 1}, {G::Gems, 25}}},    {{{G::Gems, 40}, {G::Wild, 1}, {G::Gems, 35}}},
    {{{G::Gems, 30}, {G::Add3Cards, 1}, {G::Gems, 20}}},    {{{G::Gems, 40}, {G::Turnover, 1}, {G::Wild, 1}}},
    {{{G::Gems, 20}, {G::Turnover, 1}, {G::Add3Cards, 1}}}, {{{G::Gems, 40}, {G::Add5Cards, 1}, {G::Gems, 25}}},
    {{{G::Gems, 30}, {G::Wild, 1}, {G::Add3Cards, 1}}},     {{{G::Gems, 30}, {G::Turnover, 1}, {G::Gems, 30}}},
    {{{G::Gems, 30}, {G::Turnover, 1}, {G::Gems, 35}}},     {{{G::Gems, 20}, {G::Wild, 1}, {G::Add3Cards, 1}}},
    {{{G::Gems, 30}, {G::Turnover, 1}, {G::Gems, 30}}},     {{{G::Gems, 30}, {G::Add3Cards, 1}, {G::Gems, 35}}},
    {{{G::Gems, 30}, {G::Turnover, 1}, {G::Wild, 1}}},      {{{G::Gems, 30}, {G::Add3Cards, 1}, {G::Gems, 20}}},
    {{{G::Gems, 40}, {G::Wild, 1}, {G::Gems, 25}}},         {{{G::Gems, 20}, {G::Turnover, 1}, {G::Add3Cards, 1}}},
    {{{G::Gems, 40}, {G::Wild, 1}, {G::Gems, 20}}},         {{{G::Gems, 40}, {G::Turnover, 1}, {G::Wild, 1}}},
    {{{G::Gems, 20}, {G::Turnover, 1}, {G::Gems, 25}}},     {{{G::Gems, 20}, {G::Add3Cards, 1}, {G::Gems, 30}}},
    {{{G::Gems, 20}, {G::Wild, 1}, {G::Gems, 40}}},         {{{G::Gems, 30}, {G::Turnover, 1}, {G::Add3Cards, 1}}},
    {{{G::Gems, 20}, {G::Turnover, 1}, {G::Gems, 45}}},     {{{G::Gems, 40}, {G::Turnover, 1}, {G::Wild, 1}}},
    {{{G::Gems, 20}, {G::Wild, 1}, {G::Add3Cards, 1}}},     {{{G::Gems, 40}, {G::Turnover, 1}, {G::Gems, 35}}},
    {{{G::Gems, 20}, {G::Turnover, 1}, {G::Wild, 1}}},      {{{G::Gems, 30}, {G::Wild, 1}, {G::Gems, 30}}},
    {{{G::Gems, 30}, {G::Turnover, 1}, {G::Gems, 25}}},     {{{G::Gems, 30}, {G::Wild, 1}, {G::Gems, 20}}},
    {{{G::Gems, 30}, {G::Turnover, 1}, {G::Add3Cards, 1}}}, {{{G::Gems, 20}, {G::Wild, 1}, {G::Gems, 20}}},
    {{{G::Gems, 30}, {G::Turnover, 1}, {G::Gems, 30}}},     {{{G::Gems, 20}, {G::Turnover, 1}, {G::Wild, 1}}},
    {{{G::Gems, 20}, {G::Add3Cards, 1}, {G::Gems, 25}}},    {{{G::Gems, 40}, {G::Wild, 1}, {G::Add3Cards, 1}}},
    {{{G::Gems, 200}, {G::Turnover, 1}, {G::Gems, 30}}},    {{{G::Gems, 20}, {G::Turnover, 1}, {G::Add3Cards, 1}}},
    {{{G::Gems, 40}, {G::Wild, 1}, {G::Gems, 35}}},
}};

// Indexed by the number of star chests opened so far, 0 to 9, with no wrapping.
constexpr std::array<ChestRewards, StarChestModel::kFixedChests> kStarChests = {{
    {{{G::Gems, 25}, {G::Wild, 1}, {G::Gems, 30}}},
    {{{G::Gems, 30}, {G::Turnover, 1}, {G::Gems, 15}}},
    {{{G::Gems, 30}, {G::Undo, 1}, {G::Gems, 18}}},
    {{{G::Gems, 20}, {G::Add3Cards, 1}, {G::Gems, 15}}},
    {{{G::Gems, 20}, {G::Fireworks, 1}, {G::Gems, 22}}},
    {{{G::Gems, 40}, {G::Undo, 1}, {G::Gems, 20}}},
    {{{G::Gems, 30}, {G::AddJoker, 1}, {G::Gems, 23}}},
    {{{G::Gems, 40}, {G::Wild, 1}, {G::Gems, 28}}},
    {{{G::Coins, 20}, {G::Turnover, 1}, {G::Gems, 21}}},
    {{{G::Gems, 40}, {G::Undo, 1}, {G::Gems, 23}}},
}};

constexpr std::string_view kLevelChestOpened = "level_chest_opened_";
constexpr std::string_view kStarCount = "star_chest_star_count";
constexpr std::string_view kStarChestIndex = "star_chest_index";
constexpr std::string_view kOpenTapped = "guide_open_star_chest";
// The drawn rewards of a chest past the fixed ones: the chest they belong to, and per slot kind and amount.
constexpr std::string_view kDrawnChest = "star_chest_drawn_index";
constexpr std::string_view kDrawnItem = "star_chest_drawn_item_";
constexpr std::string_view kDrawnCount = "star_chest_drawn_count_";
constexpr int kHighestItem = static_cast<int>(GameItem::Add5Cards);

// Out-of-range slots are held to the ends: -1 reads slot 0 and 3 reads slot 2.
std::size_t Slot(int itemIndex) { return static_cast<std::size_t>(std::clamp(itemIndex, 0, 2)); }

const ChestRewards& LevelRow(int chestIndex) {
  // In C++ the remainder takes the sign of the left side, so the second step brings a negative
  // index into range: -1 gives -1 + 43 = 42. Chest 44 gives row 1.
  const int row = ((chestIndex % LevelChestModel::kRows) + LevelChestModel::kRows) % LevelChestModel::kRows;
  return kLevelChests[static_cast<std::size_t>(row)];
}

void Grant(const ChestRewards& rewards) {
  for (const Reward& reward : rewards) wiring::GrantReward(reward.item, reward.count);
}

}  // namespace

bool LevelChestModel::IsOpened(int chestIndex) const { return ReadInt(KeyOf(kLevelChestOpened, chestIndex)) == 1; }

void LevelChestModel::SetOpened(int chestIndex) {
  // Stored before the event, so a listener asking IsOpened already gets true.
  WriteInt(KeyOf(kLevelChestOpened, chestIndex), 1);
  actionChestOpened.Raise();
}

GameItem LevelChestModel::GetItemType(int chestIndex, int itemIndex) const {
  return LevelRow(chestIndex)[Slot(itemIndex)].item;
}

int LevelChestModel::GetItemCount(int chestIndex, int itemIndex) const {
  return LevelRow(chestIndex)[Slot(itemIndex)].count;
}

ChestRewards LevelChestModel::Rewards(int chestIndex) const { return LevelRow(chestIndex); }

bool LevelChestModel::CanOpen(int currentLevel) const {
  // Level 0 is also a multiple of ten, hence the separate test. Level 20 asks for chest 2, level
  // 25 for none.
  return currentLevel > 0 && currentLevel % 10 == 0 && !IsOpened(ChestOfLevel(currentLevel));
}

bool LevelChestModel::Claim(int currentLevel) {
  if (!CanOpen(currentLevel)) return false;
  const int chest = ChestOfLevel(currentLevel);
  Grant(Rewards(chest));
  SetOpened(chest);
  return true;
}

int StarChestModel::GetStarCount() const { return ReadIndex(kStarCount, 0, 0, MAX_STARS); }

void StarChestModel::AddOneStar() {
  const int count = GetStarCount();
  // A star won on a full chest is dropped, and no event is raised.
  if (count >= MAX_STARS) return;
  WriteInt(kStarCount, count + 1);
  actionStarChanged.Raise();
}

int StarChestModel::GetChestIndex() {
  // Reads the store again and refreshes the cached index, so SetOpened counts on from the stored
  // value.
  chestIndex_ = ReadCount(kStarChestIndex);
  return chestIndex_;
}

void StarChestModel::SetOpened() {
  WriteInt(kStarCount, 0);
  // Saturating, so the count stops at the largest int instead of overflowing to a negative table
  // index.
  chestIndex_ = SaturatingAdd(GetChestIndex(), 1);
  WriteInt(kStarChestIndex, chestIndex_);
  actionChestChanged.Raise();
}

ChestRewards StarChestModel::Rewards() {
  const int chest = GetChestIndex();
  if (chest < kFixedChests) return kStarChests[static_cast<std::size_t>(chest)];
  ChestRewards drawn;
  // Only a set stored for this very chest is reused. The -1 for a missing entry cannot match, as
  // chest is at least 10 here.
  bool kept = ReadInt(kDrawnChest, -1) == chest;
  // The first missing or invalid slot ends the loop and rejects the whole set; all three slots are
  // then overwritten below.
  for (std::size_t slot = 0; kept && slot < drawn.size(); ++slot) {
    const int item = ReadIndex(KeyOf(kDrawnItem, static_cast<long long>(slot)), -1, 0, kHighestItem);
    const int count = ReadCount(KeyOf(kDrawnCount, static_cast<long long>(slot)), -1);
    kept = item >= 0 && count > 0;
    drawn[slot] = {static_cast<GameItem>(item), count};
  }
  if (kept) return drawn;
  drawn[0] = {GameItem::Gems, DrawBetween(10, 29)};
  drawn[1] = {DrawBetween(0, 1) == 0 ? GameItem::Wild : GameItem::Fireworks, 1};
  drawn[2] = {GameItem::Gems, DrawBetween(10, 29)};
  for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
    WriteInt(KeyOf(kDrawnItem, static_cast<long long>(slot)), static_cast<int>(drawn[slot].item));
    WriteInt(KeyOf(kDrawnCount, static_cast<long long>(slot)), drawn[slot].count);
  }
  // Written last, so the index names this chest only after its three items and counts have been
  // written.
  WriteInt(kDrawnChest, chest);
  return drawn;
}

// Goes through Rewards, so asking for one slot of a later chest can draw and store all three.
GameItem StarChestModel::GetItemType(int itemIndex) { return Rewards()[Slot(itemIndex)].item; }
int StarChestModel::GetItemCount(int itemIndex) { return Rewards()[Slot(itemIndex)].count; }

bool StarChestModel::Claim() {
  if (!IsFull()) return false;
  // Has to come before SetOpened, which moves the index on: afterwards Rewards would answer for
  // the next chest.
  Grant(Rewards());
  SetOpened();
  return true;
}

bool StarChestModel::ShowsOpenPointer() const { return IsFull() && ReadInt(kOpenTapped) != 1; }
void StarChestModel::SetOpenButtonTapped() { WriteInt(kOpenTapped, 1); }

}  // namespace fh::game
