/*
 * Plays random deals of a level with a greedy player and gathers the wins and their final scores.
 * EstimatePlay builds the table once, then gives each play a fresh Game and its own seeded
 * generator. Game::Play takes the card that Choose rates highest through Move; without one it
 * draws, clears a bandage or spends a free joker, until the play is won or lost. Move and Draw
 * keep the cover, leaf, chain, gold and blue counts in step, and Open and Won rely on those
 * counts.
 */
#include "play_estimate.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "game/levels/pyramid_level_rules.hpp"

namespace fh::levelmaker {
namespace {

using game::CardTop;
using game::CardType;

constexpr std::uint32_t Bit(CardTop t) { return 1u << static_cast<int>(t); }
constexpr std::array<std::pair<CardTop, CardTop>, 5> kKeys{{{CardTop::KeyGray, CardTop::LockGray},
                                                            {CardTop::KeyBlue, CardTop::LockBlue},
                                                            {CardTop::KeyGreen, CardTop::LockGreen},
                                                            {CardTop::KeyRed, CardTop::LockRed},
                                                            {CardTop::KeyPurple, CardTop::LockPurple}}};
constexpr std::array<std::pair<CardTop, CardTop>, 2> kMoss{
    {{CardTop::MossGreen, CardTop::VineGreen}, {CardTop::MossRed, CardTop::VineRed}}};
// Tops that block a card outright. Leaves and chains are not among them, because they block only
// while their counter is above zero, which Selectable checks.
constexpr std::uint32_t kHolding = Bit(CardTop::LockGray) | Bit(CardTop::LockBlue) | Bit(CardTop::LockGreen) |
                                   Bit(CardTop::LockRed) | Bit(CardTop::LockPurple) | Bit(CardTop::VineGreen) |
                                   Bit(CardTop::VineRed);

struct Card {
  int rank = 1;  // 0 for a joker
  CardType type = CardType::normal;
  std::uint32_t tops = 0;
  int leaves = 0, chains = 0;
  bool present = true;
  int over = 0;  // cards still lying on it
};

// A joker, rank 0, fits everything. The difference of 12 joins 13 and 1, so the ranks form a ring;
// equal ranks do not fit.
bool Fits(int a, int b) { return a == 0 || b == 0 || std::abs(a - b) == 1 || std::abs(a - b) == 12; }

class Game {
 public:
  Game(const game::PyramidLevel& level, const game::PyramidTable& table, std::mt19937_64& rng)
      : level_(level), rng_(rng) {
    const std::size_t n = table.slots.size();
    covers_.assign(n, {});
    // Turns coveredBy round: if coveredBy[4] holds 7 and 8, covers_[7] and covers_[8] both get 4.
    // Move uses this to find the cards that a taken card was lying on.
    for (std::size_t i = 0; i < n; ++i)
      for (int j : table.coveredBy[i]) covers_[static_cast<std::size_t>(j)].push_back(static_cast<int>(i));
    const bool fixed = level.fixTableData && !level.fixTableData->empty();
    cards_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      Card& c = cards_[i];
      const auto& made = table.slots[i].card;
      c.type = made.type;
      for (const auto& t : made.tops)
        if (t) c.tops |= Bit(*t);
      // Only the first fixed deal is read. Its codes count from 0, so code 4 is rank 5, and a
      // negative code that is not the joker's gives a random rank.
      const int code = fixed ? (*level.fixTableData)[0][i] : -1;
      c.rank = code == game::kFixedJoker ? 0 : code >= 0 ? code + 1 : Rank();
      if (c.type == CardType::joker || code == game::kFixedJoker) {
        c.type = CardType::joker;
        c.rank = 0;
      }
      c.leaves = level.leavesLayer;
      c.chains = level.chainLayer;
      c.over = static_cast<int>(table.coveredBy[i].size());
      if (c.type == CardType::gold) ++gold_;
      if (c.type == CardType::blue) ++blue_;
    }
    // Remember what the deal asked for, since gold_ and blue_ fall to zero in play. Won could not
    // otherwise tell a finished gold level from one without gold.
    goldLevel_ = gold_ > 0;
    blueLevel_ = blue_ > 0;
    left_ = static_cast<int>(n);
    for (int k = 0; k < level.leftCardsCount; ++k) {
      const int code = fixed ? (*level.fixLeftData)[0][static_cast<std::size_t>(k)] : -1;
      stock_.push_back(code == game::kFixedJoker ? 0 : code >= 0 ? code + 1 : Rank());
    }
    jokers_ = level.jokerCardsCount;
  }

