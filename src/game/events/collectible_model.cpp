/*
 * Keeps the progress of collectible workers, one record file for each type, color and index. There
 * is no copy in memory: each query reads the file, and WorkerAddFragment reads it, raises the
 * level as far as the fragments reach and writes it back. The tables built in the constructor give
 * the fragments each level costs and the time that goes with each level. Slots are a flat
 * numbering that GetColor and GetIndex translate into the pair used by tables and file names.
 */
#include "game/events/collectible_model.hpp"

#include "engine/context.hpp"
#include "engine/record_file.hpp"
#include "game/core/stored_value.hpp"
#include "platform/files.hpp"
#include "platform/later_writes.hpp"

namespace fh::game {
namespace {

constexpr std::size_t kMaxFileBytes = 4096;
// Equal to the level 1 entries of the time tables, so a worker still at level 0, where those
// tables hold 0, already carries a usable time.
constexpr std::array<float, CollectibleModel::kColours> kFirstTimes = {1.0f, 1.5f, 2.0f, 3.0f};

// The order of the members is the order of the values in WorkManSerialize and of the positions
// read in WorkManReserialize; the three have to change together.
const engine::RecordClass& WorkerClass() {
  // isNew is kept as 0 or 1: the record files carry integers, singles and texts.
  static const engine::RecordClass recordClass{"Worker",
                                               {{"type", engine::MemberType::Int32},
                                                {"color", engine::MemberType::Int32},
                                                {"index", engine::MemberType::Int32},
                                                {"level", engine::MemberType::Int32},
                                                {"times", engine::MemberType::Single},
                                                {"currentFragmentCount", engine::MemberType::Int32},
                                                {"totalFragmentCount", engine::MemberType::Int32},
                                                {"isNew", engine::MemberType::Int32}}};
  return recordClass;
}

}  // namespace

// The fragment table is indexed by color, then by the level being left: color 0 pays 1 to leave
// level 0 and 5 to leave level 1. The time table is indexed by color, index and level. A 0 above
// level 0 means that the level does not exist, and MaxLevel depends on this.
CollectibleModel::CollectibleModel() {
  workerLevelUpFragments = {{{1, 5, 8, 18, 25, 50, 75, 125, 175, 250, 500, 750},
                             {1, 3, 5, 8, 12, 17, 33, 50, 83, 117, 167, 242},
                             {1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 135},
                             {1, 2, 3, 5, 7, 10, 20, 30, 50, 70, 100, 135}}};
  Table t{};
  t[0][0] = {0, 1.0f, 1.5f, 1.7f, 1.9f, 2.1f, 2.4f, 2.6f, 2.9f, 3.2f, 3.5f, 3.8f};
  t[0][1] = {0, 1.0f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.5f, 2.7f, 2.9f, 3.2f, 3.4f};
  t[0][2] = {0, 1.0f, 1.5f, 1.8f, 2.0f, 2.3f, 2.6f, 2.9f, 3.2f, 3.5f, 3.8f, 4.1f};
  t[0][3] = {0, 1.0f, 1.5f, 1.7f, 2.0f, 2.2f, 2.5f, 2.8f, 3.1f, 3.5f, 3.8f, 4.2f};
  t[1][0] = {0, 1.5f, 2.1f, 2.4f, 2.7f, 3.0f, 3.3f, 3.7f, 4.0f, 4.4f, 4.7f, 0};
  t[1][1] = {0, 1.5f, 2.2f, 2.6f, 2.9f, 3.3f, 3.8f, 4.2f, 4.7f, 5.2f, 5.8f, 0};
  t[1][2] = {0, 1.5f, 2.1f, 2.5f, 2.8f, 3.2f, 3.5f, 3.9f, 4.4f, 4.8f, 5.2f, 0};
  t[2][0] = {0, 2.0f, 2.9f, 3.3f, 3.8f, 4.2f, 4.7f, 5.3f, 5.8f, 0, 0, 0};
  t[2][1] = {0, 2.0f, 2.8f, 3.2f, 3.6f, 4.4f, 4.9f, 5.4f, 0, 0, 0, 0};
  t[3][0] = {0, 3.0f, 4.2f, 4.8f, 5.4f, 0, 0, 0, 0, 0, 0, 0};
  workerElevatorTimes = workerStoreTimes = workerWarehouseTimes = t;
}

// Slots 0 to 3 are color 0, 4 to 6 color 1, 7 and 8 color 2, and 9 onwards color 3. GetIndex uses
// the same borders, so slot 5 is color 1, index 1; both functions must be edited together.
int CollectibleModel::GetColor(int slot) {
  if (slot <= 3) return 0;
  if (slot <= 6) return 1;
  if (slot <= 8) return 2;
  return 3;
}

int CollectibleModel::GetIndex(int slot) {
  if (slot <= 3) return slot;
  if (slot <= 6) return slot - 4;
  if (slot <= 8) return slot - 7;
  return 0;
}

const CollectibleModel::Table* CollectibleModel::TimesOf(int type) const {
  switch (type) {
    case 0:
      return &workerElevatorTimes;
    case 1:
      return &workerStoreTimes;
    case 2:
      return &workerWarehouseTimes;
    default:
      return nullptr;
  }
}

// Searches down from the top for the first positive time: color 2, index 1 ends at level 7, and
// color 3, index 0 at level 4. A pair with no times, or outside the table, gives 0, which keeps
// the worker from levelling. A type without a time table may use the full range of levels.
int CollectibleModel::MaxLevel(int type, int color, int index) const {
  if (color < 0 || color >= kColours || index < 0 || index >= kIndexes) return 0;
  const Table* table = TimesOf(type);
  if (!table) return kLevels - 1;
  const auto& row = (*table)[static_cast<std::size_t>(color)][static_cast<std::size_t>(index)];
  for (int level = kLevels - 1; level > 0; --level)
    if (row[static_cast<std::size_t>(level)] > 0.0f) return level;
  return 0;
}

Worker CollectibleModel::GenerateWorkerLevelOne(int type, int color, int index) const {
  Worker w;
  w.type = type;
  w.color = color;
  w.index = index;
  const int c = std::clamp(color, 0, kColours - 1);
  w.totalFragmentCount = workerLevelUpFragments[static_cast<std::size_t>(c)][0];
  // Only the worker at color 0, index 0 does not start out marked as new.
  w.isNew = !(color == 0 && index == 0);
  w.times = color >= 0 && color < kColours ? kFirstTimes[static_cast<std::size_t>(color)] : 0.0f;
  return w;
}

std::string CollectibleModel::FilePath(int type, int color, int index) {
  return engine::Ctx().dataDir + "/currentExpeditionItem_" + std::to_string(type) + "_" + std::to_string(color) + "_" +
         std::to_string(index);
}

void CollectibleModel::WorkManSerialize(const Worker& w, int type, int color, int index) {
  const engine::Record record = {w.type,
                                 w.color,
                                 w.index,
                                 w.level,
                                 w.times,
                                 w.currentFragmentCount,
                                 w.totalFragmentCount,
                                 static_cast<std::int32_t>(w.isNew ? 1 : 0)};
  // A fragment is added on the frame the player collects it: the sync waits on the worker, not on that frame.
  platform::WriteFileAtomicallyLater(FilePath(type, color, index), engine::WriteRecordList(WorkerClass(), {record}));
}

// Gives nothing unless the file holds exactly one record of eight values, and WorkerAddFragment
// then starts a new worker. Within a record, an integer field of another type reads as 0.
std::optional<Worker> CollectibleModel::WorkManReserialize(int type, int color, int index) const {
  const std::string path = FilePath(type, color, index);
  const auto bytes = platform::ReadWholeFile(path, kMaxFileBytes);
  if (!bytes) return std::nullopt;
  const auto records = engine::ReadRecordList(*bytes, WorkerClass());
  if (!records || records->size() != 1 || records->front().size() != 8) return std::nullopt;
  const engine::Record& r = records->front();
  const auto i32 = [&](std::size_t k) {
    const auto* v = std::get_if<std::int32_t>(&r[k]);
    return v ? *v : 0;
  };
  Worker w;
  w.type = i32(0);
  w.color = i32(1);
  w.index = i32(2);
  // The level later serves as a table index, so it is held within the table.
  w.level = std::clamp(i32(3), 0, kLevels - 1);
  if (const auto* f = std::get_if<float>(&r[4])) w.times = *f;
  w.currentFragmentCount = std::max(0, i32(5));
  // At least 1, because a stored 0 would let a level be gained for no fragments.
  w.totalFragmentCount = std::max(1, i32(6));
  w.isNew = i32(7) != 0;
  return w;
}

// Fragments left over carry into the next level. A color 0, index 0 worker at level 0 with no
// fragments that receives 7 pays 1 for level 1, then 5 for level 2, and keeps 1 towards the 8
// needed next. At the last level the loop stops and further fragments just add up. The result is
// saved even without a new level, since the count has changed.
Worker CollectibleModel::WorkerAddFragment(int type, int color, int index, int count) {
  std::optional<Worker> stored = WorkManReserialize(type, color, index);
  if (!stored) {
    stored = GenerateWorkerLevelOne(type, color, index);
    --count;  // the first fragment makes the worker
  }
  Worker w = *stored;
  w.currentFragmentCount += count;
  const int last = MaxLevel(type, color, index);
  const int c = std::clamp(color, 0, kColours - 1);
  const Table* table = TimesOf(type);
  while (w.level < last && w.currentFragmentCount >= w.totalFragmentCount) {
    w.isNew = true;
    w.currentFragmentCount -= w.totalFragmentCount;
    ++w.level;
    const auto lv = static_cast<std::size_t>(w.level);
    w.totalFragmentCount = workerLevelUpFragments[static_cast<std::size_t>(c)][lv];
    // Types without a time table keep the time they had.
    if (table) w.times = (*table)[static_cast<std::size_t>(c)][static_cast<std::size_t>(std::clamp(index, 0, 3))][lv];
  }
  WorkManSerialize(w, type, color, index);
  return w;
}

std::optional<Worker> CollectibleModel::GetWorker(int type, int slot) const {
  return GetWorker(type, GetColor(slot), GetIndex(slot));
}

std::optional<Worker> CollectibleModel::GetWorker(int type, int color, int index) const {
  return WorkManReserialize(type, color, index);
}

// Writes starting records over whatever is stored, so running it again would erase the player's
// progress.
void CollectibleModel::InitOnce() {
  for (int type = 0; type < kPlaces; ++type)
    for (int slot = 0; slot < kSlots; ++slot) {
      const int color = GetColor(slot), index = GetIndex(slot);
      WorkManSerialize(GenerateWorkerLevelOne(type, color, index), type, color, index);
    }
  for (int type = 0; type < kPlaces; ++type) {
    // One fragment is the price of leaving level 0, so the first worker of each type begins at
    // level 1. This needs the record written above to be readable by now; otherwise the fragment
    // would go into making the worker instead. The level gain sets isNew, hence the reset and the
    // second save.
    Worker w = WorkerAddFragment(type, 0, 0, 1);
    w.isNew = false;
    WorkManSerialize(w, type, 0, 0);
  }
}

// The chosen slot is one stored integer for each type, kept apart from the worker files, so
// changing the choice leaves worker progress untouched.
int CollectibleModel::GetActive(int type) const { return ReadInt(KeyOf("active_charactor_", type)); }

void CollectibleModel::SetActive(int type, int slot) { WriteInt(KeyOf("active_charactor_", type), slot); }

}  // namespace fh::game
