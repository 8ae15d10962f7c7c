/*
 * Runs the suit boosters from stored charge to played card. The model decides whether a suit is
 * available and stores its charge; PandaBooster shows that charge and animates it; UIPandaBooster
 * offers the free or the paid use. A tap hands the suit and a handle to the panda over in the
 * panel's static fields, and the panel's buttons call back into BoosterToReserve, which gives the
 * board the card. The charge lives only in the stored value, so each display reads it again
 * through the model.
 */
#include "game/cardplay/panda_booster.hpp"

#include <algorithm>
#include <string>

#include "engine/context.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/cardplay/card_board.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr float kRise = 50.0f;
// In the order of Kind, as is openLevels; the three must change together.
constexpr std::array<const char*, 4> kSuits = {"♠", "♥", "♣", "♦"};

// The type's name is part of the key, so renaming it would cut players off from their saved
// charge.
std::string Key(CardType type) { return "panda_booster_progress_" + std::string(CardTypeName(type)); }

}  // namespace

// --- the model ---

bool PandaBoosterModel::IsValid(CardType type) const {
  // Needs both the open level count and the current level's own flag. The heart, kind 1, needs at
  // least 13 open levels and a 1 at index 1 of the flags; a list too short for the index counts as
  // off. The range check comes first because the kind indexes both arrays.
  const int k = Kind(type);
  if (k < 0 || k > 3) return false;
  auto& levels = LevelDataManager::Instance();
  const auto& flags = levels.isPyrimad ? levels.pyramid().pandaBoosterValids : levels.pairs().pandaBoosterValids;
  const bool flag = static_cast<std::size_t>(k) < flags.size() && flags[static_cast<std::size_t>(k)] == 1;
  return levels.OpenLevelsCount() >= openLevels[static_cast<std::size_t>(k)] && flag;
}

int PandaBoosterModel::GetProgress(CardType type) const { return std::min(ReadInt(Key(type)), kFull); }

void PandaBoosterModel::SaveProgress(CardType type, int progress) { WriteInt(Key(type), std::min(progress, kFull)); }

// --- one panda ---

void PandaBooster::OnBind() {
  // A name that matches none of the four leaves the default, LuckySpade.
  for (int k = 0; k < 4; ++k)
    if (Name() == CardTypeName(PandaBoosterModel::TypeOf(k))) cardType = PandaBoosterModel::TypeOf(k);
  imageFill_ = Bind<engine::Sprite>("Button/Meter").HandleAs<engine::Sprite>();
  sgPanda_ = Bind<engine::Node>("Button/Panda").GetHandle();
  textFree_ = Bind<engine::Node>("Button/Free").GetHandle();
  objCardParticle_ = Bind<engine::Node>("Button/Sparkle").GetHandle();
  Bind<engine::Button>("Button").onClick.Add([this] { OnButtonTaped(); });
}

PandaBooster* PandaBooster::OfKind(int kind) {
  if (kind < 0 || kind > 3) return nullptr;
  return live_[static_cast<std::size_t>(kind)].Get();
}

void PandaBooster::OnEnable() {
  const int k = PandaBoosterModel::Kind(cardType);
  // An unavailable panda switches itself off before it is entered in live_. Past this check the
  // kind is known to be 0 to 3, so it can index the array.
  if (!PandaBoosterModel::Instance().IsValid(cardType)) {
    SetActive(false);
    return;
  }
  live_[static_cast<std::size_t>(k)] = HandleAs<PandaBooster>();
  engine::World::Current().Invoke(*this, 0.1f, [this] { RefreshContent(); });
}

void PandaBooster::OnDestroy() {
  // Clears only an entry that still points here, so a newer panda of the same suit keeps its
  // place.
  for (auto& h : live_)
    if (h.Get() == this) h.Reset();
}

// Plays one random movement and calls itself again when that ends. At full charge it returns
// without starting another, which ends the chain.
void PandaBooster::IdleLoop() {
  engine::Node* panda = sgPanda_.Get();
  if (!panda || Progress() >= PandaBoosterModel::kFull) return;
  // Mostly a calm breath, now and then a look around or a wave.
  auto& random = *engine::Ctx().random;
  // A tween stopped midway can leave the panda tilted or stretched, so the pose is reset before
  // the next one.
  engine::World::Current().KillTweens(*panda);
  panda->rotation = 0;
  panda->scale = {1, 1};
  // The callback holds a handle, not this, because the panda may be gone when the tween ends.
  auto h = HandleAs<PandaBooster>();
  auto again = [h] {
    if (PandaBooster* p = h.Get()) p->IdleLoop();
  };
  if (random.Range(0, 100) < 20) {
    engine::Play(*panda, engine::RotateTo(*panda, 10.0f, 0.5f).Looped(2, true).Then(again));
  } else if (random.Range(0, 100) > 9) {
    // This is a second, separate roll: above 9 gives the breath, 9 or less the punch below.
    engine::Play(
        *panda,
        engine::ScaleTo(*panda, {1.04f, 0.96f}, 0.9f).Eased(engine::Ease::InOutSine).Looped(2, true).Then(again));
  } else {
    engine::Play(*panda, engine::Punch(*panda, {0.1f, 0.1f}, 1.0f).Then(again));
  }
}

void PandaBooster::PlayComplete() {
  engine::Node* panda = sgPanda_.Get();
  if (!panda) return;
  engine::World::Current().KillTweens(*panda);
  panda->rotation = 0;
  panda->scale = {1, 1};
  engine::Play(*panda, engine::ScaleTo(*panda, {1.1f, 1.1f}, 0.45f).Eased(engine::Ease::InOutSine).Looped(-1, true));
}

