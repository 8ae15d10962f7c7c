/*
 * Drives one round of the jackpot pinball from the press that pays for a drop to the prize being
 * handed out. The model's jackpot type is the lock of the round: a drop needs Loading, sets
 * Playing, and the change to End starts the payout routine, which sets Loading again as its last
 * act. The model reports that change through a callback that each entry to the panel sets anew.
 * Likes and the previous winner run beside the round with their own waiting time in the model.
 * Prizes are shown by filling the static fields of UISuccessful first and opening its panel
 * afterwards.
 */
#include "game/events/ui_jackpot.hpp"

#include <cmath>
#include <string>

#include "engine/context.hpp"
#include "engine/particles.hpp"
#include "engine/tween.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/system_porting.hpp"
#include "game/economy/booster_model.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

constexpr int kTextCongratulations = 224, kTextYouHaveGot = 253, kTextFreeDrop = 225, kTextPick = 294;
constexpr int kTextSickle = 295, kTextGems = 86, kTextBooster = 227;
constexpr engine::Colour kGrey{0.7f, 0.7f, 0.7f, 1.0f};
constexpr engine::Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};

JackpotModle& Model() { return JackpotModle::Instance(); }

// Fills the picture and the line of text only, so the caller sets the title itself. The fields are
// static and shared by whoever opens the reward panel, so this has to run before OpenPanel.
void SetContent(UISuccessfullType picture, int amount, int itemText) {
  UISuccessful::type = picture;
  UISuccessful::content = TextOf(kTextYouHaveGot) + " " + std::to_string(amount) + " " + TextOf(itemText);
}

// Stopping first lets an effect that is still running start over from the beginning. An empty
// handle or a node that is not an emitter makes the cast give null, and nothing happens.
void PlayEffect(const engine::Handle<engine::Node>& effect) {
  if (auto* e = dynamic_cast<engine::ParticleEmitter*>(effect.Get())) {
    e->Stop(true);
    e->Play();
  }
}

}  // namespace

// Collects the handles the other methods work with and wires the buttons. The callbacks capture a
// handle instead of this, so a press that comes after the panel has gone finds null and does
// nothing.
void UIJackpot::OnBind() {
  UIPanelSingleton::OnBind();
  const std::string c = "Frame/Content/";
  uIPinball = Bind<UIPinball>(c + "Play/Field/Ball").HandleAs<UIPinball>();
  // The slots and pegs in their order in the layout.
  for (const auto& node : Bind<engine::Node>(c + "Play/Field/Slots").Children()) {
    // Children that are not slots are passed over, so an index in Bonuses counts slots only.
    // OnEnter numbers the slots by that index and UseBonus reaches for index 5, so reordering the
    // layout changes which slot gets which prize.
    auto* slot = dynamic_cast<Bonus*>(node.get());
    if (!slot) continue;
    Bonuses.push_back(slot->HandleAs<Bonus>());
    // The ball keeps a handle to the moving slot. If several slots moved, the last one in the
    // layout would be kept.
    if (slot->Moves()) uIPinball->bonusJackpot = slot->HandleAs<Bonus>();
  }
  for (const auto& peg : Bind<engine::Node>(c + "Play/Field/Pegs").Children())
    if (auto* p = dynamic_cast<UIIconball*>(peg.get())) uIIconballs.push_back(p->HandleAs<UIIconball>());
  dropButton = Bind<engine::Button>(c + "ButtonDrop").HandleAs<engine::Button>();
  cropBtn = Bind<engine::Sprite>(c + "ButtonDrop/Ball").HandleAs<engine::Sprite>();
  crop = Bind<engine::Node>(c + "ButtonDrop/Crop").GetHandle();
  free = Bind<engine::Node>(c + "ButtonDrop/Free").GetHandle();
  dropCount = Bind<engine::Label>(c + "ButtonDrop/Crop/Price").HandleAs<engine::Label>();
  freeCount = Bind<engine::Label>(c + "ButtonDrop/Free/Count").HandleAs<engine::Label>();
  goldCount = Bind<engine::Label>(c + "Gems/Amount").HandleAs<engine::Label>();
  goldButtonImg = Bind<engine::Button>(c + "Gems/ButtonPlus").HandleAs<engine::Button>();
  exitButtonImg = Bind<engine::Button>("Frame/ButtonClose").HandleAs<engine::Button>();
  goodBtn = Bind<engine::Button>(c + "Like/ButtonGood").HandleAs<engine::Button>();
  slider = Bind<engine::Sprite>(c + "Like/Bar/Fill").HandleAs<engine::Sprite>();
  winnerIcon = Bind<AvatarBadge>(c + "Winner/Avatar").HandleAs<AvatarBadge>();
  winnerName = Bind<engine::Label>(c + "Winner/Name").HandleAs<engine::Label>();
  time = Bind<engine::Label>(c + "Winner/Time").HandleAs<engine::Label>();
  box = Bind<engine::Node>(c + "Box").GetHandle();
  triangle = Bind<engine::Node>(c + "Triangle").GetHandle();
  collisionEffect = Bind<engine::Node>(c + "Play/Field/Burst").GetHandle();
  collisionEffect1 = Bind<engine::Node>(c + "Play/Field/Burst1").GetHandle();

  auto self = HandleAs<UIJackpot>();
  auto wire = [self](engine::Button& button, void (UIJackpot::*handler)()) {
    button.clickSound.clear();  // the handlers play it when they act
    button.onClick = [self, handler] {
      if (UIJackpot* panel = self.Get()) (panel->*handler)();
    };
  };
  wire(*dropButton, &UIJackpot::ButtonDrop);
  wire(*goldButtonImg, &UIJackpot::ButtonEnterGemsShop);
  wire(*exitButtonImg, &UIJackpot::OnExitButton);
  wire(*goodBtn, &UIJackpot::ButtonGood);
  // Returns a callable that holds its own copy of the node's handle, so the ball can play its
  // effects without knowing this panel.
  auto effect = [](const engine::Handle<engine::Node>& node) { return [node] { PlayEffect(node); }; };
  uIPinball->collisionEffect = effect(Bind<engine::Node>(c + "Play/Field/Ball/Hit").GetHandle());
  uIPinball->playGameEffect = effect(Bind<engine::Node>(c + "Play/Field/Ball/Sparkle").GetHandle());
}

