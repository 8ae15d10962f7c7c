/*
 * Shows the player's lives in three places and sells more of them in the lives panel. LivesModel
 * is the one source of the figures: button handlers change the model, and the displays redraw
 * themselves from it, on a one-second clock, on its change events or on both. Purchases check that
 * there is something to gain, then pay, then grant, then redraw and open the success panel. The
 * panel can also carry a level the player asked for, which it opens on closing once there is a
 * life to play it with.
 */
#include "game/economy/ui_lives.hpp"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/handle_calls.hpp"
#include "game/cardplay/ui_play.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/remote_tuning.hpp"
#include "game/core/saturating.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/utility.hpp"
#include "game/economy/lives_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/language.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

// Does nothing when the button no longer exists.
void SetEnabled(const engine::Handle<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->SetEnabled(on);
}

LivesModel& Lives() { return LivesModel::Instance(); }

// At or above the maximum both count as full.
bool Full() { return Lives().CurrentLives() >= Lives().MaxLives(); }
bool Unlimited() { return Lives().GetUnlimitedLeftTime() > 0; }

// Seconds to the next life as the panels show it: a whole period while none is counting.
float NextLifeSeconds() {
  // PassedSeconds() below zero is taken as zero, which gives the whole period; 60 seconds passed
  // gives the period less 60.
  return static_cast<float>(LivesModel::kSecondsPerLife - std::max(Lives().PassedSeconds(), 0));
}

// A redraw of a display through its handle, run by the clock and by every change of the lives.
template <class Item>
std::function<void()> Redraw(Item& item) {
  // Captures a handle, not a reference, since the clock or the model may call after the display is
  // destroyed. The word "template" is needed because Item is itself a template parameter.
  return [self = item.template HandleAs<Item>()] {
    if (Item* live = self.Get()) live->RefreshContent();
  };
}

// Both events run the same redraw. The caller has to keep the two subscriptions and reset them
// when its display goes or is disabled.
std::array<Action<>::Subscription, 2> FollowLives(const std::function<void()>& redraw) {
  return {Lives().actionLivesChanged.Subscribe(redraw), Lives().actionUnlimitedChanged.Subscribe(redraw)};
}

}  // namespace

// --- the lives panel ---

std::array<int, 3> UILives::Prices() { return RemoteTuning::Instance().livesPrices; }

void UILives::OnBind() {
  UIBasePanel::OnBind();
  const std::string c = "Frame/Content/";
  textTimeLeft_ = Bind<engine::Label>(c + "Status/TimeLeft").HandleAs<engine::Label>();
  textLivesCount_ = Bind<engine::Label>(c + "Status/Heart/Count").HandleAs<engine::Label>();
  objUnlimited_ = Bind<engine::Node>(c + "Status/Heart/Unlimited").GetHandle();
  textMaxLives_ = Bind<engine::Label>(c + "Status/Max").HandleAs<engine::Label>();
  buttonWatch_ = Bind<engine::Button>(c + "Offers/Watch").HandleAs<engine::Button>();
  buttonRefill_ = Bind<engine::Button>(c + "Offers/Refill").HandleAs<engine::Button>();
  buttonMax_ = Bind<engine::Button>(c + "Offers/MaxAdd").HandleAs<engine::Button>();
  buttonUnlimited_ = Bind<engine::Button>(c + "Offers/Unlimited").HandleAs<engine::Button>();
  textRefillPrice_ = Bind<engine::Label>(c + "Offers/Refill/Price/Text").HandleAs<engine::Label>();
  textMaxAddPrice_ = Bind<engine::Label>(c + "Offers/MaxAdd/Price/Text").HandleAs<engine::Label>();
  textUnlimitedPrice_ = Bind<engine::Label>(c + "Offers/Unlimited/Price/Text").HandleAs<engine::Label>();
  buttonUseBonus_ = Bind<engine::Button>(c + "Bonus/ButtonUse").HandleAs<engine::Button>();
  textLeftBonusLives_ = Bind<engine::Label>(c + "Bonus/Left").HandleAs<engine::Label>();
  buttonWatch_->onClick.Add([this] { OnButtonWatchTaped(); });
  buttonRefill_->onClick.Add([this] { OnButtonBuyRefillTaped(); });
  buttonMax_->onClick.Add([this] { OnButtonBuyMaxAddTaped(); });
  buttonUnlimited_->onClick.Add([this] { OnButtonBuyUnlimitedTaped(); });
  buttonUseBonus_->onClick.Add([this] { OnButtonUseBonusTaped(); });
}

void UILives::OnEnter() {
  UIBasePanel::OnEnter();
  model_ = &Lives();
  RefreshContent();
}

// The countdown only needs the clock while the panel is enabled, so the timer starts here and
// OnDisable() cancels it.
void UILives::OnEnable() { tick_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, Redraw(*this)); }

void UILives::OnDisable() {
  // The world may already be gone when the panel is disabled at shutdown, so it is asked for
  // first.
  if (tick_ && engine::World::HasCurrent()) engine::World::Current().CancelInvoke(tick_);
  tick_ = {};
}

