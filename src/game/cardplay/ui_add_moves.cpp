/*
 * Offers extra cards when a level runs out, for gems, for a video or through the wheel, and
 * otherwise leads to giving up. OnEnter resets the panel and starts a short countdown, and
 * EndCountDown then reveals one of two end buttons. A purchase or a video adds cards to the board
 * in play and closes the panel; the end button asks once more and then calls GiveUpLevel. The
 * price index and the daily video count go through stored values, so they last beyond one opening
 * of the panel.
 */
#include "game/cardplay/ui_add_moves.hpp"

#include <string>

#include "engine/context.hpp"
#include "engine/tween.hpp"
#include "game/cardplay/card_board.hpp"
#include "game/cardplay/level_flow_hooks.hpp"
#include "game/cardplay/ui_game_end.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/utility.hpp"
#include "game/economy/lives_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_text.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

constexpr const char* kPriceIndexKey = "add_moves_price_index";
constexpr int kTextOnly = 376, kTextCards = 377, kTextGoldCards = 435, kTextNextSpin = 115;

// Year and day of the year form the key: day 5 of 2031 gives add_by_video20315. A new day
// therefore starts a new count without anything having to be reset.
std::string TodayKey() {
  const platform::CivilTime today = platform::CivilFromTicks(engine::Ctx().clock->Now());
  return "add_by_video" + std::to_string(today.year) + std::to_string(today.dayOfYear);
}

}  // namespace

// Reads the stored value each time and refreshes the priceIndex member with it, so the stored
// value wins over whatever the member held.
int UIAddMoves::PriceIndex() {
  priceIndex = ReadInt(kPriceIndexKey);
  return priceIndex;
}

void UIAddMoves::SetPriceIndex(int value) {
  priceIndex = value;
  WriteInt(kPriceIndexKey, value);
}

int UIAddMoves::TodayVideoTimes() { return ReadInt(TodayKey()); }
void UIAddMoves::AddTodayVideoTimes() { AddToCount(TodayKey()); }

// All three conditions must hold: the daily limit, an ad that is ready, and the limit for the
// level. The answer can change while the panel is open.
bool UIAddMoves::VideoOfferAvailable() {
  return TodayVideoTimes() < kVideosPerDay && SystemNotify::Instance().isVideoReady &&
         levelVideoAddCardsTimes < kVideosPerLevel;
}

void UIAddMoves::OnBind() {
  UIPanelSingleton::OnBind();
  const std::string c = "Frame/Content/";
  objCountDown_ = Bind<engine::Node>(c + "CountDown").GetHandle();
  imageFill_ = Bind<engine::Sprite>(c + "CountDown/Fill").HandleAs<engine::Sprite>();
  textCountDown_ = Bind<engine::Label>(c + "CountDown/Number").HandleAs<engine::Label>();
  objEndGame_ = Bind<engine::Node>(c + "ButtonEndGame").GetHandle();
  objEndGameSmall_ = Bind<engine::Node>(c + "ButtonEndGameSmall").GetHandle();
  objAddByVideo_ = Bind<engine::Node>(c + "ButtonVideo").GetHandle();
  textAddMovePrice_ = Bind<engine::Label>(c + "ButtonBuy/Price").HandleAs<engine::Label>();
  objDoubleCheck_ = Bind<engine::Node>(c + "DoubleCheck").GetHandle();
  textLoseALife_ = Bind<engine::Node>(c + "DoubleCheck/LoseALife").GetHandle();
  textClose_ = Bind<engine::Node>(c + "DoubleCheck/Close").GetHandle();
  textClear_ = Bind<engine::Label>(c + "DoubleCheck/Clear").HandleAs<engine::Label>();
  textNextFreeSpin_ = Bind<engine::Label>(c + "NextSpin").HandleAs<engine::Label>();
  buttonWinMoves_ = Bind<engine::Button>(c + "ButtonWheel").HandleAs<engine::Button>();
  // Remembers the wheel's place from the layout, because OnEnter moves it to x = 0 whenever there
  // is no video offer.
  wheelX_ = buttonWinMoves_->position.x;
  Bind<engine::Button>(c + "ButtonBuy").onClick.Add([this] { OnButtonAddMovesTaped(); });
  Bind<engine::Button>(c + "ButtonVideo").onClick.Add([this] { OnButtonWatchTaped(); });
  buttonWinMoves_->onClick.Add([this] { OnButtonWinCardsTaped(); });
  // Both end buttons share one handler; they differ in when they are shown, not in what they do.
  Bind<engine::Button>(c + "ButtonEndGame").onClick.Add([this] { OnButtonEndGameTaped(); });
  Bind<engine::Button>(c + "ButtonEndGameSmall").onClick.Add([this] { OnButtonEndGameTaped(); });
}

