// The research tree of the farm: percentage bonuses in three colours, bought with gears, eleven levels per item.
// No screen offers research, so every item stays at level 0, whose bonus is 0 %; what the farm reads are the
// stored level of an item and the bonus of an item at a level. The rest is kept for a research screen to use.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/core/base_singleton.hpp"
#include "game/farm/research_type.hpp"

namespace fh::game {

class ResearchModel : public BaseSingleton<ResearchModel> {
 public:
  static constexpr int kLevels = 11;
  static constexpr int kGreenItems = 18;
  static constexpr int kBlueItems = 12;
  static constexpr int kRedItems = 18;
  static constexpr int kGearPrices = 673;
  using Grid = std::vector<std::array<float, kLevels>>;  // row 2i: gears of item i, row 2i + 1: its percentages

  ResearchModel();

  std::array<int, 2> gearBuyPrices{99, 999};
  std::vector<std::string> gearPrices;
  Grid greenUpgradeGears;
  Grid blueUpgradeGears;
  Grid redUpgradeGears;

  [[nodiscard]] int GetUpgradeItemLevel(int type, int item) const;
  [[nodiscard]] float GetUpgradePercentage(int type, int item, int level) const;
  // The bonus of an item at its stored level: what every caller asks for.
  [[nodiscard]] float CurrentPercentage(int type, int item) const {
    return GetUpgradePercentage(type, item, GetUpgradeItemLevel(type, item));
  }

  void UpgradeItemLevel(int type, int item);
  [[nodiscard]] int GetUpgradeGears(int type, int item, int level) const;
  [[nodiscard]] bool IsResearchUnlocked() const;
  void SetResearchUnlocked();
  [[nodiscard]] int GetResearchGearCount(ResearchType type) const;
  bool ChangeResearchGear(ResearchType type, int count);
  [[nodiscard]] int GetCurrentGearIndex(ResearchType type) const;
  void GearIndexMove(ResearchType type, int step);
  [[nodiscard]] std::string Get1GearPrice(ResearchType type, int index) const;
  [[nodiscard]] std::string Get10GearPrice(ResearchType type, int index) const;

 private:
  [[nodiscard]] const Grid* GridOf(int type) const;
};

}  // namespace fh::game
