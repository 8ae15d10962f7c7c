/*
 * Runs the booster panel, where gems buy boosters and owned ones are used, along with the
 * countdown and the farm button that go with it. BoosterDataManager answers for the counts and the
 * times left, and the panel draws from it. Entering builds the owned rows once, then
 * RefreshContent brings prices, rows and running boosters in line with the data, and it runs again
 * after each completed purchase or use. Running rows and the countdown refresh themselves once a
 * second. Two stored flags mark the free first purchase and the first use, and drive the pointing
 * hands.
 */
#include "game/farm/ui_booster.hpp"

#include <cmath>

#include "engine/handle_calls.hpp"
#include "engine/scroll_area.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/utility.hpp"
#include "game/farm/farm_land_items.hpp"
#include "game/farm/farm_output.hpp"
#include "game/farm/farm_view_util.hpp"
#include "game/farm/video_double_model_farm.hpp"
#include "game/farm/ware_house_boosters.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

constexpr int kTextBought = 321, kTextIncome = 322, kTextInstant = 323;
constexpr std::array<const char*, kBoosterTimes> kDurationNames = {"5m", "10m", "1h", "4h", "8h", "12h", "7d"};
constexpr int kCashKinds = 4;
constexpr float kDaySeconds = 3600.0f * 24.0f;
constexpr float kRowStep = 150.0f;
constexpr float kRowsStart = -300.0f;  // the first owned row's left end, from the strip's centre, clear of the heading
constexpr float kShopDropAlone = -70.0f;

// The badge of a timed booster kind: its factor's colour and bolts (art/farm/make_booster_art.py), the
// nearest lower factor's for the kinds that have none of their own.
std::string BadgeArt(std::size_t kind) {
  static constexpr std::array<const char*, kTimedBoosterTypes> kBadges = {"2x",  "4x",  "4x",  "10x",
                                                                          "10x", "50x", "50x", "50x"};
  // The clamp gives a kind past the end of the table the last badge; kind 2 draws booster_4x.svg.
  return std::string("art/farm/booster_") + kBadges[std::min(kind, kBadges.size() - 1)] + ".svg";
}

}  // namespace

const std::array<UIBooster::Offer, 8>& UIBooster::Offers() {
  using T = BOOSTER_TYPE;
  using D = BOOSTER_TIME;
  using P = UISuccessfullType;
  // In the order of the nodes Offer0 to Offer7 and of boosterCosts, so a change of order must be
  // made in all three. Offer 0 is the one that can be free, and the last two, without a label, are
  // the cash offers.
  static const std::array<Offer, 8> kOffers = {{
      {T::BOOSTER_2X, D::BOOSTER_TIME_1H, "2x 1h", P::Boost2x},
      {T::BOOSTER_2X, D::BOOSTER_TIME_12H, "2x 12h", P::Boost2x},
      {T::BOOSTER_4X, D::BOOSTER_TIME_7D, "4x 7d", P::Boost4x},
      {T::BOOSTER_10X, D::BOOSTER_TIME_1H, "10x 1h", P::Boost10x},
      {T::BOOSTER_10X, D::BOOSTER_TIME_12H, "10x 12h", P::Boost10x},
      {T::BOOSTER_50X, D::BOOSTER_TIME_1H, "50x 1h", P::Boost50x},
      {T::BOOSTER_CASH1, D::BOOSTER_TIME_NONE, nullptr, P::Seeds},
      {T::BOOSTER_CASH2, D::BOOSTER_TIME_NONE, nullptr, P::Seeds},
  }};
  return kOffers;
}

// --- a running row ---

std::string ActiveBoosterItem::LeftText(double seconds) {
  // Shows the two largest units that are not zero: 90061 seconds give "1d 1h ", and 3605 give "1h
  // 5s " since the empty minutes are skipped. Below one second the text is empty.
  const long long t = static_cast<long long>(seconds);
  const long long parts[4] = {t / 86400, (t / 3600) % 24, (t / 60) % 60, t % 60};
  const char* units[4] = {"d ", "h ", "m ", "s "};
  std::string out;
  int shown = 0;
  for (int i = 0; i < 4 && shown < 2; ++i) {
    if (parts[i] <= 0) continue;
    out += std::to_string(parts[i]) + units[i];
    ++shown;
  }
  return out;
}

void ActiveBoosterItem::OnBind() {
  textContent = Bind<engine::Label>("Factor").HandleAs<engine::Label>();
  icon_ = Bind<engine::Sprite>("Icon").HandleAs<engine::Sprite>();
  textTime = Bind<engine::Label>("Time").HandleAs<engine::Label>();
}

