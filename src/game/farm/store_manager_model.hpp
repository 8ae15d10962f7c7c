// Farm managers: hired staff who, assigned to a plot, would for a while speed up its walking or working or cut
// its upgrade cost. Nothing in the game hires, assigns or times one, so the three effect queries that the
// production formula asks answer 1; the lists and their two record files are kept for a manager screen.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"

namespace fh::game {

enum class ManagerGender { Male = 0, Female = 1 };
enum class ManagerRank { Junior = 0, Senior = 1, Executive = 2 };

// One manager; the members in file order.
struct BoostManager {
  int id = 0;
  int nameIdx = 0;
  int gender = 0;
  int rank = 0;
  int type = 0;         // 0 walking speed, 1 working speed, 2 upgrade cost
  int boostEffect = 0;  // percent
  std::string hiredCash;
  int assignedPos = -1;
  int boostTime = 0;
  float leftBoostTime = 0.0f;
  int freezTime = 0;
  float leftFreezTime = 0.0f;

  [[nodiscard]] std::string Say() const;
};

class StoreManagerModel : public BaseSingleton<StoreManagerModel> {
 public:
  static constexpr int kNames = 30;

  // Reads both lists from their files.
  StoreManagerModel();

  std::vector<BoostManager> storeBoostManagerUnused;
  std::vector<BoostManager> storeBoostManagerInUse;
  std::vector<BoostManager> storeBoostManagerWalking;
  std::vector<BoostManager> storeBoostManagerWorking;
  std::vector<BoostManager> storeBoostManagerUpgradeCost;
  static inline Action<> acionChanged;

  void RefreshList();
  [[nodiscard]] const BoostManager* GetStoreManager(int layer) const;
  [[nodiscard]] float GetWalkingBoostEffect(int layer) const;
  [[nodiscard]] float GetWorkingBoostEffect(int layer) const;
  [[nodiscard]] float GetCostBoostEffect(int layer) const;

  BoostManager NewStoreManager(int layer, const std::string& cash);
  void StoreMannagerSell(const BoostManager& bm);
  void StoreMangagerAssign(BoostManager bm, int layer);
  void StoreMangagerUnassign(BoostManager bm);
  [[nodiscard]] const BoostManager* GetUnuseStoreManager(int index) const;
  [[nodiscard]] int GetUnuseStoreManagerCount() const { return static_cast<int>(storeBoostManagerUnused.size()); }
  void ClearData();
  [[nodiscard]] int GetCurrentStoreManagerIndex() const;

  // The file of a list ("unsued" or "inuse") in the data folder, and its whole-list reads and writes.
  [[nodiscard]] static std::string FilePath(const std::string& type);
  static void ManagerSerialize(const std::vector<BoostManager>& list, const std::string& type);
  [[nodiscard]] static std::optional<std::vector<BoostManager>> StoreManagerReserialize(const std::string& type);
  // Higher rank first.
  static int SortList(const BoostManager& a, const BoostManager& b);

 private:
  static void Sort(std::vector<BoostManager>& list);
};

}  // namespace fh::game