void UILives::RefreshContent() {
  LivesModel& lives = Lives();
  // Read anew at each redraw, so a price changed by remote tuning shows at the next tick.
  const std::array<int, 3> prices = Prices();
  engine::SetText(textRefillPrice_, std::to_string(prices[kRefill]));
  engine::SetText(textMaxAddPrice_, std::to_string(prices[kMaxAdd]));
  engine::SetText(textUnlimitedPrice_, std::to_string(prices[kUnlimited]));

  // Both start enabled on each redraw and are switched off below, so a button that was off comes
  // back as soon as its reason ends.
  SetEnabled(buttonWatch_, true);
  SetEnabled(buttonRefill_, true);
  // Depends on the cap alone; neither full nor unlimited lives stop the player from raising the
  // maximum.
  SetEnabled(buttonMax_, lives.MaxLives() < LivesModel::maxLivesLimited);
  const int unlimited = lives.GetUnlimitedLeftTime();
  // The unlimited window is looked at first: while it runs, its end is shown even if the lives are
  // also full, and there is nothing to refill.
  if (unlimited <= 0) {
    if (Full()) {
      engine::SetText(textTimeLeft_, TextOf(kTextFull));
      SetEnabled(buttonWatch_, false);
      SetEnabled(buttonRefill_, false);
    } else {
      engine::SetText(textTimeLeft_, TextOf(kTextNextLife) + " " + Utility::GetTimeShortSting(NextLifeSeconds()));
    }
  } else {
    engine::SetText(textTimeLeft_,
                    TextOf(kTextUnlimitedEnds) + " " + Utility::GetFullTimeSting(static_cast<float>(unlimited)));
    SetEnabled(buttonWatch_, false);
    SetEnabled(buttonRefill_, false);
  }
  // Needs a bonus life in stock and room for it. An unlimited window does not switch this off, and
  // OnButtonUseBonusTaped() checks the same two conditions.
  SetEnabled(buttonUseBonus_, lives.RewardLivesCount() >= 1 && !Full());
  engine::SetText(textLeftBonusLives_, std::to_string(lives.RewardLivesCount()) + " " + TextOf(kTitleLeft));

  engine::SetText(textLivesCount_, std::to_string(lives.CurrentLives()));
  // The heart shows either the number or the unlimited sign, while the line below keeps the
  // figures, such as "3/5", in both cases.
  if (engine::Label* count = textLivesCount_.Get()) count->SetActive(unlimited <= 0);
  engine::Show(objUnlimited_, unlimited > 0);
  engine::SetText(textMaxLives_, std::to_string(lives.CurrentLives()) + "/" + std::to_string(lives.MaxLives()));
}

bool UILives::Pay(Offer offer) {
  // A refusal has the wallet open the store; nothing else happens. A price that is no price sells nothing.
  const int price = Prices()[offer];
  // The sign is turned on the next line, so a negative price would otherwise add gems, and zero
  // would give the offer away.
  if (price <= 0) return false;
  return DataManager::Instance().ChangeGemsCount(-price);
}

// The success panel's static fields are filled in before it opens. With withGot the content gets
// the "got" text and a space in front.
void UILives::ShowSuccess(int contentText, bool withGot) {
  UISuccessful::type = UISuccessfullType::Lives;
  UISuccessful::title = TextOf(kTextBought);
  UISuccessful::content = withGot ? TextOf(kTextGot) + " " + TextOf(contentText) : TextOf(contentText);
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

void UILives::OnButtonUseBonusTaped() {
  PlayUiEffect("button_taped");
  LivesModel& lives = Lives();
  // Checked again here, as the lives may have changed since the last redraw set the button; a
  // bonus life is not spent on full lives.
  if (lives.RewardLivesCount() <= 0 || Full()) return;
  lives.SetRewardLivesCount(SaturatingAdd(lives.RewardLivesCount(), -1));
  lives.AddLives(1);
  ShowSuccess(kTextOneLife, true);
  RefreshContent();
}

void UILives::OnButtonWatchTaped() {
  PlayUiEffect("button_taped");
  if (Full() || Unlimited()) return;  // the button is off then
  // No life is given yet; VideoFinishedGetOneLife() adds it.
  SystemPorting::OpenVideoAd(VideoResquet::get_one_life);
}

void UILives::VideoFinishedGetOneLife() {
  Lives().AddLives(1);
  ShowSuccess(kTextOneLife, true);
  RefreshContent();
}

void UILives::OnButtonBuyRefillTaped() {
  PlayUiEffect("button_taped");
  if (Full() || Unlimited()) return;  // the button is off then: nothing to pay for
  if (!Pay(kRefill)) return;
  // Adds the whole maximum instead of working out the gap: with 2 of 5 lives it passes 5, which is
  // enough from zero upwards.
  Lives().AddLives(Lives().MaxLives());
  RefreshContent();
  ShowSuccess(kTextRefilled, false);
}

void UILives::OnButtonBuyMaxAddTaped() {
  PlayUiEffect("button_taped");
  // Tested before Pay(), so that no gems are taken at the cap.
  if (Lives().MaxLives() >= LivesModel::maxLivesLimited) return;
  if (!Pay(kMaxAdd)) return;
  Lives().AddMaxLives();
  RefreshContent();
  ShowSuccess(kTextMaxAdd, false);
}

void UILives::OnButtonBuyUnlimitedTaped() {
  PlayUiEffect("button_taped");
  // The price is the only condition, so more time can be bought while a window is still running.
  if (!Pay(kUnlimited)) return;
  Lives().AddUnlimitedLivesTime(kUnlimitedSeconds);
  RefreshContent();
  ShowSuccess(kTextUnlimited, false);
}

// Goes on to the level the opener left in openPlayLevel; zero or less means none. With 12 there
// and at least one life, level 12 becomes the current one and the play panel opens. Without a life
// the request is left standing.
void UILives::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  // Unlimited lives alone do not start the level that was asked for.
  if (openPlayLevel <= 0 || Lives().CurrentLives() < 1) return;
  LevelDataManager::Instance().SetCurrentLevel(openPlayLevel);
  // Used up before the play panel opens, so a later close does not start the same level again.
  openPlayLevel = -1;
  UIManager::Instance().OpenPanel(UIPanelType::UIPlay);
}