void ActiveBoosterItem::Start() {
  RefreshContent();
  // The handle tests false once the row is gone, so a late call does nothing.
  auto self = HandleAs<ActiveBoosterItem>();
  engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->RefreshContent();
  });
}

void ActiveBoosterItem::SetType(BOOSTER_TYPE type) {
  boosterType = type;
  RefreshContent();
}

void ActiveBoosterItem::RefreshContent() {
  engine::SetText(textContent, stringX[static_cast<std::size_t>(boosterType)]);
  if (engine::Sprite* icon = icon_.Get()) icon->SetArt(BadgeArt(static_cast<std::size_t>(boosterType)));
  const double left = BoosterDataManager::Instance().GetBoosterLeftTime(boosterType);
  // At zero the last text stays until the panel's next RefreshContent removes the row.
  if (left > 0.0) engine::SetText(textTime, LeftText(left));
}

// --- the panel ---

void UIBooster::OnBind() {
  UIBasePanel::OnBind();
  auto self = HandleAs<UIBooster>();
  for (int i = 0; i < 8; ++i) {
    const std::string offer = "Frame/Content/Shop/Offer" + std::to_string(i);
    textCost[static_cast<std::size_t>(i)] = Bind<engine::Label>(offer + "/Price").HandleAs<engine::Label>();
    const Offer& o = Offers()[static_cast<std::size_t>(i)];
    auto& name = Bind<engine::Label>(offer + "/Name");
    if (o.label) {
      name.SetText(o.label);
    } else {
      name.SetTextId(kTextInstant);  // follows the language
    }
    // The index is captured by value, as the loop variable is gone when the tap comes.
    Bind<engine::Button>(offer).onClick = [self, i] {
      if (self) self->OnButtonBoosterBuyTaped(i);
    };
  }
  // The two instant offers show their amounts; the four owned cash rows show theirs (below).
  for (int i = 0; i < 2; ++i)
    textCashItemValues[static_cast<std::size_t>(i)] =
        Bind<engine::Label>("Frame/Content/Shop/Offer" + std::to_string(6 + i) + "/Amount").HandleAs<engine::Label>();
  gameObjectInventory = Bind<engine::Node>("Frame/Content/Inventory").GetHandle();
  gameObjectNoActive = Bind<engine::Node>("Frame/Content/Active/None").GetHandle();
  activeGridViewTransform = Bind<engine::Node>("Frame/Content/Active/Grid").GetHandle();
  totolTimes = Bind<engine::Label>("Frame/Content/Active/Total").HandleAs<engine::Label>();
  objectFingerBuy = Bind<engine::Node>("Frame/Content/Shop/FingerBuy").GetHandle();
  objectFingerUse = Bind<engine::Node>("Frame/Content/Inventory/FingerUse").GetHandle();
}

// The owned-item rows: one per timed kind and duration, then one per cash kind; made at the first opening.
void UIBooster::BuildRows() {
  // Later openings keep the rows; if the strip was not found and none were made, the next opening
  // tries again.
  if (!inventoryBoosterItems.empty()) return;
  auto self = HandleAs<UIBooster>();
  engine::Node* strip = FindDeep("Rows");
  auto* area = dynamic_cast<engine::ScrollArea*>(strip);
  if (!area) return;
  engine::Node& rows = area->Content();
  // Timed rows come first, kind by kind with its durations in order: with the seven of
  // kDurationNames, row 9 is kind 9 / 7 = 1 and duration 9 % 7 = 2, "1h". RefreshContent and
  // OnButtonUseTaped take the index apart the same way.
  for (int r = 0; r < kRows + kCashKinds; ++r) {
    auto built = farm::BuildTemplate("FarmBoosterRow");
    if (!built) break;
    engine::Node& row = rows.Adopt(std::move(built));
    row.SetName("Row" + std::to_string(r));
    const bool cash = r >= kRows;
    if (auto* badge = row.FindAs<engine::Sprite>("Badge"))
      badge->SetArt(cash ? "icon_cash" : BadgeArt(static_cast<std::size_t>(r / kBoosterTimes)));
    if (auto* label = row.FindAs<engine::Label>("Name")) {
      if (cash) {
        label->SetTextId(kTextInstant);  // follows the language
      } else {
        label->SetText(std::string(ActiveBoosterItem::stringX[static_cast<std::size_t>(r / kBoosterTimes)]) + " " +
                       kDurationNames[static_cast<std::size_t>(r % kBoosterTimes)]);
      }
    }
    inventoryBoosterItems.push_back(row.GetHandle());
    auto* left = row.FindAs<engine::Label>("ButtonUse/Horizontal/Text");
    // Pushed even when the label is missing, so that entry r of both lists belongs to row r.
    textInventoryLeft.push_back(left ? left->HandleAs<engine::Label>() : engine::Handle<engine::Label>());
    // Cash rows report from kCashUseBase up, which lets OnButtonUseTaped tell them from timed
    // rows.
    const int index = cash ? kCashUseBase + (r - kRows) : r;
    if (cash)
      if (auto* amount = row.FindAs<engine::Label>("Amount")) {
        amount->SetActive(true);
        // Entries 0 and 1 are the shop's amounts, so the first cash row takes entry 2.
        textCashItemValues[static_cast<std::size_t>(2 + r - kRows)] = amount->HandleAs<engine::Label>();
      }
    if (auto* use = row.FindAs<engine::Button>("ButtonUse"))
      use->onClick = [self, index] {
        if (self) self->OnButtonUseTaped(index);
      };
  }
}

