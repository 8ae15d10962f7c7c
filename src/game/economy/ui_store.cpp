/*
 * Sells gems and bundles through the host's purchase flow, and coins for gems from the wallet.
 * OnBind turns the template's "Product" tiles into storeItems, and OnEnter fills them, shows the
 * first two and lays them out; the More button shows the rest. A buy tap on a tile ends in
 * RequestPurchase, and the goods arrive separately through the static NotifyUserHaveBought. Coin
 * offers finish on the spot: the gems are taken first and the coins follow only if that worked.
 */
#include "game/economy/ui_store.hpp"

#include <charconv>
#include <string>

#include "engine/handle_calls.hpp"
#include "game/core/data_manager.hpp"
#include "game/core/saturating.hpp"
#include "game/core/utility.hpp"
#include "game/economy/all_packs_model.hpp"
#include "game/economy/booster_model.hpp"
#include "game/economy/lives_model.hpp"
#include "game/economy/purchase_request.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_text.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {
namespace {

constexpr int kTextNotEnoughGems = 85;
constexpr int kTextPurchaseSuccessful = 82;
constexpr int kTextYouHaveGot = 253;
constexpr int kTextCoins = 87;

constexpr const char* kTilesPath = "Frame/Content/Tiles";
constexpr std::string_view kTilePrefix = "Product";
constexpr float kTileWidth = 232.0f;
constexpr float kTileGap = 18.0f;

constexpr std::array<BoosterType, 6> kBundleBoosters = {BoosterType::Turnover,  BoosterType::Add3Cards,
                                                        BoosterType::AddJoker,  BoosterType::Wild,
                                                        BoosterType::Fireworks, BoosterType::Undo};
constexpr std::array<BoosterType, 3> kBundleUnlimited = {BoosterType::Turnover, BoosterType::Add3Cards,
                                                         BoosterType::AddJoker};

// "Product7" names the tile of product 7; 0 for any other name.
int ProductOf(std::string_view name) {
  if (!name.starts_with(kTilePrefix)) return 0;
  name.remove_prefix(kTilePrefix.size());
  int product = 0;
  // The number must fill the rest of the name: "Product7b", a bare "Product" and a number too
  // large for int all give 0, which IsStoreProduct rejects.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), product);
  return error == std::errc{} && end == name.data() + name.size() ? product : 0;
}

// Besides choosing what is sold here, this check keeps product - 1 inside GemsCount, which has 16
// entries. Both the grant and FillTile index the table on the strength of it.
bool IsStoreProduct(int product) {
  return (product >= 1 && product <= 11) || product == static_cast<int>(InAppPurchaseItem::bundle0);
}

}  // namespace

// A null result is normal and means that the product brings gems only.
const UIStore::Bundle* UIStore::FindBundle(InAppPurchaseItem product) {
  for (const Bundle& bundle : kBundles)
    if (bundle.product == product) return &bundle;
  return nullptr;
}

// Product 3, for example, pays GemsCount[2], 1000 gems, and ends there if it has no bundle entry.
// bundle3 adds 4 of each of the six boosters, 86400 seconds (24 hours) of three unlimited boosters
// and 21600 seconds (6 hours) of unlimited lives. A product outside the store's range returns
// before anything opens or is paid.
void UIStore::NotifyUserHaveBought(InAppPurchaseItem product) {
  const int n = static_cast<int>(product);
  if (!IsStoreProduct(n)) return;
  UIManager::Instance().OpenPanel(UIPanelType::UIPurchaseSuccessful);
  DataManager::Instance().ChangeGemsCount(GemsCount[static_cast<std::size_t>(n - 1)]);
  const Bundle* bundle = FindBundle(product);
  if (!bundle) return;
  BoosterModel& boosters = BoosterModel::Instance();
  for (BoosterType type : kBundleBoosters) boosters.ChangeCount(type, bundle->boosters, true);
  for (BoosterType type : kBundleUnlimited) boosters.AddUnlimitedTime(type, bundle->unlimitedBoosterSeconds);
  if (bundle->unlimitedLivesSeconds > 0) LivesModel::Instance().AddUnlimitedLivesTime(bundle->unlimitedLivesSeconds);
}

void UIStore::OnBind() {
  UIBasePanel::OnBind();
  scroll_ = Bind<engine::ScrollArea>(kTilesPath).HandleAs<engine::ScrollArea>();
  auto self = HandleAs<UIStore>();
  // Children with other names, or with products not sold here, are skipped and take no place in
  // storeItems. kFirstTiles counts positions in this list, so reordering the template's tiles
  // changes which ones show first.
  for (const auto& child : scroll_->Content().Children()) {
    const int product = ProductOf(child->Name());
    if (!IsStoreProduct(product)) continue;
    storeItems.push_back({child->GetHandle(), product});
    if (auto* buy = child->FindAs<engine::Button>("ButtonBuy")) {
      buy->clickSound.clear();  // the handler plays it
      buy->onClick.Add([self, product] {
        if (self) self->OnButtonBuyTaped(product);
      });
    }
  }
  // The offer number indexes CoinsCount and GemsSpend alike, so the two arrays must keep the same
  // order: offer 0 gives 2000 coins for 120 gems. Counts and prices are written once here, as they
  // are constants.
  for (int offer = 0; offer < static_cast<int>(CoinsCount.size()); ++offer) {
    const std::string path = "Frame/Content/Coins/Offer" + std::to_string(offer);
    auto& button = Bind<engine::Button>(path + "/ButtonBuy");
    button.clickSound.clear();
    button.onClick.Add([self, offer] {
      if (self) self->OnButtonBuyCoinsTaped(offer);
    });
    engine::SetText(Bind<engine::Label>(path + "/Count").HandleAs<engine::Label>(),
                    std::to_string(CoinsCount[static_cast<std::size_t>(offer)]));
    engine::SetText(Bind<engine::Label>(path + "/ButtonBuy/Price").HandleAs<engine::Label>(),
                    std::to_string(GemsSpend[static_cast<std::size_t>(offer)]));
  }
  buttonMore = Bind<engine::Button>("Frame/Content/ButtonMore").HandleAs<engine::Button>();
  buttonMore->clickSound.clear();
  buttonMore->onClick.Add([self] {
    if (self) self->OnButtonMoreTaped();
  });
}

