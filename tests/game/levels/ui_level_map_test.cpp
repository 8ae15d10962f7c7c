#include <gtest/gtest.h>

#include <functional>

#include "engine/stage.hpp"
#include "game/economy/lives_model.hpp"
#include "game/economy/ui_lives.hpp"
#include "game/levels/chest_models.hpp"
#include "ui_maps_fixture.hpp"

namespace fh::game {
namespace {

using V = BottomViewType;

int CountNodes(const engine::Node& node) {
  int n = 1;
  for (const auto& child : node.Children()) n += CountNodes(*child);
  return n;
}

// The levels whose buttons can be seen now, inside the visible area.
std::vector<int> VisibleLevels(ScrollLevelMap& map) {
  std::vector<int> levels;
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  for (const auto& h : map.levelButtonItems) {
    LevelButtonItem* b = h.Get();
    if (!b || !b->ActiveInHierarchy()) continue;
    const engine::Vec2 at = b->LocalToWorld({0, 0});
    if (std::abs(at.y) < half.y && std::abs(at.x) < half.x) levels.push_back(b->LevelNumber());
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

class LevelMapView : public MapsFixture {};

TEST_F(LevelMapView, ScrollsFromTheFirstToTheLastLevelWithoutGrowingAndShowsEachLevelOnItsButton) {
  Progress(120, 2);
  LevelDataManager::Instance().SetStarCollected(119);
  Show(V::ViewMap);
  ScrollLevelMap& map = LevelMap();
  engine::ScrollArea& area = *map.scrollRect.Get();
  const int nodes = CountNodes(map);

  std::set<int> seen;
  for (float offset = area.MaxOffset(); offset >= 0.0f; offset -= 90.0f) {
    area.SetOffset(offset);
    Run(kFrame);
    for (int level : VisibleLevels(map)) {
      seen.insert(level);
      LevelButtonItem& b = *map.ButtonOf(level);
      // Its button stands where the level belongs on the map, and shows that level.
      const engine::Vec2 place = map.GetLevelButtonPosInScrollRect(level - 1);
      const engine::Vec2 inMap = b.Parent()->Parent()->WorldToLocal(b.LocalToWorld({0, 0}));
      EXPECT_NEAR(inMap.y, place.y, 0.5f) << level;
      EXPECT_EQ(b.TextLevelNumber().Text(), std::to_string(level));
    }
    ASSERT_EQ(CountNodes(map), nodes) << "at offset " << offset;
  }
  ASSERT_EQ(seen.size(), 500u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 500);
  // Nothing is drawn past the last level.
  area.SetOffset(0.0f);
  Run(kFrame);
  for (int level : VisibleLevels(map)) EXPECT_LE(level, 500);
}

TEST_F(LevelMapView, ButtonsShowLockedOpenAndFirstAttemptLevels) {
  Progress(12, 1);
  LevelDataManager& levels = LevelDataManager::Instance();
  levels.SetPassedFirst(3);
  levels.SetStarCollected(11);
  Show(V::ViewMap);
  ScrollLevelMap& map = LevelMap();
  map.ScrollToHeight(map.GetLevelButtonPosInScrollRect(5).y, 0.0f);

  LevelButtonItem& first = *map.ButtonOf(3);
  EXPECT_EQ(first.Art(), LevelButtonItem::unlockedSprites[2]);
  EXPECT_EQ(first.TextLevelNumber().style.outlineColour, 0xFFDBB100u);
  EXPECT_EQ(first.Stars().StarCount(), 3);
  EXPECT_TRUE(first.FindDeep("ImageStar3")->ActiveSelf());

  LevelButtonItem& later = *map.ButtonOf(11);
  EXPECT_EQ(later.Art(), LevelButtonItem::unlockedSprites[0]);
  EXPECT_EQ(later.TextLevelNumber().style.outlineColour, 0xFF35795Du);
  EXPECT_EQ(later.Stars().StarCount(), 1);
  EXPECT_FALSE(later.FindDeep("ImageStar2")->ActiveSelf());
  EXPECT_FALSE(later.FindDeep("Chest")->ActiveSelf());
  EXPECT_TRUE(map.ButtonOf(10)->FindDeep("Chest")->ActiveSelf());  // every tenth level has its chest

  LevelButtonItem& locked = *map.ButtonOf(13);
  EXPECT_EQ(locked.Art(), LevelButtonItem::lockedSprites[0]);
  EXPECT_FALSE(locked.TextLevelNumber().ActiveSelf());
  EXPECT_FALSE(locked.interactive);
  EXPECT_TRUE(map.ButtonOf(12)->FindDeep("Current")->ActiveSelf());
}

// Below seven open levels the map stays at its bottom, and the first levels are on screen.
TEST_F(LevelMapView, IsNeverBlankBelowSevenOpenLevels) {
  for (int open : {1, 3, 6}) {
    SCOPED_TRACE(open);
    if (open > 1) Progress(open, 1);
    LevelDataManager::Instance().SetStarCollected(open - 1);
    if (views->currentType == V::ViewMap) Show(V::ViewMapFarm);
    Show(V::ViewMap);
    const std::vector<int> shown = VisibleLevels(LevelMap());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1);
    EXPECT_GE(shown.back(), 5);
  }
}

TEST_F(LevelMapView, FollowsTheNewestLevelFromSevenOpenLevels) {
  Progress(40, 2);
  LevelDataManager::Instance().SetStarCollected(39);
  Show(V::ViewMap);
  ScrollLevelMap& map = LevelMap();
  LevelButtonItem* newest = map.ButtonOf(40);
  ASSERT_NE(newest, nullptr);
  EXPECT_NEAR(newest->LocalToWorld({0, 0}).y, -ScrollLevelMap::kCurrentBelowCentre, 1.0f);
  const engine::Vec2 avatar = map.transformAvatar->position;
  EXPECT_EQ(avatar.x, map.GetLevelButtonPosInScrollRect(39).x - 12.0f);
}

// After the last level the store still counts 501 open levels; the map shows 500 open, the avatar on 500.
TEST_F(LevelMapView, AfterTheLastLevelShowsFiveHundredOpenAndCarriesItsStars) {
  Progress(501, 3);
  store.SetInt("boooster_rate", 1);  // the joker gift was seen long ago
  ASSERT_EQ(LevelDataManager::Instance().OpenLevelsCount(), 501);
  Show(V::ViewMap);
  ScrollLevelMap& map = LevelMap();
  LevelButtonItem* last = map.ButtonOf(500);
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(last->interactive);
  EXPECT_TRUE(last->FindDeep("Current")->ActiveSelf());
  EXPECT_EQ(map.ButtonOf(501), nullptr);
  EXPECT_EQ(map.transformAvatar->position.y,
            map.GetLevelButtonPosInScrollRect(499).y + 16.0f);  // the pin stands above its level
  EXPECT_TRUE(LevelDataManager::Instance().IsStarCollected(500));
  Run(4.0f);
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 3);

  // The chain's last row plays level 500, not 501.
  ViewMapController::shouldShowPlay = true;
  ViewMapController::CheckPopUp();
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 500);
  EXPECT_EQ(Stack(), std::vector<UIPanelType>{UIPanelType::UIPlay});
}

TEST_F(LevelMapView, TappingALevelPlaysItOrAsksForALife) {
  Progress(8, 2);
  LevelDataManager::Instance().SetStarCollected(7);
  Show(V::ViewMap);
  LevelMap().ButtonOf(5)->Click();
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 5);
  EXPECT_EQ(Stack(), std::vector<UIPanelType>{UIPanelType::UIPlay});
  ui().ClosePanel();

