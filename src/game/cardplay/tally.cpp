/*
 * Runs the win tally as a chain of coroutines and tween callbacks. ShowRoutine reveals the stars,
 * whose tweens call PayStar, then starts three CountUp routines that feed the wallet in
 * DataManager. Tapping OK starts Transfer, which takes points out of the wallet in batches, keeps
 * each amount in inFlight_ while its token flies, and hands it to the shelves through Land.
 * transferRunning_ admits one transfer at a time, and OnDisable empties inFlight_ if the panel
 * goes away midway.
 */
#include "game/cardplay/tally.hpp"

#include <algorithm>
#include <string>

#include "engine/context.hpp"
#include "engine/sprite.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/system_porting.hpp"
#include "game/economy/piggy_bank_model.hpp"
#include "game/economy/points_model.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shelf_views.hpp"
#include "game/farm/shelves_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/scene_pieces.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr int kFullText = 52;
constexpr int kMaxFlights = 15;

LevelDataManager& Levels() { return LevelDataManager::Instance(); }

float Uniform(float low, float high) { return engine::Ctx().random->Range(low, high); }
// The upper bound is exclusive, so Between(-10, 10) yields -10 to 9.
int Between(int low, int highExclusive) { return engine::Ctx().random->Range(low, highExclusive); }

// A free picture under `parent`, at the world point `at`.
engine::Sprite& Flyer(engine::Node& parent, const char* name, const char* art, engine::Vec2 size, engine::Vec2 at) {
  auto& s = parent.AddChild<engine::Sprite>(name, art);
  s.size = size;
  s.preserveAspect = true;
  s.position = parent.WorldToLocal(at);
  return s;
}

// Holds a handle rather than the node, since the node may already have been destroyed when the
// time is up.
void DestroyLater(engine::Node& node, float seconds) {
  engine::World::Current().Invoke(node, seconds, [h = node.GetHandle()] {
    if (engine::Node* n = h.Get()) n->Destroy();
  });
}

void AddTools(int number) {
  // Star 1: a sickle and a pick; star 2: five shovels and a pick; star 3: a pick.
  auto& picks = PickItemModel::Instance();
  // This line runs for every star number, so a three-star win brings three picks in all.
  // SaturatingAdd stops at the limit instead of overflowing.
  picks.SetCount(SaturatingAdd(picks.Count(), 1));
  if (number == 1) {
    auto& sickles = SickleItemModel::Instance();
    sickles.SetCount(SaturatingAdd(sickles.Count(), 1));
  } else if (number == 2) {
    auto& shovels = ShovelItemModel::Instance();
    shovels.SetCount(SaturatingAdd(shovels.Count(), 5));
  }
}

// Pays as much as the whole farm puts out in the given number of cycles, in the cash type current
// at that moment.
void AddFarmCash(int cycles) {
  DataManager& data = DataManager::Instance();
  data.ChangeCash(data.GetCurrentCashType(), FarmLandItems::GetTotalOutPut() * static_cast<float>(cycles));
}

}  // namespace

void GameEndWinPoints::OnBind() {
  for (int i = 0; i < 3; ++i) {
    const auto s = static_cast<std::size_t>(i);
    // The node names count from 1 while the arrays count from 0: slot 0 holds Star1 and Row1.
    const std::string n = std::to_string(i + 1);
    transformStars[s] = Bind<engine::Node>("Stars/Star" + n + "/Light").GetHandle();
    transformsPointItems[s] = Bind<engine::Node>("Rows/Row" + n).GetHandle();
    textItemPoints[s] = Bind<engine::Label>("Rows/Row" + n + "/Value").HandleAs<engine::Label>();
  }
  objPiggyBank = Bind<engine::Node>("Piggy").GetHandle();
  textPiggyBank = Bind<engine::Label>("Piggy/Text").HandleAs<engine::Label>();
  buttonOK = Bind<engine::Button>("ButtonOK").HandleAs<engine::Button>();
  buttonOK->onClick.Add([this] { OnButtonOKTaped(); });
  objSending = Bind<engine::Node>("Sending").GetHandle();
  textSending = Bind<engine::Label>("Sending/Value").HandleAs<engine::Label>();
  shelvesController = Bind<ShelvesController>("Shelves").HandleAs<ShelvesController>();
  pointAnimationStarPos = Bind<engine::Node>("Rows").GetHandle();
  transformRankFragmentEnd = Bind<engine::Node>("Avatar/Badge").GetHandle();
}

