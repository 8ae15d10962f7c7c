// The thirty farm plots as stored: which are opened, how many are open or unlockable, each plot's level and
// its cash not yet harvested; and every number the data tables give them: unlock prices in farm cash and
// picks, upgrade costs, the gem bonus levels and the production of one cycle.
//
// Plots open in index order, so plots 0 to UnlockCount - 2 are opened, plot UnlockCount - 1 is the one that
// can be unlocked and the rest are locked. Every getter reads the store; every setter writes at once.
#pragma once
#include <array>
#include <string>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/big_num.hpp"

namespace fh::game {

// One plot at one level, worked out from its row of the level table.
struct StoreLevelData {
  BigNum openCash;  // the upgrade from this level to the next
  BigNum clerkCount;
  BigNum walkingSpeed;
  BigNum workingSpeed;
  BigNum clerkCapacity;
  BigNum totalExtraction;

  // Seconds of one production cycle, with the plot's manager effects.
  [[nodiscard]] BigNum GetTotalTime(int plot) const;
  // Farm cash of one cycle.
  [[nodiscard]] BigNum GetTotal(int plot) const;
};

class FarmLandModel : public BaseSingleton<FarmLandModel> {
 public:
  static constexpr int kPlots = 30;
  static constexpr int MAX_LEVEL = 800;
  static constexpr int kTopLevel = MAX_LEVEL - 1;
  static constexpr int kBonusGems = 5;
  static inline int prestigeTime = 1;

  static constexpr std::array<const char*, kPlots> openCash = {
      "10",     "500",    "10K",    "600K",   "20M",    "2.4B",   "48B",   "960B",   "19.2T",  "383T",
      "768aa",  "30.7ab", "1.53ac", "30.7ac", "614.ac", "12.2ae", "245ae", "4.91af", "98.3af", "1.96ag",
      "19.6ah", "19.6ai", "19.6aj", "19.6ak", "19.6al", "196am",  "196an", "294ao",  "589ap",  "1.47ar"};
  static constexpr std::array<int, kPlots> openPickCount = {1,  2,  3,  5,  9,  12, 15, 15, 15, 15, 16, 16, 16, 16, 16,
                                                            17, 17, 17, 17, 17, 17, 17, 18, 18, 18, 20, 20, 20, 20, 20};
  // Shown levels (stored level + 1) at which an upgrade pays gems.
  static constexpr std::array<int, 12> bonusLevels = {0, 10, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800};

  int unlockCount = 1;
  Action<> unlockChangeAction;

  [[nodiscard]] bool IsOpened(int plot) const;
  void SetOpened(int plot);
  [[nodiscard]] int UnlockCount();
  void SetUnlockCount(int count);

  [[nodiscard]] int GetLevel(int plot) const;
  void SetLevel(int plot, int level);
  [[nodiscard]] BigNum GetCashSaved(int plot) const;
  // Adds a signed amount; refused (false, nothing stored) when the sum would be below zero.
  bool ChangeCashSaved(int plot, const BigNum& delta);

  [[nodiscard]] std::string GetOpenCashString(int plot) const;
  [[nodiscard]] int GetOpenPick(int plot) const;
  [[nodiscard]] BigNum GetUpgradeCash(int plot, int level) const;
  [[nodiscard]] StoreLevelData GetLevelData(int plot, int level) const;
  // The cycle time of the plot at its stored level, as the amount's mantissa.
  [[nodiscard]] float GetTotalTime(int plot) const;
  [[nodiscard]] BigNum GetTotalOutput(int plot) const;
  // How many levels from `startLevel` the cash buys at most (a level costing exactly what is left is not
  // taken), and what they cost.
  void GetMaxSpendCash(int plot, int startLevel, const BigNum& cashLeft, int& maxStep, BigNum& maxSpendCash) const;

  [[nodiscard]] static int GetBonusCoinsCount(int startLevel, int endLevel);
  [[nodiscard]] static int GetNextBonusLevel(int level);
  [[nodiscard]] static int GetThisBonusStartLevel(int level);

  void Init();

  // The store keys.
  [[nodiscard]] static std::string OpenedKey(int plot);
  [[nodiscard]] static std::string UnlockCountKey();
  [[nodiscard]] static std::string LevelKey(int plot);
  [[nodiscard]] static std::string CashSavedKey(int plot);
};

}  // namespace fh::game
