/*
 * Turns the XML catalogue and a few stored values into the player's current quest. The stored
 * index picks the catalogue entry, and the start instant and progress are kept under keys made
 * from that index. CurrentQuest caches the result until the index changes, so moving the index, as
 * Claim and Dismiss do, is what brings the next quest. Game events come in through
 * NotifyQuestNewProgress, which writes to the store and not to the cached quest.
 */
#include "game/events/quest_model.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "engine/assets.hpp"
#include "engine/xml.hpp"
#include "game/core/stored_value.hpp"
#include "game/economy/game_items.hpp"
#include "game/events/event_clock.hpp"

namespace fh::game {
namespace {

constexpr const char* kIndexKey = "current_quest_index";
constexpr const char* kProgressKey = "current_quest_progress";
constexpr const char* kStartKey = "current_quest_start_time";

// The order must follow QuestType, because TypeOf casts the position in this table to the enum.
constexpr std::array<std::string_view, kQuestTypeCount> kTypeNames = {
    "CollectCardJ",    "CollectCardQ",       "CollectCardK", "CollectCardA", "CollectCardSpade", "CollectCardHeart",
    "CollectCardClub", "CollectCardDiamond", "PlayGames",    "WinGames",     "EarnPoints"};

struct Bonus {
  std::string_view keyword;
  GameItem item;
};
constexpr std::array<Bonus, 10> kBonuses = {{{"Gems", GameItem::Gems},
                                             {"Life", GameItem::Lives},
                                             {"Joker", GameItem::Wild},
                                             {"Add5Card", GameItem::Add5Cards},
                                             {"Add3Card", GameItem::Add3Cards},
                                             {"Fireworks", GameItem::Fireworks},
                                             {"Turnover", GameItem::Turnover},
                                             {"Add1Joker", GameItem::AddJoker},
                                             {"Points", GameItem::Points},
                                             {"Undo", GameItem::Undo}}};

// Returns a view into the same text, so the caller's text must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::optional<int> Integer(std::string_view text) {
  text = Trim(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number that fits an int: " 12 " gives 12, while "12a", an empty
  // text or an overflowing number gives nothing.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> LoadCatalogue(std::string* error) {
  // A catalogueSource, when set, replaces the packed resource entirely; there is no falling back
  // to the resource if it returns nothing.
  if (QuestModel::catalogueSource) {
    auto text = QuestModel::catalogueSource();
    if (!text) *error = "Quest: missing";
    return text;
  }
  return engine::ReadResource(QuestModel::kCatalogue, error);
}

// Each problem is reported once per run, not once a second by every display.
void Report(const std::string& problem) {
  static std::set<std::string> reported;
  if (reported.insert(problem).second) events::DebugLog(("fernhollow: quest catalogue: " + problem).c_str());
}

}  // namespace

GameItem QuestModel::BonusOf(std::string_view keyword) {
  for (const Bonus& b : kBonuses)
    if (b.keyword == keyword) return b.item;
  // An unknown keyword counts as Gems, so ReadEntry rejects a missing BonusType element but not an
  // unfamiliar word in it.
  return GameItem::Gems;
}

std::optional<QuestType> QuestModel::TypeOf(std::string_view text) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == text) return static_cast<QuestType>(i);
  // A type may also be given by its number, so "9" means the same as "WinGames". Names are tried
  // first.
  if (auto n = Integer(text); n && *n >= 0 && *n < kQuestTypeCount) return static_cast<QuestType>(*n);
  return std::nullopt;
}

// Gives either a complete entry or nothing, with `error` naming the first problem found. `error`
// must not be null. The whole text is parsed on each call, which is why CurrentQuest caches its
// result.
std::optional<QuestEntry> QuestModel::ReadEntry(std::string_view catalogue, int entry, std::string* error) {
  engine::XmlError xmlError;
  auto doc = engine::XmlDocument::Parse(catalogue, &xmlError);
  if (!doc) {
    *error = "line " + std::to_string(xmlError.line) + ": " + xmlError.reason;
    return std::nullopt;
  }
  const engine::XmlNode root = doc->Root();
  if (!root || root.Name() != "QuestData") {
    *error = "the root is not QuestData";
    return std::nullopt;
  }
  const std::string name = "Quest" + std::to_string(entry);
  const engine::XmlNode node = root.Child(name);
  if (!node) {
    *error = name + " is missing";
    return std::nullopt;
  }
  const auto fail = [&](std::string_view field) {
    *error = name + " (line " + std::to_string(node.Line()) + "): bad " + std::string(field);
    return std::nullopt;
  };
  QuestEntry q;
  const engine::XmlNode type = node.Child("QuestType");
  const auto parsedType = type ? TypeOf(type.Text()) : std::nullopt;
  if (!parsedType) return fail("QuestType");
  q.type = *parsedType;
  const engine::XmlNode bonus = node.Child("BonusType");
  if (!bonus) return fail("BonusType");
  q.rewardType = BonusOf(bonus.Text());
  const engine::XmlNode time = node.Child("Time");
  const auto minutes = time ? Integer(time.Text()) : std::nullopt;
  // Zero minutes passes, unlike a zero Count or BonusValue; IsRunning is then false from the
  // start.
  if (!minutes || *minutes < 0) return fail("Time");
  q.time = *minutes;
  const engine::XmlNode count = node.Child("Count");
  const auto required = count ? Integer(count.Text()) : std::nullopt;
  if (!required || *required <= 0) return fail("Count");
  q.requireCount = *required;
  const engine::XmlNode value = node.Child("BonusValue");
  const auto amount = value ? Integer(value.Text()) : std::nullopt;
  if (!amount || *amount <= 0) return fail("BonusValue");
  q.rewardCount = *amount;
  return q;
}

