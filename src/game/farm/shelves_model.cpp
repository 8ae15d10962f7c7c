/*
 * Keeps the player's place in the garden, as shelf, item, growth level and points in the current
 * step, and works out what the step costs. The place is held in fields, loaded by Init and written
 * through by the setters, while the step's points live in the store alone. AddExp fills the step
 * and stops when it is full; LevelUp then moves the place on and empties the points. LevelUp does
 * not check that the step is full, so its caller has to.
 */
#include "game/farm/shelves_model.hpp"

#include "game/core/stored_value.hpp"
#include "game/events/quest_model.hpp"

namespace fh::game {
namespace {

constexpr const char* kCurShelf = "shelves_cur_shelf";
constexpr const char* kItemIndex = "shelves_shelf_item_index";
constexpr const char* kItemLevel = "shelves_item_level";
constexpr const char* kTotalCount = "shelves_total_count";
constexpr const char* kCurExp = "shelves_cur_exp_";

using S = ShelfType;
constexpr std::array<ShelfType, ShelvesModel::kCycle> kShelfTypes = {
    S::flower,  S::animal4, S::animal4, S::animal5, S::flower, S::animal4, S::animal4,
    S::animal5, S::flower,  S::flower,  S::animal4, S::flower, S::flower};

constexpr int F1 = 0, F2 = 1, F3 = 2, F4 = 3, F5 = 4, F6 = 5, F7 = 6;
constexpr int C1 = 7, C2 = 8, C3 = 9, C4 = 10;
constexpr int S1 = 11, S2 = 12, S3 = 13, S4 = 14;
constexpr int K1 = 15, K2 = 16, K3 = 17, K4 = 18, K5 = 19;
constexpr int No = kNoShelfItem;

// Five slots per shelf of the cycle, found at shelf * 5 + item. The numbers are those of
// ShelfItemType, and a row that ends in No has to stand where kShelfTypes says animal4, since
// GetShelfItemCount goes by that type alone.
constexpr std::array<int, ShelvesModel::kCycle* ShelvesModel::kSlots> kItemTypes = {F1, F2, F3, F4, F5,  //
                                                                                    C1, C2, C3, C4, No,  //
                                                                                    S1, S2, S3, S4, No,  //
                                                                                    K1, K2, K3, K4, K5,  //
                                                                                    F6, F7, F2, F4, F6,  //
                                                                                    C1, C4, C2, C3, No,  //
                                                                                    S1, S4, S2, S3, No,  //
                                                                                    K1, K5, K2, K3, K4,  //
                                                                                    F5, F3, F1, F2, F3,  //
                                                                                    F4, F3, F5, F3, F4,  //
                                                                                    S3, S4, S1, S2, No,  //
                                                                                    F3, F3, F3, F3, F3,  //
                                                                                    F5, F6, F2, F6, F5};

using Row = std::array<int, 7>;
constexpr Row A = {17000, 17000, 19000, 20000, 20000, 21000, 27000};
constexpr Row B = {15000, 17000, 19000, 20000, 20000, 21000, 30000};
constexpr Row One(int exp) { return {exp, 0, 0, 0, 0, 0, 0}; }
constexpr Row None = {};

// Base costs in the slot order of kItemTypes, one column per level, before GetUpgradeExp scales
// them. Slot 0 of shelf 4 is row 4 * 5 + 0 = 20, the first A.
constexpr std::array<Row, ShelvesModel::kCycle* ShelvesModel::kSlots> kUpgradeExp = {{
    {1000, 3000, 4000, 5000, 5000, 5000, 6000},
    {5000, 5000, 7000, 9000, 10000, 10000, 12000},
    {7000, 7000, 7000, 9000, 10000, 10000, 12000},
    {9000, 9000, 9000, 9000, 10000, 10000, 12000},
    {12000, 12000, 12000, 12000, 10000, 10000, 20000},
    One(15000),
    One(18000),
    One(21000),
    One(24000),
    None,
    One(25000),
    One(26000),
    One(28000),
    One(30000),
    None,
    One(31000),
    One(30000),
    One(32000),
    One(34000),
    One(36000),
    A,
    B,
    B,
    B,
    B,
    One(20000),
    One(22000),
    One(24000),
    One(28000),
    None,
    One(30000),
    One(32000),
    One(36000),
    One(38000),
    None,
    One(50000),
    One(54000),
    One(58000),
    One(60000),
    One(66000),
    A,
    B,
    B,
    B,
    B,
    A,
    B,
    B,
    B,
    B,
    One(70000),
    One(72000),
    One(76000),
    One(78000),
    None,
    A,
    B,
    B,
    B,
    B,
    A,
    B,
    B,
    B,
    B,
}};

// Brings a shelf number into 0 to 12: 14 gives 1, and -1, whose remainder in C++ is -1, gives 12,
// so the tables are not indexed below zero.
int InCycle(int shelf) {
  const int m = shelf % ShelvesModel::kCycle;
  return m < 0 ? m + ShelvesModel::kCycle : m;
}

}  // namespace

void ShelvesModel::Init() {
  curShelfIndex = ReadInt(kCurShelf);
  shelfItemIndex = ReadInt(kItemIndex);
  shelfItemLevel = ReadInt(kItemLevel);
  totalShelfCount = ReadInt(kTotalCount, kStartShelves);
  // LevelUp stores the new shelf before the new total, so a stop between the two writes leaves the
  // total one short; this makes it up.
  if (totalShelfCount < curShelfIndex + 1) SetTotalShelfCount(totalShelfCount + 1);
}

ShelfType ShelvesModel::GetShelfType(int shelfInex) {
  return kShelfTypes[static_cast<std::size_t>(InCycle(shelfInex))];
}

int ShelvesModel::GetShelftItemType(int shelfInex, int itemIndex) {
  if (itemIndex < 0 || itemIndex >= kSlots) return kNoShelfItem;
  return kItemTypes[static_cast<std::size_t>(InCycle(shelfInex) * kSlots + itemIndex)];
}

int ShelvesModel::GetShelfItemCount(int shelfInex) { return GetShelfType(shelfInex) == ShelfType::animal4 ? 4 : 5; }

int ShelvesModel::GetUpgradeExp(int shelf, int index, int level) {
  if (index < 0 || index >= kSlots || level < 0 || level > 6) return 0;
  const Row& row = kUpgradeExp[static_cast<std::size_t>(InCycle(shelf) * kSlots + index)];
  const int base = row[static_cast<std::size_t>(level)];
  // Slot 0 of shelf 0 at level 0 needs 1000 * 20 = 20000; shelf 13 uses the same row with one full
  // round behind it, so 20000 + 400000 = 420000.
  return base * kExpFactor + (shelf / kCycle) * kCycleExtra;
}

int ShelvesModel::GetCurrenteExp() const { return ReadInt(kCurExp); }
void ShelvesModel::SetCurrenteExp(int exp) { WriteInt(kCurExp, exp); }

int ShelvesModel::GetUpgradeLeftExp() const {
  return GetUpgradeExp(curShelfIndex, shelfItemIndex, shelfItemLevel) - GetCurrenteExp();
}

float ShelvesModel::GetCurrentPer() const {
  const int need = GetUpgradeExp(curShelfIndex, shelfItemIndex, shelfItemLevel);
  // A slot or level without a cost counts as full, which also keeps the division below from a
  // zero.
  if (need <= 0) return 1.0f;
  return static_cast<float>(GetCurrenteExp()) / static_cast<float>(need);
}

int ShelvesModel::AddExp(int expToAdd) {
  const int cur = GetCurrenteExp();
  const int left = GetUpgradeExp(curShelfIndex, shelfItemIndex, shelfItemLevel) - cur;
  int taken = 0;
  // With 300 left and 500 offered, 300 go in and 300 is returned; a full step takes nothing and
  // raises no expChangeAction.
  if (left > 0) {
    taken = expToAdd < left ? expToAdd : left;
    SetCurrenteExp(cur + taken);
    expChangeAction.Raise();
  }
  // The quest counts the whole offer, even the part the step had no room for.
  if (expToAdd > 0) QuestModel::Instance().NotifyQuestNewProgress(QuestType::EarnPoints, expToAdd);
  return taken;
}

void ShelvesModel::LevelUp() {
  const ShelfType type = GetShelfType(curShelfIndex);
  SetShelfItemLevel(shelfItemLevel + 1);
  // With a threshold of 0 an animal is done after its first step, while a flower is done on going
  // from level 5 to 6 and stays the current item on going from 2 to 3.
  const int threshold = type == ShelfType::flower ? kFlowerLevels : 0;
  if (shelfItemLevel >= threshold) {
    int next = shelfItemIndex + 1;
    if (shelfItemIndex >= GetShelfItemCount(curShelfIndex) - 1) {
      SetCurrentShelf(curShelfIndex + 1);
      if (totalShelfCount < curShelfIndex + 1) SetTotalShelfCount(totalShelfCount + 1);
      next = 0;
    }
    SetShelfItemIndex(next);
    SetShelfItemLevel(0);
  }
  SetCurrenteExp(0);
}

// Like the setters below, changes field and store together and checks nothing; item and level stay
// as they were.
void ShelvesModel::SetCurrentShelf(int shelf) {
  curShelfIndex = shelf;
  WriteInt(kCurShelf, shelf);
}

void ShelvesModel::SetShelfItemIndex(int index) {
  shelfItemIndex = index;
  WriteInt(kItemIndex, index);
}

void ShelvesModel::SetShelfItemLevel(int level) {
  shelfItemLevel = level;
  WriteInt(kItemLevel, level);
}

void ShelvesModel::SetTotalShelfCount(int count) {
  totalShelfCount = count;
  WriteInt(kTotalCount, count);
}

}  // namespace fh::game