// Puts the panel back to its state before a tally. OK has to be enabled again here because
// OnButtonOKTaped disables it, and countSending_ is cleared so that a later transfer does not show
// the count unless OK asks for it.
void GameEndWinPoints::InitContent() {
  for (auto& star : transformStars)
    if (engine::Node* n = star.Get()) n->SetActive(false);
  for (auto& row : transformsPointItems)
    if (engine::Node* n = row.Get()) n->SetActive(false);
  if (engine::Node* piggy = objPiggyBank.Get()) piggy->SetActive(false);
  if (engine::Button* ok = buttonOK.Get()) {
    ok->SetActive(false);
    ok->SetEnabled(true);
  }
  if (engine::Node* sending = objSending.Get()) sending->SetActive(false);
  countSending_ = false;
}

void GameEndWinPoints::Show() { StartRoutine(ShowRoutine()); }

// Called when the tally opens and again after each gem is credited, so the text follows the model.
// A bank that is not ready is hidden, and a full one shows a wording instead of its gem number.
void GameEndWinPoints::RefreshPiggyContent() {
  auto& piggy = PiggyBankModel::Instance();
  const PiggyStatus status = piggy.GetStatus();
  engine::Node* display = objPiggyBank.Get();
  if (!display) return;
  display->SetActive(status != PiggyStatus::NotReady);
  if (auto* text = textPiggyBank.Get())
    text->SetText(status == PiggyStatus::Full ? std::string(MultiLanguageSolitaire::GetLanguageStringById(kFullText))
                                              : std::to_string(piggy.CurrentGems()));
  engine::Play(*display, engine::Punch(*display, {0.12f, 0.12f}, 0.4f));
}

engine::Routine GameEndWinPoints::ShowRoutine() {
  auto& levels = Levels();
  const int level = levels.CurrentLevel();
  const int stars = levels.GetLevelStarCount(level);
  RefreshPiggyContent();
  co_await engine::Seconds{kFirstWait};
  starIndex = 0;
  int number = 1;
  for (int i = 0; i < 3; ++i) {
    engine::Node* star = transformStars[static_cast<std::size_t>(i)].Get();
    if (star && i < stars) {
      star->SetActive(true);
      star->scale = {kStarStartScale, kStarStartScale};
      // Copied for the callback, because number may have moved on by the time the star has shrunk.
      // It counts the stars actually shown, while i is the slot.
      const int n = number++;
      engine::Play(*star, engine::ScaleTo(*star, {1, 1}, kStarShrink).Eased(engine::Ease::Linear).Then([this, i, n] {
        PayStar(i, n);
      }));
    } else if (star) {
      star->SetActive(false);
    }
    // Unearned slots are waited for too, so this loop lasts 3 x 0.7 = 2.1 s whatever the result. A
    // star shrinks in 0.5 s, so it pays before the next one appears and before the rows start.
    co_await engine::Seconds{kStarWait};
  }
  // A count of 1 means the present win is already recorded when this runs. On a replay the time
  // and win rows still appear, but with a total of 0.
  const bool firstWin = levels.GetLevelWinTimes(level) == 1;
  const std::array<int, 3> totals = {levels.CurrentPoints(), firstWin ? PointsModel::GetTimePoints(level) : 0,
                                     firstWin ? PointsModel::GetWinPoints(level) : 0};
  for (int r = 0; r < 3; ++r) {
    if (engine::Node* row = transformsPointItems[static_cast<std::size_t>(r)].Get()) row->SetActive(true);
    if (auto* t = textItemPoints[static_cast<std::size_t>(r)].Get()) t->SetText("0");
    StartRoutine(CountUp(r, totals[static_cast<std::size_t>(r)]));
  }
  if (engine::Node* avatar = transformRankFragmentEnd.Get())
    engine::Play(*avatar, engine::Punch(*avatar, {0.15f, 0.15f}, 0.4f));
  const bool anyPoints = DataManager::Instance().GetPointsCount() > 0;
  if (engine::Button* ok = buttonOK.Get()) {
    ok->scale = {0, 0};
    engine::Play(*ok, engine::ScaleTo(*ok, {1, 1}, 0.3f).Eased(engine::Ease::OutBack));
    ok->SetActive(anyPoints);
  }
  // Nothing to move to the shelves: without an OK button the tally ends here, or the panel would wait forever.
  if (!anyPoints) {
    co_await engine::Seconds{kEmptyFinishWait};
    // Transfer makes this same call when it ends, so the callback is skipped here if a transfer is
    // running; otherwise the end panel would be told twice.
    if (!transferRunning_ && actionFinishAddPoints) actionFinishAddPoints();
  }
}