// Returns the first problem found, so an empty result means that every entry can be read.
std::optional<std::string> QuestModel::CheckCatalogue(std::string_view catalogue) {
  std::string error;
  for (int i = 0; i < kCatalogueSize; ++i)
    if (!ReadEntry(catalogue, i, &error)) return error;
  return std::nullopt;
}

int QuestModel::CurrentIndex() { return ReadCount(kIndexKey); }

void QuestModel::SetCurrentIndex(int index) { WriteInt(kIndexKey, index); }

std::optional<Quest> QuestModel::CurrentQuest() {
  const int index = CurrentIndex();
  std::optional<Quest>& cached = Instance().currentQuest_;
  // The cached copy keeps the progress it was loaded with, so code that needs the present figure
  // must call GetQuestProgress. A failed load leaves the cache empty and is tried again at the
  // next call.
  if (cached && cached->index == index) return cached;
  cached = GetQuestByIndex(index);
  return cached;
}

std::optional<Quest> QuestModel::GetQuestByIndex(int index) {
  std::string error;
  const auto catalogue = LoadCatalogue(&error);
  if (!catalogue) {
    Report(error);
    return std::nullopt;
  }
  // The index keeps growing while the catalogue repeats: index kCatalogueSize reads Quest0 again.
  // Start and progress use the full index, so the second round does not inherit those of the
  // first.
  const auto entry = ReadEntry(*catalogue, index % kCatalogueSize, &error);
  if (!entry) {
    Report(error);
    return std::nullopt;
  }
  Quest q;
  q.index = index;
  q.type = entry->type;
  q.time = entry->time;
  q.requireCount = entry->requireCount;
  q.rewardType = entry->rewardType;
  q.rewardCount = entry->rewardCount;
  q.startTime = GetQuestStartTime(index);
  q.progress = GetQuestProgress(index);
  return q;
}

platform::Ticks QuestModel::GetQuestStartTime(int index) {
  const std::string key = KeyOf(kStartKey, index);
  platform::Ticks start = ReadInstant(key);
  // Zero stands for not started. The first reading therefore starts the quest's clock, and a quest
  // following a claimed one begins when it is first asked for.
  if (start == 0) {
    start = events::DeviceNow();
    WriteInstant(key, start);
  }
  return start;
}

int QuestModel::GetQuestProgress(int index) { return ReadCount(KeyOf(kProgressKey, index)); }

void QuestModel::ChangeQuestProgress(int index, int count) {
  // Summed in 64 bits so that a large change cannot overflow. The result is held between 0 and
  // 2,000,000,000, which fits an int: 1,999,999,999 plus 5 is stored as 2,000,000,000.
  const long long next = static_cast<long long>(GetQuestProgress(index)) + count;
  WriteInt(KeyOf(kProgressKey, index), static_cast<int>(std::clamp<long long>(next, 0, 2'000'000'000)));
}

void QuestModel::NotifyQuestNewProgress(QuestType type, int changeAmount) {
  // Below the opening level the quest is not even loaded, so play there does not start its clock.
  // The time limit is not checked here but in IsComplete.
  if (events::OpenLevels() < openLevel) return;
  const auto quest = CurrentQuest();
  if (!quest || quest->type != type) return;
  ChangeQuestProgress(quest->index, changeAmount);
}

long long QuestModel::ElapsedSeconds(const Quest& quest) {
  return (events::DeviceNow() - quest.startTime) / platform::kTicksPerSecond;
}

bool QuestModel::IsRunning(const Quest& quest) {
  // The limit is in minutes and the end is exclusive: a 30-minute quest runs at 1799 seconds and
  // is over at 1800. The product is taken in 64 bits to avoid overflow.
  return ElapsedSeconds(quest) < static_cast<long long>(quest.time) * 60;
}

bool QuestModel::IsComplete(const Quest& quest) {
  // Reads the progress from the store, since quest.progress may be older.
  return IsRunning(quest) && GetQuestProgress(quest.index) >= quest.requireCount;
}

std::optional<Quest> QuestModel::Claim() {
  const auto quest = CurrentQuest();
  // The condition is checked again here: the button's look may be a second old.
  if (!quest || !IsComplete(*quest)) return std::nullopt;
  // Moving the index before paying means that another call looks at the next quest and cannot pay
  // this one twice. `quest` is a copy, so it still holds the reward afterwards.
  SetCurrentIndex(quest->index + 1);
  GameItems::AddItem(quest->rewardType, quest->rewardCount);
  return quest;
}

void QuestModel::Dismiss() {
  const auto quest = CurrentQuest();
  if (!quest) return;  // nothing to move past while the catalogue is bad
  // Moves on without a reward and without asking whether the quest is complete or its time is up.
  SetCurrentIndex(quest->index + 1);
}

bool QuestModel::HasSomethingToCollect() {
  if (ReadInt("PassLevels3") > 2 || ReadInt("PassLevels10") > 9) return true;
  const auto quest = CurrentQuest();
  if (!quest) return false;
  // A quest whose time has run out also counts, even at 4 of 10, because the player still has to
  // move past it.
  return !IsRunning(*quest) || GetQuestProgress(quest->index) >= quest->requireCount;
}

}  // namespace fh::game
