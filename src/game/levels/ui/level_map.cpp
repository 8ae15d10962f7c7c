/*
 * Shows the level path by moving a few pages and renumbering their buttons. OnBind runs first,
 * since the other methods use the handles it collects; it also ties scrolling to
 * OnScrollValueChanged. OnEnable then sizes the area, resets pages and buttons, places the avatar,
 * scrolls to the newest level and may start a star flight. Buttons take their look from
 * LevelDataManager whenever they are numbered. Map heights count up from the map's bottom while
 * the scroll offset counts down from its top; BottomHeight and OffsetFor convert between the two.
 */
#include "game/levels/ui/level_map.hpp"

#include "game/ui/ui_text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/levels/chest_models.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/user_level_view.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr float kStarSize = 40.0f;
// The three stars sit in a small arc over the button.
constexpr std::array<engine::Vec2, 3> kStarPlaces = {{{-38.0f, 52.0f}, {0.0f, 62.0f}, {38.0f, 52.0f}}};
constexpr std::array<float, 3> kStarTilts = {18.0f, 0.0f, -18.0f};
constexpr engine::Vec2 kChestPlace{82.0f, -6.0f};
constexpr float kChestSize = 72.0f;
constexpr engine::Vec2 kAvatarOffset{-12.0f, 16.0f};

int Open() { return LevelDataManager::Instance().OpenLevelsCount(); }
int NewestLevel() { return LevelDataManager::Instance().HighestPlayableLevel(); }

}  // namespace

// --- stars ---

LevelStars::LevelStars() : Node("Stars") {
  for (std::size_t k = 0; k < objStars_.size(); ++k) {
    auto& star = AddChild<engine::Sprite>("ImageStar" + std::to_string(k + 1), "star_filled");
    star.size = {kStarSize, kStarSize};
    star.position = kStarPlaces[k];
    star.rotation = kStarTilts[k];
    star.SetActive(false);
    objStars_[k] = star.GetHandle();
  }
}

void LevelStars::SetStarCount(int count) {
  // The count is stored as given, and stars with an index below it show: 2 lights the first two, 0
  // hides all three.
  starCount_ = count;
  for (std::size_t k = 0; k < objStars_.size(); ++k)
    if (engine::Node* star = objStars_[k].Get()) star->SetActive(static_cast<int>(k) < count);
}

// --- a level button ---

LevelButtonItem::LevelButtonItem() : Button("LevelButtonItem", lockedSprites[0]) {
  size = {kSize, kSize};
  auto& current = AddChild<engine::Sprite>("Current", "art/maps/level_node_ring.svg");
  current.size = {kSize * 1.5f, kSize * 1.5f};
  current.SetActive(false);
  current.SetSiblingIndex(0);
  current_ = current.HandleAs<engine::Sprite>();
  auto& chest = AddChild<engine::Sprite>("Chest", "art/maps/chest_closed.svg");
  chest.size = {kChestSize, kChestSize};
  chest.position = kChestPlace;
  chest.preserveAspect = true;
  chest.SetActive(false);
  chest_ = chest.HandleAs<engine::Sprite>();
  auto& label = AddChild<engine::Label>("textLevelNumber");
  label.size = {kSize - 20.0f, 56.0f};
  label.position = {0.0f, 4.0f};
  label.style.size = 40.0f;
  label.style.wrap = false;
  label.style.outlineWidth = 3.0f;
  textLevelNumber_ = label.HandleAs<engine::Label>();
  levelStars_ = AddChild<LevelStars>().HandleAs<LevelStars>();
  // The click handler holds a handle instead of `this`, so a tap that comes after the button is
  // gone does nothing.
  auto self = HandleAs<LevelButtonItem>();
  onClick.Add([self] {
    if (LevelButtonItem* b = self.Get()) b->OnButtonLevelTaped();
  });
}

