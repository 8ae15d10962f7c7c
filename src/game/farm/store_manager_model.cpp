/*
 * Keeps the hired managers in two lists, those on a plot and those waiting, and answers how much a
 * plot's manager boosts it. Each list has a file of its own, rewritten whole after a change;
 * selling, assigning and unassigning then reload both lists through RefreshList and raise
 * acionChanged, while a hire updates the lists in place and raises nothing. The walking, working
 * and cost lists are copies of the waiting managers split by type, so they have to follow each
 * change to the waiting list.
 */
#include "game/farm/store_manager_model.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/context.hpp"
#include "engine/record_file.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/farm/research_model.hpp"
#include "platform/files.hpp"
#include "platform/later_writes.hpp"

namespace fh::game {
namespace {

// Far more than the managers a farm can hire; a file beyond it is not one the game wrote.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr int kRedResearch = 2;
constexpr int kWorkingResearchItem = 4;

// The layout of one file record. ToRecord and FromRecord go by position, so a member added or
// moved here has to be added or moved in both of them and keep its type.
const engine::RecordClass& ManagerClass() {
  using engine::MemberType;
  static const engine::RecordClass kClass{"BoostManager",
                                          {{"id", MemberType::Int32},
                                           {"nameIdx", MemberType::Int32},
                                           {"gender", MemberType::Int32},
                                           {"rank", MemberType::Int32},
                                           {"type", MemberType::Int32},
                                           {"boostEffect", MemberType::Int32},
                                           {"hiredCash", MemberType::String},
                                           {"assignedPos", MemberType::Int32},
                                           {"boostTime", MemberType::Int32},
                                           {"leftBoostTime", MemberType::Single},
                                           {"freezTime", MemberType::Int32},
                                           {"leftFreezTime", MemberType::Single}}};
  return kClass;
}

engine::Record ToRecord(const BoostManager& m) {
  return {m.id,        m.nameIdx,     m.gender,    m.rank,          m.type,      m.boostEffect,
          m.hiredCash, m.assignedPos, m.boostTime, m.leftBoostTime, m.freezTime, m.leftFreezTime};
}

BoostManager FromRecord(const engine::Record& r) {
  // std::get throws when the value holds another type, so each position read here must have that
  // type in ManagerClass.
  auto i = [&](std::size_t k) { return std::get<std::int32_t>(r[k]); };
  auto f = [&](std::size_t k) { return std::get<float>(r[k]); };
  BoostManager m;
  m.id = i(0);
  m.nameIdx = i(1);
  m.gender = i(2);
  m.rank = i(3);
  m.type = i(4);
  m.boostEffect = i(5);
  m.hiredCash = std::get<std::string>(r[6]);
  m.assignedPos = i(7);
  m.boostTime = i(8);
  m.leftBoostTime = f(9);
  m.freezTime = i(10);
  m.leftFreezTime = f(11);
  return m;
}

std::string IndexKey() { return "manager_index" + DataManager::Instance().GetPrefsAddString(); }

void RemoveById(std::vector<BoostManager>& list, int id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const BoostManager& m) { return m.id == id; });
  if (it != list.end()) list.erase(it);
}

// What a hire gets by its roll: rank, boost and rest seconds, and the effect by manager type.
struct HireRow {
  // Exclusive upper limit of the roll; NewStoreManager takes the first row whose limit is above
  // it, so the rows must rise to 100.
  int below;
  int rank, boostTime, freezTime;
  int effect[3];
};
// Of the rolls 0 to 99, 15 give rank 2, 30 give rank 1 and 55 give rank 0: a roll of 20 fails the
// first row and takes the second, with 180 seconds of boost and 900 of rest.
constexpr HireRow kHires[] = {
    {15, 2, 600, 1800, {750, 700, 20}},
    {45, 1, 180, 900, {550, 500, 30}},
    {100, 0, 60, 300, {350, 300, 60}},
};

}  // namespace

std::string BoostManager::Say() const {
  return "nameIdx：" + std::to_string(nameIdx) + "，gender" + std::to_string(gender);
}

StoreManagerModel::StoreManagerModel() { RefreshList(); }

std::string StoreManagerModel::FilePath(const std::string& type) {
  // The type string becomes part of the file name, so the spelling "unsued" has to stay or
  // existing lists are no longer found.
  return engine::Ctx().dataDir + "/store_manager_list_" + type + "_" + DataManager::Instance().GetPrefsAddString();
}

