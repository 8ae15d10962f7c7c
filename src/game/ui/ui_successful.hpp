// The panel that confirms a grant: the reward's picture, a title and a line of text, a burst of stars and
// the "successful" sound; it goes by itself after two seconds. It grants nothing; the caller already has.
//
//   UISuccessful::type = UISuccessfullType::Coins;
//   UISuccessful::title = "...";
//   UISuccessful::content = "+ 500";
//   UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

// The pictures, by the reward's kind; the boosters 5 to 11 follow BoosterType, so a booster's is its value + 5.
enum class UISuccessfullType {
  Gems = 0,
  Coins,
  PiggyBank,
  JackpotFreeCount,
  Lives,
  Turnover,
  Add3Cards,
  AddJoker,
  Wild,
  Fireworks,
  Undo,
  Add5Cards,
  Pick,
  Sickle,
  Seeds,
  Boost2x,
  Boost4x,
  Boost5x,
  Boost10x,
  Boost20x,
  Boost50x,
  BeePack,
  Boost100x,
  Boost5x10x100x,
  Points,
  Shovel,
};

inline constexpr std::array<std::string_view, 26> kSuccessfullTypeNames = {
    "Gems",    "Coins",     "PiggyBank", "JackpotFreeCount", "Lives",    "Turnover", "Add3Cards", "AddJoker",
    "Wild",    "Fireworks", "Undo",      "Add5Cards",        "Pick",     "Sickle",   "Seeds",     "Boost2x",
    "Boost4x", "Boost5x",   "Boost10x",  "Boost20x",         "Boost50x", "BeePack",  "Boost100x", "Boost5x10x100x",
    "Points",  "Shovel"};

class UISuccessful : public UIBasePanel {
 public:
  static constexpr float kShowSeconds = 2.0f;

  // Set by the opener; they keep their values between openings.
  static inline UISuccessfullType type = UISuccessfullType::Gems;
  static inline std::string title;
  static inline std::string content;

  UISuccessful() : UIBasePanel("UISuccessful") {}

  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;
  // Shows the picture of that index and hides the others; an index without a picture shows none.
  void ShowContent(int index);

 private:
  engine::Handle<engine::Label> textTitel_;
  engine::Handle<engine::Label> textBottom_;
  std::vector<engine::Handle<engine::Node>> ojbContents_;
  engine::Handle<engine::Node> objEnterParticle_;
  std::string defaultTitle_;
  std::string defaultContent_;
};

}  // namespace fh::game
