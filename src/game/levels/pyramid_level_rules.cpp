#include "game/levels/pyramid_level_rules.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <tuple>

namespace fh::game {
namespace {

struct Colour {
  const char* name;
  CardTop opener;  // the key, or the moss
  CardTop holder;  // the lock, or the vine
};
constexpr std::array<Colour, 5> kKeys{{{"grey", CardTop::KeyGray, CardTop::LockGray},
                                       {"blue", CardTop::KeyBlue, CardTop::LockBlue},
                                       {"green", CardTop::KeyGreen, CardTop::LockGreen},
                                       {"red", CardTop::KeyRed, CardTop::LockRed},
                                       {"purple", CardTop::KeyPurple, CardTop::LockPurple}}};
constexpr std::array<Colour, 2> kMosses{
    {{"green", CardTop::MossGreen, CardTop::VineGreen}, {"red", CardTop::MossRed, CardTop::VineRed}}};

bool HasTop(const CellCard& card, CardTop top) {
  return std::any_of(card.tops.begin(), card.tops.end(), [&](const auto& t) { return t && *t == top; });
}
bool Decorated(const CellCard& card) {
  return std::any_of(card.tops.begin(), card.tops.end(), [](const auto& t) { return t.has_value(); });
}

std::string Where(const TableSlot& s) { return fmt::format("layer {}, row {}, column {}", s.layer, s.row, s.column); }

// Which cards can leave the table in some order, whatever their ranks: a card goes once nothing lies over it,
// its lock's colour has been opened by a key card that went, and no moss of its vine's colour is left. Cards in
// `kept` never go. Leaves and chains only delay a card, so they do not count here.
std::vector<bool> Clearable(const PyramidTable& table, const std::vector<bool>& kept) {
  const std::size_t n = table.slots.size();
  std::vector<bool> gone(n, false);
  for (bool progress = true; progress;) {
    progress = false;
    for (std::size_t i = 0; i < n; ++i) {
      if (gone[i] || kept[i]) continue;
      const CellCard& card = table.slots[i].card;
      bool free = std::all_of(table.coveredBy[i].begin(), table.coveredBy[i].end(), [&](int j) { return gone[j]; });
      for (const Colour& key : kKeys) {
        if (!free || !HasTop(card, key.holder)) continue;
        bool opened = false;
        for (std::size_t k = 0; k < n && !opened; ++k) opened = gone[k] && HasTop(table.slots[k].card, key.opener);
        free = opened;
      }
      for (const Colour& moss : kMosses) {
        if (!free || !HasTop(card, moss.holder)) continue;
        for (std::size_t k = 0; k < n && free; ++k)
          if (!gone[k] && HasTop(table.slots[k].card, moss.opener)) free = false;
      }
      if (free) gone[i] = progress = true;
    }
  }
  return gone;
}

// Every way of playing a level's first fixed deal, for a level without obstacles: whether some way clears its
// targets, whether every careful way does (one that plays a fitting table card whenever there is one, whichever
// it picks, and draws only when none fits), and the most table cards that are playable at one time on any way.
struct DealWalk {
  bool clearable = false;
  bool carefulWins = true;
  int mostPlayable = 0;
};
DealWalk WalkFixedDeal(const PyramidLevel& level, const PyramidTable& table) {
  DealWalk walk;
  const std::size_t n = table.slots.size();
  const auto& ranks = (*level.fixTableData)[0];
  const auto& stock = (*level.fixLeftData)[0];
  auto rank = [](int code) { return code == kFixedJoker ? 0 : code + 1; };
  auto fits = [](int a, int b) { return a == 0 || b == 0 || std::abs(a - b) == 1 || std::abs(a - b) == 12; };
  std::uint64_t targets = 0;
  bool anyGold = false;
  for (std::size_t i = 0; i < n; ++i) anyGold = anyGold || table.slots[i].card.type == CardType::gold;
  for (std::size_t i = 0; i < n; ++i)
    if (!anyGold || table.slots[i].card.type == CardType::gold) targets |= std::uint64_t{1} << i;
  using State = std::tuple<std::uint64_t, std::size_t, int>;
  std::set<State> seen, lost;  // `lost`: states from which some careful way fails
  std::function<bool(std::uint64_t, std::size_t, int)> visit = [&](std::uint64_t gone, std::size_t next, int top) {
    if ((gone & targets) == targets) {
      walk.clearable = true;
      return true;
    }
    if (!seen.insert({gone, next, top}).second || seen.size() > 200000) return !lost.contains({gone, next, top});
    int playable = 0;
    bool careful = true;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t bit = std::uint64_t{1} << i;
      if (gone & bit) continue;
      const auto& over = table.coveredBy[i];
      if (std::any_of(over.begin(), over.end(), [&](int j) { return !(gone & (std::uint64_t{1} << j)); })) continue;
      const int r = table.slots[i].card.type == CardType::joker ? 0 : rank(ranks[i]);
      if (!fits(r, top)) continue;
      ++playable;
      careful = visit(gone | bit, next, r) && careful;
    }
    walk.mostPlayable = std::max(walk.mostPlayable, playable);
    const bool drawWins = next < stock.size() && visit(gone, next + 1, rank(stock[next]));
    if (playable == 0) careful = drawWins;
    if (!careful) lost.insert({gone, next, top});
    return careful;
  };
  // The opening draw turns the first stock card.
  walk.carefulWins = !stock.empty() && visit(0, 1, rank(stock[0]));
  return walk;
}

}  // namespace

