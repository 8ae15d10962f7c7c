/*
 * Plays one deal of a level by the rules and keeps its whole state in Game: the table by deal
 * index, the stock with its next card in front, the waste with its top card at the back. Layout
 * works out beforehand which cards lie over which, and games can share it because they don't
 * change it. Open turns the first stock card; after that Choose picks a step without touching the
 * state, and Apply carries it out through Move, BandageTap or Draw. These update marks, faces and
 * scores in a fixed order before Checks decides whether the game is won, lost or goes on.
 */
#include "sim_game.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "game/cardplay/card_controller.hpp"

namespace fh::levelsim {
namespace {

constexpr int kFixedDealFromLevel = 5;
constexpr int kLuckyStockFromLevel = 8;
constexpr int kLuckyDraw = 99;
constexpr int kLuckyMarkCards = 5;
constexpr int kCoinBonusEvery = 5;
constexpr int kCoinBonusPoints = 36;  // six coins of six points
constexpr int kFinishPointsPerCard = 500;
constexpr int kRunSearchBudget = 4000;
constexpr int kRunSearchDepth = 14;
// KeyStep pairs a key with the lock at the same position in kLocks, so both arrays must keep the
// same colour order.
constexpr CardTop kKeys[] = {CardTop::KeyGray, CardTop::KeyBlue, CardTop::KeyGreen, CardTop::KeyRed,
                             CardTop::KeyPurple};
constexpr CardTop kLocks[] = {CardTop::LockGray, CardTop::LockBlue, CardTop::LockGreen, CardTop::LockRed,
                              CardTop::LockPurple};
// Marks that hold a card for as long as they are on it. Leaves and chains are missing here because
// they hold by a counter, which Selectable tests separately.
constexpr std::uint32_t kHolding = Bit(CardTop::VineGreen) | Bit(CardTop::VineRed) | Bit(CardTop::LockGray) |
                                   Bit(CardTop::LockBlue) | Bit(CardTop::LockGreen) | Bit(CardTop::LockRed) |
                                   Bit(CardTop::LockPurple);
// Marks the card itself loses as it leaves the table.
constexpr CardTop kShedOnLeaving[] = {CardTop::MossGreen, CardTop::MossRed,  CardTop::Leaves,
                                      CardTop::Chain,     CardTop::LockGray, CardTop::LockBlue,
                                      CardTop::LockGreen, CardTop::LockRed,  CardTop::LockPurple};

// Both ends are included: Range leaves out its upper end, hence the + 1.
int Between(platform::Random& random, int lo, int hi) { return random.Range(lo, hi + 1); }

bool HasColour(CardType type) { return type == CardType::normal || type == CardType::gold || type == CardType::blue; }

// Whether two cards of one size, unturned, overlap: a reference point (centre or corner) of either lies inside
// the other's outline. The same test as the board's, in the cards' common parent space.
bool Overlap(engine::Vec2 a, engine::Vec2 b, float cardScale) {
  const float bound = cardScale * 190.0f;
  if (std::fabs(a.x - b.x) >= bound || std::fabs(a.y - b.y) >= bound) return false;
  // The offset is divided by the card scale first, so the test runs in the units of an unscaled
  // card, 112 wide and 158 high. A point on the edge counts as inside.
  auto inside = [](float x, float y) { return x >= -56.0f && x <= 56.0f && y >= -79.0f && y <= 79.0f; };
  for (const engine::Vec2 v : game::CardController::kVertexs) {
    if (inside((b.x + v.x * cardScale - a.x) / cardScale, (b.y + v.y * cardScale - a.y) / cardScale)) return true;
    if (inside((a.x + v.x * cardScale - b.x) / cardScale, (a.y + v.y * cardScale - b.y) / cardScale)) return true;
  }
  return false;
}

}  // namespace

// Walks layers, then rows, then columns, and numbers the cells it finds in that order. That number
// is the deal index used everywhere else, and a higher one lies on top where two cards overlap.
Layout::Layout(const game::PyramidLevel& level) {
  std::vector<engine::Vec2> at;
  const float s = level.levelScale;
  for (int l = 0; l < level.layerCount; ++l)
    for (int r = 0; r < level.yCount; ++r)
      for (int c = 0; c < level.xCount; ++c) {
        const int code = level.Cell(l, r, c);
        // An empty cell takes no index, so the indexes have no gaps; the fixed deals are read by
        // the same index.
        if (code == 0) continue;
        const game::CellCard made = game::CardOfCell(code);
        Cell cell{made.type, 0};
        for (const auto& top : made.tops)
          if (top) cell.tops |= Bit(*top);
        cells.push_back(cell);
        // Columns are 50 units apart and rows 70, with y falling as the row grows. At scale 1 with
        // xCount 4, columns 0 and 3 land at x -50 and 100; with yCount 4, row 0 lands at y 124.
        at.push_back({s * 50.0f * (static_cast<float>(c) - static_cast<float>(level.xCount) * 0.5f + 1.0f),
                      s * 70.0f * (static_cast<float>(level.yCount) * 0.5f - static_cast<float>(r) + 0.5f) - 51.0f});
      }
  const std::size_t n = cells.size();
  coveredBy.assign(n, {});
  covers.assign(n, {});
  const float cardScale = game::kCardScaleFactor * s;
  // Each pair is tested once with j above i, so coveredBy holds just higher indexes and covers
  // just lower ones.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (Overlap(at[i], at[j], cardScale)) {
        coveredBy[i].push_back(static_cast<int>(j));
        covers[j].push_back(static_cast<int>(i));
      }
}

