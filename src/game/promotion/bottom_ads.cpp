/*
 * Builds and drives the sliding icon strip and the side promotion, both fed from AdManager's
 * lists. The icon row fills its slots when the manager reports its icons ready, and again each
 * time the strip shows. The strip moves only through SetStatus, which replaces a running slide
 * with a new one. The side promotion picks its least-tapped game on each refresh and hides its
 * inner node when it has nothing to offer. Taps are counted in stored values, and those counts
 * decide which badges show.
 */
#include "game/promotion/bottom_ads.hpp"

#include "engine/stage.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr const char* kNoAds = "no_ads";
constexpr const char* kTapTimes = "tap_times";
constexpr float kSlotSize = 96.0f;
// Measured from centre to centre, so 36 units stay free between two 96-unit frames.
constexpr float kSlotGap = 132.0f;

engine::Handle<BottomAds>& Slot() {
  static engine::Handle<BottomAds> instance;
  return instance;
}

bool PromotionsMayShow() {
  const AdManager* manager = AdManager::Instance();
  return manager && manager->CanShow();
}

// A picture in a rounded frame with a new badge at its corner, as a button.
engine::Button& AddPictureButton(engine::Node& parent, const std::string& name, engine::Vec2 size,
                                 engine::Handle<PromoPicture>* picture, engine::Handle<engine::Node>* badge) {
  auto& button = parent.AddChild<engine::Button>(name, "art/promotion/picture_frame.svg");
  button.size = size;
  button.sliced = false;
  // LeftAd::OnBind finds this child and "Tips" by name, so a rename here must be made there too.
  auto& image = button.AddChild<PromoPicture>("Image");
  image.size = {size.x * 0.84f, size.y * 0.84f};
  *picture = image.HandleAs<PromoPicture>();
  auto& gloss = button.AddChild<engine::Sprite>("Gloss", "art/promotion/picture_gloss.svg");
  gloss.size = size;
  gloss.sliced = false;
  auto& tip = button.AddChild<engine::Sprite>("Tips", "art/promotion/badge_new.svg");
  tip.size = {40, 40};
  // Places the badge relative to the frame size: 40 on both axes for a 96-unit slot, 58 for the
  // 132-unit side picture.
  tip.position = {size.x * 0.5f - 8, size.y * 0.5f - 8};
  *badge = tip.GetHandle();
  return button;
}

}  // namespace

// --- icon row ---

void IconAd::OnEnable() {
  // The row stays hidden until there are enough icons to fill it.
  if (auto* content = objContent.Get()) content->SetActive(false);
  iconReady_ = AdManager::actionIconAdReady.Subscribe([this] { RefreshContent(); });
  // The icons may have become ready before this row subscribed, and that callback would not come
  // again for it.
  if (AdManager::isIconAdReady) RefreshContent();
}

void IconAd::OnDisable() { iconReady_.Reset(); }

void IconAd::RefreshContent() {
  const AdManager* manager = AdManager::Instance();
  const std::size_t n = imageAds.size();
  // All slots are filled or none: with five slots and four entries the row is left as it was. The
  // check also keeps the indexing below inside both lists.
  if (!manager || manager->adLoadedMarketURL.size() < n || manager->listAppIconSprite.size() < n) return;
  if (auto* content = objContent.Get()) content->SetActive(true);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& link = manager->adLoadedMarketURL[i];
    if (i < objTips.size())
      if (auto* tip = objTips[i].Get()) tip->SetActive(ReadInt(std::string(kTapTimes) + link) == 0);
    if (auto* image = imageAds[i].Get()) image->SetPicture(manager->listAppIconSprite[i]);
  }
}

void IconAd::OnButtonAdTaped(int i) {
  const AdManager* manager = AdManager::Instance();
  if (!manager || i < 0 || static_cast<std::size_t>(i) >= manager->adLoadedMarketURL.size()) return;
  // A slot's number is its place in the manager's list, so reordering that list calls for a
  // RefreshContent; otherwise a slot would open a game it does not picture.
  const std::string link = manager->adLoadedMarketURL[static_cast<std::size_t>(i)];
  SystemPorting::SendStatisticsToAndroid("_ad_icon_taped");
  AdManager::OpenStoreLink(link);
  const std::string key = std::string(kTapTimes) + link;
  // Counted before the refresh, which reads the same key and then hides the badge.
  AddToCount(key);
  RefreshContent();
}