void UIBooster::OnEnter() {
  UIBasePanel::OnEnter();
  // Has to come before RefreshContent, which walks the rows made here.
  BuildRows();
  if (bottomAds) bottomAds(false);
  RefreshContent();
}

void UIBooster::OnDestroy() {
  actionBoosterChanged.Clear();
  UIBasePanel::OnDestroy();
}

// Redraws the panel from the current data, so it can be called after any change. It also works out
// the cash amounts that OnButtonUseTaped pays.
void UIBooster::RefreshContent() {
  BoosterDataManager& data = BoosterDataManager::Instance();
  const FarmOutput out = ComputeFarmOutput();
  engine::SetText(totolTimes, "x" + std::to_string(static_cast<long long>(std::round(out.totalTimes))));
  // The first offer costs nothing until a purchase sets the flag, and the hand points at it for as
  // long.
  const bool freeBuy = ReadInt(kBuyFreeKey) == 0;
  for (int i = 0; i < 8; ++i)
    engine::SetText(textCost[static_cast<std::size_t>(i)],
                    i == 0 && freeBuy ? "0" : std::to_string(data.boosterCosts[static_cast<std::size_t>(i)]));
  engine::Show(objectFingerBuy, freeBuy);
  engine::Show(objectFingerUse, ReadInt(kUseFreeKey) == 0);

  bool anyOwned = false;
  float x = kRowsStart;
  for (int r = 0; r < static_cast<int>(inventoryBoosterItems.size()); ++r) {
    const bool cash = r >= kRows;
    // The cash kinds follow the timed ones in BOOSTER_TYPE, so the first cash row has type
    // kTimedBoosterTypes.
    const auto type = static_cast<BOOSTER_TYPE>(cash ? kTimedBoosterTypes + (r - kRows) : r / kBoosterTimes);
    const auto time = cash ? BOOSTER_TIME::BOOSTER_TIME_NONE : static_cast<BOOSTER_TIME>(r % kBoosterTimes);
    const int count = data.GetBoosterCount(type, time);
    if (engine::Node* row = inventoryBoosterItems[static_cast<std::size_t>(r)].Get()) {
      row->SetActive(count > 0);
      // Owned rows stand side by side from the left of the strip.
      if (count > 0) {
        // Only shown rows move x on, so the first two stand at -300 and -150 with no gap for a
        // hidden one.
        row->position = {x, 0.0f};
        x += kRowStep;
      }
    }
    engine::SetText(textInventoryLeft[static_cast<std::size_t>(r)], std::to_string(count) + " ");
    anyOwned = anyOwned || count > 0;
  }
  engine::Show(gameObjectInventory, anyOwned);
  // With nothing owned the offers move down into the middle of the body, where the owned strip would be.
  if (engine::Node* shop = Find("Frame/Content/Shop")) shop->position.y = anyOwned ? 0.0f : kShopDropAlone;

  // The instant amounts follow the farm's cash rate, which the cash-per-second label keeps.
  oneDayCash = IdleCash::idleCash * 10.0f * kDaySeconds;
  sixDayCash = oneDayCash * 6.0f;
  // Until this is set the cash rows pay nothing.
  haveAmounts = true;
  // Two shop amounts, then the four owned kinds, in the order textCashItemValues was filled. The
  // last four must match the amounts in OnButtonUseTaped, or a row pays other than it shows.
  const BigNum values[6] = {oneDayCash, sixDayCash, oneDayCash, sixDayCash, oneDayCash / 24.0f, oneDayCash / 48.0f};
  for (int i = 0; i < 6; ++i) engine::SetText(textCashItemValues[static_cast<std::size_t>(i)], values[i].GetString());

  // Compares the rows on screen with the boosters running: a kind that has started gets a row, one
  // that has run out loses it, and the others keep theirs.
  for (int i = 0; i < kTimedBoosterTypes; ++i) {
    const auto type = static_cast<BOOSTER_TYPE>(i);
    // The handle is tested first because a row may be gone while its entry is still in the list.
    auto it = std::find_if(activeBoosters.begin(), activeBoosters.end(),
                           [type](const auto& h) { return h && h->boosterType == type; });
    const bool running = data.GetBoosterLeftTime(type) > 0.0;
    if (running && it == activeBoosters.end()) AddActiveItemToGridLayout(type);
    if (!running && it != activeBoosters.end()) {
      if (ActiveBoosterItem* row = it->Get()) row->Destroy();
      activeBoosters.erase(it);
    }
  }
  // Drops entries whose row is gone, so that no empty place is left when the rest are laid out.
  std::erase_if(activeBoosters, [](const auto& h) { return !h; });
  // The grid lays its rows out in order.
  for (std::size_t k = 0; k < activeBoosters.size(); ++k)
    if (ActiveBoosterItem* row = activeBoosters[k].Get()) row->position = {static_cast<float>(k) * 118.0f, 0.0f};
  engine::Show(gameObjectNoActive, out.runningCount == 0 && activeBoosters.empty());
  engine::Show(activeGridViewTransform, !activeBoosters.empty());
  engine::Show(totolTimes, !activeBoosters.empty());
}

