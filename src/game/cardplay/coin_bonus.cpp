/*
 * Keeps a count of plays in a row, shows it as a bar fill, and starts a coin payout when the fill
 * reaches its maximum. AddCombo and ClearCombo go through ChangeValue, which is what triggers
 * ShowGold; SubtractCombo sets the bar directly and so cannot. A payout record is shared between
 * the meter and its flying coins: whichever of landing or SettleCoins comes first takes the
 * points, and the other finds nothing left to pay.
 */
#include "game/cardplay/coin_bonus.hpp"

#include <algorithm>

#include "engine/context.hpp"
#include "engine/particles.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/cardplay/card_sound.hpp"
#include "platform/random.hpp"

namespace fh::game {

using engine::Ease;
using engine::Handle;
using engine::Node;
using engine::Routine;
using engine::Seconds;
using engine::Vec2;

namespace {

float RandomTurnTime() {
  if (auto* random = engine::Ctx().random) return random->Range(0.4f, 0.8f);
  return 0.6f;
}

// A coin spins about its vertical axis, drawn as a squeeze of its width.
void Spin(Node& coin) {
  const float turn = RandomTurnTime();
  // The cosine runs through a full turn, so the coin is flat at a quarter and at three quarters
  // and full width at the half. The width is measured against scale.y, which the spin leaves
  // alone.
  engine::Play(coin,
               engine::ValueTo(0.0f, 1.0f, turn,
                               [&coin](float t) { coin.scale.x = std::fabs(std::cos(t * 6.2831853f)) * coin.scale.y; })
                   .Eased(Ease::Linear)
                   .Looped(-1));
}

}  // namespace

void CoinBonus::Awake() {
  // A slider set beforehand is kept, then a child named "Fill" is looked for, and only without
  // either is the bar built here.
  if (!slider) {
    if (auto* bar = FindAs<engine::Sprite>("Fill")) {
      slider = bar->HandleAs<engine::Sprite>();
    } else {
      AddChild<engine::Sprite>("Track", "progress_track").size = {220, 34};
      auto& fill = AddChild<engine::Sprite>("Fill", "progress_fill");
      fill.size = {204, 22};
      fill.fillMethod = engine::FillMethod::Horizontal;
      slider = fill.HandleAs<engine::Sprite>();
      auto& coin = AddChild<engine::Sprite>("Coin", "icon_coin");
      coin.size = {52, 52};
      coin.position = {120, 0};
    }
  }
  // Without a target of its own, the coins fly to the meter itself.
  if (!goldPos) goldPos = GetHandle();
}

void CoinBonus::OnEnable() { Init(); }

void CoinBonus::Init() {
  scale = {1, 1};
  maxValue = 0.85f;
  combo = 0;
  ChangeValue(0);
}

void CoinBonus::AddCombo() {
  ++combo;
  ChangeValue(combo);
}

void CoinBonus::ClearCombo() {
  combo = 0;
  ChangeValue(0);
}

void CoinBonus::SubtractCombo() {
  if (combo <= 0) return;
  if (combo == 5 && gameScore) gameScore->SetScore(gameScore->Score() - kCoins * kCoinPoints);
  --combo;
  // Landing back on a full bar does not pay a second bonus: show the fill without starting one.
  if (slider) slider->fillAmount = FillOf(combo, maxValue) >= maxValue ? maxValue : FillOf(combo, maxValue);
}

// The fill repeats every five plays: 7 leaves remainder 2 and gives 0.281, while 5 and 10 give
// maxValue. Zero is caught first, because its remainder would otherwise read as a full bar.
float CoinBonus::FillOf(int value, float maxValue) {
  if (value <= 0) return 0.0f;
  const int r = value % 5;
  return r == 0 ? maxValue : kFills[r];
}

void CoinBonus::ChangeValue(int value) {
  const float fill = FillOf(value, maxValue);
  if (slider) {
    engine::Sprite& bar = *slider;
    // A fill or emptying still under way would go on writing fillAmount against the new one; the
    // new tween starts from wherever the bar stands.
    engine::World::Current().KillTweens(bar);
    const float from = bar.fillAmount;
    engine::Play(bar, engine::ValueTo(from, fill, 0.25f, [&bar](float v) { bar.fillAmount = v; }));
  }
  if (fill >= maxValue) ShowGold();
}

void CoinBonus::ResetData() {
  if (slider) slider->fillAmount = 0.0f;
}

Node& CoinBonus::Runner() {
  Node& kept = engine::World::Current().KeptRoot();
  if (Node* runner = kept.Find("CoinBonusFlights")) return *runner;
  return kept.AddChild<Node>("CoinBonusFlights");
}

int CoinBonus::CoinsInTheAir() const {
  int n = 0;
  for (const auto& p : payouts_) n += p->unpaid;
  return n;
}

// The records are zeroed as well as dropped, because coins in flight hold their own reference and
// would pay again on landing. With one bonus of 6 unpaid coins and another of 2, the score gains 8
// * 6 = 48 at once.
void CoinBonus::SettleCoins() {
  const int coins = CoinsInTheAir();
  for (auto& p : payouts_) p->unpaid = 0;
  payouts_.clear();
  if (coins > 0 && gameScore) gameScore->SetScore(gameScore->Score() + coins * kCoinPoints);
}

void CoinBonus::ShowGold() {
  auto payout = std::make_shared<Payout>();
  payout->unpaid = kCoins;
  std::erase_if(payouts_, [](const auto& p) { return p->unpaid == 0; });
  // Recorded before the parent check, so a meter without a parent shows no coins but still owes 36
  // points to SettleCoins.
  payouts_.push_back(payout);
  Node* parent = Parent();
  if (!parent) return;

  // The coins start on the meter and fly to the target once the bar has filled.
  std::vector<Handle<Node>> coins;
  for (int i = 0; i < kCoins; ++i) {
    auto& coin = parent->AddChild<engine::Sprite>("RotateCoin", "icon_coin");
    coin.size = {56, 56};
    coin.position = parent->WorldToLocal(LocalToWorld({120, 0}));
    // The sixth coin starts hidden and is shown one interval later by the first routine below.
    coin.SetActive(i < 5);
    Spin(coin);
    coins.push_back(coin.GetHandle());
  }
  auto bar = slider;
  auto score = gameScore;
  auto target = goldPos;
  PlayCardSound("begin_bonus");
  // The bar empties after it has shown full.
  if (bar) {
    engine::Sprite& b = *bar;
    engine::Play(b, engine::ValueTo(maxValue, 0.0f, 0.5f, [&b](float v) { b.fillAmount = v; }).Delayed(0.25f));
  }
  Node& runner = Runner();
  runner.StartRoutine([](Handle<Node> last) -> Routine {
    co_await Seconds{kInterval};
    if (Node* c = last.Get()) c->SetActive(true);
  }(coins.back()));
  for (int i = kCoins - 1; i >= 0; --i) {
    // The values go in as parameters because a coroutine keeps copies of those; captures would die
    // with the temporary lambda, before the first wait ends.
    runner.StartRoutine([](Handle<Node> coinH, Handle<Node> targetH, Handle<SolitareMatchScore> scoreH,
                           std::shared_ptr<Payout> pay, int index) -> Routine {
      // Coins leave 0.2 s apart. Coin 0 waits 0.25 s and lands 1.2 s later, at 1.45 s; coin 5
      // waits 1.25 s and lands at 2.45 s.
      co_await Seconds{0.25f + static_cast<float>(index) * kInterval};
      Node* coin = coinH.Get();
      Node* targetNode = targetH.Get();
      if (coin && targetNode && coin->Parent()) {
        // Ends the endless spin, which would otherwise fight the shrinking over scale.x.
        engine::World::Current().KillTweens(*coin);
        const Vec2 to = coin->Parent()->WorldToLocal(targetNode->LocalToWorld({}));
        engine::Play(*coin, engine::MoveTo(*coin, to, 5 * kInterval).Eased(Ease::InQuad).Delayed(kInterval));
        engine::Play(*coin, engine::ScaleTo(*coin, {0.7f, 0.7f}, 5 * kInterval).Eased(Ease::InQuad).Delayed(kInterval));
      }
      // Six intervals cover the one-interval delay and the five-interval flight of the tweens
      // above.
      co_await Seconds{6 * kInterval};
      if (Node* c = coinH.Get()) c->Destroy();
      if (pay->unpaid > 0) {
        --pay->unpaid;
        if (SolitareMatchScore* s = scoreH.Get()) s->SetScore(s->Score() + kCoinPoints);
      }
      PlayCardSound("gold_collected");
      // The target is looked up again, since it may have gone during the wait.
      if (Node* t = targetH.Get(); t && t->Parent()) {
        auto& sparkle = t->Parent()->AddChild<engine::ParticleEmitter>("particle_add_gold_effect");
        sparkle.position = t->position;
        sparkle.Load("coin_sparkle");
        engine::World::Current().Invoke(sparkle, 0.5f, [h = sparkle.GetHandle()] {
          if (Node* n = h.Get()) n->Destroy();
        });
      }
    }(coins[static_cast<std::size_t>(i)], target, score, payout, i));
  }
}

}  // namespace fh::game