void UIJackpot::Start() {
  // For the panel's whole life, shown or not.
  auto self = HandleAs<UIJackpot>();
  gems_ = DataManager::Instance().actionGemsChange.Subscribe([self] {
    if (UIJackpot* panel = self.Get()) panel->ShowGemsText();
  });
  freeTimes_ = Model().OnChangeFreeTimes.Subscribe([self] {
    if (UIJackpot* panel = self.Get()) panel->BtnCropState();
  });
  if (engine::Node* b = box.Get())
    engine::Play(*b, engine::RotateTo(*b, -1080.0f, 5.0f).Eased(engine::Ease::InOutSine).Looped(-1, true));
  if (engine::Node* t = triangle.Get())
    engine::Play(*t, engine::RotateTo(*t, 180.0f, 3.0f).Eased(engine::Ease::InOutSine).Looped(-1, true));
}

// The subscriptions are dropped before the base class tears the panel down, so neither model can
// call into it afterwards.
void UIJackpot::OnDestroy() {
  gems_.Reset();
  freeTimes_.Reset();
  UIPanelSingleton::OnDestroy();
}

void UIJackpot::OnEnter() {
  UIPanelSingleton::OnEnter();
  // The first six slots get 1 to 6 and the later ones count down: index 6 gives 5 - 1 = 4, index 7
  // gives 3, index 8 gives 2 and index 9 gives 1. The number 6 therefore falls to index 5, the
  // slot that UseBonus treats as the jackpot.
  for (std::size_t i = 0; i < Bonuses.size(); ++i)
    if (Bonus* slot = Bonuses[i].Get()) slot->Init(i <= 5 ? static_cast<int>(i) + 1 : 5 - static_cast<int>(i % 5));
  BtnCropState();
  Model().SetJackpotType(JackpotType::Loading);
  // Written straight into the label, so opening the panel shows the balance at once without the
  // counting of ShowGemsText.
  if (engine::Label* gems = goldCount.Get()) gems->SetText(std::to_string(DataManager::Instance().GetGemsCount()));
  if (UIPinball* ball = uIPinball.Get()) ball->Init();
  for (auto* h : {&dropButton, &goldButtonImg, &exitButtonImg}) Grey(*h, false);
  if (engine::Sprite* ballArt = cropBtn.Get()) ballArt->colour = kWhite;
  ShowSlider();
  auto self = HandleAs<UIJackpot>();
  // This is a plain assignment, so entering again replaces the callback instead of adding a second
  // one that would pay a prize twice.
  Model().OnChnageJackpotType = [self] {
    if (UIJackpot* panel = self.Get()) panel->EndJacpot();
  };
}

