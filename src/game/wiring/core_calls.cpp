/*
 * Hands each request on to the subsystem that owns the answer and keeps no state of its own.
 * Models and the panel manager come as references and are called directly; panels come as pointers
 * and are tested first, so a request for an absent panel ends without effect. The purchase grants
 * go to static functions and need no panel instance here.
 */
#include "game/wiring/core_calls.hpp"

#include "game/cardplay/card_board.hpp"
#include "game/cardplay/ui_add_moves.hpp"
#include "game/cardplay/ui_game_end.hpp"
#include "game/cardplay/ui_play.hpp"
#include "game/core/saturating.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/free_coins.hpp"
#include "game/economy/ui_lives.hpp"
#include "game/economy/ui_piggy_bank.hpp"
#include "game/economy/ui_store.hpp"
#include "game/farm/bee_pack.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/research_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/farm/ui_idle_seeds.hpp"
#include "game/farm/ware_house_boosters.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/promotion/video_buttons.hpp"
#include "game/ui/ui_manager.hpp"

namespace fh::game::wiring {

void OpenStoreForRefusedCharge() { UIManager::Instance().OpenPanel(UIPanelType::UIStore); }
void SetPickCount(int count) { PickItemModel::Instance().SetCount(count); }
void SetShovelCount(int count) { ShovelItemModel::Instance().SetCount(count); }
void SetSickleCount(int count) { SickleItemModel::Instance().SetCount(count); }
// The count is added to what is already held, unlike the three setters above, which replace
// theirs.
void AddBonusUndoBoosters(int count) { BoosterModel::Instance().ChangeCount(BoosterType::Undo, count, true); }

// The model is asked by the enumerator's number, so renumbering ResearchType would change which
// bonus comes back.
float ResearchBonusPercent(ResearchType type, int item) {
  return ResearchModel::Instance().CurrentPercentage(static_cast<int>(type), item);
}

void OpenPanelForReward(UIPanelType type) { UIManager::Instance().OpenPanel(type); }

void VideoWinDoublePoints() {
  if (UIGameEnd* end = UIGameEnd::Instance()) end->VideoFinishedWinDoublePoints();
}

void VideoFailedGetPoints() {
  if (UIGameEnd* end = UIGameEnd::Instance()) end->VideoFinishedFailedDoublePoints();
}

void VideoGetOneLife() {
  if (UILives* panel = UILives::Instance()) panel->VideoFinishedGetOneLife();
}

void VideoDoubleIdleCash() {
  if (UIIdleSeeds* panel = UIIdleSeeds::Instance()) panel->VideoFinished();
}

void VideoDoubleOutputByRain() {
  if (UIMakeItRain* panel = UIMakeItRain::Instance()) panel->VideoFinished();
}

bool BoardIsLive() { return CardBoard::InPlay() != nullptr; }

void AddMovesToLevel(int moves) {
  LevelDataManager& levels = LevelDataManager::Instance();
  // Read, added to and written back; the sum stops at the int limit instead of overflowing, so 5
  // moves and 3 more give 8.
  levels.SetCurrentMoves(SaturatingAdd(levels.CurrentMoves(), moves));
}

void AddThreeStockCards() {
  if (UIAddMoves* offer = UIAddMoves::Instance()) offer->Add3CardsAndClose();
}

void CloseOutOfCardsPanel() {
  // The panel can exist without being open, so isActive is tested too. The handler for a finished
  // closing animation is called directly, with no animation started here.
  if (UIAddMoves* offer = UIAddMoves::Instance(); offer && offer->isActive) offer->OnCloseAnimationFinshied();
}

void CountRetryVideo() { UIPlay::AddTodayFreeBoosterVideoTimes(); }
// Reads today's count and stores one more, so 2 becomes 3.
void CountGiftVideo() { VideoGiftItem::SetVideoWatchTimesToday(VideoGiftItem::VideoWatchTimesToday() + 1); }

void VideoMoreGemsChest() {
  if (UIGemsTreasueBox* panel = UIGemsTreasueBox::Instance()) panel->VideoFinished();
}

void GrantStorePurchase(InAppPurchaseItem item) { UIStore::NotifyUserHaveBought(item); }

void ClosePiggyBankPanel() {
  if (UIPiggyBank* panel = UIPiggyBank::Instance(); panel && panel->isActive) panel->OnCloseAnimationFinshied();
}

void GrantPiggyBank() { UIPiggyBank::NotifyUserHaveBought(); }
void GrantBeePack(int packIndex) { BeePack::NotifyUserHaveBought(packIndex); }

}  // namespace fh::game::wiring
