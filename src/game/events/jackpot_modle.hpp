// The jackpot pinball's lasting state: free drops with their first-time gift and 48-hour refill, the drops
// made, the likes with their cooldown, the made-up previous winner, the kind of the last slot won, the
// panel's play state and the fixed tables of slot labels and amounts. The panel (ui_jackpot) plays the field.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

enum class JackpotType { End = 0, Loading = 1, Playing = 2 };
enum class BonusType { Null = 0, Common, Uncommon, Unusual, Rare, Legendary, Jackpot, Uncommon2 };

class JackpotModle : public BaseSingleton<JackpotModle> {
 public:
  static constexpr int validLevelCount = 10;
  static constexpr int dropGold = 35;
  static constexpr int JackpotFulllGoodCount = 5;
  static constexpr int kRefillSeconds = 172800;
  // Slot labels by label number 1 to 6.
  static constexpr std::array<std::string_view, 6> JackpotBonus = {"X1", "X1", "28", "X1", "X1", "Jackpot"};
  // What each slot kind grants, by BonusType value (Null grants nothing).
  static constexpr std::array<int, 8> bonusCount = {0, 1, 1, 28, 1, 1, 28, 1};
  static const std::array<std::string_view, 30>& winnerName();

  BonusType bonusType = BonusType::Null;
  int lastNextTime = -1;

  Action<> OnChnageJackpotType;
  Action<> OnChangeFreeTimes;
  Action<> OnChangeJackpotWinnerInformation;
  Action<> OnPassOneSecond;

  [[nodiscard]] JackpotType GetJackpotType() const { return jackpotType_; }
  void SetJackpotType(JackpotType type);

  // Available from ten open levels; the first call that finds it available hands out the two gift drops.
  bool IsValid();
  [[nodiscard]] int GetFreeCount() const;
  void ChangeFreeCount(int count);
  // Seconds left of the refill period, 0 when due, -1 when unavailable or the stored instant is unusable.
  int GetNextJackpotTime();
  void ChangeJackpotTime();
  [[nodiscard]] bool GetFirstPlay() const;
  void SetFirstPlay(bool isFirst);
  void ChangeJackpotBonusType(BonusType type);
  [[nodiscard]] BonusType GetJackpotBonusType() const;

  [[nodiscard]] int GetJackpotGoodCount() const;
  void ChangeJackpotGoodCount(int value);
  void SetJackpotGoodCount(int value);
  // Starts a like cooldown of `hours` hours from now (device clock).
  void ChangeJacpotGoodTime(int hours);
  // Seconds left of the like cooldown; 0 or less means a like may be given.
  [[nodiscard]] int GetJackpotGoodTime() const;
  [[nodiscard]] bool GetChangeInformation() const;
  void ChangeInformation(bool changed);

  void ChangeJackpotPreviousWinner(int icon, std::string_view name);
  [[nodiscard]] int GetJackpotWinnerIcon() const;
  [[nodiscard]] std::string GetJackpotWinnerName() const;
  void SetJackpotWinnerTime();
  [[nodiscard]] std::string GetJackpotWinnerTime() const;

  void SetJackpotDropCount(int count);
  [[nodiscard]] int GetJackpotDropCount() const;

  void TimePassOneSeconds();
  static void RegisterTick();

 private:
  JackpotType jackpotType_ = JackpotType::End;
};

}  // namespace fh::game