void UIBooster::AddActiveItemToGridLayout(BOOSTER_TYPE type) {
  engine::Node* grid = activeGridViewTransform.Get();
  auto built = farm::BuildTemplate("FarmActiveBooster");
  if (!grid || !built) return;
  engine::Node& placed = grid->Adopt(std::move(built));
  placed.SetName("ActiveBoosterItem");
  if (auto* row = dynamic_cast<ActiveBoosterItem*>(&placed)) {
    row->SetType(type);
    activeBoosters.push_back(row->HandleAs<ActiveBoosterItem>());
  }
}

void UIBooster::OnButtonBoosterBuyTaped(int index) {
  if (index < 0 || index >= 8) return;
  PlayUiEffect("button_taped");
  BoosterDataManager& data = BoosterDataManager::Instance();
  const bool free = index == 0 && ReadInt(kBuyFreeKey) == 0;
  const int price = free ? 0 : data.boosterCosts[static_cast<std::size_t>(index)];
  // Payment comes first: when the gems cannot be taken, nothing is granted and the free flag
  // stays.
  if (!DataManager::Instance().ChangeGemsCount(-price)) return;
  const Offer& o = Offers()[static_cast<std::size_t>(index)];
  data.ChangeBooster(o.type, 1, o.time);
  UISuccessful::title = TextOf(kTextBought);
  // A cash offer has a null label, from which no string may be built.
  if (o.label) {
    const std::string label(o.label);
    // Puts the income word between factor and duration: "2x 12h" becomes "2x", the word, then "
    // 12h".
    const auto blank = label.find(' ');
    UISuccessful::content = label.substr(0, blank) + " " + TextOf(kTextIncome) + label.substr(blank);
  } else {
    UISuccessful::content = TextOf(kTextInstant);
  }
  UISuccessful::type = o.picture;
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  // Set before the refresh, which reads it to show the full price again and hide the hand.
  if (free) WriteInt(kBuyFreeKey, 1);
  RefreshContent();
}

