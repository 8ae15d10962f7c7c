/*
 * Runs a booster button in two modes that share one display. OnBind finds the child nodes,
 * OnEnable subscribes to the booster model, and each change or tap ends in RefreshContent, which
 * redraws the button from the model. In use mode a tap acts on the board in play; in selection
 * mode it only buys or marks, and the board collects the marked booster when it starts. The
 * fireworks display at the end is a timed sound sequence.
 */
#include "game/cardplay/booster_buttons.hpp"

#include <string>

#include "engine/handle_calls.hpp"
#include "game/cardplay/card_board.hpp"
#include "game/cardplay/solitaire_match_undo.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/utility.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

BoosterModel& Model() { return BoosterModel::Instance(); }

}  // namespace

void BoosterItemSolitaireMatch::OnBind() {
  // The node's name selects the type; a name that matches no booster leaves type at the value it
  // already had.
  for (int i = 0; i < kBoosterCount; ++i)
    if (Name() == kBoosterTypeNames[static_cast<std::size_t>(i)]) type = static_cast<BoosterType>(i);
  buttonBooster_ = Bind<engine::Button>("Button").HandleAs<engine::Button>();
  objUnlimited_ = Bind<engine::Node>("Button/Unlimited").GetHandle();
  textUnlimitedTime_ = Bind<engine::Label>("Button/Unlimited/Text").HandleAs<engine::Label>();
  haveBooster_ = Bind<engine::Node>("Button/Have").GetHandle();
  textHaveCount_ = Bind<engine::Label>("Button/Have/Count").HandleAs<engine::Label>();
  objHaveCheck_ = Bind<engine::Node>("Button/Check").GetHandle();
  noBoooster_ = Bind<engine::Node>("Button/Price").GetHandle();
  textNoPrice_ = Bind<engine::Label>("Button/Price/Text").HandleAs<engine::Label>();
  objUIMask_ = Bind<engine::Node>("Button/Selected").GetHandle();
  buttonBooster_->onClick.Add([this] { OnButtonBoosterTyped(); });
  buttonBooster_->onLockedClick.Add([] { PlayUiEffect("button_taped"); });
}

void BoosterItemSolitaireMatch::OnEnable() {
  auto& world = engine::World::Current();
  // Use mode begins with the mark cleared. Selection mode needs the one-second repeat because the
  // remaining unlimited time runs down without any event from the model.
  if (isInGameUse) {
    Model().SetChecked(type, false);
    engine::Show(objUIMask_, false);
  } else {
    refresh_ = world.InvokeRepeating(*this, 1.0f, 1.0f, [this] { RefreshContent(); });
  }
  RefreshContent();
  // Old subscriptions go first, so enabling twice cannot make one change refresh the button twice.
  // The callbacks hold a bare this, which is why OnDisable drops them as well.
  subscriptions_.clear();
  subscriptions_.push_back(Model().OnChangeBoosterType.Subscribe([this] {
    if (isInGameUse) engine::Show(objUIMask_, Model().IsChecked(type));
    RefreshContent();
  }));
  subscriptions_.push_back(Model().actionAddCountOrTime.Subscribe([this] { RefreshContent(); }));
  if (type == BoosterType::Undo && isInGameUse)
    subscriptions_.push_back(SolitaireMatchUndo::canUndoChanged.Subscribe([this] { RefreshContent(); }));
}

void BoosterItemSolitaireMatch::OnDisable() {
  engine::World::Current().CancelInvoke(refresh_);
  subscriptions_.clear();
}