  // Plays to the end; the final score when won.
  std::optional<int> Play() {
    Draw();  // the opening draw
    for (int step = 0; step < 2000; ++step) {
      // The bonus pays 500 for each undrawn stock card and each card left on the table: 20 in
      // stock, 12 drawn and 3 left give 500 * 11 = 5500.
      if (Won()) return score_ + 500 * (static_cast<int>(stock_.size()) - next_ + left_);
      // Where both colours are dealt, the last blue must go before the last gold; once the gold is
      // gone, remaining blues lose the game.
      if (blueLevel_ && gold_ == 0 && blue_ > 0) return std::nullopt;
      const int best = Choose();
      if (best >= 0) {
        Move(best);
        continue;
      }
      const int bandaged = Bandaged();
      if (bandaged >= 0 && next_ < static_cast<int>(stock_.size())) {
        // The draw replaces the top that the bandaged card fitted, so the freed card may not be
        // playable next. With the stock empty the top stays, and the card can be taken on the next
        // step.
        Draw();
        cards_[static_cast<std::size_t>(bandaged)].tops &= ~Bit(CardTop::Bandage);
      } else if (next_ < static_cast<int>(stock_.size())) {
        Draw();
      } else if (bandaged >= 0) {
        cards_[static_cast<std::size_t>(bandaged)].tops &= ~Bit(CardTop::Bandage);
      } else if (jokers_ > 0) {
        --jokers_;
        // Rank 0 lets any open card follow. Unlike a draw, this leaves the current run unbroken.
        top_ = 0;
      } else {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

 private:
  int Rank() { return std::uniform_int_distribution<int>(1, 13)(rng_); }

  [[nodiscard]] bool Selectable(const Card& c) const {
    if (c.tops & kHolding) return false;
    if ((c.tops & Bit(CardTop::Leaves)) && c.leaves > 0) return false;
    if ((c.tops & Bit(CardTop::Chain)) && c.chains > 0) return false;
    return true;
  }
  [[nodiscard]] bool Open(const Card& c) const { return c.present && c.over == 0 && Selectable(c); }

  [[nodiscard]] bool Won() const {
    int targets = left_;
    // While a gold remains on a level with both colours, the 1 just means not done yet.
    if (goldLevel_) targets = blueLevel_ ? (gold_ > 0 ? 1 : blue_) : gold_;
    return targets == 0 && (level_.targetCombo <= 0 || maxRun_ >= level_.targetCombo);
  }

  // The longest run through the open face-up cards from card i, as the player can see it.
  int RunFrom(int i, std::vector<int>& open, std::vector<bool>& used, int depth, int& budget) const {
    // Counts the cards that can follow i, at most 5. The budget is shared by the whole search, so
    // a start of 40 lets 39 calls look further before the rest return 0.
    if (depth >= 5 || --budget <= 0) return 0;
    used[static_cast<std::size_t>(i)] = true;
    int best = 0;
    for (int j : open) {
      if (used[static_cast<std::size_t>(j)]) continue;
      if (!Fits(cards_[static_cast<std::size_t>(j)].rank, cards_[static_cast<std::size_t>(i)].rank)) continue;
      best = std::max(best, 1 + RunFrom(j, open, used, depth + 1, budget));
    }
    used[static_cast<std::size_t>(i)] = false;
    return best;
  }

  int Choose() const {
    int best = -1;
    double bestValue = -1e9;
    std::vector<bool> used(cards_.size(), false);
    std::vector<int> open;
    for (std::size_t i = 0; i < cards_.size(); ++i)
      if (Open(cards_[i]) && !(cards_[i].tops & Bit(CardTop::Bandage))) open.push_back(static_cast<int>(i));
    for (int index : open) {
      const auto i = static_cast<std::size_t>(index);
      const Card& c = cards_[i];
      if (!Fits(c.rank, top_)) continue;
      int budget = 40;
      double value = 10.0 * RunFrom(index, open, used, 0, budget);
      // A count of 1 means this candidate is the last card lying on k, so taking it frees k.
      for (int k : covers_[i])
        if (cards_[static_cast<std::size_t>(k)].present && cards_[static_cast<std::size_t>(k)].over == 1) value += 3.0;
      if (c.tops & (Bit(CardTop::KeyGray) | Bit(CardTop::KeyBlue) | Bit(CardTop::KeyGreen) | Bit(CardTop::KeyRed) |
                    Bit(CardTop::KeyPurple)))
        value += 8.0;
      if (c.tops & (Bit(CardTop::MossGreen) | Bit(CardTop::MossRed))) value += 6.0;
      if (c.tops & Bit(CardTop::Lucky)) value += 5.0;
      if (c.type == CardType::blue) value += 10.0;
      // Taking the last gold while blues remain loses the game, hence the heavy penalty. It is
      // still taken when no other card fits, as its value beats the starting -1e9.
      if (c.type == CardType::gold) value += blueLevel_ && blue_ > 0 && gold_ == 1 ? -100.0 : 4.0;
      if (c.type == CardType::joker) value -= 6.0;  // keep a joker for a dead end
      if (value > bestValue) {
        bestValue = value;
        best = static_cast<int>(i);
      }
    }
    return best;
  }

  int Bandaged() const {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      const Card& c = cards_[i];
      if (Open(c) && (c.tops & Bit(CardTop::Bandage)) && Fits(c.rank, top_)) return static_cast<int>(i);
    }
    return -1;
  }

  void Move(int index) {
    for (Card& c : cards_) {
      if (!c.present) continue;
      if ((c.tops & Bit(CardTop::Leaves)) && c.leaves > 0) --c.leaves;
      if ((c.tops & Bit(CardTop::Chain)) && c.chains > 0) --c.chains;
    }
    Card& card = cards_[static_cast<std::size_t>(index)];
    for (const auto& [key, lock] : kKeys) {
      if (!(card.tops & Bit(key))) continue;
      for (Card& c : cards_)
        if (c.present) c.tops &= ~(Bit(key) | Bit(lock));
    }
    if (card.tops & Bit(CardTop::Lucky))
      for (int k = 0; k < 5; ++k) stock_.push_back(Rank());
    card.present = false;
    --left_;
    for (int k : covers_[static_cast<std::size_t>(index)]) --cards_[static_cast<std::size_t>(k)].over;
    ++run_;
    maxRun_ = std::max(maxRun_, run_);
    // run_ counts golds and blues too, while goldRun_ and blueRun_ count only their own. A plain
    // card after two golds pays 50 * 3 + 50 = 200; the golds paid 1000 and 1500.
    if (card.type == CardType::gold) {
      --gold_;
      ++goldRun_;
      score_ += 500 * goldRun_ + 500;
    } else if (card.type == CardType::blue) {
      --blue_;
      ++blueRun_;
      score_ += 1000 * blueRun_ + 1000;
    } else {
      score_ += 50 * run_ + 50;
    }
    top_ = card.rank;
    // Runs after the taken card is marked gone, so taking the last moss lifts its vines in the
    // same move.
    for (const auto& [moss, vine] : kMoss) {
      const bool mossLeft =
          std::any_of(cards_.begin(), cards_.end(), [&](const Card& c) { return c.present && (c.tops & Bit(moss)); });
      if (!mossLeft)
        for (Card& c : cards_) c.tops &= ~Bit(vine);
    }
  }

  void Draw() {
    top_ = stock_[static_cast<std::size_t>(next_++)];
    run_ = goldRun_ = blueRun_ = 0;
    for (Card& c : cards_) {
      if (!c.present) continue;
      // Leaves grow back one layer per draw, while a chain returns to full strength. With two
      // layers of each and both counters at 0, a draw gives 1 leaf and 2 chains.
      if ((c.tops & Bit(CardTop::Leaves)) && c.leaves < level_.leavesLayer) ++c.leaves;
      if (c.tops & Bit(CardTop::Chain)) c.chains = level_.chainLayer;
      if (c.type == CardType::joker) continue;
      if (c.tops & Bit(CardTop::Add)) c.rank = c.rank == 13 ? 1 : c.rank + 1;
      if (c.tops & Bit(CardTop::Subtract)) c.rank = c.rank == 1 ? 13 : c.rank - 1;
    }
  }

  const game::PyramidLevel& level_;
  std::mt19937_64& rng_;
  std::vector<std::vector<int>> covers_;
  std::vector<Card> cards_;
  std::vector<int> stock_;
  int next_ = 0, top_ = 0, left_ = 0, jokers_ = 0;
  int gold_ = 0, blue_ = 0;
  bool goldLevel_ = false, blueLevel_ = false;
  int run_ = 0, goldRun_ = 0, blueRun_ = 0, maxRun_ = 0, score_ = 0;
};

}  // namespace

PlayStats EstimatePlay(const game::PyramidLevel& level, int plays, std::uint64_t seed) {
  const game::PyramidTable table = game::TableOf(level);
  PlayStats stats;
  for (int p = 0; p < plays; ++p) {
    // Play p depends only on the seed and p, so a longer measurement repeats the shorter one's
    // games and then adds more.
    std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(p));
    Game game(level, table, rng);
    ++stats.plays;
    if (auto score = game.Play()) {
      ++stats.wins;
      stats.winScores.push_back(*score);
    }
  }
  return stats;
}

}  // namespace fh::levelmaker
