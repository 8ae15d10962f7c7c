/*
 * Runs a farm plot from purchase to harvest: it picks the face to show, adds produce on a timer,
 * sells upgrades and pays the stored cash out. Levels, opened plots and stored cash are read from
 * and written to the model, and RefreshContent redraws the plot from them after a change.
 * Production moves in half cycles: ChangeAddInvoke starts the timers, AddSeed books each half, and
 * ShowSeedAnimation plays shortly before it. A sickle touch starts Harvest, which pays when its
 * token lands. CheckIdleCash turns time away into an amount held in the plot until the plot
 * collection offers it. Timers and subscriptions reach the plot through handles, so a late
 * callback finds nothing instead of a destroyed plot.
 */
#include "game/farm/farm_land.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/context.hpp"
#include "engine/handle_calls.hpp"
#include "engine/particles.hpp"
#include "engine/physics.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/farm/farm_clock.hpp"
#include "game/farm/farm_guide.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/farm_tools_view.hpp"
#include "game/farm/farm_view_util.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/ui_idle_seeds.hpp"
#include "game/farm/upgrade_times_model.hpp"
#include "game/farm/ware_house_boosters.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/localisation/language.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {
namespace {

constexpr int kTextNoCash = 186;
constexpr int kTextNothingToCollect = 315;
constexpr int kTextLevel = 59;
// The order matters: FarmCrop::kBed stores positions in this list, so moving an entry changes the
// bed under every plot that uses it.
constexpr std::array<std::string_view, 4> kBedArt = {"art/farm/bed_field.svg", "art/farm/bed_flowers.svg",
                                                     "art/farm/bed_orchard.svg", "art/farm/bed_pen.svg"};

FarmLandModel& Model() { return FarmLandModel::Instance(); }
BigNum Cash() { return DataManager::Instance().GetCurrentCash(); }
float Factor() { return WareHouseBoosters::totalTimes; }

// How many of a plot's produce its crop shows: more as it grows.
int CropCount(int level) { return level < 9 ? 1 : level < 49 ? 2 : 3; }

// Whole numbers below ten million print without decimals, so 2.0 gives "2". Others lose their
// trailing zeros: 1.5 is first "1.500000" and ends as "1.5".
std::string FloatText(float value) {
  if (value == std::floor(value) && std::fabs(value) < 1e7f) return std::to_string(static_cast<long long>(value));
  std::string s = std::to_string(value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Reached with a bare point when every decimal was zero, as happens to whole numbers too large
  // for the branch above.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// --- the crop ---

std::string FarmCrop::BedArt(int plot) {
  // A plot number outside the table falls back to bed 0, the field. Plot 9 has kBed 2, which picks
  // the orchard art.
  const int bed = (plot >= 0 && plot < FarmLandModel::kPlots) ? kBed[static_cast<std::size_t>(plot)] : 0;
  return std::string(kBedArt[static_cast<std::size_t>(bed)]);
}

void FarmCrop::OnBind() {
  body_ = Bind<engine::Node>("Body").GetHandle();
  emoji_ = Bind<engine::Label>("Body/Produce").HandleAs<engine::Label>();
}

// Repeats the plot's produce in one label. Levels count from 0, so levels 0 to 8 show one piece, 9
// to 48 two, and 49 and up three; plot 1 at level 9 shows two ears of corn. A plot number out of
// range leaves the label as it was.
void FarmCrop::SetPlot(int plot, int level) {
  if (plot < 0 || plot >= FarmLandModel::kPlots) return;
  std::string text;
  const int n = CropCount(level);
  for (int i = 0; i < n; ++i) text += kProduce[static_cast<std::size_t>(plot)];
  engine::SetText(emoji_, text);
}

void FarmCrop::Play(std::string_view animation) {
  engine::Node* body = body_.Get();
  if (!body) return;
  // Recorded only once the body is known to exist; RefreshContent reads it to decide whether
  // standby has to be started.
  animation_ = std::string(animation);
  // One tween drives the body at a time. The old one goes first, and the rotation is reset because
  // a killed sway stops at whatever tilt it had reached.
  engine::World::Current().KillTween(tween_);
  body->rotation = 0.0f;
  if (animation == "standby") {
    // A create or touch cut short can leave the body at an odd scale, so standby restores it
    // before swaying between -4 and 4.
    body->scale = {1.0f, 1.0f};
    tween_ = engine::Play(*this, engine::ValueTo(-1.0f, 1.0f, 1.6f, [body](float v) { body->rotation = 4.0f * v; })
                                     .Eased(engine::Ease::InOutSine)
                                     .Looped(-1, true));
    return;
  }
  // Both one-shot animations end by calling Play again with "standby", through a handle because
  // the crop may be gone by then.
  auto back = [h = HandleAs<FarmCrop>()] {
    if (FarmCrop* crop = h.Get()) crop->Play("standby");
  };
  // Create grows the body from nothing, so it must start at scale zero. Any name other than
  // "standby" and "create" gets the bounce.
  if (animation == "create") {
    body->scale = {0.0f, 0.0f};
    tween_ = engine::Play(*this, engine::ScaleTo(*body, {1.0f, 1.0f}, 0.6f).Eased(engine::Ease::OutBack).Then(back));
  } else {
    tween_ = engine::Play(*this, engine::Punch(*body, {0.25f, -0.2f}, 0.4f).Then(back));
  }
}

// --- the plot ---

std::string FarmLand::LastSaveKey() { return "farmland_last_save_time" + DataManager::Instance().GetPrefsAddString(); }

// Resolves the template's nodes by path and keeps handles to them. The paths must match the plot
// template, and this must have run before SetIndex or RefreshContent has anything to draw on.
void FarmLand::OnBind() {
  objLocked = Bind<engine::Node>("Locked").GetHandle();
  objUnLocked = Bind<engine::Node>("UnLocked").GetHandle();
  objContent = Bind<engine::Node>("Content").GetHandle();
  objUpgrade = Bind<engine::Node>("Upgrade").GetHandle();
  objFinger = Bind<OnlyOneGuide>("Finger").HandleAs<OnlyOneGuide>();
  saItem = Bind<FarmCrop>("Content/FarmSkeletonGraphic").HandleAs<FarmCrop>();
  textSpeed = Bind<engine::Label>("Content/Speed").HandleAs<engine::Label>();
  textTotalSeed = Bind<engine::Label>("Content/Saved/Amount").HandleAs<engine::Label>();
  textSpeedAdd = Bind<engine::Label>("Content/SpeedAdd/Text").HandleAs<engine::Label>();
  imageFill = Bind<engine::Sprite>("Content/Ring/Fill").HandleAs<engine::Sprite>();
  animationSeed = Bind<engine::Node>("Content/Ring/Seed").GetHandle();
  sgArrow = Bind<engine::Node>("Content/Arrow").GetHandle();
  textSeedNeeded = Bind<engine::Label>("UnLocked/Cash/Amount").HandleAs<engine::Label>();
  textPickNeeded = Bind<engine::Label>("UnLocked/Picks/Amount").HandleAs<engine::Label>();
  textLevel = Bind<engine::Label>("Upgrade/Level").HandleAs<engine::Label>();
  textUpgradeSeedNeeded = Bind<engine::Label>("Upgrade/Cost/Amount").HandleAs<engine::Label>();
  textUpgradeShovelNeeded = Bind<engine::Label>("Upgrade/ButtonUpgrade/Label").HandleAs<engine::Label>();
  imageContent = Bind<engine::Label>("Upgrade/Panel/FarmItemIcon").HandleAs<engine::Label>();
  ImageLevelFill = Bind<engine::Sprite>("Upgrade/Bonus/Fill").HandleAs<engine::Sprite>();
  objAddCoins = Bind<engine::Node>("Upgrade/Bonus/AddCoins").GetHandle();
  // The callbacks below capture this handle and test it before use, so they hold no bare pointer
  // to the plot.
  auto self = HandleAs<FarmLand>();
  Bind<engine::Button>("UnLocked/ButtonOpen").onClick = [self] {
    if (self) self->OnButtonOpenTaped();
  };
  Bind<engine::Button>("Upgrade/ButtonUpgrade").onClick = [self] {
    if (self) self->OnButtonUpgradeTaped();
  };
  Bind<engine::Button>("Content/ButtonCollect").onClick = [self] {
    if (self) self->OnButtonCollectTaped();
  };
  // The sickle's trigger: only a collider named "Sickle" harvests.
  Bind<engine::PhysicsBody>("Body").onTriggerBegin = [self](engine::Node& other) {
    if (self) self->OnSickleTouch(other);
  };
}

// Ties the plot to its number and brings it to life: index is set first because the calls after it
// read it. The number must lie within 0 to kPlots - 1, since the produce table is read without a
// range check.
void FarmLand::SetIndex(int plot) {
  index = plot;
  if (Model().IsOpened(index))
    if (FarmCrop* crop = saItem.Get()) crop->Play("standby");
  if (auto* icon = imageContent.Get()) icon->SetText(std::string(FarmCrop::kProduce[static_cast<std::size_t>(plot)]));
  if (auto* bed = FindAs<engine::Sprite>("Content/Bed")) bed->SetArt(FarmCrop::BedArt(plot));
  RefreshContent();
  ChangeAddInvoke();
}

// Names the face from the nodes' active flags, so it reports what RefreshContent last showed, not
// what the model would call for now.
std::string_view FarmLand::Face() const {
  if (objLocked && objLocked->ActiveSelf()) return "locked";
  if (objUnLocked && objUnLocked->ActiveSelf()) return "unlockable";
  if (objUpgrade && objUpgrade->ActiveSelf()) return "upgrade";
  if (objContent && objContent->ActiveSelf()) return "producing";
  return "none";
}

bool FarmLand::IsUpgradeMode() const { return ShovelItemModel::Instance().IsChecked(); }

// Picks one face, in order of precedence: locked, unlockable, upgrade board, producing. It is
// called on cash, tool, step and language changes, so it has to give the same result however often
// it runs.
void FarmLand::RefreshContent() {
  // All faces go off first, so each branch below only has to switch on its own. The finger is
  // hidden likewise and shown again only where its conditions hold.
  for (auto* face : {objLocked.Get(), objUnLocked.Get(), objContent.Get(), objUpgrade.Get()}) engine::Show(face, false);
  if (OnlyOneGuide* finger = objFinger.Get()) finger->Hide();
  FarmLandModel& model = Model();
  const int level = model.GetLevel(index);
  const BigNum cash = Cash();

  // UnlockCount is a count and index starts at 0: with a count of 3, plots 0 to 2 can be bought
  // and plot 3 is still locked.
  if (index >= model.UnlockCount()) {
    engine::Show(objLocked, true);
    return;
  }
  if (!model.IsOpened(index)) {
    engine::Show(objUnLocked, true);
    const std::string price = model.GetOpenCashString(index);
    const std::optional<BigNum> amount = BigNum::Parse(price);
    // A price that does not parse counts as not payable, the same answer OnButtonOpenTaped gives.
    const bool cashOk = amount && CanPay(cash, *amount);
    const bool picksOk = PickItemModel::Instance().Count() >= model.GetOpenPick(index);
    engine::SetText(textSeedNeeded, price);
    farm::SetPayable(textSeedNeeded.Get(), cashOk);
    engine::SetText(textPickNeeded, std::to_string(model.GetOpenPick(index)));
    farm::SetPayable(textPickNeeded.Get(), picksOk);
    // The finger points here only at later plots, and only when both cash and picks suffice. Plot
    // 0 gets its finger on the upgrade board instead, while it is still at level 0.
    if (index > 0 && cashOk && picksOk)
      if (OnlyOneGuide* finger = objFinger.Get()) finger->Show();
    return;
  }
  if (IsUpgradeMode()) {
    engine::Show(objUpgrade, true);
    if (index == 0 && level == 0)
      if (OnlyOneGuide* finger = objFinger.Get()) finger->Show();
    // The model counts levels from 0 and the player from 1, so level 0 reads as 1. The bonus calls
    // below take the player's number as well.
    engine::SetText(textLevel, TextOf(kTextLevel) + " " + std::to_string(level + 1));
    const UpgradeOffer offer = CurrentOffer();
    const int n = offer.levels;
    upgradeLevels = n;
    engine::SetText(textUpgradeShovelNeeded, "+" + std::to_string(n));
    engine::SetText(textUpgradeSeedNeeded, offer.price.GetStringForShow());
    farm::SetPayable(textUpgradeSeedNeeded.Get(), CanPay(cash, offer.price));
    farm::SetPayable(textUpgradeShovelNeeded.Get(), ShovelItemModel::Instance().Count() >= n);
    const int s = FarmLandModel::GetThisBonusStartLevel(level + 1);
    const int e = FarmLandModel::GetNextBonusLevel(level + 1);
    // Shows progress between two bonus levels. If the bounds were 10 and 25, a shown level of 13
    // would fill 3 / 15 = 0.2. Equal or reversed bounds give a full bar, which also avoids
    // dividing by zero.
    if (engine::Sprite* bar = ImageLevelFill.Get())
      bar->fillAmount = (e <= s) ? 1.0f : static_cast<float>(level + 1 - s) / static_cast<float>(e - s);
    engine::Show(objAddCoins, level != FarmLandModel::kTopLevel);
    return;
  }
  engine::Show(objContent, true);
  if (FarmCrop* crop = saItem.Get()) {
    crop->SetPlot(index, level);
    // Standby is started only when it is not already playing; restarting it on each cash change
    // would jerk the sway back to upright.
    if (crop->Animation() != "standby") crop->Play("standby");
  }
  engine::SetText(textSpeed, model.GetLevelData(index, level).GetTotal(index).GetStringForShow());
  engine::SetText(textTotalSeed, model.GetCashSaved(index).GetStringForShow());
  RefreshUpgradeArrow();
}

// Works out how many levels the cash buys and the shovels cover, whatever step the player has
// chosen. With 30 levels affordable but 12 shovels, a is 12 and the arrow gets the middle size. It
// is hidden at zero and at the top level.
void FarmLand::RefreshUpgradeArrow() {
  const int level = Model().GetLevel(index);
  BigNum cost;
  // This overwrites upgradeLevels, the field the upgrade board fills with its offer, so AddSeed
  // calls this method only while the producing face is up.
  Model().GetMaxSpendCash(index, level, Cash(), upgradeLevels, cost);
  const int a = std::min(ShovelItemModel::Instance().Count(), upgradeLevels);
  engine::Node* arrow = sgArrow.Get();
  if (!arrow) return;
  arrow->SetActive(a > 0 && level != FarmLandModel::kTopLevel);
  // The arrow grows with what the cash buys: 1 to 9 levels, 10 to 49, 50 or more.
  const float size = a >= 50 ? 1.3f : a >= 10 ? 1.12f : 1.0f;
  arrow->scale = {size, size};
}

// The single source for the levels and price of an upgrade: RefreshContent displays it and
// OnButtonUpgradeTaped charges it, so the two follow the same rules.
FarmLand::UpgradeOffer FarmLand::CurrentOffer() const {
  const int level = Model().GetLevel(index);
  UpgradeOffer offer{0, BigNum(0.0f)};
  switch (UpgradeTimesModel::Instance().Steps()) {
    case UpgradeSteps::Upgrade1:
      // The step is cut to the levels that remain: three below the top, a 10x step offers 3. At
      // the top it offers 0 levels at a price of zero.
      offer.levels = std::min(FarmLandModel::kTopLevel - level, 1);
      break;
    case UpgradeSteps::Upgrade10:
      offer.levels = std::min(FarmLandModel::kTopLevel - level, 10);
      break;
    case UpgradeSteps::UpgradeMax:
      Model().GetMaxSpendCash(index, level, Cash(), offer.levels, offer.price);
      // Max keeps the model's own levels and price when some level is affordable, or when the top
      // is reached. Otherwise it drops to the price calculation after the switch.
      if (offer.levels > 0 || level >= FarmLandModel::kTopLevel) return offer;
      offer.levels = 1;  // the cash buys no level: the next one is offered all the same, at its cost
      break;
  }
  offer.price = GetStepsCash(offer.levels);
  return offer;
}

// Here k counts from the present level, so 0 is the cost of the very next upgrade.
BigNum FarmLand::GetNextStepUpgradeCash(int k) const {
  return Model().GetUpgradeCash(index, Model().GetLevel(index) + k);
}

// At level 5 with n = 3 this adds the costs for levels 5, 6 and 7. With n = 0 it returns zero.
BigNum FarmLand::GetStepsCash(int n) const {
  BigNum sum(0.0f);
  for (int k = 0; k < n; ++k) sum = sum + GetNextStepUpgradeCash(k);
  return sum;
}

// Restarts the ring from empty. The running tween is killed first so that two tweens never write
// the same fill, and a duration of zero or less leaves the ring empty.
void FarmLand::FillBar(float seconds) {
  engine::World::Current().KillTween(fill_);
  engine::Sprite* bar = imageFill.Get();
  if (!bar) return;
  bar->fillAmount = 0.0f;
  if (seconds <= 0.0f) return;
  auto h = imageFill;
  fill_ = engine::Play(*this, engine::ValueTo(0.0f, 1.0f, seconds, [h](float v) {
                                if (engine::Sprite* s = h.Get()) s->fillAmount = v;
                              }).Eased(engine::Ease::Linear));
}

// Starts or restarts production, so calling it again cancels the old timers rather than doubling
// the output. A plot that is not opened gets no timers. It also shows the parts that
// OnButtonOpenTaped hides during the opening animation.
void FarmLand::ChangeAddInvoke() {
  if (!Model().IsOpened(index)) return;
  engine::Show(animationSeed, true);
  engine::Show(textTotalSeed.Get() ? textTotalSeed->Parent() : nullptr, true);
  engine::Show(imageFill.Get() ? imageFill->Parent() : nullptr, true);
  engine::SetText(textTotalSeed, Model().GetCashSaved(index).GetStringForShow());
  // Production is booked twice per cycle. With a total time of 6 seconds, h is 3: AddSeed runs
  // every 3 seconds and the first seed jump comes after 2.5.
  const float h = Model().GetTotalTime(index) / 2.0f;
  engine::World& world = engine::World::Current();
  world.CancelInvoke(production_);
  auto self = HandleAs<FarmLand>();
  production_ = world.InvokeRepeating(*this, h, h, [self] {
    if (self) self->AddSeed();
  });
  world.CancelInvoke(seedJump_);
  // The jump leads the booking by half a second; for half cycles shorter than that the delay is
  // held at zero.
  seedJump_ = world.Invoke(*this, std::max(0.0f, h - 0.5f), [self] {
    if (self) self->ShowSeedAnimation();
  });
  FillBar(h);
}

void FarmLand::AddSeed() {
  BigNum x = Model().GetTotalOutput(index);
  // A multiplier of zero or less is ignored, so production goes on at its plain rate instead of
  // stopping or turning negative.
  if (Factor() > 0.0f) x = x * Factor();
  // Half a cycle has passed, so half the output is stored. An output of 100 with a multiplier of 2
  // adds 100 here, or 200 over the full cycle.
  Model().ChangeCashSaved(index, x / 2.0f);
  engine::SetText(textTotalSeed, Model().GetCashSaved(index).GetStringForShow());
  const float h = Model().GetTotalTime(index) / 2.0f;
  auto self = HandleAs<FarmLand>();
  engine::World::Current().CancelInvoke(seedJump_);
  // The jump is a one-shot timer, so each booking schedules the one that precedes the next
  // booking.
  seedJump_ = engine::World::Current().Invoke(*this, std::max(0.0f, h - 0.5f), [self] {
    if (self) self->ShowSeedAnimation();
  });
  // The ring runs a tenth of a second short, so it is full just before the next step empties it.
  FillBar(h - 0.1f);
  // The save time moves forward with each step, so the next offline check counts only the time
  // after it. It is not written until network time is there.
  if (farm::NetworkTimeReady()) WriteInstant(LastSaveKey(), farm::Now());
  if (objContent && objContent->ActiveSelf()) RefreshUpgradeArrow();
}

void FarmLand::ShowSeedAnimation() {
  if (!ActiveInHierarchy()) return;
  if (engine::Node* seed = animationSeed.Get())
    engine::Play(*seed, engine::JumpTo(*seed, seed->position, 14.0f, 0.35f));
  const float m = Factor();
  // The amount is shown before the multiplier, which stands beside it: output 100 with a
  // multiplier of 2 reads as 50 followed by x2. A multiplier above 1 is coloured.
  std::string text = "+" + (Model().GetTotalOutput(index) / 2.0f).GetStringForShow();
  text += m > 1.0f ? "<color=#FFF600FF> x" + FloatText(m) + "</color> " : " x" + FloatText(m);
  engine::Label* label = textSpeedAdd.Get();
  if (!label || !label->Parent()) return;
  label->SetText(text);
  // The step's amount rises over the crop on its own plate, clear of the plot's labels, and fades.
  engine::Node* add = label->Parent();
  add->SetActive(true);
  add->alpha = 1.0f;
  const engine::Vec2 rest{0.0f, 4.0f};
  // The previous step left the plate raised and faded, so position and alpha are set back before
  // it rises again.
  add->position = rest;
  engine::Play(*add, engine::MoveTo(*add, rest + engine::Vec2{0.0f, 22.0f}, 0.9f).Eased(engine::Ease::OutQuad));
  // The 0.5 second delay and 0.4 second fade end together with the 0.9 second rise.
  engine::Play(*add, engine::FadeTo(*add, 0.0f, 0.4f).Delayed(0.5f));
}

// Turns the time since lastTicks into offline earnings. Without a save time there is nothing to
// measure from, so it returns. It adds to idleSeeds and not to the plot's stored cash.
void FarmLand::CheckIdleCash() {
  if (lastTicks <= 0) return;
  const double elapsed = static_cast<double>(farm::Now() - lastTicks) / static_cast<double>(farm::kTicksPerSecond);
  // Two minutes must have passed outside test mode. A negative span, from a saved time that lies
  // ahead of now, is refused by the same test.
  if (!(elapsed > (farm::TestMode() ? 1.0 : kOfflineMinSeconds))) return;
  const float t = Model().GetTotalTime(index);
  // Only whole cycles count, and each earns a tenth of its output. With 605 seconds away and a 60
  // second cycle, 10 cycles earn 10 / 10, one cycle's output, before the multiplier.
  const double cycles = t > 0.0f ? std::floor(elapsed / static_cast<double>(t)) : 0.0;
  BigNum earned = Model().GetTotalOutput(index) * static_cast<float>(cycles) / 10.0f;
  // Limited before the cast, because converting a double beyond the int range is undefined.
  UIIdleSeeds::totolSeconds = static_cast<int>(std::min(elapsed, static_cast<double>(INT_MAX)));
  if (Factor() > 0.0f) earned = earned * Factor();
  // What was not offered yet is kept: the farm may be hidden again, or the network time come late, before that.
  idleSeeds = idleSeeds + earned;
  // Moving the mark to now keeps a second call from paying for the same span again.
  lastTicks = farm::Now();
  WriteInstant(LastSaveKey(), lastTicks);
}

// Buys the plot. Missing picks are reported first, by opening the tools panel; missing cash gives
// a tip. Both leave the model untouched.
void FarmLand::OnButtonOpenTaped() {
  PlayUiEffect("button_taped");
  FarmLandModel& model = Model();
  PickItemModel& picks = PickItemModel::Instance();
  if (picks.Count() < model.GetOpenPick(index)) {
    UIOutOfTools::farmTools = FarmTools::Pick;
    UIManager::Instance().OpenPanel(UIPanelType::UIOutOfTools);
    return;
  }
  // Decided on the amounts, to the last digit, and paid before the picks go, so a refused charge costs nothing.
  const std::optional<BigNum> price = BigNum::Parse(model.GetOpenCashString(index));
  if (!price || !CanPay(Cash(), *price) || !DataManager::Instance().SpendCurrentCash(*price)) {
    ShowTip(TextOf(kTextNoCash));
    return;
  }
  // The picks are taken only after the cash has been spent, by adding the negative price.
  picks.SetCount(SaturatingAdd(picks.Count(), -model.GetOpenPick(index)));
  model.SetOpened(index);
  for (auto* face : {objLocked.Get(), objUnLocked.Get(), objContent.Get(), objUpgrade.Get()}) engine::Show(face, false);
  engine::Show(objContent, true);
  if (FarmCrop* crop = saItem.Get()) {
    crop->SetPlot(index, model.GetLevel(index));
    crop->Play("create");
  }
  // The production parts stay hidden while the crop springs up. ChangeAddInvoke brings them back,
  // and the RefreshContent after it decides on the arrow.
  engine::Show(animationSeed, false);
  engine::Show(sgArrow, false);
  engine::Show(textTotalSeed.Get() ? textTotalSeed->Parent() : nullptr, false);
  engine::Show(imageFill.Get() ? imageFill->Parent() : nullptr, false);
  if (engine::Sprite* bar = imageFill.Get()) bar->fillAmount = 0.0f;
  auto self = HandleAs<FarmLand>();
  // The delay of 0.633 seconds just outlasts the 0.6 second create animation, so production starts
  // once the crop is fully grown.
  engine::World::Current().Invoke(*this, kUnlockDelay, [self] {
    if (!self) return;
    self->ChangeAddInvoke();
    self->RefreshContent();
  });
  if (OnlyOneGuide* finger = objFinger.Get()) finger->Hide();
  if (index == 0) {
    FarmGuide::SetFinishFirstOpen(true);
    SystemPorting::SendProgress(kFunnelFirstPlot);
  }
  Fireworks();
}

void FarmLand::Fireworks() {
  auto& burst = AddChild<engine::ParticleEmitter>("PassFireworks");
  burst.Load("star_burst");
  engine::World& world = engine::World::Current();
  const engine::Handle<engine::Node> h = burst.GetHandle();
  // The emitter is removed after two seconds. The sounds below are tied to the plot instead, so
  // the last one, at 2.1 seconds, does not depend on it.
  world.Invoke(*this, 2.0f, [h] {
    if (engine::Node* n = h.Get()) n->Destroy();
  });
  PlayUiEffect("firework_up");
  struct Shot {
    float at;
    const char* clip;
  };
  for (const Shot s : {Shot{0.1f, "firework_up"}, Shot{0.6f, "firework_explode2"}, Shot{1.6f, "firework_explode2"},
                       Shot{2.1f, "firework_explode1"}})
    world.Invoke(*this, s.at, [clip = s.clip] { PlayUiEffect(clip); });
}

void FarmLand::OnButtonUpgradeTaped() {
  FarmLandModel& model = Model();
  // Kept from before the purchase, because the gem bonus is worked out from the old and the new
  // level.
  const int level = model.GetLevel(index);
  // The offer as it stands now decides, exactly, and is what gets charged: never the rounded label text.
  const UpgradeOffer offer = CurrentOffer();
  const int n = offer.levels;
  PlayUiEffect("button_taped");
  if (!CanPay(Cash(), offer.price)) {
    ShowTip(TextOf(kTextNoCash));
    return;
  }
  ShovelItemModel& shovels = ShovelItemModel::Instance();
  if (shovels.Count() < n) {
    UIOutOfTools::farmTools = FarmTools::Shovel;
    UIManager::Instance().OpenPanel(UIPanelType::UIOutOfTools);
    return;
  }
  // At the top level the 1x and 10x offers are 0 levels for nothing, which passes the cash and
  // shovel checks. This line stops them before anything is reported or charged.
  if (level >= FarmLandModel::kTopLevel) return;
  SystemPorting::SendProgress(kFunnelUpgrade);
  DataManager& data = DataManager::Instance();
  // The charge can still be refused here, so it comes before the shovels are taken and the level
  // is raised.
  if (!data.SpendCurrentCash(offer.price)) {
    ShowTip(TextOf(kTextNoCash));
    return;
  }
  shovels.SetCount(SaturatingAdd(shovels.Count(), -static_cast<long long>(n)));
  LevelUp(n);
  // Both ends are passed as the player sees them. Going from level 8 up by 3 asks for the bonus
  // between 9 and 12, so a 10x or Max step can take in bonus levels it jumps over.
  const int gems = FarmLandModel::GetBonusCoinsCount(level + 1, model.GetLevel(index) + 1);
  if (gems > 0) {
    PlayUiEffect("level_up_huge");
    if (engine::Node* marker = objAddCoins.Get()) {
      auto& effect = marker->AddChild<engine::ParticleEmitter>("CoinEffect");
      effect.Load("coin_sparkle");
      engine::Node* top =
          marker->Parent() && marker->Parent()->Parent() ? marker->Parent()->Parent()->Parent() : nullptr;
      // Moves the effect three parents above the marker without changing where it appears. If one
      // of those parents is missing it stays under the marker.
      if (top) effect.SetParentKeepingPlace(*top);
      const auto h = effect.GetHandle();
      engine::World::Current().Invoke(*this, 1.0f, [h] {
        if (engine::Node* e = h.Get()) e->Destroy();
      });
    }
    data.ChangeGemsCount(gems);
  }
  if (engine::Node* board = objUpgrade.Get()) engine::Play(*board, engine::Punch(*board, {0.06f, -0.06f}, 0.25f));
  PopCropIcon();
  if (OnlyOneGuide* finger = objFinger.Get()) finger->Hide();
}

void FarmLand::PopCropIcon() {
  engine::Node* board = objUpgrade.Get();
  if (!board) return;
  platform::Random& random = *engine::Ctx().random;
  auto& icon =
      board->AddChild<engine::Label>("FarmItemIcon", std::string(FarmCrop::kProduce[static_cast<std::size_t>(index)]));
  icon.size = {64, 64};
  icon.style.size = 44;
  icon.style.wrap = false;
  icon.position = {static_cast<float>(random.Range(-50, 50)), static_cast<float>(random.Range(50, 150))};
  icon.scale = {0, 0};
  engine::Play(icon, engine::ScaleTo(icon, {1, 1}, 1.0f / 6.0f));
  engine::Play(icon, engine::ScaleTo(icon, {0, 0}, 0.5f).Delayed(1.0f / 3.0f));
  engine::Play(icon, engine::RotateTo(icon, static_cast<float>(random.Range(-90, 90)), 2.0f / 3.0f));
  engine::Play(icon, engine::JumpTo(icon, {static_cast<float>(random.Range(-50, 50)), -20.0f}, 150.0f, 2.0f / 3.0f));
  const auto h = icon.GetHandle();
  engine::World::Current().Invoke(*this, 2.0f / 3.0f, [h] {
    if (engine::Node* n = h.Get()) n->Destroy();
  });
}

// Adds n without a limit of its own, so the caller has to pass a step that fits below the top
// level. The redraw follows the write because it reads the new level back.
void FarmLand::LevelUp(int n) {
  Model().SetLevel(index, Model().GetLevel(index) + n);
  PlayUiEffect("level_up_framland");
  RefreshContent();
}

// Decides by the amount on the label and pays nothing itself: it raises an action shared by all
// plots, and payment waits for the sickle to touch a plot.
void FarmLand::OnButtonCollectTaped() {
  if (farm::ShownAmount(textTotalSeed.Get()) > BigNum(0.0f)) {
    actionCollectTaped.Raise();
  } else {
    ShowTip(TextOf(kTextNothingToCollect));
  }
}

void FarmLand::OnSickleTouch(engine::Node& other) {
  if (other.Name() != "Sickle") return;
  Harvest();
}

// Starts a collection: the token flies for kTokenFlight and the cash moves when that time is up.
// An empty plot is left alone, so it gives no sound and no chance of a fragment.
void FarmLand::Harvest() {
  if (!(Model().GetCashSaved(index) > BigNum(0.0f))) return;
  ItemSeed* counter = ItemSeed::Instance();
  auto token = farm::BuildTemplate("Seed");
  // The token is only for show. Without a counter or a template the harvest still sounds, bounces
  // the crop and pays.
  if (token && counter) {
    token->SetName("AddSeed");
    engine::Node& placed = Adopt(std::move(token));
    // The token changes parent before its target is computed, because the target is in the
    // counter's local space.
    placed.SetParentKeepingPlace(*counter);
    const engine::Vec2 target = counter->WorldToLocal(counter->GetSeedIconPos());
    engine::Play(placed, engine::MoveTo(placed, target, kTokenFlight).Eased(engine::Ease::InBack));
    const auto h = placed.GetHandle();
    engine::World::Current().Invoke(placed, kTokenFlight, [h] {
      if (engine::Node* n = h.Get()) n->Destroy();
    });
  }
  PlayUiEffect("harvest");
  if (FarmCrop* crop = saItem.Get()) crop->Play("touch");
  auto self = HandleAs<FarmLand>();
  engine::World::Current().Invoke(*this, kTokenFlight, [self] {
    if (!self) return;
    // The amount is read on landing, not at the touch. Output booked during the flight is
    // therefore included, and a second touch in the same second pays only what has been added
    // since the first payment.
    const BigNum a = Model().GetCashSaved(self->index);
    DataManager::Instance().ChangeCash(DataManager::Instance().GetCurrentCashType(), a);
    // Subtracts exactly what was paid, so the stored cash and the player's cash stay in step.
    Model().ChangeCashSaved(self->index, BigNum(0.0f) - a);
    engine::SetText(self->textTotalSeed, Model().GetCashSaved(self->index).GetStringForShow());
    PlayUiEffect("gold_coin_collect");
    FarmGuide::SetIsReadyUseShovel(true);
    FarmGuide::CheckGuideIfAny();
    if (ItemSeed* seeds = ItemSeed::Instance()) seeds->Sparkle();
  });
  if (engine::Ctx().random->Range(0, 100) < kFragmentChance) FlyFragment();
}

// Throws a star off the plot and then into the level badge, for one point of experience. The point
// is added on arrival, or at once after the first hop when there is no badge.
void FarmLand::FlyFragment() {
  platform::Random& random = *engine::Ctx().random;
  engine::Node* root = this;
  while (root->Parent()) root = root->Parent();
  engine::Node* badge = root->FindDeep("UserLevel");
  auto& fragment = AddChild<engine::Sprite>("RankFragment", "star_filled");
  fragment.size = {28, 28};
  fragment.position = {random.Range(-10.6f, 10.2f), static_cast<float>(random.Range(-10, 10))};
  const float s = random.Range(0.6f, 1.0f);
  fragment.scale = {s, s};
  const engine::Vec2 spread = fragment.position + engine::Vec2{static_cast<float>(random.Range(-50, 50)),
                                                               static_cast<float>(random.Range(-50, 50))};
  const auto h = fragment.HandleAs<engine::Sprite>();
  const auto target = badge ? badge->GetHandle() : engine::Handle<engine::Node>();
  engine::Play(fragment, engine::MoveTo(fragment, spread, 0.3f).Then([h, target] {
    engine::Sprite* f = h.Get();
    engine::Node* b = target.Get();
    if (!f) return;
    if (!b) {
      f->Destroy();
      UserLevelModel::Instance().AddExp(1);
      return;
    }
    // Under the badge, the local position {0, 0} is the badge itself, so the second move needs no
    // target of its own. The overlay layer is set on the star because it no longer inherits one.
    f->SetParentKeepingPlace(*b);
    f->sortingLayer = engine::layer::kOverlay;
    f->inheritLayer = false;
    engine::Play(*f, engine::MoveTo(*f, {0, 0}, 0.8f).Eased(engine::Ease::InQuad).Then([h] {
      if (engine::Sprite* done = h.Get()) done->Destroy();
      UserLevelModel::Instance().AddExp(1);
    }));
  }));
}

void FarmLand::ShovelCheckChanged() {
  // The redraw must come first: it puts any crop that is not in standby back to it, and would cut
  // off the create animation started below.
  RefreshContent();
  if (IsUpgradeMode()) {
    if (engine::Node* board = objUpgrade.Get(); board && board->ActiveSelf()) {
      board->scale = {0.8f, 0.8f};
      engine::Play(*board, engine::ScaleTo(*board, {1, 1}, 0.3f).Eased(engine::Ease::OutBack));
    }
  } else if (FarmCrop* crop = saItem.Get(); crop && Model().IsOpened(index)) {
    crop->Play("create");
  }
}

void FarmLand::UnlockChanged() {
  // Only the plot that has just become available redraws: when the count reaches 4, that is plot
  // 3.
  if (Model().UnlockCount() == index + 1) RefreshContent();
}

// The lifetime subscriptions are taken at wake, so a network time that arrives before the first frame is seen.
void FarmLand::Awake() {
  auto self = HandleAs<FarmLand>();
  lifeSubs_.push_back(TimeManager::Instance().notifyNetworkTimeGot.Subscribe([self] {
    if (self) self->CheckIdleCash();
  }));
  lifeSubs_.push_back(DataManager::Instance().cashChangeAction.Subscribe([self] {
    if (self) self->RefreshContent();
  }));
  lifeSubs_.push_back(PickItemModel::Instance().actionChanged.Subscribe([self] {
    if (self) self->ShovelCheckChanged();
  }));
}

// Takes the subscriptions that matter only while the plot is shown; OnDisable drops them, so
// showing the farm again does not double them.
void FarmLand::OnEnable() {
  auto self = HandleAs<FarmLand>();
  auto refresh = [self] {
    if (self) self->RefreshContent();
  };
  enabledSubs_.push_back(ShovelItemModel::Instance().actionCountChanged.Subscribe(refresh));
  enabledSubs_.push_back(ShovelItemModel::Instance().actionCheckChanged.Subscribe([self] {
    if (self) self->ShovelCheckChanged();
  }));
  enabledSubs_.push_back(Model().unlockChangeAction.Subscribe([self] {
    if (self) self->UnlockChanged();
  }));
  enabledSubs_.push_back(UpgradeTimesModel::Instance().actionStepsChanged.Subscribe(refresh));
  enabledSubs_.push_back(Language::languageChangeAction.Subscribe(refresh));  // the plot's level is a text too
  // Each plot copies the shared time before checking. CheckIdleCash rewrites the stored one, and a
  // plot that read it afterwards would find no time left to pay for.
  lastTicks = enablingLastSave;
  // If network time is not there yet, the subscription taken in Awake runs the check when it
  // arrives.
  if (farm::NetworkTimeReady()) CheckIdleCash();
}

void FarmLand::OnDisable() { enabledSubs_.clear(); }

void FarmLand::OnDestroy() {
  enabledSubs_.clear();
  lifeSubs_.clear();
}

}  // namespace fh::game