void LevelButtonItem::SetLevelNumber(int level) {
  // The number is stored before the range check, so a hidden button still carries its out-of-range
  // number. Code that looks a button up by number must also test that it is active.
  levelNumber_ = level;
  SetName("Level" + std::to_string(level));
  if (level < 1 || level > LevelDataManager::levelIndexMax) {
    SetActive(false);
    return;
  }
  SetActive(true);
  LevelDataManager& levels = LevelDataManager::Instance();
  engine::Label& label = TextLevelNumber();
  label.SetText(std::to_string(level));
  const bool open = level <= levels.OpenLevelsCount();
  if (open) {
    const bool first = levels.IsPassedFirst(level);
    SetArt(unlockedSprites[first ? 2 : 0]);
    const engine::Colour outline = first ? kFirstWinOutline : kOpenOutline;
    // Packs the outline as 0xAARRGGBB with full alpha: 53, 121, 93 becomes 0xFF35795D. Rounding
    // matters because n / 255 * 255 in floats can land just under n, and a plain cast would then
    // lose one.
    label.style.outlineColour = 0xFF000000u | (static_cast<std::uint32_t>(std::lround(outline.r * 255)) << 16) |
                                (static_cast<std::uint32_t>(std::lround(outline.g * 255)) << 8) |
                                static_cast<std::uint32_t>(std::lround(outline.b * 255));
  } else {
    SetArt(lockedSprites[0]);
  }
  label.SetActive(open);
  interactive = open;  // a locked level takes no tap; a drag on it still scrolls the map
  Stars().SetStarCount(levels.GetLevelStarCount(level));
  if (engine::Sprite* ring = current_.Get()) ring->SetActive(level == levels.HighestPlayableLevel());
  if (engine::Sprite* chest = chest_.Get()) {
    chest->SetActive(level % 10 == 0);
    chest->SetArt(LevelChestModel::Instance().IsOpened(LevelChestModel::ChestOfLevel(level))
                      ? "art/maps/chest_open.svg"
                      : "art/maps/chest_closed.svg");
  }
}

void LevelButtonItem::OnButtonLevelTaped() {
  PlayUiEffect("button_taped");
  OpenPlayForLevel(levelNumber_, true);
}

// --- the map ---

void ScrollLevelMap::OnBind() {
  scrollRect = Bind<engine::ScrollArea>("Scroll").HandleAs<engine::ScrollArea>();
  map_ = Bind<engine::Node>("Scroll/Content/Map").GetHandle();
  for (int k = 0; k < kPages; ++k) {
    engine::Node& page = Bind<engine::Node>("Scroll/Content/Map/Page" + std::to_string(k));
    transformBackgrounds[static_cast<std::size_t>(k)] = page.GetHandle();
    // itemCounts holds running totals, not counts per page: page 0 has buttons 0 to 17, page 1 has
    // 18 to 35 and page 2 has 36 to 51. The B numbers run on across pages.
    const int first = k == 0 ? 0 : itemCounts[static_cast<std::size_t>(k - 1)];
    for (int i = first; i < itemCounts[static_cast<std::size_t>(k)]; ++i)
      levelButtonItems[static_cast<std::size_t>(i)] =
          Bind<LevelButtonItem>("Scroll/Content/Map/Page" + std::to_string(k) + "/B" + std::to_string(i))
              .HandleAs<LevelButtonItem>();
  }
  transformMoveLevels = Bind<engine::Node>("Scroll/Content/Map/MoveLevels").GetHandle();
  transformAvatar = Bind<engine::Node>("Scroll/Content/Map/Avatar").GetHandle();
  for (std::size_t i = 0; i < transformstarStayPos.size(); ++i)
    transformstarStayPos[i] = Bind<engine::Node>("StarStayPos" + std::to_string(i + 1)).GetHandle();
  auto self = HandleAs<ScrollLevelMap>();
  scrolled_ = scrollRect->onScroll.Subscribe([self](float) {
    if (ScrollLevelMap* map = self.Get()) map->OnScrollValueChanged();
  });
}

// Works from the button's place within its page, not from where that page is now, so it also
// answers for levels that are not on show. Index 499 gives cycle 9 and button 31 on page 1, hence
// 9 * 6144 + 2048 = 57344 plus the button's own y. The index must not be negative.
engine::Vec2 ScrollLevelMap::GetLevelButtonPosInScrollRect(int levelIndex) const {
  const int cycle = levelIndex / kButtons;
  const int b = levelIndex % kButtons;
  const LevelButtonItem& button = *levelButtonItems[static_cast<std::size_t>(b)].Get();
  const int page = b < itemCounts[0] ? 0 : b < itemCounts[1] ? 1 : 2;
  return {button.position.x, static_cast<float>(cycle * kCycleHeight + page * PageItemHeight) + button.position.y};
}

