// The reward kinds every reward table names, and the ordered reward lists that some payers grant whole.
// A booster's GameItem is its BoosterType plus 4, and both carry the same enumerator names.
#pragma once
#include <string_view>
#include <vector>

namespace fh::game {

enum class GameItem {
  Gems = 0,
  Coins = 1,
  Lives = 2,
  Points = 3,
  Turnover = 4,
  Add3Cards = 5,
  AddJoker = 6,
  Wild = 7,
  Fireworks = 8,
  Undo = 9,
  Add5Cards = 10,
};
inline constexpr int kGameItemCount = 11;
inline constexpr int kFirstBoosterItem = 4;
[[nodiscard]] std::string_view GameItemName(GameItem item);

struct Reward {
  GameItem item = GameItem::Gems;
  int count = 0;
  friend bool operator==(const Reward&, const Reward&) = default;
};

// An ordered list of parallel entries; an entry with unlimited seconds above 0 has count 0 and extends that
// booster's unlimited window instead.
struct RewardItems {
  struct Entry {
    GameItem item = GameItem::Gems;
    int count = 0;
    int unlimitedSeconds = 0;
  };
  std::vector<Entry> entries;

  void Add(GameItem item, int count, int unlimitedSeconds = 0) { entries.push_back({item, count, unlimitedSeconds}); }
  // The events' form: a timed entry (seconds above 0) keeps no amount, a counted one no seconds.
  void AddItem(GameItem item, int count, int unlimitedSeconds) {
    if (unlimitedSeconds > 0)
      Add(item, 0, unlimitedSeconds);
    else
      Add(item, count, 0);
  }
  [[nodiscard]] int GetItemsCount() const { return static_cast<int>(entries.size()); }
  [[nodiscard]] GameItem GetItem(int index) const { return entries.at(static_cast<std::size_t>(index)).item; }
  [[nodiscard]] int GetUnlimitedTime(int index) const {
    return entries.at(static_cast<std::size_t>(index)).unlimitedSeconds;
  }
  [[nodiscard]] int GetItemCount(int index) const { return entries.at(static_cast<std::size_t>(index)).count; }
  // Grants every entry in order: a booster entry without a positive count gets its unlimited time, every
  // other entry goes through the grant rule.
  void Grant() const;
};

}  // namespace fh::game