// The states are tested in order of rank: locked, unlimited time, none owned, some owned. The
// first two return early, so each must set every part it shares with the others, or a part from
// the last state would stay visible.
void BoosterItemSolitaireMatch::RefreshContent() {
  engine::Button* button = buttonBooster_.Get();
  if (!button) return;
  auto& model = Model();
  if (!model.IsUnLocked(type)) {
    button->SetEnabled(true);
    button->SetLocked(true);
    engine::Show(objUnlimited_, false);
    engine::Show(haveBooster_, false);
    engine::Show(noBoooster_, false);
    engine::Show(objHaveCheck_, false);
    return;
  }
  button->SetLocked(false);
  button->SetEnabled(true);
  const int left = model.GetUnlimitedLeftTime(type);
  if (left > 0) {
    engine::Show(objUnlimited_, true);
    if (auto* t = textUnlimitedTime_.Get()) t->SetText(Utility::GetTimeSting(static_cast<float>(left)));
    engine::Show(haveBooster_, false);
    engine::Show(noBoooster_, false);
    engine::Show(objHaveCheck_, false);
    // While unlimited time runs there is nothing to buy or mark, so the button is disabled;
    // OnButtonBoosterTyped refuses the tap on the same condition.
    button->SetEnabled(false);
    return;
  }
  engine::Show(objUnlimited_, false);
  const int count = model.GetCount(type);
  if (count <= 0) {
    engine::Show(noBoooster_, true);
    if (auto* t = textNoPrice_.Get()) t->SetText(std::to_string(BoosterModel::GetPrice(type)));
    engine::Show(haveBooster_, false);
    engine::Show(objHaveCheck_, false);
  } else {
    // With three owned, Undo reads X3 and the others read 3. The tick belongs to selection mode
    // only.
    engine::Show(haveBooster_, true);
    if (auto* t = textHaveCount_.Get())
      t->SetText(type == BoosterType::Undo ? "X" + std::to_string(count) : std::to_string(count));
    engine::Show(noBoooster_, false);
    engine::Show(objHaveCheck_, !isInGameUse && model.IsChecked(type));
  }
  // Comes last because it overrides the SetEnabled(true) above: undo needs a move to take back,
  // whether it is owned or would be bought.
  if (isInGameUse && type == BoosterType::Undo) button->SetEnabled(SolitaireMatchUndo::CanUndoNow());
}

void BoosterItemSolitaireMatch::OnButtonBoosterTyped() {
  auto& model = Model();
  if (type == BoosterType::Undo && isInGameUse && !SolitaireMatchUndo::CanUndoNow()) return;
  if (model.GetUnlimitedLeftTime(type) > 0) return;
  PlayUiEffect("button_taped");
  if (model.GetCount(type) <= 0) {
    engine::Show(noBoooster_, true);
    engine::Show(haveBooster_, false);
    // Checked before the gems are taken, so nothing is paid when there is no board to use the
    // booster on.
    if (isInGameUse && !CardBoard::InPlay()) return;
    if (!DataManager::Instance().ChangeGemsCount(-BoosterModel::GetPrice(type))) {
      RefreshContent();
      return;
    }
    SystemPorting::SendStatisticsToAndroid("buy_booster_1" + std::string(BoosterTypeName(type)));
    // A booster bought in play is used at once and never enters the count. One bought on the panel
    // is added to the count and marked.
    if (isInGameUse) {
      UseBooster();
      RefreshContent();
      return;
    }
    model.ChangeCount(type, 1, false);
    model.SetChecked(type, true);
    RefreshContent();
    return;
  }
  if (isInGameUse) {
    if (!CardBoard::InPlay()) return;
    UseBooster();
    model.ChangeCount(type, -1, true);
  } else {
    // Only the mark changes here; CardBoard::TakePreLevelBoosters asks for the count to be reduced
    // when the level is prepared.
    model.SetChecked(type, !model.IsChecked(type));
  }
  RefreshContent();
}

// Applies the three boosters that work during play. The other types fall through to default and do
// nothing, and so does a call with no board.
void BoosterItemSolitaireMatch::UseBooster() {
  CardBoard* board = CardBoard::InPlay();
  if (!board) return;
  // The board takes the button's place in its own space.
  const engine::Vec2 at = board->WorldToLocal(LocalToWorld({}));
  switch (type) {
    case BoosterType::Wild:
      board->AddJokerToReserveCards(at);
      if (!UIManager::Instance().OpenPanels().empty()) UIManager::Instance().ClosePanel();
      break;
    case BoosterType::Undo:
      (void)board->Undo();
      break;
    case BoosterType::Fireworks:
      board->UseFireworks(at);
      if (!UIManager::Instance().OpenPanels().empty()) UIManager::Instance().ClosePanel();
      break;
    default:
      break;
  }
}

void FireworksCtrl::ShowFireworks() {
  SetActive(true);
  StartRoutine(Show());
}

// The waits add up to 0.1 + 0.5 + 1.0 + 0.5 + 0.85 = 2.95 s, the value of kShowSeconds, so a
// change to one wait has to be carried over there.
engine::Routine FireworksCtrl::Show() {
  PlayUiEffect("firework_up");
  co_await engine::Seconds{0.1f};
  PlayUiEffect("firework_up");
  co_await engine::Seconds{0.5f};
  PlayUiEffect("firework_explode2");
  co_await engine::Seconds{1.0f};
  PlayUiEffect("firework_explode2");
  co_await engine::Seconds{0.5f};
  PlayUiEffect("firework_explode1");
  co_await engine::Seconds{0.85f};
  SetActive(false);
}

}  // namespace fh::game