// A bandage does not make a card unselectable: such a card can be chosen, but Apply then peels the
// bandage instead of moving the card.
bool SimCard::Selectable() const {
  if (tops & kHolding) return false;
  if (Has(CardTop::Chain) && leftChains > 0) return false;
  if (Has(CardTop::Leaves) && leftLeaves > 0) return false;
  return true;
}

bool SimCard::Red() const { return HasColour(type) && (kind == CardKind::heart || kind == CardKind::diamond); }
bool SimCard::Black() const { return HasColour(type) && (kind == CardKind::spade || kind == CardKind::club); }

// Works the same in both directions. Ranks fit when they are neighbours, and king and ace close
// the circle: 13 - 1 = 12.
bool Matchable(const SimCard& a, const SimCard& b) {
  if (a.type == CardType::joker || b.type == CardType::joker) return true;
  // Cards without a rank carry -1. Without this test such a card would fit a jack, since 11 and -1
  // are also 12 apart.
  if (a.number > 0 && b.number > 0) {
    const int d = std::abs(a.number - b.number);
    if (d == 1 || d == 12) return true;
  }
  auto suitOf = [](CardType t) {
    switch (t) {
      case CardType::LuckySpade:
        return CardKind::spade;
      case CardType::LuckyHeart:
        return CardKind::heart;
      case CardType::LuckyClub:
        return CardKind::club;
      case CardType::LuckyDiamond:
        return CardKind::diamond;
      default:
        return CardKind::invalid;
    }
  };
  const CardKind sa = suitOf(a.type), sb = suitOf(b.type);
  // The test for invalid is needed because a lucky stock card has an invalid kind itself and would
  // otherwise equal the invalid result of suitOf.
  return (sa != CardKind::invalid && b.kind == sa) || (sb != CardKind::invalid && a.kind == sb);
}