void UIAddMoves::OnEnter() {
  UIPanelSingleton::OnEnter();
  if (auto* t = textAddMovePrice_.Get()) t->SetText(std::to_string(Price()));
  if (engine::Node* n = objCountDown_.Get()) n->SetActive(true);
  if (engine::Node* n = objEndGame_.Get()) n->SetActive(false);
  if (engine::Node* n = objEndGameSmall_.Get()) n->SetActive(false);
  auto& world = engine::World::Current();
  world.CancelInvoke(countDown_);
  // OnExit leaves the fill tween alone, so one from an earlier opening could still be running; its
  // end would call EndCountDown during the new countdown.
  world.KillTween(fill_);
  index_ = 0;
  if (auto* t = textCountDown_.Get()) t->SetText("3");
  if (engine::Sprite* fill = imageFill_.Get()) {
    fill->fillAmount = 1.0f;
    auto h = fill->HandleAs<engine::Sprite>();
    // The end of this tween ends the countdown. The repeating call below changes nothing but the
    // number.
    fill_ = engine::Play(*fill, engine::ValueTo(1.0f, 0.0f, kCountDownSeconds,
                                                [h](float v) {
                                                  if (engine::Sprite* s = h.Get()) s->fillAmount = v;
                                                })
                                    .Eased(engine::Ease::Linear)
                                    .Then([this] { EndCountDown(); }));
  }
  countDown_ = world.InvokeRepeating(*this, 1.0f, 1.0f, [this] {
    ++index_;
    // The ticks at 1 s and 2 s show 2 and 1. Later ticks leave the label as it is, so it does not
    // reach 0 before EndCountDown cancels them.
    if (index_ < 3)
      if (auto* t = textCountDown_.Get()) t->SetText(std::to_string(3 - index_));
  });
  const bool video = VideoOfferAvailable();
  if (engine::Node* n = objAddByVideo_.Get()) n->SetActive(video);
  // The wheel and its waiting text share one x: beside the video button when that is offered,
  // centred when it is not.
  for (engine::Node* n :
       {static_cast<engine::Node*>(buttonWinMoves_.Get()), static_cast<engine::Node*>(textNextFreeSpin_.Get())})
    if (n) n->position.x = video ? wheelX_ : 0.0f;
  if (engine::Node* n = objDoubleCheck_.Get()) n->SetActive(false);
  RefreshContent();
  // The wheel's countdown moves on while the offer is open.
  auto self = HandleAs<UIAddMoves>();
  // The hook is optional. The subscription is held in wheelChanged_ and ends in OnExit, and the
  // callback goes through a handle, so it does nothing once the panel is gone.
  if (const auto& subscribe = LevelFlowHooks::Live().subscribeWinMovesWheel)
    wheelChanged_ = subscribe([self] {
      if (UIAddMoves* panel = self.Get()) panel->RefreshContent();
    });
}

// Reached when the fill tween completes. The small end button goes with the video offer, the large
// one stands in when there is none.
void UIAddMoves::EndCountDown() {
  engine::World::Current().CancelInvoke(countDown_);
  const bool video = VideoOfferAvailable();
  if (engine::Node* n = objEndGameSmall_.Get()) n->SetActive(video);
  if (engine::Node* n = objEndGame_.Get()) n->SetActive(!video);
  if (engine::Node* n = objCountDown_.Get()) n->SetActive(false);
}

void UIAddMoves::OnExit() {
  UIPanelSingleton::OnExit();
  engine::World::Current().CancelInvoke(countDown_);
  wheelChanged_.Reset();
}

// Safe to repeat, since it sets the whole state of the wheel each time. An invalid wheel is
// disabled and its text hidden. A valid one stays enabled even while a time to the next spin is
// shown.
void UIAddMoves::RefreshContent() {
  auto& hooks = LevelFlowHooks::Live();
  engine::Button* wheel = buttonWinMoves_.Get();
  engine::Label* next = textNextFreeSpin_.Get();
  if (!wheel || !next) return;
  if (!hooks.winMovesWheelIsValid()) {
    wheel->SetEnabled(false);
    next->SetActive(false);
    return;
  }
  const int s = hooks.winMovesWheelNextSpin();
  next->SetActive(s > 0);
  if (s > 0) next->SetText(Utility::GetWatchString(static_cast<float>(s)) + " " + TextOf(kTextNextSpin));
  wheel->SetEnabled(true);
}

