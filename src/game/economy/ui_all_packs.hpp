// The offer-pack panel and the map's pack icon. The panel shows the farm packs whose window runs, or, while
// none runs, all three with their buy buttons locked; the icon shows the shortest time left of any running
// window, in red for its last five minutes, reopens the panel on a tap and hides while no window runs.
#pragma once
#include <vector>

#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class BeePack;

class UIAllPacks : public UIBasePanel {
 public:
  UIAllPacks() : UIBasePanel("UIAllPacks") {}

  std::vector<engine::Handle<BeePack>> objPacks;  // one view per pack, in pack order
  engine::Handle<engine::Node> decor;             // shows beside a lone pack

  void OnBind() override;
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;

 private:
  // Lays the showing packs side by side, centred.
  void LayoutPacks();
};

class AllPacksItem : public engine::Controller {
 public:
  static constexpr int kRedBelowSeconds = 300;

  AllPacksItem() : Controller("AllPacksItem") {}

  engine::Handle<engine::Label> textLeftTime;
  engine::Handle<engine::Node> content;  // what shows and hides; the item's timer keeps running meanwhile

  void RefreshContent();
  void OnButtonTaped();
  void OnBind() override;

 protected:
  void Start() override;
};

// The starter-pack marker: hidden once "starter_pack_bought" holds 1, which nothing sets.
class StarterPackIcon : public engine::Controller {
 public:
  StarterPackIcon() : Controller("StarterPackIcon") {}
  void RefreshContent();
  static void SetStaterPackBought();

 protected:
  void Start() override { RefreshContent(); }
};

}  // namespace fh::game