// The order of the random draws is part of the deal: a table card draws rank then suit, a stock
// card suit then rank. Swapping or skipping one changes the rest of the deal for the same seed.
Game::Game(const game::PyramidLevel& level, std::shared_ptr<const Layout> layout, platform::Random& random,
           const Options& options)
    : level_(&level), layout_(std::move(layout)), random_(&random), options_(options) {
  const int d = options.level < kFixedDealFromLevel ? 0 : options.playTimes;
  // Once playTimes runs past the list the deal is random: with two fixed deals, starts 0 and 1 are
  // fixed and start 2 is not.
  const bool fixed = level.fixTableData && d >= 0 && static_cast<std::size_t>(d) < level.fixTableData->size();
  auto rankOf = [](SimCard& card, int code) {
    if (code == game::kFixedJoker) {
      card.type = CardType::joker;
    } else {
      // Fixed codes count from 0, so code 0 becomes an ace (1) and code 12 a king (13).
      card.number = code + 1;
    }
  };
  std::vector<SimCard> table, stock;
  for (std::size_t n = 0; n < layout_->cells.size(); ++n) {
    SimCard card;
    card.type = layout_->cells[n].type;
    card.tops = layout_->cells[n].tops;
    if (fixed) {
      rankOf(card, (*level.fixTableData)[static_cast<std::size_t>(d)][n]);
    } else {
      card.number = Between(random, 1, 13);
    }
    // The suit is random on a fixed deal too, so two seeds can give the same ranks with different
    // suits.
    card.kind = static_cast<CardKind>(Between(random, 0, 3));
    table.push_back(card);
  }
  for (int k = 0; k < level.leftCardsCount; ++k) {
    SimCard card;
    card.kind = static_cast<CardKind>(Between(random, 0, 3));
    if (fixed) {
      rankOf(card, (*level.fixLeftData)[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)]);
    } else {
      card.number = Between(random, 1, 13);
    }
    if (options.level >= kLuckyStockFromLevel) {
      // The colour is drawn for each stock card before the roll, even when the roll misses, which
      // keeps the number of draws per card constant. One of the 200 rolls makes a lucky card.
      const int colour = Between(random, 0, 1);
      if (Between(random, 0, 199) == kLuckyDraw) {
        card.type = colour == 1 ? CardType::LuckyBlack : CardType::LuckyRed;
        card.kind = CardKind::invalid;
        card.number = -1;
      }
    }
    stock.push_back(card);
  }
  *this = Game(level, layout_, table, stock, options);
  // The assignment above replaced the whole object, whose random_ was null. Without setting it
  // again, a lucky mark would add no cards.
  random_ = &random;
}

Game::Game(const game::PyramidLevel& level, std::shared_ptr<const Layout> layout, const std::vector<SimCard>& table,
           const std::vector<SimCard>& stock, const Options& options)
    : level_(&level), layout_(std::move(layout)), options_(options), table_(table), stock_(stock) {
  onTable_.assign(table_.size(), true);
  tableLeft_ = static_cast<int>(table_.size());
  for (std::size_t i = 0; i < table_.size(); ++i) {
    SimCard& c = table_[i];
    c.index = static_cast<int>(i);
    c.leftLeaves = level.leavesLayer;
    c.leftChains = level.chainLayer;
    c.faceUp = false;
    // These counts stay as dealt after the cards have left, because TargetsLeft uses them to tell
    // which goal the level has.
    if (c.type == CardType::gold) ++goldDealt_;
    if (c.type == CardType::blue) ++blueDealt_;
  }
  for (SimCard& c : stock_) c.faceUp = false;
  freeJokers_ = level.jokerCardsCount;
}

// The delegated constructor treats the snapshot as a new deal and resets faces and counters, so
// the table records are copied in a second time afterwards. Draws, moves and coin points start at
// 0; the score taken over goes into score_.
Game::Game(const game::PyramidLevel& level, std::shared_ptr<const Layout> layout, const Snapshot& now,
           const Options& options)
    : Game(level, std::move(layout), now.table, now.stock, options) {
  for (std::size_t i = 0; i < table_.size() && i < now.table.size(); ++i) {
    table_[i] = now.table[i];
    table_[i].index = static_cast<int>(i);
  }
  onTable_ = now.onTable;
  // If onTable is shorter than the table, the cards beyond its end count as gone.
  onTable_.resize(table_.size(), false);
  tableLeft_ = static_cast<int>(std::count(onTable_.begin(), onTable_.end(), true));
  waste_ = now.waste;
  commonIndex_ = now.commonIndex;
  goldIndex_ = now.goldIndex;
  blueIndex_ = now.blueIndex;
  maxIndex_ = now.maxIndex;
  coinCombo_ = now.coinCombo;
  score_ = now.score;
  freeJokers_ = now.freeJokers;
}

bool Game::Free(int index) const {
  for (int j : layout_->coveredBy[static_cast<std::size_t>(index)])
    if (onTable_[static_cast<std::size_t>(j)]) return false;
  return true;
}

void Game::Refresh() {
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (onTable_[i]) table_[i].faceUp = Free(static_cast<int>(i));
}

// Faces must be set before the draw: a sweep and the check for being stuck both look at face-up
// cards, and a new deal has none.
void Game::Open() {
  Refresh();
  Draw();
}

int Game::TableCount(CardType type) const {
  int n = 0;
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (onTable_[i] && table_[i].type == type) ++n;
  return n;
}