// Only the tint changes and the button stays enabled. A press on a grey button still reaches its
// handler, and it is the handler's check of the jackpot type that refuses it.
void UIJackpot::Grey(const engine::Handle<engine::Button>& button, bool grey) {
  if (engine::Button* b = button.Get()) b->colour = grey ? kGrey : kWhite;
}

// Exactly one of the two faces of the drop button is active: the price at zero free drops, the
// count of free drops above zero. It runs on entry and whenever the model reports a change of the
// free drops.
void UIJackpot::BtnCropState() {
  const int frees = Model().GetFreeCount();
  if (engine::Node* n = crop.Get()) n->SetActive(frees <= 0);
  if (engine::Node* n = free.Get()) n->SetActive(frees > 0);
  if (engine::Label* l = freeCount.Get()) l->SetText(std::to_string(frees));
  if (engine::Label* l = dropCount.Get()) l->SetText(std::to_string(JackpotModle::dropGold));
}

void UIJackpot::ButtonDrop() {
  // A second press during a round ends here, before anything is counted or paid.
  if (Model().GetJackpotType() != JackpotType::Loading) return;
  PlayUiEffect("button_taped");
  JackpotModle& model = Model();
  // Free drops are used up before gems are touched. With too few gems the store opens and the
  // method returns with the type still Loading, so the player can come back and press again.
  if (model.GetFreeCount() <= 0) {
    if (DataManager::Instance().GetGemsCount() < JackpotModle::dropGold) {
      UIManager::Instance().OpenPanel(UIPanelType::UIStore);
      return;
    }
    model.SetJackpotDropCount(1);
    SystemPorting::JackpotDrop(0);
    DataManager::Instance().ChangeGemsCount(-JackpotModle::dropGold);
  } else {
    model.SetJackpotDropCount(1);
    SystemPorting::JackpotDrop(0);
    model.ChangeFreeCount(-1);
  }
  if (engine::Sprite* ballArt = cropBtn.Get()) ballArt->colour = kGrey;
  PlayJackpot();
  // The host hears of every drop twice, as it always has.
  SystemPorting::SendStatisticsToAndroid("jackpot_drop");
}

// The type changes before the routine starts, so the drop, exit and store buttons are already
// refused during the delay before the ball falls.
void UIJackpot::PlayJackpot() {
  Model().SetJackpotType(JackpotType::Playing);
  StartRoutine(PlayGame());
}

// Resets the pegs and plays the ball's effect at once, then lets the ball go after kDropDelay. The
// ball's handle is asked again after the wait because the ball may have gone in the meantime.
engine::Routine UIJackpot::PlayGame() {
  PlayUiEffect("JackpotDrop");
  for (auto* h : {&goldButtonImg, &exitButtonImg, &dropButton}) Grey(*h, true);
  ballInit();
  if (UIPinball* ball = uIPinball.Get(); ball && ball->playGameEffect) ball->playGameEffect();
  co_await engine::Seconds{kDropDelay};
  if (UIPinball* ball = uIPinball.Get()) ball->PinballState(true);
}

void UIJackpot::ballInit() {
  for (const auto& peg : uIIconballs)
    if (UIIconball* p = peg.Get()) p->OnClick(false);
}

// Called for each change of type the model reports, so everything but End is turned away. The
// buttons look white again from here, yet they go on refusing presses until UseBonus sets Loading.
void UIJackpot::EndJacpot() {
  if (Model().GetJackpotType() != JackpotType::End) return;
  for (auto* h : {&goldButtonImg, &exitButtonImg, &dropButton}) Grey(*h, false);
  StartRoutine(UseBonus(Model().bonusType));
}