// The tools are paid before the star node is looked up, so they do not depend on it. The
// particles, the experience, the farm cash and the gem come after that check.
void GameEndWinPoints::PayStar(int slot, int number) {
  AddTools(number);
  PlayUiEffect("pass_star" + std::to_string(number));
  engine::Node* star = transformStars[static_cast<std::size_t>(slot)].Get();
  if (!star) return;
  auto& burst = star->AddChild<EffectEmitter>("star_burst");
  burst.SetName("StarParticle");
  DestroyLater(burst, 1.0f);
  FlyFragments(*star);
  AddFarmCash(kCashCycles);
  if (PiggyBankModel::Instance().GetStatus() != PiggyStatus::NotReady) FlyGem(*star);
}

void GameEndWinPoints::FlyFragments(engine::Node& from) {
  engine::Node* badge = transformRankFragmentEnd.Get();
  for (int k = 0; k < kFragmentsPerStar; ++k) {
    const engine::Vec2 start = from.LocalToWorld({Uniform(-10.6f, 10.2f), static_cast<float>(Between(-10, 10))});
    auto& piece = Flyer(*this, "RankFragment", "particle_star", {30, 30}, start);
    const float size = Uniform(0.6f, 1.2f);
    piece.scale = {size, size};
    const engine::Vec2 spread =
        piece.position + engine::Vec2{static_cast<float>(Between(-50, 50)), static_cast<float>(Between(-50, 50))};
    auto h = piece.HandleAs<engine::Sprite>();
    auto target = badge ? badge->GetHandle() : engine::Handle<engine::Node>();
    engine::Play(piece, engine::MoveTo(piece, spread, 0.3f).Delayed(0.05f * static_cast<float>(k)).Then([h, target] {
      engine::Sprite* p = h.Get();
      if (!p) return;
      engine::Node* end = target.Get();
      // The badge's place is read when the second leg begins, in the coordinates of the piece's
      // parent. Without a badge the piece stays where it is and its experience is still credited
      // at the end.
      const engine::Vec2 to = end && p->Parent() ? p->Parent()->WorldToLocal(end->LocalToWorld({})) : p->position;
      engine::Play(*p, engine::MoveTo(*p, to, 0.8f).Eased(engine::Ease::InQuad).Then([h] {
        if (engine::Sprite* q = h.Get()) q->Destroy();
        UserLevelModel::Instance().AddExp(1);
      }));
    }));
  }
}

void GameEndWinPoints::FlyGem(engine::Node& from) {
  engine::Node* piggy = objPiggyBank.Get();
  if (!piggy) return;
  // The gem is a child of the piggy node, so the jump's target is relative to the piggy, while its
  // starting point is converted from the star's world position.
  auto& gem = Flyer(*piggy, "Gem", "icon_gem", {48, 48}, from.LocalToWorld({}));
  gem.scale = {0.6f, 0.6f};
  auto h = gem.HandleAs<engine::Sprite>();
  engine::Play(gem, engine::JumpTo(gem, {-50, 50}, 200, 0.6f).Then([this, h] {
    engine::Sprite* g = h.Get();
    if (!g) return;
    PlayUiEffect("piggy_add_gems");
    auto& model = PiggyBankModel::Instance();
    if (engine::Node* pig = objPiggyBank.Get()) engine::Play(*pig, engine::Punch(*pig, {0.2f, 0.2f}, 0.4f));
    // The status is checked again on landing because an earlier gem may have filled the bank while
    // this one was in the air. A full bank lets the gem bounce off and credits nothing.
    if (model.GetStatus() == PiggyStatus::Full) {
      engine::Play(*g, engine::JumpTo(*g, {Uniform(-150, 150), -200}, 150, 0.8f));
      DestroyLater(*g, 0.8f);
      return;
    }
    // The amount goes by the number of gems credited so far, not by the star's slot. ShowRoutine
    // resets starIndex to 0, and the clamp keeps the index within 0 to 2.
    const auto k = static_cast<std::size_t>(std::clamp(starIndex, 0, 2));
    model.AddGems(PiggyBankModel::starGems[k]);
    RefreshPiggyContent();
    g->Destroy();
    ++starIndex;
  }));
}

