/*
 * Sells, announces and gives away card boosters through four panels that share the reward icon
 * built by MakeGameItems(). Grants to the player's stock go through BoosterModel::ChangeCount(),
 * while the retry panel only leaves its draw in a static field for the board to collect with
 * TakeGift(). Openers pass data in the same way, through static fields set before the panel
 * enters. The unlock and gift panels carry on a pop-up chain once their closing animation ends.
 */
#include "game/economy/ui_booster_panels.hpp"

#include <iostream>
#include <string>

#include "engine/context.hpp"
#include "engine/handle_calls.hpp"
#include "game/cardplay/level_flow_hooks.hpp"
#include "game/cardplay/view_finish_controller.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_templates.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {

// The stored mark of the one-time gift. The spelling is part of the saved data: under another key
// the mark would be lost and the gift would fall due again.
constexpr std::string_view kGiftShownKey = "boooster_rate";
constexpr int kGameItemOfFirstBooster = 4;

// Boosters follow each other in the same order in both enums, GameItem starting them at 4, so a
// booster of value 2 becomes item 6, AddJoker.
GameItem ItemOf(BoosterType type) { return static_cast<GameItem>(static_cast<int>(type) + kGameItemOfFirstBooster); }

}  // namespace

// The parent takes ownership of the built node, and the returned pointer only borrows it; callers
// keep a handle instead. A template that fails to build is logged and gives nullptr, so a panel
// goes on without its picture.
GameItems* MakeGameItems(engine::Node& parent, engine::Vec2 at, bool behind) {
  std::unique_ptr<engine::Node> built;
  try {
    built = UiTemplates().Build("GameItems");
  } catch (const std::exception& e) {
    std::clog << "economy: " << e.what() << '\n';
    return nullptr;
  }
  built->position = at;
  built->scale = {1, 1};
  engine::Node& placed = parent.Adopt(std::move(built));
  // First among the siblings means drawn before them, which leaves the icon behind.
  if (behind) placed.SetSiblingIndex(0);
  return dynamic_cast<GameItems*>(&placed);
}

// --- the booster shop ---

BoosterType UIBoosterStore::PackBooster(int index) {
  // Packs run through the three boosters twice, first in threes, then in tens. Index 4 gives 4 % 3
  // = 1, Fireworks, and PackSize(4) is 10; price and kStatistics follow the same order, so the
  // four have to change together.
  constexpr std::array<BoosterType, 3> kBoosters = {BoosterType::Wild, BoosterType::Fireworks, BoosterType::Undo};
  return kBoosters[static_cast<std::size_t>(index % 3)];
}

std::string UIBoosterStore::PackDescription(int index) {
  // For index 4 this is "10 " and text 346 + 1 = 347.
  return std::to_string(PackSize(index)) + " " + TextOf(kTextFirstName + index % 3);
}

void UIBoosterStore::OnBind() {
  UIBasePanel::OnBind();
  for (int i = 0; i < kPackCount; ++i) {
    const std::string pack = "Frame/Content/Pack" + std::to_string(i);
    textPrices_[static_cast<std::size_t>(i)] = Bind<engine::Label>(pack + "/ButtonBuy/Price").HandleAs<engine::Label>();
    textDescriptions_[static_cast<std::size_t>(i)] = Bind<engine::Label>(pack + "/Name").HandleAs<engine::Label>();
    // The index is captured by value, so each button keeps its own pack number after the loop has
    // moved on.
    Bind<engine::Button>(pack + "/ButtonBuy").onClick.Add([this, i] { OnButtonBuyTaped(i); });
  }
}

void UIBoosterStore::OnEnter() {
  UIBasePanel::OnEnter();
  for (int i = 0; i < kPackCount; ++i) {
    engine::SetText(textPrices_[static_cast<std::size_t>(i)], std::to_string(price[static_cast<std::size_t>(i)]));
    engine::SetText(textDescriptions_[static_cast<std::size_t>(i)], PackDescription(i));
  }
  SystemPorting::SendStatisticsToAndroid("enter_booster_store");
}

