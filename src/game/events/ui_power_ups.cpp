/*
 * Brings the event entries of the hub up to date and passes presses on to the event panels. On
 * entering and on resuming, RefreshContent asks the models and a shared set of replaceable hooks
 * what is available, switches entries, stickers and slots to match, and then lets ShowLocked lay
 * the padlocks over the result. The daily-win and calendar handlers ask the hooks again when
 * pressed, so an entry drawn earlier does not decide whether its panel opens. The count of ready
 * items reads two models directly and needs no panel.
 */
#include "game/events/ui_power_ups.hpp"

#include <string>

#include "engine/handle_calls.hpp"
#include "game/cardplay/level_flow_hooks.hpp"
#include "game/events/daily_login_model.hpp"
#include "game/events/daily_win_model.hpp"
#include "game/events/prize_wheel_models.hpp"
#include "game/farm/daily_login_farm_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/promotion/video_buttons.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr int kTextStickerToday = 212, kTextStickerHint = 199, kTextLevel = 59;
constexpr engine::Colour kGrey{0.7f, 0.7f, 0.7f, 1.0f};
constexpr engine::Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// The answers used until other code assigns its own hooks: no sticker collected, none to show, no
// login calendar and no time left on the challenge. Every hook is filled, so callers here invoke
// them without testing for empty ones.
PowerUpsHooks StandIns() {
  PowerUpsHooks h;
  h.dailyWinIsValid = [] {
    // Looked up at each call, so a level-flow hook that is set later still counts. One that is
    // unset is tested before the call and means the event is not valid.
    const auto& flow = LevelFlowHooks::Live();
    return flow.dailyWinIsValid && flow.dailyWinIsValid();
  };
  h.dailyWinIsCollectSticker = [] { return false; };
  h.dailyWinFirstWinCount = [] { return 0; };
  h.openDailyWin = [] { UIManager::Instance().OpenPanel(UIPanelType::UIDailyWin); };
  h.dailyLoginGetDailyDay = [] {};
  h.dailyLoginIsValid = [] { return false; };
  h.dailyLoginIsShow = [] { return false; };
  h.upToTheSkyLeftTime = [] { return 0; };
  return h;
}

// Unlike a tint alone, this also disables the button, so a grey slot takes no presses.
void SetSlot(const engine::Handle<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) {
    b->SetEnabled(on);
    b->colour = on ? kWhite : kGrey;
  }
}

}  // namespace

// Built on the first call and handed out by reference, so assigning a hook through it changes what
// every later caller gets.
PowerUpsHooks& PowerUpsHooks::Live() {
  static PowerUpsHooks hooks = StandIns();
  return hooks;
}

// Assigns over the same object, so references taken from Live earlier stay good and see the
// defaults.
void PowerUpsHooks::Reset() { Live() = StandIns(); }

// Gives 0, 1 or 2. An event counts only if it is valid and its wait is exactly 0: with the wheel
// ready and the farm bonus still 40 away, the result is 1.
int UIPowerUps::ReadyCount() {
  int n = 0;
  DailyBoosterWheelModel& wheel = DailyBoosterWheelModel::Instance();
  if (wheel.IsValid() && wheel.GetNextSpinTime() == 0) ++n;
  DailyLoginFarmModel& farm = DailyLoginFarmModel::Instance();
  if (farm.IsValid() && farm.GetNextBonusTime() == 0) ++n;
  return n;
}

void UIPowerUps::OnBind() {
  UIBasePanel::OnBind();
  const std::string c = "Frame/Content/";
  DailyBoosterWheel = Bind<engine::Node>(c + "Wheel/Entry").GetHandle();
  DailyWin = Bind<engine::Node>(c + "DailyWin/Entry").GetHandle();
  DailyTreatCalender = Bind<engine::Node>(c + "Calendar/Entry").GetHandle();
  objUpToTheSky = Bind<engine::Node>(c + "UpToTheSky").GetHandle();
  dailyWinText = Bind<engine::Label>(c + "DailyWin/Entry/Hint").HandleAs<engine::Label>();
  for (int i = 0; i < kStickers; ++i)
    dailyWinStickers[static_cast<std::size_t>(i)] =
        Bind<engine::Node>(c + "DailyWin/Entry/Stickers/S" + std::to_string(i) + "/Sticker").GetHandle();
  // The positions are fixed: RefreshContent sets slots 1 and 2 by index, while ShowLocked finds
  // the wheel's slot by its path.
  slotButtons[0] = Bind<engine::Button>(c + "Wheel/Slot").HandleAs<engine::Button>();
  slotButtons[1] = Bind<engine::Button>(c + "DailyWin/Slot").HandleAs<engine::Button>();
  slotButtons[2] = Bind<engine::Button>(c + "Calendar/Slot").HandleAs<engine::Button>();
  auto self = HandleAs<UIPowerUps>();
  auto wire = [self](engine::Button& b, void (UIPowerUps::*handler)()) {
    // The handlers play the tap sound themselves after their checks, so a refused press stays
    // silent.
    b.clickSound.clear();
    b.onClick = [self, handler] {
      if (UIPowerUps* panel = self.Get()) (panel->*handler)();
    };
  };
  wire(*slotButtons[0], &UIPowerUps::OpenBoosterWheel);
  wire(*slotButtons[1], &UIPowerUps::OpenDailyWinPenal);
  wire(*slotButtons[2], &UIPowerUps::OpenDailyLoginPanel);
  // The jackpot's buttons are wired but not kept, because nothing in this panel greys or locks
  // them.
  wire(Bind<engine::Button>(c + "Jackpot/Slot"), &UIPowerUps::OpenJackpot);
  wire(Bind<engine::Button>(c + "Jackpot/ButtonOpen"), &UIPowerUps::OpenJackpot);
  wire(Bind<engine::Button>(c + "DailyWin/Entry/ButtonOpen"), &UIPowerUps::OpenDailyWinPenal);
  wire(Bind<engine::Button>(c + "Calendar/Entry/ButtonOpen"), &UIPowerUps::OpenDailyLoginPanel);
}