// The prize kind is passed by value when the round ends, so the payout after the wait does not
// depend on the model's field staying the same.
engine::Routine UIJackpot::UseBonus(BonusType kind) {
  PlayEffect(collisionEffect);
  PlayEffect(collisionEffect1);
  // Index 5 is the sixth slot of the layout. The size check keeps a layout with fewer slots from
  // being read past its end.
  if (Bonuses.size() > 5)
    if (Bonus* jackpot = Bonuses[5].Get()) jackpot->ResetSpeed();
  co_await engine::Seconds{kRewardDelay};
  PlayUiEffect("JackpotReward");
  if (engine::Sprite* ballArt = cropBtn.Get()) ballArt->colour = kWhite;
  if (UIPinball* ball = uIPinball.Get()) ball->PinballState(false);
  JackpotModle& model = Model();
  model.ChangeJackpotBonusType(kind);
  UISuccessful::title = TextOf(kTextCongratulations);
  switch (kind) {
    case BonusType::Common:
      model.ChangeFreeCount(1);
      SetContent(UISuccessfullType::JackpotFreeCount, 1, kTextFreeDrop);
      break;
    case BonusType::Uncommon: {
      PickItemModel& picks = PickItemModel::Instance();
      picks.SetCount(SaturatingAdd(picks.Count(), 1));
      SetContent(UISuccessfullType::Pick, 1, kTextPick);
      break;
    }
    case BonusType::Unusual:
    case BonusType::Jackpot:
      // The kind's own number is the index into bonusCount, so the order of BonusType and that
      // table have to stay in step.
      DataManager::Instance().ChangeGemsCount(JackpotModle::bonusCount[static_cast<int>(kind)]);
      SetContent(UISuccessfullType::Gems, JackpotModle::bonusCount[static_cast<int>(kind)], kTextGems);
      break;
    case BonusType::Rare: {
      // The upper bound is left out, as the choice of a winner's name below also relies on, so the
      // booster is 0, 1 or 2. Adding 5 gives the picture, 5, 6 or 7, which ties the order of
      // UISuccessfullType to that of BoosterType.
      const auto booster = static_cast<BoosterType>(engine::Ctx().random->Range(0, 3));
      BoosterModel::Instance().ChangeCount(booster, 1, true);
      SetContent(static_cast<UISuccessfullType>(static_cast<int>(booster) + 5), 1, kTextBooster);
      break;
    }
    case BonusType::Legendary:
      BoosterModel::Instance().ChangeCount(BoosterType::Wild, 1, true);
      SetContent(UISuccessfullType::Wild, 1, kTextBooster);
      break;
    case BonusType::Uncommon2: {
      SickleItemModel& sickles = SickleItemModel::Instance();
      sickles.SetCount(SaturatingAdd(sickles.Count(), 1));
      SetContent(UISuccessfullType::Sickle, 1, kTextSickle);
      break;
    }
    case BonusType::Null:  // no prize: the reward panel shows what it showed last
      break;
  }
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  // Comes last, so no new drop can start until this prize has been credited and its panel opened.
  model.SetJackpotType(JackpotType::Loading);
}

void UIJackpot::ButtonGood() {
  JackpotModle& model = Model();
  // A like is accepted while the ball is falling, but not between the end of a round and its
  // payout, nor while the wait from the last like still runs.
  if (model.GetJackpotType() == JackpotType::End || model.GetJackpotGoodTime() > 0) return;
  PlayUiEffect("button_taped");
  model.ChangeJackpotGoodCount(1);
  // With the upper bound left out, the wait is 2, 3, 4 or 5.
  model.ChangeJacpotGoodTime(engine::Ctx().random->Range(2, 6));
  // Lowering this flag makes ShowSlider pick a new winner once the wait is over.
  model.ChangeInformation(false);
  // The count goes back to zero before the bar is drawn, so the like that earns the free drop
  // sends the bar to empty.
  if (model.GetJackpotGoodCount() >= JackpotModle::JackpotFulllGoodCount) {
    model.SetJackpotGoodCount(0);
    model.ChangeFreeCount(1);
    UISuccessful::title = TextOf(kTextCongratulations);
    SetContent(UISuccessfullType::JackpotFreeCount, 1, kTextFreeDrop);
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  }
  ShowSlider();
}