// Payment comes first and the grant follows only when the wallet accepts it, so a refused purchase
// changes no count and sends no statistics.
void UIBoosterStore::OnButtonBuyTaped(int index) {
  PlayUiEffect("button_taped");
  if (index < 0 || index >= kPackCount) return;
  const auto i = static_cast<std::size_t>(index);
  // A refusal has the wallet open the store.
  if (!DataManager::Instance().ChangeGemsCount(-price[i])) return;
  const BoosterType booster = PackBooster(index);
  BoosterModel::Instance().ChangeCount(booster, PackSize(index), true);
  SystemPorting::SendStatisticsToAndroid(kStatistics[i]);
  // The success panel takes its texts and picture from static fields, so they are filled in before
  // it opens. Its picture types for the boosters start at Wild and keep the order of
  // PackBooster().
  UISuccessful::title = TextOf(kTextBought);
  UISuccessful::content = PackDescription(index);
  UISuccessful::type = static_cast<UISuccessfullType>(static_cast<int>(UISuccessfullType::Wild) + index % 3);
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

// --- the unlock announcement ---

void UIBoosterUnlock::OnBind() {
  UIBasePanel::OnBind();
  textName_ = Bind<engine::Label>("Frame/Content/Name").HandleAs<engine::Label>();
  textCount_ = Bind<engine::Label>("Frame/Content/Count").HandleAs<engine::Label>();
  transformGameItemsParent_ = Bind<engine::Node>("Frame/Content/Picture").GetHandle();
  Bind<engine::Button>("Frame/Content/ButtonCollect").onClick.Add([this] { OnButtonCollectTaped(); });
}

void UIBoosterUnlock::OnEnter() {
  UIBasePanel::OnEnter();
  // Cleared on each entry, so that a panel shown again for another booster can be collected again.
  collected_ = false;
  engine::SetText(textName_, TextOf(kTextFirstName + static_cast<int>(boosterType)));
  engine::SetText(textCount_, "x" + std::to_string(BoosterModel::GetFreeCount(boosterType)));
  // The icon is built on the first entry only; later entries find the handle live and just change
  // the item it shows.
  if (!gameItems_)
    if (engine::Node* parent = transformGameItemsParent_.Get())
      if (GameItems* icon = MakeGameItems(*parent, {}, false)) gameItems_ = icon->HandleAs<GameItems>();
  if (GameItems* icon = gameItems_.Get()) icon->SetItem(ItemOf(boosterType));
  // Marked as shown on entry, not on Collect, so the announcement counts as made once the panel is
  // up.
  BoosterModel::Instance().SetNewShowed(boosterType);
  PlayUiEffect("unlock");
}

void UIBoosterUnlock::OnButtonCollectTaped() {
  PlayUiEffect("button_taped");
  if (collected_ || !isActive) return;  // a second tap while it closes gives nothing more
  // Set before Close(), because the button can still be tapped while the closing animation runs.
  collected_ = true;
  BoosterModel::Instance().ChangeCount(boosterType, BoosterModel::GetFreeCount(boosterType), true);
  Close();
}

void UIBoosterUnlock::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  // Cleared before the chain goes on, since the chain may open this panel again and set the mark
  // anew. This chain is the finish view's, not the map's.
  shouldCheckPopUp = false;
  ViewFinishController::CheckPopUp();
}

// --- the one-time gift ---

bool UIBoosterReceived::IsValid() {
  // Test mode drops the level condition but not the once-only rule. Otherwise 32 open levels are
  // not enough and the 33rd makes the gift due.
  const bool unseen = ReadInt(kGiftShownKey) == 0;
  if (GameSwitches::isTestMode) return unseen;
  return LevelDataManager::Instance().OpenLevelsCount() > kOpenLevelsAbove && unseen;
}

void UIBoosterReceived::OnBind() {
  UIBasePanel::OnBind();
  Bind<engine::Button>("Frame/Content/ButtonRate").onClick.Add([this] { OnButtonRateTaped(); });
}

void UIBoosterReceived::OnEnter() {
  UIBasePanel::OnEnter();
  // Given on showing, whichever way the panel is closed.
  WriteInt(kGiftShownKey, 1);
  // The mark is already written here, so IsValid() is false from now on and the chain run on
  // closing does not find the gift due a second time.
  BoosterModel::Instance().ChangeCount(BoosterType::AddJoker, kGiftCount, true);
  PlayUiEffect("new_item");
}

void UIBoosterReceived::OnButtonRateTaped() {
  // Stops a second tap during closing from sending the rating command twice.
  if (!isActive) return;
  OnCloseButtonTaped();
  SystemPorting::SendMesseageToAndroid(kCommandRating);
}

void UIBoosterReceived::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  shouldCheckPopUp = false;
  ViewMapController::CheckPopUp();
}

// --- the free booster of a video ---

int UIRetryBooster::TakeGift() {
  // Reading also clears: a drawn 5 is returned once, and the next call gets kNone. A board built
  // later without a new draw therefore starts with no free booster.
  const int gift = boosterType;
  boosterType = kNone;
  return gift;
}

void UIRetryBooster::OnBind() {
  UIBasePanel::OnBind();
  textName_ = Bind<engine::Label>("Frame/Content/Name").HandleAs<engine::Label>();
  Bind<engine::Button>("Frame/Content/ButtonPlay").onClick.Add([this] { OnButtonOkTaped(); });
}

void UIRetryBooster::OnEnter() {
  UIBasePanel::OnEnter();
  // The bounds are 4 and 6 + 1, counting on Range to leave out the upper one, so the draw is
  // Turnover, Add3Cards or AddJoker. It is made on every entry and replaces a gift not yet taken.
  boosterType =
      engine::Ctx().random->Range(static_cast<int>(GameItem::Turnover), static_cast<int>(GameItem::AddJoker) + 1);
  if (!items_)
    if (engine::Node* parent = Find("Frame/Content/Picture"))
      if (GameItems* icon = MakeGameItems(*parent, {}, false)) items_ = icon->HandleAs<GameItems>();
  if (GameItems* icon = items_.Get()) icon->SetItem(static_cast<GameItem>(boosterType));
  // The value is a GameItem, so the offset comes off again before it picks a name: item 5 reads
  // text 343 + 5 - 4 = 344.
  engine::SetText(textName_, TextOf(UIBoosterUnlock::kTextFirstName + boosterType - kGameItemOfFirstBooster));
}

void UIRetryBooster::OnButtonOkTaped() {
  if (!isActive) return;
  PlayUiEffect("button_taped");
  // Finishes the panel at once instead of playing the closing animation first, as the view is
  // about to change. The drawn booster stays in boosterType for the board.
  OnCloseAnimationFinshied();
  // Zero means no level is forced, and the current one stays.
  if (GameSwitches::openLevel != 0) LevelDataManager::Instance().SetCurrentLevel(GameSwitches::openLevel);
  LevelFlowHooks::Live().notifyQuest(kQuestPlayGames, 1);
  if (BottomViewsManager* views = BottomViewsManager::Instance())
    views->ChangeView(BottomViewType::ViewSolitairePyramid);
}

}  // namespace fh::game