void UIStore::FillTile(const Tile& tile) {
  engine::Node* node = tile.node.Get();
  if (!node) return;
  // A tile without a label at the path is left as it is, so templates may omit some of them.
  auto set = [node](const char* path, std::string text) {
    if (auto* label = node->FindAs<engine::Label>(path)) label->SetText(std::move(text));
  };
  set("Gems/Count", std::to_string(GemsCount[static_cast<std::size_t>(tile.product - 1)]));
  const Bundle* bundle = FindBundle(static_cast<InAppPurchaseItem>(tile.product));
  if (!bundle) return;
  set("Extras/Boosters/Count", "x" + std::to_string(bundle->boosters));
  set("Extras/Unlimited/Count", Utility::GetOneTimeSting(static_cast<float>(bundle->unlimitedBoosterSeconds)));
  set("Extras/Lives/Count", Utility::GetOneTimeSting(static_cast<float>(bundle->unlimitedLivesSeconds)));
  // Bundles with 0 seconds of lives, such as bundle2, hide this extra; the text set above is then
  // simply not seen.
  engine::Show(node->Find("Extras/Lives"), bundle->unlimitedLivesSeconds > 0);
}

void UIStore::OnEnter() {
  UIBasePanel::OnEnter();
  if (bottomAds) bottomAds(false);  // the store keeps the bottom promotion strip away
  // Visibility is set afresh for each tile, which undoes a More tap from an earlier opening. The
  // positions compared are places in storeItems, not product numbers.
  for (std::size_t i = 0; i < storeItems.size(); ++i) {
    const bool first = i == static_cast<std::size_t>(kFirstTiles[0]) || i == static_cast<std::size_t>(kFirstTiles[1]);
    engine::Show(storeItems[i].node, first);
    FillTile(storeItems[i]);
  }
  engine::Show(buttonMore, true);
  // This must follow the loop above, since the layout counts only tiles that are already switched
  // on.
  LayoutTiles();
  DataManager& data = DataManager::Instance();
  data.EnterStoreTimes(SaturatingAdd(data.EnterStoreTimes(), 1));
}

void UIStore::LayoutTiles() {
  engine::ScrollArea* scroll = scroll_.Get();
  if (!scroll) return;
  std::vector<engine::Node*> shown;
  for (const Tile& tile : storeItems)
    if (engine::Node* node = tile.node.Get(); node && node->ActiveSelf()) shown.push_back(node);
  // Positions are tile centres measured from the middle of the view. Two tiles take 2 * 232 + 18 =
  // 482; in a view 1000 wide they fit and stand at -125 and 125. Five take 1232, do not fit, and
  // start at -500 + 18 + 116 = -366. With no tile showing, the loop below does nothing and only
  // the scroll offset is reset.
  const float n = static_cast<float>(shown.size());
  const float total = n * kTileWidth + (n - 1.0f) * kTileGap;
  const float view = scroll->size.x;
  // Fitting tiles stand centred; more of them start at the left edge and scroll.
  float x = total <= view ? -total / 2.0f + kTileWidth / 2.0f : -view / 2.0f + kTileGap + kTileWidth / 2.0f;
  for (engine::Node* node : shown) {
    node->position.x = x;
    x += kTileWidth + kTileGap;
  }
  scroll->SetOffset(0.0f);
}

void UIStore::OnButtonMoreTaped() {
  PlayUiEffect("button_taped");
  for (const Tile& tile : storeItems) engine::Show(tile.node, true);
  engine::Show(buttonMore, false);
  LayoutTiles();
}

void UIStore::OnButtonBuyTaped(int product) {
  PlayUiEffect("button_taped");
  RequestPurchase(static_cast<InAppPurchaseItem>(product));
}

void UIStore::OnButtonBuyCoinsTaped(int offer) {
  PlayUiEffect("button_taped");
  const auto k = static_cast<std::size_t>(offer);
  // A negative offer becomes a huge unsigned value in the cast, so this single comparison turns
  // away both ends of the range.
  if (k >= CoinsCount.size()) return;
  DataManager& data = DataManager::Instance();
  // A refusal asks for the store, which is open already.
  if (!data.ChangeGemsCount(-GemsSpend[k])) {
    UITips::contentString = TextOf(kTextNotEnoughGems);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
    return;
  }
  // Reached only when the gems were taken, so a refused payment never yields coins.
  data.ChangeCoinsCount(CoinsCount[k]);
  UISuccessful::type = UISuccessfullType::Coins;
  UISuccessful::title = TextOf(kTextPurchaseSuccessful);
  UISuccessful::content = TextOf(kTextYouHaveGot) + " " + std::to_string(CoinsCount[k]) + " " + TextOf(kTextCoins);
  UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
}

void UIStore::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  AllPacksModel::Instance().CheckAllPack();
}

void UIPurchaseSuccessful::OnEnter() {
  UIBasePanel::OnEnter();
  if (bottomAds) bottomAds(false);  // it stands over the store, which keeps the strip away
  PlayUiEffect("successful");
}

}  // namespace fh::game
