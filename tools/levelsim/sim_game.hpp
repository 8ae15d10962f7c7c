// The player model's game: one deal of a level played by the tri-peaks rules, step by step. The measuring
// calls play whole games; the board tools step it beside the real board and read its choices.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/cardplay/card_model.hpp"
#include "game/levels/pyramid_level.hpp"
#include "levelsim.hpp"
#include "platform/random.hpp"

namespace fh::levelsim {

using game::CardKind;
using game::CardTop;
using game::CardType;

[[nodiscard]] constexpr std::uint32_t Bit(CardTop top) { return 1u << static_cast<unsigned>(top); }

// The fixed part of a level: its cells in deal order and which cards lie over which.
struct Layout {
  struct Cell {
    CardType type = CardType::normal;
    std::uint32_t tops = 0;
  };
  std::vector<Cell> cells;
  std::vector<std::vector<int>> coveredBy;  // per card, the cards of higher index that overlap it
  std::vector<std::vector<int>> covers;     // per card, the cards of lower index that it overlaps
  int gold = 0;
  int blue = 0;

  explicit Layout(const game::PyramidLevel& level);
};

struct SimCard {
  CardType type = CardType::normal;
  CardKind kind = CardKind::invalid;
  int number = -1;
  std::uint32_t tops = 0;
  int leftLeaves = 0;
  int leftChains = 0;
  bool faceUp = false;
  int index = -1;  // the table card's place in the deal; -1 for a card that never lay on the table

  [[nodiscard]] bool Has(CardTop top) const { return (tops & Bit(top)) != 0; }
  void Clear(CardTop top) { tops &= ~Bit(top); }
  [[nodiscard]] bool Selectable() const;
  [[nodiscard]] bool Red() const;
  [[nodiscard]] bool Black() const;
};

[[nodiscard]] bool Matchable(const SimCard& a, const SimCard& b);

// Where the next plain stock card comes from when cards are added (a lucky mark's five).
using CardSource = std::function<SimCard()>;

// A game as it stands: for a player who takes over a board in play.
struct Snapshot {
  std::vector<SimCard> table;  // every dealt card, by deal index
  std::vector<bool> onTable;
  std::vector<SimCard> stock;  // next card first
  std::vector<SimCard> waste;  // top card last
  int commonIndex = 0, goldIndex = 0, blueIndex = 0, maxIndex = 0;
  int coinCombo = 0;
  int score = 0;
  int freeJokers = 0;
};

class Game {
 public:
  enum class Kind { Play, Draw, Joker, None };
  struct Action {
    Kind kind = Kind::None;
    int card = -1;  // the table card's deal index for Play
    friend bool operator==(const Action&, const Action&) = default;
  };

  // Deals the level from `random` exactly as the game deals it.
  Game(const game::PyramidLevel& level, std::shared_ptr<const Layout> layout, platform::Random& random,
       const Options& options);
  // Takes a deal made elsewhere: the table records in deal order and the stock's, next card first.
  Game(const game::PyramidLevel& level, std::shared_ptr<const Layout> layout, const std::vector<SimCard>& table,
       const std::vector<SimCard>& stock, const Options& options);

  Game(const game::PyramidLevel& level, std::shared_ptr<const Layout> layout, const Snapshot& now,
       const Options& options);

  // The opening draw of the level.
  void Open();
  // The careful player's next step; None once the game is over. With `explore`, a player who tries other
  // ways: in `percent` of the steps with more than one fitting card it plays one of them at random.
  [[nodiscard]] Action Choose(platform::Random* explore = nullptr, int percent = 0) const;
  void Apply(const Action& action);
  // Plays to the end.
  GameResult PlayOut();

  [[nodiscard]] bool Over() const { return over_; }
  [[nodiscard]] GameResult Result() const;

  // Read by the board tools.
  [[nodiscard]] const std::vector<SimCard>& Table() const { return table_; }  // every dealt card, by index
  [[nodiscard]] const std::vector<bool>& OnTable() const { return onTable_; }
  [[nodiscard]] const std::vector<SimCard>& Stock() const { return stock_; }  // next card first
  [[nodiscard]] const std::vector<SimCard>& Waste() const { return waste_; }  // top card last
  [[nodiscard]] int Score() const { return score_ + coinPoints_; }
  [[nodiscard]] int FreeJokers() const { return freeJokers_; }
  [[nodiscard]] bool Free(int index) const;

  CardSource addedCards;  // by default drawn from the game's random source

 private:
  void Refresh();
  void Draw();
  void Move(int index);
  void BandageTap(int index);
  void KeyStep(CardTop key);
  void CleanUp(SimCard& card);
  void VineCheck();
  void Sweep(CardType lucky);
  void ToStockFront(int index);
  void StepCounters(bool draw);
  void Checks();
  [[nodiscard]] int TargetsLeft() const;
  [[nodiscard]] int TableCount(CardType type) const;
  [[nodiscard]] bool Stuck() const;
  [[nodiscard]] bool BlueStuck() const;
  void AddComboPlay();
  [[nodiscard]] int RunFrom(int index, std::vector<char>& used, int depth, int& budget) const;
  [[nodiscard]] int Uncovers(int index) const;
  void Win();

  const game::PyramidLevel* level_;
  std::shared_ptr<const Layout> layout_;
  platform::Random* random_ = nullptr;
  Options options_;
  std::vector<SimCard> table_;
  std::vector<bool> onTable_;
  std::vector<SimCard> stock_;
  std::vector<SimCard> waste_;
  int tableLeft_ = 0;
  int score_ = 0;
  int coinPoints_ = 0;
  int commonIndex_ = 0, goldIndex_ = 0, blueIndex_ = 0, maxIndex_ = 0;
  int coinCombo_ = 0;
  int freeJokers_ = 0;
  int goldDealt_ = 0, blueDealt_ = 0;
  bool over_ = false;
  bool won_ = false;
  int draws_ = 0, moves_ = 0, jokersUsed_ = 0;
  int endTable_ = 0, endStock_ = 0;
};

}  // namespace fh::levelsim