void UIPowerUps::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
}

// A panel opened from here may have changed an event, for instance by adding a sticker, so
// everything is asked again.
void UIPowerUps::OnResume() {
  UIBasePanel::OnResume();
  RefreshContent();
}

// Has to run after RefreshContent has switched the entries, because it reads from their active
// state whether a card is locked.
void UIPowerUps::ShowLocked() {
  // A card whose event is not open yet shows, over its greyed slot, the game's one locked look: the padlock and
  // the level that opens it (no level while only the network time is awaited).
  struct Card {
    const char* name;
    const char* entry;
    int level;        // the first open level at which the event can be there
    bool slotColour;  // the slot's colour is this card's alone (RefreshContent sets the others')
  };
  const Card cards[] = {{"Wheel", "Entry", DailyBoosterWheelModel::openLevel, true},
                        {"DailyWin", "Entry", DailyWinModel::kOpenLevels, false},
                        {"Calendar", "Entry", DailyLoginModel::openLevel + 1, false},
                        {"FreeGift", "Gift/Content", VideoGiftItem::kOpenLevel, true}};
  const int open = LevelDataManager::Instance().OpenLevelsCount();
  for (const Card& card : cards) {
    const std::string at = std::string("Frame/Content/") + card.name + "/";
    engine::Node* entry = Find(at + card.entry);
    engine::Node* lock = Find(at + "Locked");
    // A card without its entry or its lock in the layout is skipped, and the others are still
    // handled.
    if (!entry || !lock) continue;
    // Cards with a switchable entry are locked when that entry is hidden. The free gift's content
    // is not switched here, so its lock compares levels: with 12 levels open and 15 needed it is
    // locked.
    const bool locked = std::string_view(card.entry) == "Entry" ? !entry->ActiveSelf() : open < card.level;
    lock->SetActive(locked);
    if (auto* slot = FindAs<engine::Button>(at + "Slot")) {
      if (card.slotColour) slot->SetEnabled(!locked);
      // For the daily win and the calendar this only ever adds grey. A calendar that is valid but
      // has nothing to show keeps the grey that SetSlot gave it instead of being turned white.
      if (locked || card.slotColour) slot->colour = locked ? kGrey : kWhite;
    }
    // With 20 levels open, a card that needs 15 and is still locked shows the padlock without a
    // level.
    const bool named = locked && open < card.level;
    if (engine::Node* plaque = lock->Find("Plaque")) plaque->SetActive(named);
    if (auto* text = lock->FindAs<engine::Label>("Plaque/Condition"); text && named)
      text->SetText(std::string(MultiLanguageSolitaire::GetLanguageStringById(kTextLevel)) + " " +
                    std::to_string(card.level));
  }
}

void UIPowerUps::RefreshContent() {
  PowerUpsHooks& h = PowerUpsHooks::Live();
  engine::Show(DailyBoosterWheel, DailyBoosterWheelModel::Instance().IsValid());
  const bool win = h.dailyWinIsValid();
  engine::Show(DailyWin, win);
  if (engine::Label* hint = dailyWinText.Get()) {
    const int id = h.dailyWinIsCollectSticker() ? kTextStickerToday : kTextStickerHint;
    hint->textId = id;
    hint->SetText(std::string(MultiLanguageSolitaire::GetLanguageStringById(id)));
  }
  SetSlot(slotButtons[1], win);
  // An event that is not valid counts as zero stickers, so no old ones stay visible. With 4,
  // places 0 to 3 are shown and 4 and 5 hidden; a count above six shows all six.
  const int stickers = win ? h.dailyWinFirstWinCount() : 0;
  for (int i = 0; i < kStickers; ++i) engine::Show(dailyWinStickers[static_cast<std::size_t>(i)], i < stickers);
  const bool calendar = h.dailyLoginIsValid();
  engine::Show(DailyTreatCalender, calendar);
  // The entry can be visible while its slot is off: validity shows the calendar, but the slot also
  // needs dailyLoginIsShow.
  SetSlot(slotButtons[2], calendar && h.dailyLoginIsShow());
  engine::Show(objUpToTheSky, h.upToTheSkyLeftTime() > 0);
  ShowLocked();
}

void UIPowerUps::OpenBoosterWheel() { PlayUiEffect("button_taped"); }

void UIPowerUps::OpenDailyWinPenal() {
  PowerUpsHooks& h = PowerUpsHooks::Live();
  // Runs before the check, so the login hook is called even when the daily win then turns the
  // press away.
  h.dailyLoginGetDailyDay();
  if (!h.dailyWinIsValid()) return;
  PlayUiEffect("button_taped");
  h.openDailyWin();
}

void UIPowerUps::OpenDailyLoginPanel() {
  PowerUpsHooks& h = PowerUpsHooks::Live();
  if (!h.dailyLoginIsShow()) return;
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
}

void UIPowerUps::OpenJackpot() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
}

}  // namespace fh::game
