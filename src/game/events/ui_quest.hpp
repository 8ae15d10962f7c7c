// The quest panel and its parts: the current quest's row (goal, progress, time left, reward, Claim and
// Dismiss), the two pass-levels rows (three wins for a gem chest, ten for a level chest), the quest button of
// the level map with its badge, and the lose panel's quest button.
#pragma once
#include <functional>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/events/quest_model.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class QuestItem : public engine::Controller {
 public:
  QuestItem() : Controller("QuestItem") {}
  void OnBind() override;
  void RefreshContent();
  void OnButtonClaimTaped();
  void OnButtonDismissTaped();
  // The goal line of a quest in the current language.
  [[nodiscard]] static std::string GoalText(QuestType type, int count);

  bool isForIconDisplayUse = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Sprite> gameItems, imageFill;
  engine::Handle<engine::Label> textRewardCount, TextGoal, textProgress, textLeftTime;
  engine::Handle<engine::Node> objLeftNormal, objLeftClock, objSlider, objRightNormal, objRightTimeUp,
      objRightNormalTime, objRightNormalComplete;
  engine::Handle<engine::Button> buttonDismiss, buttonClaim;
  engine::TimerId repeat_;
};

class QuestPassLevels : public engine::Controller {
 public:
  QuestPassLevels() : Controller("QuestPassLevels") {}
  void OnBind() override;
  void RefreshContent();
  void OnButtonCollect3LevelsTaped();
  void OnButtonCollectTaped();

  float passLevels = 3.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Label> textProgrees, textLeftTime;
  engine::Handle<engine::Sprite> imageFill, chest_;
  engine::Handle<engine::Button> buttonCollect;
  engine::Handle<engine::Node> objTextCollect, objCheck;
  engine::TimerId repeat_;
};

class ItemQuestMap : public engine::Controller {
 public:
  ItemQuestMap() : Controller("ItemQuestMap") {}
  static ItemQuestMap* Instance() { return slot().Get(); }
  void OnBind() override;
  void RefreshContent();
  void OnButtonTaped();

 protected:
  void Awake() override { slot() = HandleAs<ItemQuestMap>(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Handle<ItemQuestMap>& slot() {
    static engine::Handle<ItemQuestMap> instance;
    return instance;
  }
  engine::Handle<engine::Node> content_, objTips;
  engine::TimerId repeat_;
};

// The weekly race's button on the level map: shown while the race is on, it opens the standings.
class ItemWeeklyRaceMap : public engine::Controller {
 public:
  ItemWeeklyRaceMap() : Controller("ItemWeeklyRaceMap") {}
  void OnBind() override;
  void RefreshContent();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::Node> content_;
  engine::TimerId repeat_;
};

class QuestItemsInLosePanel : public engine::Controller {
 public:
  QuestItemsInLosePanel() : Controller("QuestItemsInLosePanel") {}
  void OnBind() override;
  void OnButtonShowQuestPanel();
};

class UIDoublePoints : public UIBasePanel {
 public:
  UIDoublePoints() : UIBasePanel("UIDoublePoints") {}
  void OnBind() override;
  // Nothing in the game asks; counts the consideration and opens the offer by its rule.
  static void TryShow();
  void OnButtonWatchTaped();
};

}  // namespace fh::game