// Without gold in the deal the whole table is the goal, with gold alone the gold cards, with both
// first the gold and then the blue. While gold remains beside blue the result is just 1, which
// suffices because Checks compares it with 0.
int Game::TargetsLeft() const {
  if (goldDealt_ <= 0) return tableLeft_;
  if (blueDealt_ <= 0) return TableCount(CardType::gold);
  if (TableCount(CardType::gold) > 0) return 1;
  return TableCount(CardType::blue);
}

bool Game::BlueStuck() const {
  return blueDealt_ > 0 && TableCount(CardType::gold) == 0 && TableCount(CardType::blue) > 0;
}

// A bandaged card that fits counts as a way on, since it can be tapped. An empty waste is possible
// after a lucky opening card has vanished.
bool Game::Stuck() const {
  if (!stock_.empty()) return false;
  if (waste_.empty()) return true;
  for (std::size_t i = 0; i < table_.size(); ++i) {
    const SimCard& c = table_[i];
    if (onTable_[i] && c.Selectable() && c.faceUp && Matchable(c, waste_.back())) return false;
  }
  return true;
}

// A play takes one layer off leaves and chains. A draw gives leaves one layer back but chains all
// of them: with 3 layers and two plays both stand at 1, and a draw then makes them 2 and 3.
// Face-down cards are counted as well.
void Game::StepCounters(bool draw) {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    if (!onTable_[i]) continue;
    SimCard& c = table_[i];
    if (c.Has(CardTop::Leaves)) {
      if (draw && c.leftLeaves < level_->leavesLayer) ++c.leftLeaves;
      if (!draw && c.leftLeaves > 0) --c.leftLeaves;
    }
    if (c.Has(CardTop::Chain)) {
      if (draw && c.leftChains < level_->chainLayer) c.leftChains = level_->chainLayer;
      if (!draw && c.leftChains > 0) --c.leftChains;
    }
  }
  if (!draw) return;
  for (std::size_t i = 0; i < table_.size(); ++i) {
    if (!onTable_[i]) continue;
    SimCard& c = table_[i];
    const bool add = c.Has(CardTop::Add);
    if (!add && !c.Has(CardTop::Subtract)) continue;
    int& n = c.number;
    // Ranks wrap round: 13 goes up to 1, and 1 goes down to 13. A card with both marks goes up.
    n = add ? (n >= 13 ? 1 : n + 1) : (n <= 1 ? 13 : n - 1);
  }
}

// One key opens every lock of its colour on the table and uses up the other keys of that colour
// too. The key must be one of kKeys, or the index would run past kLocks.
void Game::KeyStep(CardTop key) {
  const auto colour = static_cast<std::size_t>(std::find(std::begin(kKeys), std::end(kKeys), key) - std::begin(kKeys));
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (onTable_[i]) {
      table_[i].Clear(key);
      table_[i].Clear(kLocks[colour]);
    }
}

void Game::CleanUp(SimCard& card) {
  for (CardTop key : kKeys)
    if (card.Has(key)) KeyStep(key);
  card.Clear(CardTop::Bandage);
  for (CardTop mark : kShedOnLeaving) card.Clear(mark);
}

// Vines stay while any moss of their colour is on the table, even on a face-down card. This takes
// a full pass before the first vine may be cleared, and has to run after a card has left.
void Game::VineCheck() {
  bool mossG = false, mossR = false;
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (onTable_[i]) {
      mossG = mossG || table_[i].Has(CardTop::MossGreen);
      mossR = mossR || table_[i].Has(CardTop::MossRed);
    }
  for (std::size_t i = 0; i < table_.size(); ++i)
    if (onTable_[i]) {
      if (!mossG) table_[i].Clear(CardTop::VineGreen);
      if (!mossR) table_[i].Clear(CardTop::VineRed);
    }
}

void Game::AddComboPlay() {
  ++coinCombo_;
  // The 5th, 10th and 15th play in a row each add 36. These points stay out of score_ and are
  // added by Score.
  if (coinCombo_ % kCoinBonusEvery == 0) coinPoints_ += kCoinBonusPoints;
}

