// The garden shelves, where the points won in card levels go: a column of shelves of four or five items,
// flowers or animals, of which one at a time grows as points are poured into it. A flower grows through six
// steps, an animal in one; the shelves repeat in a cycle of 13 whose every later round needs more.
//
// The progression is stored at once; the experience of the current step is read from the store at every use.
#pragma once
#include <array>
#include <functional>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

enum class ShelfType { flower = 0, animal4 = 1, animal5 = 2 };

enum class ShelfItemType {
  Flower1 = 0,
  Flower2,
  Flower3,
  Flower4,
  Flower5,
  Flower6,
  Flower7,
  Cattle1,
  Cattle2,
  Cattle3,
  Cattle4,
  Sheep1,
  Sheep2,
  Sheep3,
  Sheep4,
  Chicken1,
  Chicken2,
  Chicken3,
  Chicken4,
  Chicken5,
};
inline constexpr int kShelfItemTypeCount = 20;
inline constexpr int kNoShelfItem = -1;
inline constexpr std::array<const char*, kShelfItemTypeCount> kShelfItemTypeNames = {
    "Flower1", "Flower2", "Flower3", "Flower4", "Flower5", "Flower6",  "Flower7",  "Cattle1",  "Cattle2",  "Cattle3",
    "Cattle4", "Sheep1",  "Sheep2",  "Sheep3",  "Sheep4",  "Chicken1", "Chicken2", "Chicken3", "Chicken4", "Chicken5"};

class ShelvesModel : public BaseSingleton<ShelvesModel> {
 public:
  static constexpr int kCycle = 13;
  static constexpr int kSlots = 5;
  static constexpr int kFlowerLevels = 6;  // a flower is complete on reaching this level
  static constexpr int kStartShelves = 5;
  static constexpr int kExpFactor = 20;       // every base requirement is multiplied by this
  static constexpr int kCycleExtra = 400000;  // added to every step for each completed cycle

  int curShelfIndex = 0;
  int shelfItemIndex = 0;
  int shelfItemLevel = 0;
  int totalShelfCount = 0;
  Action<> expChangeAction;

  void Init();

  [[nodiscard]] static ShelfType GetShelfType(int shelfInex);
  // The item kind of a slot, or kNoShelfItem for the empty fifth slot of a four-animal shelf.
  [[nodiscard]] static int GetShelftItemType(int shelfInex, int itemIndex);
  [[nodiscard]] static int GetShelfItemCount(int shelfInex);
  [[nodiscard]] static int GetUpgradeExp(int shelf, int index, int level);

  [[nodiscard]] int GetCurrenteExp() const;
  void SetCurrenteExp(int exp);
  [[nodiscard]] int GetUpgradeLeftExp() const;
  [[nodiscard]] float GetCurrentPer() const;

  // Pours points into the current step up to what it still needs; returns the part taken.
  int AddExp(int expToAdd);
  // Completes the current step: the next growth level, or the next item, or the next shelf.
  void LevelUp();

  void SetCurrentShelf(int shelf);
  void SetShelfItemIndex(int index);
  void SetShelfItemLevel(int level);
  void SetTotalShelfCount(int count);
};

}  // namespace fh::game
