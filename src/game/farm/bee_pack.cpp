/*
 * Shows one farm pack with its contents, prices and remaining offer time, and handles both the buy
 * request and the grant. The type field selects the entry in the header's tables and is read again
 * at each refresh and tap. OnBind must run before RefreshContent, which indexes the label lists it
 * fills. A tap only requests the purchase; items are handed out in NotifyUserHaveBought, which is
 * static and needs no pack on screen.
 */
#include "game/farm/bee_pack.hpp"

#include "engine/button.hpp"
#include "engine/handle_calls.hpp"
#include "engine/world.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/utility.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/lives_model.hpp"
#include "game/economy/purchase_request.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"

namespace fh::game {
namespace {
constexpr int kTextBought = 321;
constexpr int kColumns = 6;
// Column of itemCouns that holds seconds, so it is shown as a time and not as a plain number.
constexpr int kLivesColumn = 2;
}  // namespace

// Grants a pack's items in the column order of itemCouns. Pack 1 gives 500 gems, 1 wild booster,
// 3600 seconds of unlimited lives, 10 picks, 100 shovels and 10 sickles. An unknown number grants
// nothing and opens no panel.
void BeePack::NotifyUserHaveBought(int pack) {
  if (pack < 0 || pack >= kPacks) return;
  const auto& items = itemCouns[static_cast<std::size_t>(pack)];
  // The success panel's texts and type are static fields, filled in before it opens.
  UISuccessful::title = TextOf(kTextBought);
  UISuccessful::content = TextOf(titleIds[static_cast<std::size_t>(pack)]);
  UISuccessful::type = UISuccessfullType::BeePack;
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
  DataManager::Instance().ChangeGemsCount(items[0]);
  BoosterModel::Instance().ChangeCount(BoosterType::Wild, items[1], true);
  LivesModel::Instance().AddUnlimitedLivesTime(items[2]);
  PickItemModel& picks = PickItemModel::Instance();
  // SaturatingAdd stops at the limit of int, so a very large stock does not overflow into a
  // negative count.
  picks.SetCount(SaturatingAdd(picks.Count(), items[3]));
  ShovelItemModel& shovels = ShovelItemModel::Instance();
  shovels.SetCount(SaturatingAdd(shovels.Count(), items[4]));
  SickleItemModel& sickles = SickleItemModel::Instance();
  sickles.SetCount(SaturatingAdd(sickles.Count(), items[5]));
}

void BeePack::OnButtonBuyTaped(int pack) {
  PlayUiEffect("button_taped");
  // Packs 0, 1 and 2 become products 13, 14 and 15, so the order of BeePackType must match the
  // product numbers.
  RequestPurchase(static_cast<InAppPurchaseItem>(kProductBase + pack));  // a double tap asks once
}

void BeePack::OnBind() {
  textTitle = Bind<engine::Label>("Title").HandleAs<engine::Label>();
  textLeftTime = Bind<engine::Label>("Clock/LeftTime").HandleAs<engine::Label>();
  // Labels are appended in column order, which RefreshContent relies on. Binding twice would
  // append a second set.
  for (int i = 0; i < kColumns; ++i)
    textItemCount.push_back(Bind<engine::Label>("Items/Item" + std::to_string(i) + "/Count").HandleAs<engine::Label>());
  for (int i = 0; i < 2; ++i)
    textPrrice.push_back(Bind<engine::Label>(i == 0 ? "Price0" : "ButtonBuy/Price1").HandleAs<engine::Label>());
  buttonBuy_ = Bind<engine::Button>("ButtonBuy").HandleAs<engine::Button>();
  clock_ = Bind<engine::Node>("Clock").GetHandle();
  auto self = HandleAs<BeePack>();
  buttonBuy_->onClick = [self] {
    // The type is read at the tap, so a pack whose type is set after binding still asks for the
    // right product.
    if (self) self->OnButtonBuyTaped(static_cast<int>(self->type));
  };
}

void BeePack::ShowOnSale(bool onSale) {
  onSale_ = onSale;
  if (engine::Button* buy = buttonBuy_.Get()) buy->SetLocked(!onSale);
  engine::Show(clock_, onSale);
}

void BeePack::Start() {
  // The repeating call first fires after one second; this one fills the labels straight away.
  RefreshContent();
  auto self = HandleAs<BeePack>();
  engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->RefreshContent();
  });
}

void BeePack::RefreshContent() {
  const auto k = static_cast<std::size_t>(type);
  engine::SetText(textTitle, TextOf(titleIds[k]));
  for (int i = 0; i < kColumns; ++i) {
    const int n = itemCouns[k][static_cast<std::size_t>(i)];
    engine::SetText(textItemCount[static_cast<std::size_t>(i)],
                    i == kLivesColumn ? Utility::GetOneTimeSting(static_cast<float>(n)) : std::to_string(n));
  }
  for (int i = 0; i < 2; ++i)
    engine::SetText(textPrrice[static_cast<std::size_t>(i)], std::string("$") + prices[k][static_cast<std::size_t>(i)]);
  // The source of the time is optional. At 0 or below the label keeps its last text, and
  // ShowOnSale(false) is what hides the clock.
  if (packLeftTime) {
    const int left = packLeftTime(type);
    if (left > 0) engine::SetText(textLeftTime, Utility::GetWatchString(static_cast<float>(left)));
  }
}

}  // namespace fh::game