bool PyramidTable::Beneath(int low, int high) const {
  std::vector<int> todo{low};
  std::vector<bool> seen(slots.size(), false);
  while (!todo.empty()) {
    const int at = todo.back();
    todo.pop_back();
    for (int over : coveredBy[static_cast<std::size_t>(at)]) {
      if (over == high) return true;
      if (!seen[static_cast<std::size_t>(over)]) {
        seen[static_cast<std::size_t>(over)] = true;
        todo.push_back(over);
      }
    }
  }
  return false;
}

PyramidTable TableOf(const PyramidLevel& level) {
  PyramidTable table;
  for (int l = 0; l < level.layerCount; ++l) {
    for (int r = 0; r < level.yCount; ++r) {
      for (int c = 0; c < level.xCount; ++c) {
        const int code = level.Cell(l, r, c);
        if (code == 0) continue;
        TableSlot slot{l, r, c, code, CardOfCell(code), 0.0f, 0.0f};
        const float s = level.levelScale;
        slot.x = s * 50.0f * (static_cast<float>(c) - static_cast<float>(level.xCount) * 0.5f + 1.0f);
        slot.y = s * 70.0f * (static_cast<float>(level.yCount) * 0.5f - static_cast<float>(r) + 0.5f) - 51.0f;
        table.slots.push_back(slot);
      }
    }
  }
  // Cards lie 50 units apart by column and 70 by row at scale 1, and a card reaches past its neighbours' centres
  // but not past the next ones: a card overlaps the eight places around its own, and its own place on other
  // layers. The later card in deal order lies on top.
  const std::size_t n = table.slots.size();
  table.coveredBy.assign(n, {});
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (std::abs(table.slots[i].row - table.slots[j].row) <= 1 &&
          std::abs(table.slots[i].column - table.slots[j].column) <= 1)
        table.coveredBy[i].push_back(static_cast<int>(j));
  return table;
}