float ScrollLevelMap::MapHeight() const {
  return GetLevelButtonPosInScrollRect(LevelDataManager::levelIndexMax).y + kTopMargin;
}

// The area covers the visible screen; the map's bottom sits at the bottom of the content.
void ScrollLevelMap::FitArea() {
  engine::ScrollArea& area = *scrollRect.Get();
  const engine::Vec2 visible = engine::World::Current().VisibleHalfSize() * 2.0f;
  // Must be read before the area's size changes, because BottomHeight depends on the old size.
  const float keepBottom = BottomHeight();
  const bool resized = area.size.x != visible.x || area.size.y != visible.y;
  area.size = visible;
  area.contentLength = MapHeight();
  if (engine::Node* map = map_.Get()) map->position = {0.0f, area.size.y * 0.5f - MapHeight()};
  // Keeps the same map height at the bottom edge after a resize. With a map of 10000, an area of
  // 1000 and offset 4000 the bottom is at 5000; growing to 1200 gives offset 3800. Without a
  // resize the offset is left alone, as this runs on each update and would otherwise interfere
  // with scrolling.
  if (resized) area.SetOffset(std::clamp(MapHeight() - area.size.y - keepBottom, 0.0f, area.MaxOffset()));
}

float ScrollLevelMap::BottomHeight() const {
  const engine::ScrollArea& area = *scrollRect.Get();
  return MapHeight() - area.Offset() - area.size.y;
}

float ScrollLevelMap::OffsetFor(float height) const {
  const engine::ScrollArea& area = *scrollRect.Get();
  // The middle of the area shows MapHeight - offset - half the area, which must equal height +
  // 100. For a map of 10000, an area of 1000 and height 3000 the offset is 6400, which puts 3100
  // in the middle. Near either end the clamp wins and the level sits elsewhere.
  const float offset = MapHeight() - area.size.y * 0.5f - kCurrentBelowCentre - height;
  return std::clamp(offset, 0.0f, area.MaxOffset());
}

void ScrollLevelMap::ScrollToHeight(float height, float duration) {
  engine::ScrollArea& area = *scrollRect.Get();
  const float offset = OffsetFor(height);
  area.SetOffset(offset);
  if (duration > 0.0f) area.ScrollTo(offset, duration);
  OnScrollValueChanged();
}

// Below seven open levels the map stays at its bottom, where levels 1 to 7 show.
void ScrollLevelMap::ScrollToCurrentLevel() {
  const int n = NewestLevel();
  // Level 7 is the first that moves the map; the test uses the highest playable level, not the
  // count of open ones.
  if (n < kScrollFromOpen) {
    scrollRect->SetOffset(scrollRect->MaxOffset());
    OnScrollValueChanged();
    return;
  }
  ScrollToHeight(GetLevelButtonPosInScrollRect(n - 1).y, kScrollTweenTime);
}

void ScrollLevelMap::OnScrollValueChanged() {
  // The page at the bottom edge: a height of 5000 gives page 2. Scrolling past the bottom can make
  // the height negative, so the page is held at 0.
  const int p = std::max(0, static_cast<int>(BottomHeight()) / PageItemHeight);
  pageCurrentIndex = p;
  const auto bg = [this](int k) -> engine::Node& {
    return *transformBackgrounds[static_cast<std::size_t>(((k % kPages) + kPages) % kPages)].Get();
  };
  // Page p + 2 shares its background with page p - 1, so the three backgrounds cover the pages
  // just below, at and just above the bottom edge. At p = 0 this one is parked below the map at
  // -2048.
  bg(p + 2).position = {0.0f, static_cast<float>((p - 1) * PageItemHeight)};
  bg(p).position = {0.0f, static_cast<float>(p * PageItemHeight)};
  bg(p + 1).position = {0.0f, static_cast<float>((p + 1) * PageItemHeight)};
  for (int j = 0; j < kButtons; ++j) {
    // The cycle has to match the place its page was just given. At p = 2, background 0 draws page
    // 3, so its buttons take cycle 1 and button 0 becomes level 53, while the other two stay in
    // cycle 0. At p = 0, (p - 1) / 3 truncates to 0, so the parked page keeps levels 37 to 52
    // instead of negative numbers.
    const int q = j < itemCounts[0] ? (p + 1) / 3 : j < itemCounts[1] ? p / 3 : (p - 1) / 3;
    LevelButtonItem& button = *levelButtonItems[static_cast<std::size_t>(j)].Get();
    const int level = j + kButtons * q + 1;
    // Buttons already showing the right level are skipped, so scrolling alone does not pick up
    // changed progress for them. Hidden ones are numbered again each time.
    if (button.LevelNumber() != level || !button.ActiveSelf()) button.SetLevelNumber(level);
  }
}