void StoreManagerModel::ManagerSerialize(const std::vector<BoostManager>& list, const std::string& type) {
  if (engine::Ctx().dataDir.empty()) return;
  std::vector<engine::Record> records;
  for (const BoostManager& m : list) records.push_back(ToRecord(m));
  // Hiring and assigning happen on taps: the write and its syncs are the worker's, off the frame.
  platform::WriteFileAtomicallyLater(FilePath(type), engine::WriteRecordList(ManagerClass(), records));
}

std::optional<std::vector<BoostManager>> StoreManagerModel::StoreManagerReserialize(const std::string& type) {
  if (engine::Ctx().dataDir.empty()) return std::nullopt;
  const std::optional<std::string> stream = platform::ReadWholeFile(FilePath(type), kMaxFileBytes);
  if (!stream) return std::nullopt;
  // A file that is not such a list reads as none: nothing in the game writes these files.
  const auto records = engine::ReadRecordList(*stream, ManagerClass());
  if (!records) return std::nullopt;
  std::vector<BoostManager> list;
  for (const engine::Record& r : *records) list.push_back(FromRecord(r));
  return list;
}

// Replaces the lists by what the files hold; a file that cannot be read as a list gives an empty
// one. Pointers handed out earlier by GetStoreManager or GetUnuseStoreManager are invalid
// afterwards.
void StoreManagerModel::RefreshList() {
  storeBoostManagerUnused = StoreManagerReserialize("unsued").value_or(std::vector<BoostManager>{});
  storeBoostManagerWalking.clear();
  storeBoostManagerWorking.clear();
  storeBoostManagerUpgradeCost.clear();
  for (const BoostManager& m : storeBoostManagerUnused) {
    if (m.type == 0) storeBoostManagerWalking.push_back(m);
    if (m.type == 1) storeBoostManagerWorking.push_back(m);
    if (m.type == 2) storeBoostManagerUpgradeCost.push_back(m);
  }
  storeBoostManagerInUse = StoreManagerReserialize("inuse").value_or(std::vector<BoostManager>{});
}

const BoostManager* StoreManagerModel::GetStoreManager(int layer) const {
  for (const BoostManager& m : storeBoostManagerInUse)
    if (m.assignedPos == layer) return &m;
  return nullptr;
}

// boostEffect is a percentage, so 350 gives 3.5. A plot without a manager, with one of another
// type or with no boost time left gets the neutral 1; a fresh hire has no time left, as
// NewStoreManager leaves leftBoostTime at 0.
float StoreManagerModel::GetWalkingBoostEffect(int layer) const {
  const BoostManager* m = GetStoreManager(layer);
  if (m && m->leftBoostTime > 0.0f && m->type == 0) return static_cast<float>(m->boostEffect) / 100.0f;
  return 1.0f;
}

float StoreManagerModel::GetWorkingBoostEffect(int layer) const {
  const BoostManager* m = GetStoreManager(layer);
  if (m && m->leftBoostTime > 0.0f && m->type == 1) {
    const float p = ResearchModel::Instance().CurrentPercentage(kRedResearch, kWorkingResearchItem);
    // Research raises only the working boost: a research percentage of 20 and a manager's effect
    // of 500 give 1.2 * 5 = 6.
    return (p / 100.0f + 1.0f) * static_cast<float>(m->boostEffect) / 100.0f;
  }
  return 1.0f;
}

float StoreManagerModel::GetCostBoostEffect(int layer) const {
  const BoostManager* m = GetStoreManager(layer);
  // The effects kHires gives this type are below 100, so 30 gives 0.3, a factor that lowers what
  // it multiplies.
  if (m && m->leftBoostTime > 0.0f && m->type == 2) return static_cast<float>(m->boostEffect) / 100.0f;
  return 1.0f;
}

int StoreManagerModel::GetCurrentStoreManagerIndex() const { return ReadInt(IndexKey()); }