void UIAddMoves::OnButtonAddMovesTaped() {
  PlayUiEffect("button_taped");
  CardBoard* board = CardBoard::InPlay();
  // Checked before the gems are charged, so nothing is paid when there is no board to receive the
  // cards.
  if (!board) return;
  if (!DataManager::Instance().ChangeGemsCount(-Price())) return;
  SystemPorting::SendStatisticsToAndroid("buy_booster_1Add5Cards");
  // The index rises after the payment has gone through, so a refused payment leaves the price step
  // alone. SaturatingAdd keeps the index from overflowing.
  SetPriceIndex(SaturatingAdd(PriceIndex(), 1));
  board->AddCardsToLeftCards(kCardsBought);
  OnCloseAnimationFinshied();
}

// Asks for the ad and nothing more; the cards and both video counts are handled in
// Add3CardsAndClose.
void UIAddMoves::OnButtonWatchTaped() {
  PlayUiEffect("button_taped");
  SystemPorting::OpenVideoAd(VideoResquet::watch_add_3cards);
}

void UIAddMoves::Add3CardsAndClose() {
  CardBoard* board = CardBoard::InPlay();
  if (board) {
    // Without a board in play no cards are added, and neither the daily nor the level count is
    // used up.
    board->AddCardsToLeftCards(kCardsByVideo);
    AddTodayVideoTimes();
    ++levelVideoAddCardsTimes;
  }
  // Only the offer itself closes, wherever it lies on the stack, and only when it is open.
  if (isActive) OnCloseAnimationFinshied();
}

// The offer is not closed here, which is why the wheel subscription made in OnEnter matters.
void UIAddMoves::OnButtonWinCardsTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIWinMovesWheel);
}

void UIAddMoves::OnButtonEndGameTaped() {
  engine::Node* check = objDoubleCheck_.Get();
  if (!check) return;
  // The first tap opens the question and returns, and a tap while it is showing confirms. OnEnter
  // hides the question again, so each opening of the offer asks anew.
  if (!check->ActiveSelf()) {
    check->SetActive(true);
    if (bottomAds) bottomAds(false);
    const bool life = doubleCheckType == DoubleCheckType::LoseALife;
    if (engine::Node* n = textLoseALife_.Get()) n->SetActive(life);
    if (engine::Node* n = textClose_.Get()) n->SetActive(!life);
    if (engine::Label* clear = textClear_.Get()) {
      clear->SetActive(!life);
      const int tail = doubleCheckType == DoubleCheckType::LeftFewGoldCards ? kTextGoldCards : kTextCards;
      // With 4 cards left the middle part is a red 4 between two localised texts; the closing text
      // depends on whether gold cards are what remains.
      clear->SetText(TextOf(kTextOnly) + " <color=#FF0000>" + std::to_string(leftCards) + "</color> " + TextOf(tail));
    }
    return;
  }
  PlayUiEffect("button_taped");
  // The offer closes before GiveUpLevel opens the next panel.
  OnCloseAnimationFinshied();
  check->SetActive(false);
  GiveUpLevel();
}

void UIAddMoves::DelayJump() {
  // Set before the panel opens, so that the result is already in place when the panel is brought
  // up.
  UIGameEnd::type = UIGameEnd::kFailed;
  UIManager::Instance().OpenPanel(UIPanelType::UIGameEnd);
  SystemPorting::FailedLevel(LevelDataManager::Instance().CurrentLevel());
}

// The life is taken at once and the heart panel opens straight away, while the failed end panel
// follows after kFailedEndDelay through DelayJump, which also reports the failed level.
void GiveUpLevel() {
  LivesModel::Instance().SubtracALife();
  // The delay runs on the view switcher, which outlives the panels and the board.
  if (BottomViewsManager* views = BottomViewsManager::Instance())
    engine::World::Current().Invoke(*views, UIAddMoves::kFailedEndDelay, [] { UIAddMoves::DelayJump(); });
  UIManager::Instance().OpenPanel(UIPanelType::UIBreakHeart);
}

}  // namespace fh::game