LevelButtonItem* ScrollLevelMap::ButtonOf(int level) const {
  for (const auto& h : levelButtonItems)
    if (LevelButtonItem* b = h.Get(); b && b->ActiveSelf() && b->LevelNumber() == level) return b;
  // Few levels have a button at any moment, so callers must expect null for a level away from the
  // visible pages.
  return nullptr;
}

void ScrollLevelMap::OnEnable() {
  // Climbs to the nearest enclosing map view and takes the star chest's anchor as the end of the
  // flight; if either is not found, the end point stays as it was.
  for (engine::Node* p = Parent(); p; p = p->Parent())
    if (auto* view = dynamic_cast<ViewMapController*>(p)) {
      viewMapController = view->HandleAs<ViewMapController>();
      if (engine::Node* chest = view->FindDeep("StarChestItem"))
        if (engine::Node* anchor = chest->Find("StarEndPos")) transformStarEndPos = anchor->GetHandle();
      break;
    }
  // Comes before the scroll below, which computes its offset from the area's size and content
  // length.
  FitArea();
  for (int k = 0; k < kPages; ++k)
    transformBackgrounds[static_cast<std::size_t>(k)]->position = {0.0f, static_cast<float>(k * PageItemHeight)};
  // Renumbers without the check that scrolling uses, so progress made while the map was away is
  // redrawn. ScrollToCurrentLevel then gives the buttons their final numbers.
  for (int i = 0; i < kButtons; ++i) levelButtonItems[static_cast<std::size_t>(i)]->SetLevelNumber(i + 1);
  transformMoveLevels->position.y = GetLevelButtonPosInScrollRect(LevelDataManager::levelIndexMax - 1).y;
  const int newest = NewestLevel();
  const engine::Vec2 at = GetLevelButtonPosInScrollRect(newest - 1);
  transformAvatar->position = at + kAvatarOffset;
  if (auto* badge = dynamic_cast<AvatarBadge*>(transformAvatar->FindDeep("Badge"))) {
    UserLevelModel& player = UserLevelModel::Instance();
    badge->Set(player.AvatarIndex(), player.FrameIndex());
  }
  ScrollToCurrentLevel();

  LevelDataManager& levels = LevelDataManager::Instance();
  const int open = Open();
  // Only the level just below the newest open one is considered: with 8 open, level 7. Below 2
  // open levels there is no such level.
  if (open >= 2 && !levels.IsStarCollected(open - 1)) {
    auto self = HandleAs<ScrollLevelMap>();
    const int won = open - 1;
    StartFlight(
        levels.GetLevelStarCount(won), StarFlightSpec::LevelMap(),
        [self, won] {
          // The start point is worked out when the flight asks for it, and falls back to the
          // origin if the map has gone by then.
          ScrollLevelMap* map = self.Get();
          if (!map || !map->map_) return engine::Vec2{};
          return map->map_->LocalToWorld(map->GetLevelButtonPosInScrollRect(won - 1));
        },
        *map_.Get());
    // Marked as soon as the flight starts, not when it lands, so showing the map again does not
    // repeat it.
    levels.SetStarCollected(won);
  }
}

void ScrollLevelMap::Update(float dt) {
  StarFlightMap::Update(dt);
  // Refitting on each update lets the map follow a change of the visible screen size.
  FitArea();
}

}  // namespace fh::game
