// The limited-time offer packs: three farm packs, each open for windows of 120 minutes on the game clock. A
// window opens when the launch count, the loss count or the store-visit count reaches a value the pack watches
// while the number of open levels lies in the pack's band; each counter value opens a pack at most once.
// Every rule waits for the network time.
#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "game/core/base_singleton.hpp"
#include "platform/clock.hpp"

namespace fh::game {

enum class AllPackType { BigBeePack = 0, MidBeePack = 1, SmallBeePack = 2, Count = 3 };

inline constexpr int kPackCount = static_cast<int>(AllPackType::Count);
inline constexpr std::array<std::string_view, kPackCount> kAllPackTypeNames = {"BigBeePack", "MidBeePack",
                                                                               "SmallBeePack"};

class AllPacksModel : public BaseSingleton<AllPacksModel> {
 public:
  static constexpr int kWindowSeconds = 120 * 60;
  static constexpr int kCounterCycle = 20;  // the launch and store triggers repeat every 20 counts
  static constexpr std::array<int, kPackCount> openLevels = {10, 20, 30};
  static constexpr std::array<int, kPackCount> endLevels = {50, 60, 70};
  static constexpr std::array<int, kPackCount> enterTimes = {2, 5, 8};
  static constexpr std::array<int, kPackCount> startFailedTimes = {3, 10, 15};
  static constexpr std::array<int, kPackCount> everyFailedTimes = {10, 15, 25};
  static constexpr std::array<int, kPackCount> enterStoreTimes = {3, 6, 9};

  // Runs the triggers: the first that holds opens or extends its pack's window, opens the panel and gives the
  // pack (0 to 2); -1 when nothing opened.
  int CheckAllPack();
  // Whole seconds left in the pack's window: 0 when it never opened; -1 without network time or once ended.
  [[nodiscard]] int GetPackLeftTime(AllPackType type) const;
  // Opens the window for 120 minutes, or adds 120 minutes to a running one.
  void AdPackTime(AllPackType type);
  // The smallest time left above 0 among the packs; 0 when no window runs.
  [[nodiscard]] int ShortestLeftTime() const;

 private:
  static platform::Ticks EndTime(AllPackType type);
};

}  // namespace fh::game
