// Collectible workers, built in and dormant: ten workers for each of three work places, each of one of four
// colours, levelled up by fragments; a worker's level sets a speed multiplier from per-place tables. Nothing in
// the game creates the model. A worker stops at the last level its tables describe.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "game/core/base_singleton.hpp"

namespace fh::game {

struct Worker {
  int type = 0;  // 0 elevator, 1 store, 2 warehouse
  int color = 0;
  int index = 0;
  int level = 0;
  float times = 0.0f;
  int currentFragmentCount = 0;
  int totalFragmentCount = 0;
  bool isNew = false;
};

class CollectibleModel : public BaseSingleton<CollectibleModel> {
 public:
  static constexpr int kColours = 4, kIndexes = 4, kLevels = 12, kPlaces = 3, kSlots = 10;
  using Table = std::array<std::array<std::array<float, kLevels>, kIndexes>, kColours>;

  CollectibleModel();

  std::array<std::array<int, kLevels>, kColours> workerLevelUpFragments{};
  Table workerElevatorTimes{}, workerStoreTimes{}, workerWarehouseTimes{};

  [[nodiscard]] static int GetColor(int slot);
  [[nodiscard]] static int GetIndex(int slot);
  [[nodiscard]] Worker GenerateWorkerLevelOne(int type, int color, int index) const;
  void WorkManSerialize(const Worker& worker, int type, int color, int index);
  [[nodiscard]] std::optional<Worker> WorkManReserialize(int type, int color, int index) const;
  Worker WorkerAddFragment(int type, int color, int index, int count);
  [[nodiscard]] std::optional<Worker> GetWorker(int type, int slot) const;
  [[nodiscard]] std::optional<Worker> GetWorker(int type, int color, int index) const;
  void InitOnce();
  [[nodiscard]] int GetActive(int type) const;
  void SetActive(int type, int slot);

  // The highest level a worker of that colour and index reaches: the last one its table gives a multiplier.
  [[nodiscard]] int MaxLevel(int type, int color, int index) const;
  [[nodiscard]] static std::string FilePath(int type, int color, int index);

 private:
  [[nodiscard]] const Table* TimesOf(int type) const;
};

}  // namespace fh::game
