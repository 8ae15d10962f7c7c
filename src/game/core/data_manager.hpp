// The player's wallet and launch record: coins, gems and points, farm cash per cash type, three counters, and
// the farm account (cash type, building, prestige) whose infix the farm embeds in its keys.
//
// Nothing of value is kept in memory: every value is read from the preference store on each request and
// written back the moment it changes. Construction applies the first-run defaults and counts the launch.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/big_num.hpp"

namespace fh::game {

class DataManager : public BaseSingleton<DataManager> {
 public:
  DataManager();

  Action<> actionCoinsChange;
  Action<> actionGemsChange;
  Action<> actionPointsChange;
  Action<> cashChangeAction;
  Action<> actionCashTypeChanged;

  int version = 1;
  int startTimes = 0;
  int faildTimes = 0;
  int enterStoreTimes = 0;

  static constexpr int kBuildings = 5;
  static constexpr int kPrestiges = 6;
  static constexpr int kBarriers = 5;
  std::array<std::array<int, kPrestiges>, kBuildings> noramlPrestigeTimes{};
  std::array<std::array<std::string, kPrestiges - 1>, kBuildings> noramlPrestigeCashStrings{};
  std::array<float, kBarriers> barrierWaitTime{};

  // Counters: a read echoes the stored value into its field; a write stores it.
  int StartTimes();
  void StartTimes(int value);
  int FaildTimes();
  void FaildTimes(int value);
  int EnterStoreTimes();
  void EnterStoreTimes(int value);

  [[nodiscard]] int GetCoinsCount() const;
  [[nodiscard]] int GetGemsCount() const;
  [[nodiscard]] int GetPointsCount() const;
  // Add delta (negative to charge). A charge beyond the stored amount is refused (false); for coins and gems
  // the store panel opens. A sum beyond the integer range stays at its largest value.
  bool ChangeCoinsCount(int delta);
  bool ChangeGemsCount(int delta);
  bool ChangePointsCount(int delta);

  [[nodiscard]] BigNum GetCash(int type) const;
  // Adds count (may be negative); refused when the sum would be below zero by even the smallest amount.
  bool ChangeCash(int type, const BigNum& count);
  bool SpendCash(int cashType, const BigNum& count);
  [[nodiscard]] int GetCurrentCashType() const;
  [[nodiscard]] BigNum GetCurrentCash() const;
  bool SpendCurrentCash(const BigNum& count);
  void SetCurrentCashType(int index);
  void CleanUp();

  // The farm account.
  [[nodiscard]] std::string GetPrefsAddString() const;  // cash type, building, prestige joined by "_"
  [[nodiscard]] int GetCurrentBuilding() const;
  void SetCurrentBuilding(int index);
  [[nodiscard]] int GetCurrentPrestige() const;
  void SetCurrentPrestige(int index);
  [[nodiscard]] int GetBuidingPrestige(int cashType, int buiding) const;
  void SetBuidingPrestige(int cashType, int buiding, int prestige);
  [[nodiscard]] int GetBuidingPrestigeTimes(int cashType, int buiding) const;
  [[nodiscard]] int GetBuidingNextPrestigeTimes(int cashType, int buiding) const;  // -1 past the last
  [[nodiscard]] int GetBuidingPrevPrestigeTimes(int cashType, int buiding) const;  // -1 before the first
  [[nodiscard]] std::optional<std::string> GetBuidingPrestigeCashString(int cashType, int buiding) const;
  [[nodiscard]] bool IsPrestigeCoinsAdded(int cashType, int buiding, int prestige) const;
  void SetPrestigeCoinsAdded(int cashType, int buiding, int prestige);

  [[nodiscard]] int GetBarrierStatus(int index) const;
  void SetBarrierStatus(int index, int status);
  [[nodiscard]] float GetUnblockTotalTime(int index) const;  // seconds
  [[nodiscard]] float GetUnblockLeftTime(int index) const;   // seconds
  void StartUnblockTime(int index);
  void SubtractUnblockTime30m(int index);
  void SubtractAllUnblockTime(int index);

  void SetIdleCash(int cashType, int buiding, const BigNum& idleCash);
  [[nodiscard]] BigNum GetIdleCash(int cashType, int buiding) const;
  [[nodiscard]] BigNum GetOutputCash(int cashType, int buiding) const;

 private:
  void FillAccountTables();
  void ApplyFirstRun();
  void ApplyTestAmounts();
  bool ChangeCount(const char* key, int delta, bool opensStore, Action<>& changed);
  [[nodiscard]] float ResearchFactor(int item) const;
};

}  // namespace fh::game
