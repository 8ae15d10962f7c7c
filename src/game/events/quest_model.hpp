// Quests: one timed goal at a time, taken in a fixed cycle from the catalogue (the text resource "Quest"):
// clear cards of a rank or suit, play or win levels, or earn points, within some minutes, for a reward. Each
// quest's progress and start are kept under its index for ever; claiming or dismissing moves on to the next.
// A catalogue entry that cannot be read is reported once and gives no quest, so nothing counts or pays.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/base_singleton.hpp"
#include "game/economy/game_item.hpp"
#include "platform/clock.hpp"

namespace fh::game {

enum class QuestType {
  CollectCardJ = 0,
  CollectCardQ = 1,
  CollectCardK = 2,
  CollectCardA = 3,
  CollectCardSpade = 4,
  CollectCardHeart = 5,
  CollectCardClub = 6,
  CollectCardDiamond = 7,
  PlayGames = 8,
  WinGames = 9,
  EarnPoints = 10,
};
inline constexpr int kQuestTypeCount = 11;

struct Quest {
  int index = 0;
  QuestType type = QuestType::PlayGames;
  int time = 0;  // minutes
  int requireCount = 0;
  GameItem rewardType = GameItem::Gems;
  int rewardCount = 0;
  platform::Ticks startTime = 0;  // device clock
  int progress = 0;               // as read when built
};

// One catalogue entry as written, before it belongs to an index.
struct QuestEntry {
  QuestType type = QuestType::PlayGames;
  int time = 0;
  int requireCount = 0;
  GameItem rewardType = GameItem::Gems;
  int rewardCount = 0;
};

class QuestModel : public BaseSingleton<QuestModel> {
 public:
  static constexpr int kCatalogueSize = 31;
  static constexpr const char* kCatalogue = "data/Quest.xml";
  int openLevel = 9;

  // Where the catalogue's text comes from; the asset folders unless a test sets it.
  static inline std::function<std::optional<std::string>()> catalogueSource;

  static int CurrentIndex();
  static void SetCurrentIndex(int index);
  // The quest of the current index; none while the catalogue entry is bad.
  static std::optional<Quest> CurrentQuest();
  static std::optional<Quest> GetQuestByIndex(int index);
  static platform::Ticks GetQuestStartTime(int index);
  static int GetQuestProgress(int index);
  static void ChangeQuestProgress(int index, int count);
  void NotifyQuestNewProgress(QuestType type, int changeAmount);

  // Reading an entry of a catalogue's text: nothing, with the reason in `error`, when the entry cannot be read.
  static std::optional<QuestEntry> ReadEntry(std::string_view catalogue, int entry, std::string* error);
  // Every entry of a catalogue reads; the first problem otherwise.
  static std::optional<std::string> CheckCatalogue(std::string_view catalogue);
  static GameItem BonusOf(std::string_view keyword);
  static std::optional<QuestType> TypeOf(std::string_view text);

  // A quest's state at the device clock's now.
  [[nodiscard]] static long long ElapsedSeconds(const Quest& quest);
  [[nodiscard]] static bool IsRunning(const Quest& quest);
  [[nodiscard]] static bool IsComplete(const Quest& quest);  // running and reached
  // The map button's badge: a pass reward is ready, or the quest is complete or its time is up.
  [[nodiscard]] static bool HasSomethingToCollect();

  // Pays the current quest and moves on, only while it is complete; the reward paid, or none.
  static std::optional<Quest> Claim();
  // Moves on without a reward.
  static void Dismiss();

 private:
  std::optional<Quest> currentQuest_;  // replaced when the stored index changes
};

}  // namespace fh::game