void Game::Win() {
  won_ = true;
  over_ = true;
  endTable_ = tableLeft_;
  endStock_ = static_cast<int>(stock_.size());
  // With 3 table cards and 4 stock cards left the finish adds 3500.
  score_ += kFinishPointsPerCard * (endTable_ + endStock_);
}

void Game::Checks() {
  if (over_) return;
  // The loss check: stuck, or the blue cards outlived the gold; it runs the win check first.
  const bool blueStuck = BlueStuck();
  const bool stuck = Stuck() || blueStuck;
  // The win is tested before the loss, so playing the last card with an empty stock wins. A level
  // with a target combo also needs a run that long; until then even a cleared table does not end
  // the game as won.
  if (TargetsLeft() == 0 && (level_->targetCombo <= 0 || maxIndex_ >= level_->targetCombo)) {
    Win();
    return;
  }
  if (!stuck) return;
  // Stuck with free jokers left, the board points at them and play goes on, even when the blue cards have
  // outlived the gold: clearing the blue cards still wins.
  if (options_.useFreeJokers && freeJokers_ > 0) return;
  over_ = true;
  endTable_ = tableLeft_;
  endStock_ = static_cast<int>(stock_.size());
}

// The card becomes the next one to be drawn, so of several swept cards the last one is turned
// first. It is taken off the table before CleanUp, so KeyStep no longer reaches it but still opens
// the locks of the others.
void Game::ToStockFront(int index) {
  SimCard card = table_[static_cast<std::size_t>(index)];
  onTable_[static_cast<std::size_t>(index)] = false;
  --tableLeft_;
  card.faceUp = false;
  CleanUp(card);
  table_[static_cast<std::size_t>(index)] = card;
  stock_.insert(stock_.begin(), card);
}

void Game::Sweep(CardType lucky) {
  waste_.pop_back();  // the lucky card vanishes
  // The scan starts again from index 0 after each card, because a key or the last moss that just
  // left may have freed a card already passed over.
  for (;;) {
    int next = -1;
    for (std::size_t i = 0; i < table_.size() && next < 0; ++i) {
      const SimCard& c = table_[i];
      if (onTable_[i] && c.Selectable() && c.faceUp && (lucky == CardType::LuckyRed ? c.Red() : c.Black()))
        next = static_cast<int>(i);
    }
    if (next < 0) break;
    ToStockFront(next);
    VineCheck();
  }
  // Faces are updated after the loop on purpose of the rule: a card uncovered by the sweep stays
  // face down during it and is not swept along.
  Refresh();
}

void Game::Draw() {
  if (stock_.empty()) return;
  // A draw ends the current runs, while maxIndex_ keeps the longest one for the target combo and
  // the result.
  commonIndex_ = goldIndex_ = blueIndex_ = 0;
  SimCard card = stock_.front();
  stock_.erase(stock_.begin());
  ++draws_;
  StepCounters(true);
  coinCombo_ = 0;
  card.faceUp = true;
  waste_.push_back(card);
  // The lucky card has to be on the waste by now, since Sweep removes it from there; the card
  // below it is then on top again.
  if (card.type == CardType::LuckyRed || card.type == CardType::LuckyBlack) Sweep(card.type);
  Checks();
}

// Expects a card that Apply has checked. The counters step while the card is still on the table,
// and faces and vines are worked out after it has left.
void Game::Move(int index) {
  const auto i = static_cast<std::size_t>(index);
  StepCounters(false);
  if (table_[i].Has(CardTop::Lucky)) {
    table_[i].Clear(CardTop::Lucky);
    // A game taken over from a board without a card source cannot know the added cards; it adds none.
    for (int k = 0; k < kLuckyMarkCards && (addedCards || random_); ++k) {
      SimCard added;
      if (addedCards) {
        added = addedCards();
      } else {
        added.number = Between(*random_, 1, 13);
        added.kind = static_cast<CardKind>(Between(*random_, 0, 3));
      }
      added.faceUp = false;
      added.index = -1;
      // Added cards go to the back of the stock, so they are drawn after the cards already there.
      stock_.push_back(added);
    }
  }
  // This runs while the card is still on the table, so KeyStep clears the key from the card itself
  // too, and CleanUp finds none left.
  for (CardTop key : kKeys)
    if (table_[i].Has(key)) KeyStep(key);
  onTable_[i] = false;
  --tableLeft_;
  SimCard& card = table_[i];
  card.faceUp = true;
  CleanUp(card);
  ++commonIndex_;
  if (card.type == CardType::blue) ++blueIndex_;
  if (card.type == CardType::gold) ++goldIndex_;
  maxIndex_ = std::max(maxIndex_, commonIndex_);
  // In one run plain cards score 100, 150, 200, gold cards 1000, 1500 and blue cards 2000, 3000.
  // Gold and blue also lengthen the common run: a plain card after two gold ones scores 200.
  switch (card.type) {
    case CardType::normal:
    case CardType::joker:
      score_ += 50 * commonIndex_ + 50;
      break;
    case CardType::gold:
      score_ += 500 * goldIndex_ + 500;
      break;
    case CardType::blue:
      score_ += 1000 * blueIndex_ + 1000;
      break;
    default:
      break;
  }
  ++moves_;
  waste_.push_back(card);
  Refresh();
  VineCheck();
  AddComboPlay();
  Checks();
}

