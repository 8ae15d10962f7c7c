/*
 * Draws the avatar badge and keeps the map's rank badge in step with the level model. While
 * enabled, a UserLevel listens for changes of experience, avatar and language, each of which leads
 * to Refresh, and for a gained level, which leads to the level-up panel. Disabling drops the
 * subscriptions, so enabling must refresh at once to catch up. The count of enabled badges is
 * shared by all of them and tells other code whether one will answer a gained rank.
 */
#include "game/levels/ui/user_level_view.hpp"

#include "game/localisation/language.hpp"

#include "game/ui/ui_text.hpp"

#include <cstdio>

#include "engine/tween.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

// Brings any index into 0 to count - 1, negative ones included: with a count of 30, 30 gives 0 and
// -1 gives 29. Callers may therefore pass unbounded levels.
std::size_t Wrap(int index, int count) { return static_cast<std::size_t>(((index % count) + count) % count); }

}  // namespace

std::string AvatarArt::Frame(int index) {
  char name[40];
  // Two digits with a leading zero, as the art files are named: index 3 gives frame_03.svg.
  // Wrapping keeps the number below 30, so the name fits the buffer.
  std::snprintf(name, sizeof name, "art/maps/frame_%02zu.svg", Wrap(index, kFrames));
  return name;
}

std::string_view AvatarArt::Avatar(int index) { return spriteAvatars[Wrap(index, kAvatars)]; }

AvatarBadge::AvatarBadge(float diameter) : Node("AvatarBadge") {
  size = {diameter, diameter};
  auto& back = AddChild<engine::Sprite>("Back", "art/maps/avatar_back.svg");
  // Back and picture are scaled from the diameter and stay smaller than the frame, so its ring
  // covers their edges at every badge size.
  back.size = size * 0.84f;
  auto& avatar = AddChild<engine::Label>("Avatar");
  avatar.size = size * 0.8f;
  avatar.position = {0.0f, diameter * 0.02f};
  avatar.style.size = diameter * 0.5f;
  avatar.style.wrap = false;
  avatar_ = avatar.HandleAs<engine::Label>();
  auto& frame = AddChild<engine::Sprite>("Frame", AvatarArt::Frame(0));
  frame.size = size;
  frame.layoutMarks = engine::kMarkOverlap;  // a ring laid over the picture's rim
  frame_ = frame.HandleAs<engine::Sprite>();
}

void AvatarBadge::Set(int avatar, int frame) {
  if (engine::Label* a = avatar_.Get()) a->SetText(std::string(AvatarArt::Avatar(avatar)));
  if (engine::Sprite* f = frame_.Get()) f->SetArt(AvatarArt::Frame(frame));
}

// Returned by reference so that Awake can fill it. The handle does not keep the badge alive: once
// that badge is gone it reads as empty and the next badge to wake takes its place.
engine::Handle<UserLevel>& UserLevel::slot() {
  static engine::Handle<UserLevel> instance;
  return instance;
}

void UserLevel::OnBind() {
  imageAvatar = Bind<AvatarBadge>("Avatar").HandleAs<AvatarBadge>();
  textLevel = Bind<engine::Label>("Level").HandleAs<engine::Label>();
  imageFill = Bind<engine::Sprite>("Bar/Fill").HandleAs<engine::Sprite>();
  // The name is optional in the template, so it is looked up without Bind; when absent, the handle
  // stays empty and Refresh skips it.
  if (auto* name = FindAs<engine::Label>("Name")) textName = name->HandleAs<engine::Label>();
  auto self = HandleAs<UserLevel>();
  Bind<engine::Button>("ButtonRank").onClick.Add([self] {
    if (UserLevel* badge = self.Get()) badge->OnButtonRankTaped();
  });
}

void UserLevel::Awake() {
  if (!slot()) slot() = HandleAs<UserLevel>();
}

void UserLevel::OnEnable() {
  // Must stay paired with the decrement in OnDisable, since AnyShowing relies on the count.
  ++enabledCount_;
  UserLevelModel& model = UserLevelModel::Instance();
  auto self = HandleAs<UserLevel>();
  auto refresh = [self] {
    if (UserLevel* badge = self.Get()) badge->Refresh();
  };
  exp_ = model.acionExpChanged.Subscribe(refresh);
  avatar_ = model.actionAvatarFrameChanged.Subscribe(refresh);
  language_ = Language::languageChangeAction.Subscribe(refresh);  // the name may be the default text
  level_ = model.acionLevelChanged.Subscribe([self] {
    if (UserLevel* badge = self.Get()) badge->OnLevelChanged();
  });
  // Changes made while the badge was disabled reached no subscription.
  Refresh();
}

void UserLevel::OnDisable() {
  if (enabledCount_ > 0) --enabledCount_;
  exp_.Reset();
  avatar_.Reset();
  level_.Reset();
  language_.Reset();
}

void UserLevel::Refresh() {
  UserLevelModel& model = UserLevelModel::Instance();
  if (AvatarBadge* avatar = imageAvatar.Get()) avatar->Set(model.AvatarIndex(), model.FrameIndex());
  if (engine::Label* level = textLevel.Get()) level->SetText(std::to_string(model.level() + 1));
  if (engine::Label* name = textName.Get()) name->SetText(model.Name());
  if (engine::Sprite* fill = imageFill.Get()) {
    auto& world = engine::World::Current();
    // Experience can change again before the last fill ends. The old tween is stopped and the new
    // one starts from the amount now drawn, so the bar does not jump.
    world.KillTween(fill_);
    auto target = fill->HandleAs<engine::Sprite>();
    fill_ = engine::Play(*fill, engine::ValueTo(fill->fillAmount, model.per(), kFillSeconds, [target](float v) {
      if (engine::Sprite* s = target.Get()) s->fillAmount = v;
    }));
  }
}

void UserLevel::OnLevelChanged() {
  // With a queue hook set, the panel waits its turn there; without one it opens directly.
  if (queueLevelUp) return queueLevelUp();
  UIManager::Instance().OpenPanel(UIPanelType::UILevelUp);
}

void UserLevel::OnButtonRankTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UILevelRank);
}

}  // namespace fh::game
