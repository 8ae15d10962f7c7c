/*
 * Carries the stars won in a level to the star chest, crediting them one by one as they land, and
 * handles the map buttons. MapFarm notices due stars when it is enabled, ShowStars starts their
 * flight, and the Fly routine shows the stars, sends them off and hands control back to the pop-up
 * chain. While flying_ is set, pending_ counts the stars not yet credited. Both ways out, the end
 * of Fly and OnDisable, pay what pending_ still holds, so no star is lost or counted twice.
 */
#include "game/levels/ui/map_farm.hpp"

#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/levels/chest_models.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/scene_pieces.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_setting.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr float kStarSize = 96.0f;
constexpr float kDesignHeight = 720.0f;
constexpr float kTrailSeconds = 1.0f;

// Moves a node under another parent, keeping its place on screen.
void KeepPlaceUnder(engine::Node& node, engine::Node& parent) {
  // Read before the parent changes, since the same local position means another place under the
  // new parent. Only the position is converted here.
  const engine::Vec2 world = node.LocalToWorld({0.0f, 0.0f});
  node.SetParent(parent);
  node.position = parent.WorldToLocal(world);
}

engine::Vec2 WorldOf(const engine::Node& node) { return node.LocalToWorld({0.0f, 0.0f}); }

// A star on its way to the chest, with a soft glow behind it.
engine::Node& MakeStar(engine::Node& layer) {
  // OnDisable finds stars by this name, so the two must be changed together.
  auto& star = layer.AddChild<engine::Node>("StarToChest");
  auto& glow = star.AddChild<engine::Sprite>("Glow", "glow_soft");
  glow.size = {kStarSize * 1.6f, kStarSize * 1.6f};
  glow.colour = engine::Colour::Hex(0xffc23d, 0.8f);
  auto& art = star.AddChild<engine::Sprite>("Art", "star_filled");
  art.size = {kStarSize, kStarSize};
  return star;
}

// The node may be destroyed before its time is up, for example by OnDisable, so the timer keeps a
// handle and then does nothing.
void Remove(engine::Node& node, float after) {
  auto doomed = node.GetHandle();
  engine::World::Current().Invoke(node, after, [doomed] {
    if (engine::Node* n = doomed.Get()) n->Destroy();
  });
}

}  // namespace

// The farm's timings are the struct's own defaults.
StarFlightSpec StarFlightSpec::Farm() { return {}; }

StarFlightSpec StarFlightSpec::LevelMap() {
  StarFlightSpec s;
  s.showUpTime = 0.5f;
  s.showUpWait = 1.0f / 3.0f;
  s.allShownWait = 0.5f;
  s.dipWait = 0.2f;
  s.flightTime = 0.8f;
  // Slightly longer than the flight of 0.8, so the landing callback runs before the star is
  // removed. With a shorter time the star would vanish early and be credited only when the routine
  // ends.
  s.removeAfter = 0.83f;
  s.flightStartWait = 1.0f / 3.0f;
  // Shares of the 720-unit design height: 56.25, 50.625 and 73.125 units for stars 1 to 3.
  s.showUpY = {kDesignHeight * 0.078125f, kDesignHeight * 0.0703125f, kDesignHeight * 0.1015625f};
  s.middleAtCentre = true;
  return s;
}

// --- the flight ---

void StarFlightMap::StartFlight(int count, StarFlightSpec spec, std::function<engine::Vec2()> start,
                                engine::Node& layer) {
  // Both are set before the routine's first wait, so a map hidden straight away still credits the
  // whole count. The count may not exceed 3, the length of the per-star arrays. With 0 the routine
  // shows nothing but still runs to its end and calls the pop-up chain.
  flying_ = true;
  pending_ = count;
  StartRoutine(Fly(count, spec, std::move(start), layer.GetHandle()));
}