// --- the top strip's counter ---

void TopLivesItem::OnBind() {
  textLivesCount_ = Bind<engine::Label>("Button/Heart/Count").HandleAs<engine::Label>();
  textUnlimited_ = Bind<engine::Label>("Button/Heart/Unlimited").HandleAs<engine::Label>();
  textCountDown_ = Bind<engine::Label>("Button/CountDown").HandleAs<engine::Label>();
  Bind<engine::Button>("Button").onClick.Add([this] { OnButtonLivesTaped(); });
}

// Draws at once, as the first tick is a second away. The model's events bring changes in between,
// and the language event is needed because the "full" text is localised.
void TopLivesItem::Start() {
  RefreshContent();
  const auto redraw = Redraw(*this);
  tick_ = engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, redraw);
  changed_ = FollowLives(redraw);
  language_ = Language::languageChangeAction.Subscribe(redraw);
}

// Ends what Start() set up: the timer, both model subscriptions and the language one.
void TopLivesItem::OnDestroy() {
  if (tick_ && engine::World::HasCurrent()) engine::World::Current().CancelInvoke(tick_);
  for (auto& s : changed_) s.Reset();
  language_.Reset();
}

void TopLivesItem::RefreshContent() {
  LivesModel& lives = Lives();
  const int unlimited = lives.GetUnlimitedLeftTime();
  engine::Label* count = textLivesCount_.Get();
  engine::Label* infinity = textUnlimited_.Get();
  // While the window runs, the countdown shows its time and the unlimited sign replaces the
  // number. Both visibilities are set on either path, so the strip can switch back and forth.
  if (unlimited > 0) {
    engine::SetText(textCountDown_, Utility::GetWatchString(static_cast<float>(unlimited)));
    if (infinity) infinity->SetActive(true);
    if (count) count->SetActive(false);
    return;
  }
  engine::SetText(textLivesCount_, std::to_string(lives.CurrentLives()));
  // With full lives no life is being counted, so a short word stands in for the time.
  engine::SetText(textCountDown_,
                  Full() ? TextOf(UILives::kTextFullShort) : Utility::GetTimeShortSting(NextLifeSeconds()));
  if (infinity) infinity->SetActive(false);
  if (count) count->SetActive(true);
}

void TopLivesItem::OnButtonLivesTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UILives);
}

// --- the inventory's lives cell ---

void InventoryHeartItem::OnBind() {
  text_ = Bind<engine::Label>("Text").HandleAs<engine::Label>();
  Bind<engine::Button>("Button").onClick.Add([this] { OnButtonTaped(); });
}

void InventoryHeartItem::OnEnable() {
  // Redrawn before subscribing, because changes made while the cell was disabled did not reach it.
  RefreshContent();
  changed_ = FollowLives(Redraw(*this));
}

void InventoryHeartItem::OnDisable() {
  for (auto& s : changed_) s.Reset();
}

void InventoryHeartItem::RefreshContent() {
  ++redraws_;
  LivesModel& lives = Lives();
  // The flag belongs to the cell, not to the model: it picks whether this cell shows the time left
  // or current and maximum lives, such as "3/5".
  if (isUnlimited) {
    engine::SetText(text_, Utility::GetTimeSting(static_cast<float>(lives.GetUnlimitedLeftTime())));
    return;
  }
  engine::SetText(text_, std::to_string(lives.CurrentLives()) + "/" + std::to_string(lives.MaxLives()));
}

void InventoryHeartItem::OnButtonTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UILives);
}

}  // namespace fh::game