// Makes a manager at random and puts it on the plot when that is free, else among the waiting. The
// cash is only noted on the manager; nothing is charged here.
BoostManager StoreManagerModel::NewStoreManager(int layer, const std::string& cash) {
  platform::Random& random = *engine::Ctx().random;
  BoostManager m;
  m.id = GetCurrentStoreManagerIndex();
  m.nameIdx = random.Range(0, kNames);
  m.gender = random.Range(0, 2);
  const int roll = random.Range(0, 100);
  // Must be drawn before the loop, which picks the effect by it; values 0 to 2 fit the three
  // effects of a row.
  m.type = random.Range(0, 3);
  for (const HireRow& row : kHires) {
    if (roll >= row.below) continue;
    m.rank = row.rank;
    m.boostTime = row.boostTime;
    m.freezTime = row.freezTime;
    m.boostEffect = row.effect[m.type];
    break;
  }
  m.hiredCash = cash;
  // Moves the stored counter on so that the next hire gets another id; RemoveById relies on ids
  // being unique.
  WriteInt(IndexKey(), m.id + 1);
  if (!GetStoreManager(layer)) {
    m.assignedPos = layer;
    storeBoostManagerInUse.push_back(m);
    Sort(storeBoostManagerInUse);
    ManagerSerialize(storeBoostManagerInUse, "inuse");
  } else {
    storeBoostManagerUnused.push_back(m);
    if (m.type == 0) storeBoostManagerWalking.push_back(m);
    if (m.type == 1) storeBoostManagerWorking.push_back(m);
    if (m.type == 2) storeBoostManagerUpgradeCost.push_back(m);
    Sort(storeBoostManagerUnused);
    ManagerSerialize(storeBoostManagerUnused, "unsued");
  }
  return m;
}

void StoreManagerModel::StoreMannagerSell(const BoostManager& bm) {
  RemoveById(storeBoostManagerUnused, bm.id);
  Sort(storeBoostManagerUnused);
  ManagerSerialize(storeBoostManagerUnused, "unsued");
  RefreshList();
  acionChanged.Raise();
}

// Puts a waiting manager on a plot and sends the one already there back to the waiting list. bm is
// a copy, so it outlives the list element it may have come from.
void StoreManagerModel::StoreMangagerAssign(BoostManager bm, int layer) {
  RemoveById(storeBoostManagerUnused, bm.id);
  bm.assignedPos = layer;
  auto onPlot = std::find_if(storeBoostManagerInUse.begin(), storeBoostManagerInUse.end(),
                             [layer](const BoostManager& m) { return m.assignedPos == layer; });
  if (onPlot != storeBoostManagerInUse.end()) {
    // Copied before the erase, which destroys the element.
    BoostManager back = *onPlot;
    storeBoostManagerInUse.erase(onPlot);
    back.assignedPos = -1;
    storeBoostManagerUnused.push_back(back);
  }
  storeBoostManagerInUse.push_back(bm);
  Sort(storeBoostManagerUnused);
  Sort(storeBoostManagerInUse);
  ManagerSerialize(storeBoostManagerUnused, "unsued");
  ManagerSerialize(storeBoostManagerInUse, "inuse");
  RefreshList();
  acionChanged.Raise();
}

void StoreManagerModel::StoreMangagerUnassign(BoostManager bm) {
  RemoveById(storeBoostManagerInUse, bm.id);
  bm.assignedPos = -1;
  storeBoostManagerUnused.push_back(bm);
  Sort(storeBoostManagerUnused);
  Sort(storeBoostManagerInUse);
  ManagerSerialize(storeBoostManagerUnused, "unsued");
  ManagerSerialize(storeBoostManagerInUse, "inuse");
  RefreshList();
  acionChanged.Raise();
}

const BoostManager* StoreManagerModel::GetUnuseStoreManager(int index) const {
  // The list is kept sorted, so index 0 is the highest rank waiting.
  if (index < 0 || index >= GetUnuseStoreManagerCount()) return nullptr;
  return &storeBoostManagerUnused[static_cast<std::size_t>(index)];
}

// Deletes the files only; the lists in memory and the id counter stay.
void StoreManagerModel::ClearData() {
  if (engine::Ctx().dataDir.empty()) return;
  for (const std::string& path : {FilePath("unsued"), FilePath("inuse")}) {
    platform::FinishLaterWrites(path);  // else a write still on its way would bring the file back
    std::remove(path.c_str());
  }
}

int StoreManagerModel::SortList(const BoostManager& a, const BoostManager& b) {
  if (a.rank < b.rank) return 1;
  if (a.rank > b.rank) return -1;
  return 0;
}

void StoreManagerModel::Sort(std::vector<BoostManager>& list) {
  // Stable, so managers of equal rank keep their order and a newly added one comes after its
  // equals.
  std::stable_sort(list.begin(), list.end(),
                   [](const BoostManager& a, const BoostManager& b) { return SortList(a, b) < 0; });
}

}  // namespace fh::game