engine::Routine StarFlightMap::Fly(int count, StarFlightSpec spec, std::function<engine::Vec2()> start,
                                   engine::Handle<engine::Node> layer) {
  if (ViewMapController* view = viewMapController.Get()) view->SetTapable(false);
  co_await engine::Seconds{kFirstWait};

  std::vector<engine::Handle<engine::Node>> stars;
  for (int i = 0; i < count; ++i) {
    // Looked up anew for each star, because the layer can go during a wait. The stars not made
    // then stay in pending_ and are credited at the end.
    engine::Node* parent = layer.Get();
    if (!parent) break;
    const auto k = static_cast<std::size_t>(i);
    engine::Node& star = MakeStar(*parent);
    star.position = parent->WorldToLocal(start());
    star.scale = {0.0f, 0.0f};
    float x = star.position.x;
    // An anchor gives only the x of the pause place; the height comes from the star's start plus
    // its rise. Where middleAtCentre is set, star 2 takes x 0, and a star without an anchor keeps
    // its starting x.
    if (spec.middleAtCentre && i == 1)
      x = 0.0f;
    else if (engine::Node* stay = transformstarStayPos[k].Get())
      x = parent->WorldToLocal(WorldOf(*stay)).x;
    const engine::Vec2 to{x, star.position.y + spec.showUpY[k]};
    const float s = kShowUpScale[k];
    engine::Play(star, engine::MoveTo(star, to, spec.showUpTime).Eased(engine::Ease::OutBack));
    engine::Play(star, engine::ScaleTo(star, {s, s}, spec.showUpTime).Eased(engine::Ease::OutBack));
    engine::Play(star, engine::RotateTo(star, kShowUpRotate[k], spec.showUpTime).Eased(engine::Ease::OutBack));
    PlayUiEffect("level_star_show");
    stars.push_back(star.GetHandle());
    co_await engine::Seconds{spec.showUpWait};
  }
  co_await engine::Seconds{spec.allShownWait};

  soundIdx_ = 1;
  for (std::size_t k = 0; k < stars.size(); ++k) {
    engine::Node* star = stars[k].Get();
    engine::Node* end = transformStarEndPos.Get();
    // A star that cannot fly is passed over here; its credit remains in pending_.
    if (!star || !end || !end->Parent()) continue;
    auto& trail = star->AddChild<EffectEmitter>("coin_sparkle");
    trail.SetName("StarTrial");
    Remove(trail, kTrailSeconds);
    // Under the chest anchor's parent the star shares the anchor's coordinates, so end->position
    // can serve as the flight's target as it stands. It is also where OnDisable looks for stars.
    KeepPlaceUnder(*star, *end->Parent());
    const engine::Vec2 dipped{star->position.x, star->position.y - kDip};
    engine::Play(*star, engine::MoveTo(*star, dipped, kDipTime).Eased(engine::Ease::InOutCubic));
    engine::Play(*star, engine::RotateTo(*star, kShowUpRotate[k] * 0.5f, kDipTime).Eased(engine::Ease::InOutCubic));
    co_await engine::Seconds{spec.dipWait};
    // Star and anchor may both have gone during the wait, so the old pointers are not used again.
    if (!(star = stars[k].Get()) || !(end = transformStarEndPos.Get())) continue;
    auto self = HandleAs<StarFlightMap>();
    engine::Play(*star, engine::ScaleTo(*star, {kArrivedScale, kArrivedScale}, spec.flightTime));
    engine::Play(*star, engine::MoveTo(*star, end->position, spec.flightTime).Then([self] {
      if (StarFlightMap* map = self.Get()) map->Arrive();
    }));
    Remove(*star, spec.removeAfter);
    // Shorter than the flight itself, so stars overlap in the air: on the farm the next one begins
    // its dip 0.25 seconds into a flight of 0.5.
    co_await engine::Seconds{spec.flightStartWait};
  }

  // Gives the last star time to land. On the level map it needs 0.8 seconds, while a third of a
  // second plus this full second pass after its take-off.
  co_await engine::Seconds{kEndWait};
  // Stars the chest never saw (a star removed on its way) are still the player's.
  while (pending_ > 0) Arrive();
  // Cleared only after the loop above: Arrive does nothing once flying_ is false, so pending_
  // would never fall and the loop would not end.
  flying_ = false;
  if (ViewMapController* view = viewMapController.Get()) view->SetTapable(true);
  // Set before CheckPopUp, so that the chain finds the request on this very run.
  if (spec.showPlayAtEnd) ViewMapController::shouldShowPlay = true;
  ViewMapController::CheckPopUp();
}

void StarFlightMap::Arrive() {
  // A landing callback can come after OnDisable has paid everything; this keeps it from crediting
  // the star again.
  if (!flying_ || pending_ <= 0) return;
  --pending_;
  StarChestModel::Instance().AddOneStar();
  // The sound number climbs with each landing and stops at 3.
  PlayUiEffect("star_chest_collect_" + std::to_string(std::min(soundIdx_, 3)));
  ++soundIdx_;
}