  UILives::openPlayLevel = -1;
  LivesModel::Instance().SetCurrentLives(0);
  LevelMap().ButtonOf(7)->Click();
  EXPECT_EQ(UILives::openPlayLevel, 7);  // the lives panel plays it once a life is back
  EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 7);
  EXPECT_EQ(Stack(), std::vector<UIPanelType>{UIPanelType::UILives});
}

// The view's controller shows before the map: the map's flight raises the tap blocker and it stays raised.
TEST_F(LevelMapView, TheStarFlightBlocksTapsFromTheMomentTheMapShows) {
  Progress(5, 3);
  Show(V::ViewMap);
  ViewMapController& view = MapView(V::ViewMap);
  EXPECT_FALSE(view.Tapable());
  EXPECT_TRUE(LevelMap().Flying());
  EXPECT_TRUE(LevelDataManager::Instance().IsStarCollected(4));
  Run(0.8f);
  EXPECT_FALSE(view.Tapable());
  Run(4.0f);
  EXPECT_TRUE(view.Tapable());
  EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 3);

  // Shown again, nothing more flies for that level.
  Show(V::ViewMapFarm);
  Show(V::ViewMap);
  EXPECT_FALSE(LevelMap().Flying());
  EXPECT_TRUE(MapView(V::ViewMap).Tapable());
}

}  // namespace
}  // namespace fh::game