// --- strip ---

std::unique_ptr<BottomAds> BottomAds::Build() {
  auto strip = std::make_unique<BottomAds>();
  strip->anchor = engine::Vec2{0.0f, -1.0f};
  strip->size = {1280.0f, kHeight};
  strip->position = {0.0f, -kHeight};
  auto& band = strip->AddChild<engine::Sprite>("Band", "art/promotion/strip_band.svg");
  band.size = {780.0f, kHeight};
  auto& row = strip->AddChild<IconAd>();
  auto& content = row.AddChild<engine::Node>("Content");
  row.objContent = content.GetHandle();
  for (int i = 0; i < IconAd::kSlots; ++i) {
    engine::Handle<PromoPicture> picture;
    engine::Handle<engine::Node> badge;
    auto& button = AddPictureButton(content, "Icon" + std::to_string(i), {kSlotSize, kSlotSize}, &picture, &badge);
    // Centres the row on zero: five slots land at -264, -132, 0, 132 and 264.
    button.position = {(static_cast<float>(i) - (IconAd::kSlots - 1) / 2.0f) * kSlotGap, -2.0f};
    auto slot = row.HandleAs<IconAd>();
    // The handler holds a handle, not a reference, so a tap after the row is gone does nothing.
    button.onClick.Add([slot, i] {
      if (IconAd* r = slot.Get()) r->OnButtonAdTaped(i);
    });
    // Pictures and badges are added in slot order, because RefreshContent addresses both by the
    // slot number.
    row.imageAds.push_back(picture);
    row.objTips.push_back(badge);
  }
  strip->iconAd = row.HandleAs<IconAd>();
  return strip;
}

BottomAds* BottomAds::Instance() { return Slot().Get(); }

void BottomAds::Awake() { Slot() = HandleAs<BottomAds>(); }

void BottomAds::Start() { SetStatus(0); }

void BottomAds::Init() { SetStatus(0); }

void BottomAds::Show() {
  if (!PromotionsMayShow()) return;
  if (LevelDataManager::Instance().OpenLevelsCount() < 1) return;
  if (ReadInt(kNoAds) != 0) return;
  // A panel that leaves the screen undimmed (a tip over the board) keeps the board in play: the strip would lie
  // over its controls, so it stays away (and leaves if a dimmed panel had brought it).
  if (!MaskShowing()) {
    if (status_ == 1) SetStatus(-1);
    return;
  }
  // Filled before the slide begins, so the strip comes in with current icons and badges.
  if (auto* row = iconAd.Get()) row->RefreshContent();
  KeepOverTheMask();
  SetStatus(1);
}

void BottomAds::Hide() {
  // Slides out while promotions may run and a level is open; otherwise the strip is parked at
  // once, without motion.
  SetStatus(PromotionsMayShow() && LevelDataManager::Instance().OpenLevelsCount() >= 1 ? -1 : 0);
}

// A missing parent or mask counts as no mask, which keeps the strip away.
bool BottomAds::MaskShowing() const {
  const engine::Node* parent = Parent();
  const engine::Node* mask = parent ? parent->Find("PanelMask") : nullptr;
  return mask && mask->ActiveSelf();
}

// Right after the dim mask: drawn over it and under every panel, so it never covers a panel's controls.
void BottomAds::KeepOverTheMask() {
  engine::Node* parent = Parent();
  if (!parent) return;
  const engine::Node* mask = parent->Find("PanelMask");
  if (!mask) return;
  const int maskIndex = mask->SiblingIndex();
  // Leaving a place below the mask moves the mask down by one. With the strip at 2 and the mask at
  // 5, index 5 is right after the mask; with the strip at 7, it is 6.
  SetSiblingIndex(SiblingIndex() < maskIndex ? maskIndex : maskIndex + 1);
}