// Hidden before the stars arrived: the routine stops here, but every star of the won level is credited.
void StarFlightMap::OnDisable() {
  if (!flying_) return;
  // Credits the model directly and not through Arrive, as a map being hidden should play no
  // landing sounds.
  for (int i = pending_; i > 0; --i) StarChestModel::Instance().AddOneStar();
  pending_ = 0;
  flying_ = false;
  if (engine::Node* end = transformStarEndPos.Get(); end && end->Parent())
    for (const auto& child : end->Parent()->Children())
      if (child->Name() == "StarToChest") child->Destroy();
}

// --- the farm map ---

engine::Handle<MapFarm>& MapFarm::slot() {
  static engine::Handle<MapFarm> instance;
  return instance;
}

void MapFarm::OnBind() {
  transformStarStartPos = Bind<engine::Node>("StarStartPos").GetHandle();
  // The template counts the places from 1, so index 0 binds "StarStayPos1".
  for (std::size_t i = 0; i < transformstarStayPos.size(); ++i)
    transformstarStayPos[i] = Bind<engine::Node>("StarStayPos" + std::to_string(i + 1)).GetHandle();
}

void MapFarm::Awake() {
  // The first map to wake keeps the slot; a second one does not replace it.
  if (!slot()) slot() = HandleAs<MapFarm>();
  for (engine::Node* p = Parent(); p; p = p->Parent())
    if (auto* view = dynamic_cast<ViewMapController*>(p)) {
      viewMapController = view->HandleAs<ViewMapController>();
      break;
    }
  // The chest is searched for from the view, not just below this map. If it is not found the end
  // position stays empty, the stars do not fly, and Fly credits them when it ends.
  if (engine::Node* root = viewMapController.Get())
    if (engine::Node* chest = root->FindDeep("StarChestItem"))
      if (engine::Node* anchor = chest->Find("StarEndPos")) transformStarEndPos = anchor->GetHandle();
}

void MapFarm::OnEnable() {
  LevelDataManager& levels = LevelDataManager::Instance();
  const int open = levels.OpenLevelsCount();
  // The newest won level is the one before the newest open level: with 5 open, level 4 is asked
  // about. With a single open level nothing has been won yet.
  shouldShowStars = open >= 2 && !levels.IsStarCollected(open - 1);
}

void MapFarm::ShowStars() {
  LevelDataManager& levels = LevelDataManager::Instance();
  // There is no check here, so shouldShowStars must be true before the call; with one open level
  // this would be level 0.
  const int won = levels.OpenLevelsCount() - 1;
  StarFlightSpec spec = StarFlightSpec::Farm();
  spec.showPlayAtEnd = true;
  // The routine asks for the start again for later stars, so the callback carries its own copy of
  // the handle and falls back to the origin if the node is gone.
  auto from = transformStarStartPos;
  StartFlight(
      levels.GetLevelStarCount(won), spec, [from] { return from ? WorldOf(*from.Get()) : engine::Vec2{}; }, *this);
  levels.SetStarCollected(won);
  shouldShowStars = false;
}

// --- the map buttons ---

void MapUIController::OnBind() {
  auto wire = [this](const char* name, void (MapUIController::*handler)()) {
    if (auto* button = OptionalDeep<engine::Button>(name)) {
      auto self = HandleAs<MapUIController>();
      button->onClick.Add([self, handler] {
        if (MapUIController* ui = self.Get()) (ui->*handler)();
      });
    }
  };
  wire("ButtonSetting", &MapUIController::OnButtonSettingTaped);
  wire("ButtonMap", &MapUIController::OnButtonMapTaped);
  wire("ButtonStore", &MapUIController::OnButtonStoreTaped);
}

void MapUIController::OnButtonSettingTaped() {
  PlayUiEffect("button_taped");
  // Stored before the panel opens. Without a views manager the earlier value stays.
  if (BottomViewsManager* views = BottomViewsManager::Instance()) UISetting::currentType = views->MapView();
  UIManager::Instance().OpenPanel(UIPanelType::UISetting);
}

void MapUIController::OnButtonMapTaped() {
  PlayUiEffect("button_taped");
  if (BottomViewsManager* views = BottomViewsManager::Instance()) views->ChangeView(BottomViewType::ViewMap);
}

void MapUIController::OnButtonStoreTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIBoosterStore);
}

void MapUIController::OnButtonPlayTaped() { UIManager::Instance().OpenPanel(UIPanelType::UIPlay); }

void MapUIController::ShowUIPlay(int /*level*/) { OnButtonPlayTaped(); }

}  // namespace fh::game