// Raises the information flag, so redraws keep the same winner until the next like lowers it.
// Without withTime the stored time is left as it was.
void UIJackpot::ChooseWinner(bool withTime) {
  JackpotModle& model = Model();
  if (withTime) model.SetJackpotWinnerTime();
  model.ChangeInformation(true);
  const auto& names = JackpotModle::winnerName();
  const int icon = engine::Ctx().random->Range(0, kUserIcons);
  model.ChangeJackpotPreviousWinner(
      icon, names[static_cast<std::size_t>(engine::Ctx().random->Range(0, static_cast<int>(names.size())))]);
}

void UIJackpot::ShowSlider() {
  JackpotModle& model = Model();
  const bool ready = model.GetJackpotGoodTime() <= 0;
  if (ready && !model.GetChangeInformation()) ChooseWinner(true);
  if (engine::Button* good = goodBtn.Get()) {
    good->colour = ready ? kWhite : kGrey;
    good->SetEnabled(ready);
  }
  if (engine::Sprite* fill = slider.Get()) {
    auto& world = engine::World::Current();
    world.KillTween(sliderTween_);
    // The bar stops slightly short of the true share. With two likes of five it goes to 0.4 -
    // 0.015 = 0.385, and with none the result would be negative, so it is held at 0.
    const float to = std::max(
        static_cast<float>(model.GetJackpotGoodCount()) / static_cast<float>(JackpotModle::JackpotFulllGoodCount) -
            0.015f,
        0.0f);
    auto h = fill->HandleAs<engine::Sprite>();
    // Starts from the fill shown now, so a bar caught in mid-movement carries on without a jump.
    // The earlier tween was killed above, as two of them would write the same value.
    sliderTween_ = engine::Play(*fill, engine::ValueTo(fill->fillAmount, to, 1.0f, [h](float v) {
      if (engine::Sprite* s = h.Get()) s->fillAmount = v;
    }));
  }
  ShowWinnerInformation();
}

void UIJackpot::ShowWinnerInformation() {
  JackpotModle& model = Model();
  // Covers the case where no winner was ever stored and ShowSlider chose none because the like is
  // still waiting.
  if (model.GetJackpotWinnerIcon() < 0 && !model.GetChangeInformation()) ChooseWinner(false);
  // An icon of -1 becomes 0, and 31 wraps to 1, so the badge gets a number from 0 to 29.
  const int icon = std::max(model.GetJackpotWinnerIcon(), 0) % kUserIcons;
  if (AvatarBadge* badge = winnerIcon.Get()) badge->Set(icon, icon);
  if (engine::Label* name = winnerName.Get()) name->SetText(model.GetJackpotWinnerName());
  if (engine::Label* ago = time.Get()) ago->SetText(model.GetJackpotWinnerTime());
}

void UIJackpot::ShowGemsText() {
  engine::Label* label = goldCount.Get();
  // The subscription outlives any one showing of the panel, so gems can change when there is no
  // current world to run a tween in.
  if (!label || !engine::World::HasCurrent()) return;
  const int gems = DataManager::Instance().GetGemsCount();
  engine::World::Current().KillTween(gemsTween_);
  auto h = label->HandleAs<engine::Label>();
  // Counts down to the new balance from one drop price above it: at a price of 35 with 65 gems
  // left, the label runs from 100 to 65. The cast cuts off fractions, so only whole numbers
  // appear.
  gemsTween_ = engine::Play(*label, engine::ValueTo(static_cast<float>(gems + JackpotModle::dropGold),
                                                    static_cast<float>(gems), 1.0f, [h](float v) {
                                                      if (engine::Label* l = h.Get())
                                                        l->SetText(std::to_string(static_cast<int>(v)));
                                                    }));
}

// Leaving is possible only in Loading, so this button cannot close the panel while a ball is
// falling or a prize is still to be paid.
void UIJackpot::OnExitButton() {
  if (Model().GetJackpotType() != JackpotType::Loading) return;
  OnCloseButtonTaped();
}

void UIJackpot::ButtonEnterGemsShop() {
  if (Model().GetJackpotType() != JackpotType::Loading) return;
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIStore);
}

}  // namespace fh::game