// The strip's motion for each value: in from below for 1, down and out for -1, parked below for 0.
void BottomAds::SetStatus(int status) {
  status_ = status;
  if (!engine::World::HasCurrent()) return;
  engine::World& world = engine::World::Current();
  // An older slide must end first, or two tweens would both write position.y.
  world.KillTween(slide_);
  // Gives 68 for the 124-unit strip; the hidden place is -124.
  const float shown = kHeight * 0.5f + 6.0f;
  const float hidden = -kHeight;
  if (status == 0) {
    position.y = hidden;
    return;
  }
  // Starting from the present height lets a slide that is cut short turn round without a jump.
  const float from = position.y;
  const float to = status == 1 ? shown : hidden;
  engine::TweenSpec spec;
  spec.duration = kSlideSeconds;
  spec.ease = status == 1 ? engine::Ease::OutBack : engine::Ease::InQuad;
  spec.apply = [this, from, to](float t) { position.y = from + (to - from) * t; };
  slide_ = world.AddTween(*this, std::move(spec));
}

// --- side promotion ---

std::unique_ptr<LeftAd> LeftAd::Build() {
  auto view = std::make_unique<LeftAd>();
  view->size = {150, 150};
  // Only this inner node is switched off when there is nothing to offer; the view around it is
  // left alone.
  auto& whole = view->AddChild<engine::Node>("LeftAd");
  whole.size = {150, 150};
  engine::Handle<PromoPicture> picture;
  engine::Handle<engine::Node> badge;
  AddPictureButton(whole, "Button", {132, 132}, &picture, &badge);
  // The two local handles are not kept, since OnBind looks up the same nodes by path.
  view->OnBind();
  return view;
}

void LeftAd::OnBind() {
  leftAd = Bind<engine::Node>("LeftAd").GetHandle();
  leftAdImage = Bind<PromoPicture>("LeftAd/Button/Image").HandleAs<PromoPicture>();
  objTips = Bind<engine::Node>("LeftAd/Button/Tips").GetHandle();
  auto& button = Bind<engine::Button>("LeftAd/Button");
  button.onClick = [this] { OnButtonPlayGameTadped(); };
}

void LeftAd::OnEnable() { RefreshContent(); }

void LeftAd::RefreshContent() {
  const AdManager* manager = AdManager::Instance();
  engine::Node* whole = leftAd.Get();
  if (ReadInt(kNoAds) != 0 || !manager || !manager->CanShow() || !manager->isLeftLoaded) {
    if (whole) whole->SetActive(false);
    return;
  }
  const std::size_t n = std::min(manager->leftAdSprite.size(), manager->leftAdUrl.size());
  if (n == 0) {
    if (whole) whole->SetActive(false);
    return;
  }
  if (whole) whole->SetActive(true);
  // A tie goes to the earlier game: taps of 2, 0, 0 choose index 1. Games with 1000 taps or more
  // are not chosen, and if all have that many the previous index stays.
  int best = 1000;
  for (std::size_t k = 0; k < n; ++k) {
    const int taps = ReadInt(manager->leftAdUrl[k]);
    if (taps < best) {
      adIndex = static_cast<int>(k);
      best = taps;
    }
  }
  // Brings a kept index back into range after the list got shorter: index 4 with three entries
  // becomes 1.
  const std::size_t j =
      static_cast<std::size_t>(((adIndex % static_cast<int>(n)) + static_cast<int>(n)) % static_cast<int>(n));
  if (auto* image = leftAdImage.Get()) image->SetPicture(manager->leftAdSprite[j]);
  if (auto* tip = objTips.Get()) tip->SetActive(ReadInt(manager->leftAdUrl[j]) < 1);
}

void LeftAd::OnButtonPlayGameTadped() {
  PlayUiEffect("button_taped");
  SystemPorting::SendStatisticsToAndroid("_ad_left_taped");
  const AdManager* manager = AdManager::Instance();
  if (!manager || manager->leftAdUrl.empty()) return;
  const int n = static_cast<int>(manager->leftAdUrl.size());
  const std::string link = manager->leftAdUrl[static_cast<std::size_t>(((adIndex % n) + n) % n)];
  AdManager::OpenStoreLink(link);
  // The count changes no picture by itself; the next RefreshContent reads it and may choose
  // another game.
  AddToCount(link);
  if (auto* tip = objTips.Get()) tip->SetActive(false);
}

}  // namespace fh::game