void UIBooster::OnButtonUseTaped(int index) {
  PlayUiEffect("button_taped");
  BoosterDataManager& data = BoosterDataManager::Instance();
  if (index >= 0 && index < kRows) {
    const auto type = static_cast<BOOSTER_TYPE>(index / kBoosterTimes);
    const auto time = static_cast<BOOSTER_TIME>(index % kBoosterTimes);
    // A tap on any 2x row ends the first-use hint, here and on the farm's button, which reads the
    // same key.
    if (type == BOOSTER_TYPE::BOOSTER_2X) {
      WriteInt(kUseFreeKey, 1);
      engine::Show(objectFingerUse, false);
      if (ButtonFarmBooster* button = ButtonFarmBooster::Instance()) button->RefreshContent();
    }
    if (!data.ChangeBooster(type, -1, time)) return;  // taken first: none owned grants nothing
    data.AddBoosterTime(type, time);
    actionBoosterChanged.Raise();
    RefreshContent();
    return;
  }
  // Turns away an index in neither range, and a cash row before RefreshContent has worked out the
  // amounts.
  if (index < kCashUseBase || index >= kCashUseBase + kCashKinds || !haveAmounts) return;
  // The half-hour kind pays a day's 24th and the hour kind its 48th, as the shop has always paid them.
  const BigNum amounts[kCashKinds] = {oneDayCash, sixDayCash, oneDayCash / 24.0f, oneDayCash / 48.0f};
  const auto type = static_cast<BOOSTER_TYPE>(kTimedBoosterTypes + index - kCashUseBase);
  if (!data.ChangeBooster(type, -1, BOOSTER_TIME::BOOSTER_TIME_NONE)) return;
  DataManager& wallet = DataManager::Instance();
  wallet.ChangeCash(wallet.GetCurrentCashType(), amounts[index - kCashUseBase]);
  RefreshContent();
}

// --- shortest time ---

float BoosterLeftTime::GetMinBoosterTime(bool withRain) {
  // Zero stands for nothing found yet. Boosters with 300 and 120 seconds left and rain with 200
  // give 120; with nothing running the result stays 0, which RefreshContent takes as a sign to
  // hide the time.
  double best = 0.0;
  for (int i = 0; i < kTimedBoosterTypes; ++i) {
    const double left = BoosterDataManager::Instance().GetBoosterLeftTime(static_cast<BOOSTER_TYPE>(i));
    if (left > 0.0 && (best == 0.0 || left < best)) best = left;
  }
  if (withRain) {
    const int rain = VideoDoubleModelFarm::Instance().GetDoubleLeftTime();
    if (rain > 0 && (best == 0.0 || rain < best)) best = rain;
  }
  return static_cast<float>(best);
}

void BoosterLeftTime::OnBind() {
  objsLeftTime = Bind<engine::Node>("Shown").GetHandle();
  textLeftTime = Bind<engine::Label>("Shown/Time").HandleAs<engine::Label>();
  // Looked up with Find and tested, so a button without a caption still works.
  if (engine::Node* caption = Find("Caption")) caption_ = caption->GetHandle();
}

void BoosterLeftTime::Start() {
  RefreshContent();
  auto self = HandleAs<BoosterLeftTime>();
  engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->RefreshContent();
  });
}

void BoosterLeftTime::RefreshContent() {
  // checkVideo decides whether the rain's time counts too.
  const float t = GetMinBoosterTime(checkVideo);
  engine::Show(objsLeftTime, t > 0.0f);
  engine::Show(caption_, t <= 0.0f);  // the button's name, until a running booster's time takes its place
  if (t > 0.0f) engine::SetText(textLeftTime, Utility::GetTimeSting(t));
}

// --- the booster button ---

void ButtonFarmBooster::OnBind() {
  button = Bind<engine::Button>("WareHouseBoosters/Button").HandleAs<engine::Button>();
  sgFinger = Bind<engine::Node>("Finger").GetHandle();
  flowLight = Bind<engine::Node>("WareHouseBoosters/Glow").GetHandle();
}

void ButtonFarmBooster::Start() {
  RefreshContent();
  auto self = HandleAs<ButtonFarmBooster>();
  // Opening a level can reach the number the button needs, so it looks again each time.
  levels_ = LevelDataManager::Instance().actionOpenLevelChanged.Subscribe([self] {
    if (self) self->RefreshContent();
  });
}

void ButtonFarmBooster::RefreshContent() {
  const bool open = LevelDataManager::Instance().OpenLevelsCount() >= WareHouseBoosters::kOpenFrom;
  if (engine::Button* b = button.Get()) b->SetEnabled(open);
  engine::Show(flowLight, open);
  // The wish for the hand is kept apart from its display: Update shows or hides it as other
  // pointers come and go, while the open state and the flag are read only here.
  wantsHand_ = open && ReadInt(UIBooster::kUseFreeKey) == 0;
  engine::Show(sgFinger, wantsHand_ && OnlyOneGuide::NonePoints());
}

// The first-use hand keeps out of the pointer slot, so the map chain is never held up by it, and points only
// while no tutorial pointer does (the rain's, a plot's, the star chest's), so one hand points at a time.
void ButtonFarmBooster::Update(float /*dt*/) {
  // Leaves the hand hidden, as RefreshContent set it, when it is not wanted.
  if (!wantsHand_) return;
  engine::Show(sgFinger, OnlyOneGuide::NonePoints());
}

}  // namespace fh::game
