// The player's rank badge, shown on the maps: the avatar picture in its frame, the rank (shown 1-based), the
// rank bar and the name. A tap opens the level-rank list. A rank gained while a badge shows queues the
// level-up panel.
//
// The avatar pictures are animals of the colour emoji font, each set in one of our own framed badges; the
// frames are pictures of their own. The level-up panel, the rank list and the avatar picker take both from here.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"

namespace fh::game {

struct AvatarArt {
  static constexpr int kAvatars = 30;
  static constexpr int kFrames = 30;
  static constexpr std::array<std::string_view, kAvatars> spriteAvatars = {
      "🐼", "🦊", "🐰",    "🐻",    "🐸", "🦉", "🐷", "🐮", "🐔",    "🐨",    "🐯", "🦁", "🐵",    "🐶", "🐱",
      "🐭", "🐹",    "🦝", "🦔", "🐢", "🦋", "🐝", "🐞", "🦆", "🦜", "🐧", "🐙",    "🦄", "🐲", "🐺"};
  // The picture of frame i (0 to 29).
  [[nodiscard]] static std::string Frame(int index);
  [[nodiscard]] static std::string_view Avatar(int index);
};

// An avatar in its frame: the children "Frame" (a sprite) and "Avatar" (the picture's label), made here.
class AvatarBadge : public engine::Node {
 public:
  explicit AvatarBadge(float diameter = 112.0f);
  void Set(int avatar, int frame);

 private:
  engine::Handle<engine::Sprite> frame_;
  engine::Handle<engine::Label> avatar_;
};

// Template: an AvatarBadge "Avatar", a label "Level", a sprite "Fill" (the rank bar's fill), an optional label
// "Name" and a button "ButtonRank" under it all.
class UserLevel : public engine::Controller {
 public:
  static constexpr float kFillSeconds = 0.1f;

  UserLevel() : Controller("UserLevel") {}

  // The first badge that woke and still lives.
  [[nodiscard]] static UserLevel* Instance() { return slot().Get(); }
  // True while some badge is enabled and so answers a gained rank itself.
  [[nodiscard]] static bool AnyShowing() { return enabledCount_ > 0; }

  engine::Handle<AvatarBadge> imageAvatar;
  engine::Handle<engine::Label> textLevel;
  engine::Handle<engine::Sprite> imageFill;
  engine::Handle<engine::Label> textName;

  void Refresh();
  void OnLevelChanged();
  void OnButtonRankTaped();

  void OnBind() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Handle<UserLevel>& slot();
  static inline int enabledCount_ = 0;
  Action<>::Subscription exp_, level_, avatar_, language_;
  engine::TweenId fill_;
};

}  // namespace fh::game