void PandaBooster::RefreshContent() {
  const int charge = Progress();
  const bool full = charge >= PandaBoosterModel::kFull;
  if (full) {
    PlayComplete();
  } else {
    IdleLoop();
  }
  if (engine::Node* t = textFree_.Get()) t->SetActive(full);
  if (engine::Node* p = objCardParticle_.Get()) p->SetActive(!full);
  if (engine::Sprite* fill = imageFill_.Get()) fill->fillAmount = static_cast<float>(charge) / 100.0f;
}

// Going from 95 to 104 crosses the full mark, so the punch and the ready sound play, and 100 is
// stored with the meter at 1.0. The save comes last: the old charge is needed for the crossing
// test, and an IdleLoop called from here still reads the old value.
void PandaBooster::SetProgress(int value) {
  auto& model = PandaBoosterModel::Instance();
  if (!model.IsValid(cardType)) return;
  const int old = model.GetProgress(cardType);
  if (value >= PandaBoosterModel::kFull && old < PandaBoosterModel::kFull) {
    if (engine::Node* panda = sgPanda_.Get()) {
      engine::World::Current().KillTweens(*panda);
      engine::Play(*panda, engine::Punch(*panda, {0.3f, 0.3f}, 0.5f).Then([h = HandleAs<PandaBooster>()] {
        if (PandaBooster* p = h.Get()) p->PlayComplete();
      }));
    }
    if (engine::Node* p = objCardParticle_.Get()) p->SetActive(false);
    PlayUiEffect("panda_boobser_ready");
  } else {
    IdleLoop();
    if (engine::Node* p = objCardParticle_.Get()) p->SetActive(true);
  }
  if (engine::Node* t = textFree_.Get()) t->SetActive(value >= PandaBoosterModel::kFull);
  value = std::min(value, PandaBoosterModel::kFull);
  if (engine::Sprite* fill = imageFill_.Get()) fill->fillAmount = static_cast<float>(value) / 100.0f;
  model.SaveProgress(cardType, value);
}

void PandaBooster::OnButtonTaped() {
  if (Progress() >= PandaBoosterModel::kFull)
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_TAP_AD);
  // The panel reads these fields when it enters, so they must be set before it opens.
  UIPandaBooster::cardType = cardType;
  UIPandaBooster::pandaBooster = HandleAs<PandaBooster>();
  UIManager::Instance().OpenPanel(UIPanelType::UIPandaBooster);
}

void PandaBooster::BoosterToReserve(bool isClearProgress) {
  PlayUiEffect("panda_boobser_use");
  if (CardBoard* board = CardBoard::InPlay()) {
    // Converts a point on the panda through world space into the board's own coordinates, where
    // the card starts.
    const engine::Vec2 at = board->WorldToLocal(LocalToWorld({0, kRise}));
    board->AddLuckCardToReserveCards(cardType, at);
  }
  if (isClearProgress) SetProgress(0);
  // Needed after SetProgress(0), whose IdleLoop still saw a full charge and returned. Now the
  // stored 0 is read, so the full-charge pulse is stopped and the idle movement starts.
  RefreshContent();
}

// --- the panel ---

void UIPandaBooster::OnBind() {
  UIBasePanel::OnBind();
  textTitle_ = Bind<engine::Label>("Frame/Title/Label").HandleAs<engine::Label>();
  textContent_ = Bind<engine::Label>("Frame/Content/Text").HandleAs<engine::Label>();
  suit_ = Bind<engine::Label>("Frame/Content/Card/Suit").HandleAs<engine::Label>();
  buttonFree_ = Bind<engine::Button>("Frame/Content/ButtonFree").HandleAs<engine::Button>();
  buttonFree_->onClick.Add([this] { OnButtonFreeTaped(); });
  Bind<engine::Button>("Frame/Content/ButtonBuy").onClick.Add([this] { OnButtonBuyTaped(); });
}

void UIPandaBooster::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
}

void UIPandaBooster::RefreshContent() {
  // The enum's own number, not the 0 to 3 kind, is added to the text bases 414 and 418.
  const int type = static_cast<int>(cardType);
  if (auto* t = textTitle_.Get())
    t->SetText(std::string(MultiLanguageSolitaire::GetLanguageStringById(type + kTitleBase)));
  if (auto* t = textContent_.Get())
    t->SetText(std::string(MultiLanguageSolitaire::GetLanguageStringById(type + kContentBase)));
  // The clamp keeps the index inside kSuits even for a type that is no lucky suit.
  const int k = std::clamp(PandaBoosterModel::Kind(cardType), 0, 3);
  if (auto* s = suit_.Get()) {
    s->SetText(kSuits[static_cast<std::size_t>(k)]);
    s->style.colour = (k == 1 || k == 3) ? 0xFFD9434Eu : 0xFF3B2A1Cu;
  }
  // This enabled state is the free use's test for a full charge; the tap handler relies on it.
  if (auto* b = buttonFree_.Get())
    b->SetEnabled(PandaBoosterModel::Instance().GetProgress(cardType) >= PandaBoosterModel::kFull);
}

void UIPandaBooster::OnButtonBuyTaped() {
  PlayUiEffect("button_taped");
  // If the 90 gems cannot be taken, the panel stays open and no card is given.
  if (!DataManager::Instance().ChangeGemsCount(-kPrice)) return;
  if (PandaBooster* p = pandaBooster.Get()) p->BoosterToReserve(false);
  OnCloseAnimationFinshied();
}

void UIPandaBooster::OnButtonFreeTaped() {
  PlayUiEffect("button_taped");
  if (PandaBooster* p = pandaBooster.Get()) p->BoosterToReserve(true);
  OnCloseAnimationFinshied();
}

}  // namespace fh::game