std::vector<std::string> PyramidRuleFaults(const PyramidLevel& level, int number) {
  std::vector<std::string> faults;
  const PyramidTable table = TableOf(level);
  const auto& slots = table.slots;
  const int n = static_cast<int>(slots.size());
  auto count = [&](auto&& pred) { return static_cast<int>(std::count_if(slots.begin(), slots.end(), pred)); };
  const int gold = count([](const TableSlot& s) { return s.card.type == CardType::gold; });
  const int blue = count([](const TableSlot& s) { return s.card.type == CardType::blue; });

  if (level.leftCardsCount <= 0) faults.push_back("the stock is empty");
  const auto& st = level.targetScores;
  if (!(st[0] > 0 && st[0] < st[1] && st[1] < st[2]))
    faults.push_back(fmt::format("the star scores {}, {}, {} do not ascend", st[0], st[1], st[2]));
  if (blue > 0 && gold == 0) faults.push_back("blue cards without gold cards");
  if (level.targetCombo > 0 && gold == 0) faults.push_back("a run target without gold cards");
  if (level.leavesLayer <= 0 && count([](const TableSlot& s) { return HasTop(s.card, CardTop::Leaves); }) > 0)
    faults.push_back("leaves without layers");

  for (const Colour& key : kKeys) {
    std::vector<int> keys, locks;
    for (int i = 0; i < n; ++i) {
      if (HasTop(slots[i].card, key.opener)) keys.push_back(i);
      if (HasTop(slots[i].card, key.holder)) locks.push_back(i);
    }
    if (locks.empty()) continue;
    if (keys.empty()) {
      faults.push_back(fmt::format("a {} lock without a {} key", key.name, key.name));
      continue;
    }
    // Some key must be reachable without opening a lock of its own colour first.
    const bool reachable = std::any_of(keys.begin(), keys.end(), [&](int k) {
      return std::none_of(locks.begin(), locks.end(), [&](int l) { return table.Beneath(k, l); });
    });
    if (!reachable) {
      const int lock = *std::find_if(locks.begin(), locks.end(), [&](int l) { return table.Beneath(keys[0], l); });
      faults.push_back(fmt::format("the {} lock at {} lies over its key", key.name, Where(slots[lock])));
    }
  }
  for (const Colour& moss : kMosses) {
    std::vector<int> mosses, vines;
    for (int i = 0; i < n; ++i) {
      if (HasTop(slots[i].card, moss.opener)) mosses.push_back(i);
      if (HasTop(slots[i].card, moss.holder)) vines.push_back(i);
    }
    if (vines.empty()) continue;
    if (mosses.empty()) faults.push_back(fmt::format("a {} vine without {} moss", moss.name, moss.name));
    for (int m : mosses) {
      const auto over = std::find_if(vines.begin(), vines.end(), [&](int v) { return v == m || table.Beneath(m, v); });
      if (over != vines.end()) {
        faults.push_back(fmt::format("the {} vine at {} lies over moss it needs gone", moss.name, Where(slots[*over])));
        break;
      }
    }
  }
  // Blue cards must all be taken while a gold card is still on the table.
  for (int b = 0; b < n && gold > 0; ++b) {
    if (slots[b].card.type != CardType::blue) continue;
    const bool goldLeft = std::any_of(slots.begin(), slots.end(), [&](const TableSlot& s) {
      const int g = static_cast<int>(&s - slots.data());
      return s.card.type == CardType::gold && !table.Beneath(b, g);
    });
    if (!goldLeft) faults.push_back(fmt::format("every gold card lies over the blue card at {}", Where(slots[b])));
  }
  if (level.fixTableData) {
    for (const auto& deal : *level.fixTableData) {
      for (int i = 0; i < n && i < static_cast<int>(deal.size()); ++i) {
        if (deal[static_cast<std::size_t>(i)] == kFixedJoker &&
            (Decorated(slots[i].card) || slots[i].card.type == CardType::gold ||
             slots[i].card.type == CardType::blue)) {
          faults.push_back(fmt::format("a fixed joker on the decorated card at {}", Where(slots[i])));
          break;
        }
      }
    }
  }
  const TableArea area;
  for (const TableSlot& s : slots) {
    const float w = kTableCardHalfWidth * level.levelScale, h = kTableCardHalfHeight * level.levelScale;
    if (s.x - w < area.left || s.x + w > area.right || s.y - h < area.bottom || s.y + h > area.top) {
      faults.push_back(fmt::format("the card at {} lies outside the table area", Where(s)));
      break;
    }
  }

  // Whatever the ranks, some order of moves must reach the targets: with blue cards, all of them while one gold
  // card stays.
  if (faults.empty()) {
    const std::vector<bool> none(slots.size(), false);
    const auto gone = Clearable(table, none);
    bool ok = true;
    for (int i = 0; i < n; ++i)
      if (!gone[i] && (gold == 0 || slots[i].card.type == CardType::gold || slots[i].card.type == CardType::blue))
        ok = false;
    if (ok && blue > 0) {
      ok = false;
      for (int g = 0; g < n && !ok; ++g) {
        if (slots[g].card.type != CardType::gold) continue;
        std::vector<bool> kept(slots.size(), false);
        kept[static_cast<std::size_t>(g)] = true;
        const auto early = Clearable(table, kept);
        ok = true;
        for (int i = 0; i < n; ++i)
          if (slots[i].card.type == CardType::blue && !early[i]) ok = false;
      }
    }
    if (!ok) faults.push_back("no order of moves reaches the targets");
  }

  // The guided levels are won with their first fixed deal by every player who plays a card whenever one fits;
  // the first of them offers one or two cards at a time.
  if (number >= 1 && number <= 4) {
    const bool plain = std::none_of(slots.begin(), slots.end(), [](const TableSlot& s) { return Decorated(s.card); });
    if (!level.fixTableData || level.fixTableData->empty() || !level.fixLeftData) {
      faults.push_back("a guided level without a fixed deal");
    } else if (plain && n <= 64) {
      const DealWalk walk = WalkFixedDeal(level, table);
      if (!walk.clearable) {
        faults.push_back("the fixed deal cannot be won");
      } else if (!walk.carefulWins) {
        faults.push_back("a player who always plays a fitting card can lose the fixed deal");
      }
      if (number == 1 && walk.mostPlayable > 2)
        faults.push_back(fmt::format("{} cards are playable at one time", walk.mostPlayable));
    }
  }
  return faults;
}

}  // namespace fh::game