// The card stays on the table without its bandage and a stock card is turned. The draw sets the
// coin combo to 0 before the tap is counted, so it stands at 1 afterwards; with an empty stock
// Draw does nothing and the runs go on.
void Game::BandageTap(int index) {
  StepCounters(false);
  table_[static_cast<std::size_t>(index)].Clear(CardTop::Bandage);
  Draw();
  Refresh();
  VineCheck();
  AddComboPlay();
  Checks();
}

// A step that the rules don't allow is ignored without a sign to the caller. A card of -1 becomes
// a huge unsigned value and fails the range test.
void Game::Apply(const Action& action) {
  if (over_) return;
  switch (action.kind) {
    case Kind::Play: {
      const auto i = static_cast<std::size_t>(action.card);
      if (i >= table_.size() || !onTable_[i] || waste_.empty()) return;
      const SimCard& c = table_[i];
      if (!c.faceUp || !c.Selectable() || !Free(action.card) || !Matchable(c, waste_.back())) return;
      if (c.Has(CardTop::Bandage)) {
        BandageTap(action.card);
      } else {
        Move(action.card);
      }
      return;
    }
    case Kind::Draw:
      Draw();
      return;
    case Kind::Joker:
      if (freeJokers_ <= 0) return;
      --freeJokers_;
      ++jokersUsed_;
      {
        SimCard joker;
        joker.type = CardType::joker;
        joker.kind = CardKind::joker;
        joker.faceUp = true;
        // The joker goes onto the waste without touching the run counters, so the next card played
        // continues the run.
        waste_.push_back(joker);
      }
      Checks();
      return;
    case Kind::None:
      return;
  }
}

// Depth-first search for the longest chain of visible cards that starts with this one, itself
// included: from a 5 with 4, 6 and 7 showing it returns 3. Cards that the plays would uncover are
// not counted. The depth limit caps the result at 15, and the budget shared by all calls can end
// the search earlier with a shorter chain.
int Game::RunFrom(int index, std::vector<char>& used, int depth, int& budget) const {
  used[static_cast<std::size_t>(index)] = 1;
  int best = 0;
  if (depth < kRunSearchDepth && --budget > 0) {
    const SimCard& top = table_[static_cast<std::size_t>(index)];
    for (std::size_t j = 0; j < table_.size(); ++j) {
      const SimCard& c = table_[j];
      if (used[j] || !onTable_[j] || !c.faceUp || !c.Selectable() || c.Has(CardTop::Bandage)) continue;
      if (!Matchable(c, top)) continue;
      best = std::max(best, RunFrom(static_cast<int>(j), used, depth + 1, budget));
      if (budget <= 0) break;
    }
  }
  // Unmarking the card lets other branches use it and leaves the caller's array all zero for the
  // next search.
  used[static_cast<std::size_t>(index)] = 0;
  return best + 1;
}

// Counts the face-down cards for which this card is the last cover still on the table.
int Game::Uncovers(int index) const {
  int n = 0;
  for (int j : layout_->covers[static_cast<std::size_t>(index)]) {
    const auto sj = static_cast<std::size_t>(j);
    if (!onTable_[sj] || table_[sj].faceUp) continue;
    bool alone = true;
    for (int k : layout_->coveredBy[sj])
      if (k != index && onTable_[static_cast<std::size_t>(k)]) alone = false;
    if (alone) ++n;
  }
  return n;
}

