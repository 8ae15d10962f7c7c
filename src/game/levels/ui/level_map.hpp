// The level map: the ladder of levels 1 to 500 as one long winding path, scrolled up and down.
//
// It is drawn with only three background pages of 2048 units and 52 level buttons, which move and renumber as
// the player scrolls: page k of the map is drawn by background k mod 3, and a cycle of three pages holds 52
// levels laid out the same way in every cycle. Shown, the map scrolls to the newest open level, puts the
// player's avatar there and flies the stars of a first win that no map has carried yet to the star chest.
#pragma once
#include <array>
#include <string>

#include "engine/button.hpp"
#include "engine/label.hpp"
#include "engine/scroll_area.hpp"
#include "engine/sprite.hpp"
#include "game/levels/ui/map_farm.hpp"

namespace fh::game {

// Up to three stars over a level button: the children "ImageStar1" to "ImageStar3".
class LevelStars : public engine::Node {
 public:
  LevelStars();
  [[nodiscard]] int StarCount() const { return starCount_; }
  void SetStarCount(int count);

 private:
  std::array<engine::Handle<engine::Node>, 3> objStars_;
  int starCount_ = 0;
};

// One recycled level button: its number, open or locked, won at the first attempt, its stars, and a chest
// beside every tenth level. Its node is named "Level" and its number, so a level can be found by name.
class LevelButtonItem : public engine::Button {
 public:
  static constexpr engine::Colour kFirstWinOutline{219.0f / 255.0f, 177.0f / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Colour kOpenOutline{53.0f / 255.0f, 121.0f / 255.0f, 93.0f / 255.0f, 1.0f};
  static constexpr float kSize = 104.0f;
  // unlockedSprites entry 0 (open) and 2 (won at the first attempt; entry 1 is unused), lockedSprites entry 0.
  static inline const std::array<std::string, 3> unlockedSprites = {"art/maps/level_node_open.svg", "",
                                                                    "art/maps/level_node_first.svg"};
  static inline const std::array<std::string, 1> lockedSprites = {"art/maps/level_node_locked.svg"};

  LevelButtonItem();

  [[nodiscard]] int LevelNumber() const { return levelNumber_; }
  // Renumbers and redraws the button from the stored progress; levels past the last are not drawn.
  void SetLevelNumber(int level);
  void OnButtonLevelTaped();

  [[nodiscard]] engine::Label& TextLevelNumber() const { return *textLevelNumber_.Get(); }
  [[nodiscard]] LevelStars& Stars() const { return *levelStars_.Get(); }

 private:
  int levelNumber_ = 0;
  engine::Handle<engine::Label> textLevelNumber_;
  engine::Handle<LevelStars> levelStars_;
  engine::Handle<engine::Sprite> current_;
  engine::Handle<engine::Sprite> chest_;
};

class ScrollLevelMap : public StarFlightMap {
 public:
  static constexpr int kButtons = 52;
  static constexpr int PageItemHeight = 2048;
  static constexpr int kPages = 3;
  static constexpr int kCycleHeight = PageItemHeight * kPages;
  static constexpr std::array<int, 3> itemCounts = {18, 36, 52};
  static constexpr int kTopMargin = 399;
  static constexpr int kScrollFromOpen = 7;  // below this many open levels the map does not follow
  static constexpr float kCurrentBelowCentre = 100.0f;
  static constexpr float kScrollTweenTime = 0.1f;

  ScrollLevelMap() : StarFlightMap("ScrollLevelMap") {}

  std::array<engine::Handle<engine::Node>, kPages> transformBackgrounds;
  std::array<engine::Handle<LevelButtonItem>, kButtons> levelButtonItems;
  engine::Handle<engine::ScrollArea> scrollRect;
  engine::Handle<engine::Node> transformMoveLevels;
  engine::Handle<engine::Node> transformAvatar;
  int pageCurrentIndex = 0;

  // The place of level levelIndex + 1 on the map: x across, y its height above the map's bottom.
  [[nodiscard]] engine::Vec2 GetLevelButtonPosInScrollRect(int levelIndex) const;
  // The map's height: the top of the ladder and a margin.
  [[nodiscard]] float MapHeight() const;
  // The map height at the bottom of the visible area.
  [[nodiscard]] float BottomHeight() const;
  // Scrolls so that a map height shows kCurrentBelowCentre below the middle of the area.
  void ScrollToHeight(float height, float duration);
  void ScrollToCurrentLevel();
  void OnScrollValueChanged();
  // The button showing a level now, if any.
  [[nodiscard]] LevelButtonItem* ButtonOf(int level) const;

  void OnBind() override;

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void FitArea();
  [[nodiscard]] float OffsetFor(float height) const;
  engine::Handle<engine::Node> map_;
  Action<float>::Subscription scrolled_;
  engine::TweenId scrollTween_;
};

}  // namespace fh::game