// The wallet is credited tick by tick along with the label, so the points are spendable as they
// appear. A total of 200 gives a step of 200 / 19 = 10 and 20 ticks, about 1 s; a total of 37
// gives a step of 1 and 37 ticks. With 0 the loop adds nothing and ends after one tick.
engine::Routine GameEndWinPoints::CountUp(int row, int total) {
  const int step = CountUpStep(total);
  int remaining = total;
  int shown = 0;
  auto* label = textItemPoints[static_cast<std::size_t>(row)].Get();
  while (true) {
    // Cuts the last step to what is left, so the amounts credited add up to exactly the total.
    const int add = std::min(step, remaining);
    remaining -= add;
    shown += add;
    DataManager::Instance().ChangePointsCount(add);
    if (label) label->SetText(std::to_string(shown));
    // The three rows count at the same time; letting one row play the sound keeps it from sounding
    // three times per tick.
    if (row == 0) PlayUiEffect("pass_add_points");
    co_await engine::Seconds{kCountUpTick};
    if (remaining <= 0) break;
  }
  if (label) label->SetText(std::to_string(total));
}

void GameEndWinPoints::OnButtonOKTaped() {
  PlayUiEffect("button_taped");
  if (engine::Button* ok = buttonOK.Get()) {
    // OK has done its part: it gives way to the count of points on their way, rather than standing greyed.
    ok->SetEnabled(false);
    engine::Play(*ok, engine::ScaleTo(*ok, {0, 0}, 0.2f).Then([h = buttonOK] {
      if (engine::Button* b = h.Get()) b->SetActive(false);
    }));
  }
  SystemPorting::SendProgress(5);
  // Must be set before the transfer starts, as ShowSending shows nothing without it. A transfer
  // begun through StartTransfer alone leaves the count hidden.
  countSending_ = true;
  StartTransfer();
}

// Called after every deduction, so the number is what remains in the wallet, without the points
// already in the air. The pop-in plays just on the first call, while the node is still inactive.
void GameEndWinPoints::ShowSending() {
  engine::Node* sending = objSending.Get();
  if (!sending || !countSending_) return;
  if (!sending->ActiveSelf()) {
    sending->SetActive(true);
    sending->scale = {0, 0};
    engine::Play(*sending, engine::ScaleTo(*sending, {1, 1}, 0.3f).Eased(engine::Ease::OutBack));
  }
  if (engine::Label* value = textSending.Get())
    value->SetText(std::to_string(DataManager::Instance().GetPointsCount()));
}

// The integer division comes first: a batch of 99 gives 0 and is raised to 1 flight, while 100
// gives 20 and is cut to 15.
int GameEndWinPoints::FlightsFor(int batch) { return std::clamp((batch / 100) * 20, 1, kMaxFlights); }

void GameEndWinPoints::StartTransfer() {
  if (transferRunning_) return;
  transferRunning_ = true;
  StartRoutine(Transfer());
}

void GameEndWinPoints::Land(int amount) {
  // The oldest amount in flight is the one that lands.
  if (!inFlight_.empty()) {
    // Every flight lasts kFlightSeconds, so tokens land in the order they were launched and the
    // front of the queue belongs to this one.
    amount = inFlight_.front();
    inFlight_.pop_front();
  }
  AddExpToShelf(amount);
  PlayUiEffect("poins_to_item");
}

