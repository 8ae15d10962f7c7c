// The more-games list: one big and four small entries of the maker's other games, each with its picture, a
// new badge until tapped and a download button, the first new one pulsing; as a panel (UIMoreGames) and as a
// grid inside a view (MoreAdContent). Three small parts lead to it or show its unseen count.
#pragma once
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/promotion/promo_picture.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

// What the panel and the grid share: their parts, the redraw and the tap.
struct MoreGamesList {
  static constexpr int kEntries = 5;
  struct Scales {
    engine::Vec2 bigRest, smallRest, bigPulse, smallPulse;
    bool sendsStatistics;
  };

  std::vector<engine::Handle<PromoPicture>> iconImage;
  std::vector<engine::Handle<engine::Node>> mark;
  engine::Handle<engine::Label> count;
  std::vector<engine::Handle<engine::Node>> downloadButton;
  std::vector<engine::TweenId> pulses;

  // Takes the parts "Entry<i>/Picture/Image", "Entry<i>/Picture/Tips", "Entry<i>/ButtonDownload" and
  // "CountBadge/Count".
  void Bind(engine::Controller& owner, const std::string& prefix, const std::function<void(int)>& onTap);
  void Open(engine::Node& owner, const Scales& scales);
  void Refresh(engine::Node& owner, const Scales& scales);
  void Tap(engine::Node& owner, const Scales& scales, int index);
};

class UIMoreGames : public UIBasePanel {
 public:
  static constexpr MoreGamesList::Scales kScales{{1, 1}, {0.7f, 0.7f}, {1.05f, 0.95f}, {0.75f, 0.65f}, false};
  UIMoreGames() : UIBasePanel("UIMoreGames") {}

  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;
  void OnButtonMoreGamesTaped(int index);

  MoreGamesList list;
};

class MoreAdContent : public engine::Controller {
 public:
  static constexpr MoreGamesList::Scales kScales{{1, 1}, {1, 1}, {1.05f, 0.95f}, {1.05f, 0.95f}, true};
  MoreAdContent() : Controller("MoreAdContent") {}

  void OnBind() override;
  void RefreshContent();
  void OnButtonMoreGamesTaped(int index);

  MoreGamesList list;

 protected:
  void OnEnable() override;
};

// The button that leads to the list: shown while the feed is loaded and the promotions may show.
class MoreAdButton : public engine::Controller {
 public:
  MoreAdButton() : Controller("MoreAdButton") {}
  void OnBind() override;
  void RefreshContent();
  void OnButtonMoreTaped();
  engine::Handle<engine::Node> objContent;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Action<>::Subscription changed_;
};

// The item that leads to the list whatever the count; it listens from its start to its end, hidden or not.
class MoreGamesItem : public engine::Controller {
 public:
  MoreGamesItem() : Controller("MoreGamesItem") {}
  void OnBind() override;
  void RefreshContent();
  void OnButtonMoreGamesTaped();
  engine::Handle<engine::Label> textCount;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Action<>::Subscription changed_;
};

// A badge with the unseen count.
class MoreAdCountTip : public engine::Controller {
 public:
  MoreAdCountTip() : Controller("MoreAdCountTip") {}
  void OnBind() override;
  void RefreshContent();
  void OnButtonMoreTaped() {}
  engine::Handle<engine::Node> objContent;
  engine::Handle<engine::Label> textCount;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Action<>::Subscription changed_;
};

}  // namespace fh::game
