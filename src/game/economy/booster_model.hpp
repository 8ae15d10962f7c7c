// The seven card boosters: how many the player owns, which are chosen for the next level, when each unlocks,
// its one-time unlock announcement, the mark of one newly received and its timed unlimited-use window.
//
// Nothing is kept in memory: every query reads the preference store again, every change writes it at once.
//
//   BoosterModel::Instance().ChangeCount(BoosterType::Wild, 2, true);  // a reward: counted and marked new
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "platform/clock.hpp"

namespace fh::game {

enum class BoosterType { Turnover = 0, Add3Cards, AddJoker, Wild, Fireworks, Undo, Add5Cards, Count };

inline constexpr int kBoosterCount = static_cast<int>(BoosterType::Count);
inline constexpr std::array<std::string_view, kBoosterCount> kBoosterTypeNames = {
    "Turnover", "Add3Cards", "AddJoker", "Wild", "Fireworks", "Undo", "Add5Cards"};

[[nodiscard]] constexpr std::string_view BoosterTypeName(BoosterType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < kBoosterTypeNames.size() ? kBoosterTypeNames[i] : std::string_view();
}

class BoosterModel : public BaseSingleton<BoosterModel> {
 public:
  static constexpr std::array<int, kBoosterCount> boosterUnlockLevels = {3, 8, 19, 6, 16, 1, 1};
  static constexpr std::array<int, kBoosterCount> boosterFreeCount = {3, 3, 3, 2, 1, 3, 3};
  static constexpr std::array<int, kBoosterCount> boosterPrice = {50, 50, 50, 90, 290, 50, 90};
  static constexpr std::array<int, kBoosterCount> boosterValuationType = {1, 1, 1, 1, 1, 1, 1};  // 1 gems, 0 coins
  static constexpr int kNameTextBase = 343;  // the booster's display name is this text id plus its value

  Action<> OnChangeBoosterType;   // a selection or tip flag was written
  Action<> actionAddCountOrTime;  // a booster was received: a bonus count or unlimited time

  [[nodiscard]] bool IsUnLocked(BoosterType type) const;
  [[nodiscard]] int GetCount(BoosterType type) const;
  // Adds a signed amount; a result below zero is refused (false, nothing written). A count that reaches 0
  // clears the selection. A positive bonus marks the booster as newly received.
  bool ChangeCount(BoosterType type, int count, bool isBonus);

  [[nodiscard]] bool IsChecked(BoosterType type) const;
  void SetChecked(BoosterType type, bool isChecked);
  [[nodiscard]] bool IsShowTips(BoosterType type) const;
  void SetShowTips(BoosterType type, bool isShow);
  // The unlock announcement is still due: unlocked and not yet shown.
  [[nodiscard]] bool HasNewShowed(BoosterType type) const;
  void SetNewShowed(BoosterType type);
  [[nodiscard]] bool IsBoosterNewAdded(BoosterType type) const;
  void SetBoosterNewAddedRead(BoosterType type);

  [[nodiscard]] static int GetFreeCount(BoosterType type) { return boosterFreeCount[Slot(type)]; }
  [[nodiscard]] static int GetPrice(BoosterType type) { return boosterPrice[Slot(type)]; }
  [[nodiscard]] static int GetValuationType(BoosterType type) { return boosterValuationType[Slot(type)]; }

  // The end of the unlimited window in device ticks, 0 for none; the whole seconds left of it.
  [[nodiscard]] platform::Ticks GetUnlimitedEndTime(BoosterType type) const;
  [[nodiscard]] int GetUnlimitedLeftTime(BoosterType type) const;
  // Extends a running window from its end, or starts one now.
  void AddUnlimitedTime(BoosterType type, int seconds);

  // The highest booster whose unlock (at a level above 1) is reached and not yet announced; -1 for none.
  [[nodiscard]] int GetNewBooster() const;

 private:
  static std::size_t Slot(BoosterType type) { return static_cast<std::size_t>(type); }
  static std::string Key(std::string_view prefix, BoosterType type);
};

}  // namespace fh::game