// The model reports how much it accepted: if 20 points land and 15 are taken, 5 return to the
// wallet, where the loop in Transfer finds them on its next pass.
void GameEndWinPoints::AddExpToShelf(int amount) {
  const int taken = ShelvesModel::Instance().AddExp(amount);
  // What the shelf could not take goes back to the wallet rather than vanishing.
  if (taken < amount) DataManager::Instance().ChangePointsCount(amount - taken);
}

engine::Routine GameEndWinPoints::Transfer() {
  growToken_ = ShelvesController::actionGrowFinish.Subscribe([this] { FinishGrow(); });
  DataManager& data = DataManager::Instance();
  auto& shelves = ShelvesModel::Instance();
  while (true) {
    // Read afresh in each pass, so points that a count-up adds or a shelf returns in the meantime
    // are sent too.
    const int total = data.GetPointsCount();
    if (total <= 0) break;
    const int need = shelves.GetUpgradeLeftExp();
    // The shelf cannot take points at the moment; the loop polls every 0.1 s until it can.
    if (need <= 0) {
      co_await engine::Seconds{0.1f};
      continue;
    }
    // With 100 points and a need of 30, the batch is 30 and the loop then waits for the shelf to
    // grow before it deals with the other 70. With 20 points all 20 go and no growth is awaited.
    shouldWait = total >= need;
    int batch = shouldWait ? need : total;
    // The remainder of the division travels in extra flights: a batch of 100 is sent as sixteen
    // flights of 6 and one of 4. FlightsFor returns at least 1, so the division is always defined.
    const int per = std::max(1, batch / FlightsFor(batch));
    while (batch > 0) {
      const int amount = batch <= per ? batch : per;
      // The wallet is charged before the amount is queued, so a refused charge launches no token
      // and puts nothing in inFlight_.
      if (!data.ChangePointsCount(-amount)) break;
      batch -= amount;
      ShowSending();
      inFlight_.push_back(amount);
      engine::Node* landing = shelvesController ? shelvesController->GetPointsAddPos() : nullptr;
      engine::Node* start = pointAnimationStarPos.Get();
      auto& token =
          Flyer(*this, "PointPrefab", "icon_points", {56, 56}, start ? start->LocalToWorld({}) : engine::Vec2{});
      token.scale = {0.8f, 0.8f};
      const engine::Vec2 to = landing ? WorldToLocal(landing->LocalToWorld({})) : token.position;
      auto h = token.HandleAs<engine::Sprite>();
      engine::Play(token, engine::ScaleTo(token, {0.5f, 0.5f}, kFlightSeconds));
      engine::Play(token,
                   engine::MoveTo(token, to, kFlightSeconds).Eased(engine::Ease::InOutQuad).Then([this, h, amount] {
                     if (engine::Sprite* t = h.Get()) t->Destroy();
                     Land(amount);
                   }));
      co_await engine::Seconds{kFlightGap};
    }
    // The next batch needs the shelf as this batch leaves it: wait for every flight to land.
    while (!inFlight_.empty()) co_await engine::NextFrame{};
    while (shouldWait && shelves.GetUpgradeLeftExp() <= 0) co_await engine::Seconds{0.1f};
    // The wait above ends in one of two ways: actionGrowFinish clears the flag through FinishGrow,
    // or the shelf reports a new need.
    shouldWait = false;
    co_await engine::Seconds{0.1f};
  }
  growToken_.Reset();
  co_await engine::Seconds{0.9f};
  // Cleared before the callback, so the callback may itself start a new transfer.
  transferRunning_ = false;
  countSending_ = false;
  if (engine::Node* sending = objSending.Get()) sending->SetActive(false);
  if (actionFinishAddPoints) actionFinishAddPoints();
}

void GameEndWinPoints::OnDisable() {
  // Routines stop with the panel: points still in the air land at once, so none is lost.
  while (!inFlight_.empty()) {
    const int amount = inFlight_.front();
    // Taken off the queue before it is handed over, so the amount is no longer counted as in
    // flight when the shelf receives it.
    inFlight_.pop_front();
    AddExpToShelf(amount);
  }
  // The stopped routine can no longer clear this itself, and if it stayed true StartTransfer would
  // refuse every later start.
  transferRunning_ = false;
  growToken_.Reset();
}

}  // namespace fh::game