Game::Action Game::Choose(platform::Random* explore, int percent) const {
  if (over_) return {};
  const SimCard* top = waste_.empty() ? nullptr : &waste_.back();
  const bool lastGoldGuard = blueDealt_ > 0 && TableCount(CardType::blue) > 0 && TableCount(CardType::gold) == 1;
  using Key = std::tuple<int, int, int, int, int>;
  int best = -1, bandaged = -1, guarded = -1;
  // Tuples compare from left to right, so a run of 4 that opens nothing beats a run of 3 with a
  // key. On a full tie the higher index wins.
  Key bestKey{};
  std::vector<char> used(table_.size(), 0);
  std::vector<int> fitting;
  for (std::size_t i = 0; top && i < table_.size(); ++i) {
    const SimCard& c = table_[i];
    if (!onTable_[i] || !c.faceUp || !c.Selectable() || !Matchable(c, *top)) continue;
    if (c.Has(CardTop::Bandage)) {
      bandaged = static_cast<int>(i);
      continue;
    }
    // The last gold card while a blue card remains would lose the level.
    if (lastGoldGuard && c.type == CardType::gold) {
      guarded = static_cast<int>(i);
      continue;
    }
    fitting.push_back(static_cast<int>(i));
    // Each candidate gets a fresh budget, so a costly search for one does not shorten the next.
    int budget = kRunSearchBudget;
    const int run = RunFrom(static_cast<int>(i), used, 0, budget);
    int opens = 0;
    for (CardTop key : kKeys) opens += c.Has(key) ? 1 : 0;
    opens += c.Has(CardTop::MossGreen) || c.Has(CardTop::MossRed) || c.Has(CardTop::Lucky) ? 1 : 0;
    const int kind = c.type == CardType::blue ? 2 : c.type == CardType::gold ? 1 : 0;
    const Key key{run, opens, Uncovers(static_cast<int>(i)), kind, static_cast<int>(i)};
    if (best < 0 || key > bestKey) {
      best = static_cast<int>(i);
      bestKey = key;
    }
  }
  // A random number is used just when there is a real choice. Bandaged cards and a guarded gold
  // card are not in the list, so exploring does not pick them.
  if (explore && fitting.size() > 1 && explore->Range(0, 100) < percent)
    return {Kind::Play, fitting[static_cast<std::size_t>(explore->Range(0, static_cast<int>(fitting.size())))]};
  if (best >= 0) return {Kind::Play, best};
  if (bandaged >= 0) return {Kind::Play, bandaged};
  if (!stock_.empty()) return {Kind::Draw, -1};
  // The guarded gold card is played once the stock is empty. Checks then ends the game as lost
  // unless a free joker is left.
  if (guarded >= 0) return {Kind::Play, guarded};
  if (options_.useFreeJokers && freeJokers_ > 0) return {Kind::Joker, -1};
  return {};
}

// Expects a new deal to have been opened with Open, which turns the uncovered cards face up.
GameResult Game::PlayOut() {
  // Every step removes a table card, turns a stock card, peels a bandage or spends a joker, so a game ends; the
  // bound only guards against a fault.
  for (int step = 0; step < 100000 && !over_; ++step) {
    const Action a = Choose();
    if (a.kind == Kind::None) break;
    Apply(a);
  }
  // A game that stopped without a verdict is closed as not won, so that Result reads its end
  // counts.
  if (!over_) {
    over_ = true;
    endTable_ = tableLeft_;
    endStock_ = static_cast<int>(stock_.size());
  }
  return Result();
}

GameResult Game::Result() const {
  GameResult r;
  r.won = won_;
  r.score = Score();
  if (won_)
    for (int s = 0; s < 3; ++s)
      if (r.score > level_->targetScores[static_cast<std::size_t>(s)]) r.stars = s + 1;
  r.cardsLeft = over_ ? endTable_ : tableLeft_;
  r.stockLeft = over_ ? endStock_ : static_cast<int>(stock_.size());
  r.draws = draws_;
  r.moves = moves_;
  r.longestRun = maxIndex_;
  r.jokersUsed = jokersUsed_;
  return r;
}

}  // namespace fh::levelsim
