#include "game/economy/ui_all_packs.hpp"

#include "engine/button.hpp"
#include "engine/handle_calls.hpp"
#include "engine/world.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/utility.hpp"
#include "game/economy/all_packs_model.hpp"
#include "game/farm/bee_pack.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr const char* kPacksPath = "Frame/Content/Packs";
constexpr float kPackGap = 24.0f;
constexpr const char* kStarterPackBought = "starter_pack_bought";
constexpr std::uint32_t kRed = 0xFFD9434E;  // berry
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

}  // namespace

void UIAllPacks::OnBind() {
  UIBasePanel::OnBind();
  auto& packs = Bind<engine::Node>(kPacksPath);
  for (const auto& child : packs.Children()) {
    auto* pack = dynamic_cast<BeePack*>(child.get());
    if (!pack) continue;
    pack->type = static_cast<BeePackType>(objPacks.size());  // the views stand in pack order
    objPacks.push_back(pack->HandleAs<BeePack>());
  }
  decor = Bind<engine::Node>("Frame/Content/Decor").GetHandle();
}

void UIAllPacks::OnEnter() {
  UIBasePanel::OnEnter();
  const auto running = [](const BeePack& pack) {
    return AllPacksModel::Instance().GetPackLeftTime(static_cast<AllPackType>(pack.type)) > 0;
  };
  bool anyRunning = false;
  for (const auto& view : objPacks)
    if (BeePack* pack = view.Get()) anyRunning = anyRunning || running(*pack);
  // With no offer running the panel still shows the three packs, as a look at what the next offer holds,
  // rather than an empty frame; none of them can be bought until its window opens.
  for (const auto& view : objPacks) {
    if (BeePack* pack = view.Get()) {
      pack->SetActive(running(*pack) || !anyRunning);
      pack->ShowOnSale(running(*pack));
      pack->RefreshContent();
    }
  }
  LayoutPacks();
}

void UIAllPacks::LayoutPacks() {
  std::vector<BeePack*> shown;
  for (const auto& view : objPacks)
    if (BeePack* pack = view.Get(); pack && pack->ActiveSelf()) shown.push_back(pack);
  float total = 0.0f;
  for (BeePack* pack : shown) total += pack->size.x;
  total += kPackGap * static_cast<float>(shown.empty() ? 0 : shown.size() - 1);
  float x = -total / 2.0f;
  for (BeePack* pack : shown) {
    pack->position.x = x + pack->size.x / 2.0f;
    x += pack->size.x + kPackGap;
  }
  engine::Show(decor, shown.size() == 1);  // a lone pack gets its bees beside it
}

void UIAllPacks::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  // Cleared before the chain runs: the chain may open this panel again for a second due pack and mark it.
  shouldCheckPopUp = false;
  ViewMapController::CheckPopUp();
}

void AllPacksItem::OnBind() {
  textLeftTime = Bind<engine::Label>("Content/Time").HandleAs<engine::Label>();
  content = Bind<engine::Node>("Content").GetHandle();
  auto self = HandleAs<AllPacksItem>();
  Bind<engine::Button>("Content/Button").onClick.Add([self] {
    if (self) self->OnButtonTaped();
  });
}

void AllPacksItem::Start() {
  RefreshContent();
  auto self = HandleAs<AllPacksItem>();
  engine::World::Current().InvokeRepeating(*this, 1.0f, 1.0f, [self] {
    if (self) self->RefreshContent();
  });
}

void AllPacksItem::RefreshContent() {
  const int left = AllPacksModel::Instance().ShortestLeftTime();
  engine::Show(content, left > 0);
  if (left <= 0) return;
  if (engine::Label* label = textLeftTime.Get()) {
    label->SetText(Utility::GetWatchString(static_cast<float>(left)));
    label->style.colour = left < kRedBelowSeconds ? kRed : kWhite;
  }
}

void AllPacksItem::OnButtonTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIAllPacks);
}

void StarterPackIcon::RefreshContent() { SetActive(ReadInt(kStarterPackBought) != 1); }

void StarterPackIcon::SetStaterPackBought() { WriteInt(kStarterPackBought, 1); }

}  // namespace fh::game
