/*
 * Plays a rank gain in two steps: OnEnter shows the rank just left with a full bar, and a timer
 * then calls LevelChange, which shows the new rank and fills the bar from empty to the present
 * progress. The model already holds the new level when the panel opens; since it counts from 0,
 * that number is also the old rank as shown. Claim closes the panel and pays, and the end of the
 * closing animation lets the win queue go on.
 */
#include "game/levels/ui/ui_level_up.hpp"

#include "game/ui/ui_text.hpp"

#include <string>

#include "engine/button.hpp"
#include "engine/tween.hpp"
#include "game/core/audio_manager.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {
// Remainder that stays within 0 to n - 1 for negative a too, where C++'s % would not: Mod(-1, 30)
// is 29.
int Mod(int a, int n) { return ((a % n) + n) % n; }
}  // namespace

void UILevelUP::OnBind() {
  UIPanelSingleton::OnBind();
  textLevel = Bind<engine::Label>("Frame/Content/Rank/Level").HandleAs<engine::Label>();
  imageFill = Bind<engine::Sprite>("Frame/Content/Bar/Fill").HandleAs<engine::Sprite>();
  objNewFrame = Bind<engine::Node>("Frame/Content/NewFrame").GetHandle();
  textNextNewFrameLevel = Bind<engine::Label>("Frame/Content/NextFrame").HandleAs<engine::Label>();
  imageAvatar = Bind<AvatarBadge>("Frame/Content/Avatar").HandleAs<AvatarBadge>();
  auto self = HandleAs<UILevelUP>();
  Bind<engine::Button>("Frame/Content/ButtonClaim").onClick.Add([self] {
    if (UILevelUP* panel = self.Get()) panel->OnButtonClaimTaped();
  });
}

void UILevelUP::OnEnter() {
  UIPanelSingleton::OnEnter();
  claimed_ = false;
  const int L = UserLevelModel::Instance().level();
  // With a stored level of 7 this shows 7, the old rank; LevelChange later shows 8.
  textLevel->SetText(std::to_string(L));
  textNextNewFrameLevel->SetText(TextOf(kTextNewFrameAt) + " " +
                                 std::to_string(UserLevelModel::NextNewFrameShownRank(L)));
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffectSeparate("level_up");
  objNewFrame->SetActive(UserLevelModel::IsNewFrameRank(L));
  imageFill->fillAmount = 1.0f;
  frame_ = Mod((L - 1) / 5, AvatarArt::kFrames);
  avatar_ = Mod(L - 1, AvatarArt::kAvatars);
  imageAvatar->Set(avatar_, frame_);
  auto& world = engine::World::Current();
  // A timer left from an earlier showing would otherwise change the rank too early in this one.
  if (change_) world.CancelInvoke(change_);
  change_ = world.Invoke(*this, kLevelChangeAt, [self = HandleAs<UILevelUP>()] {
    if (UILevelUP* panel = self.Get()) panel->LevelChange();
  });
}

void UILevelUP::OnExit() {
  UIPanelSingleton::OnExit();
  // Closing before the change is due must drop it, or it would run on a panel that has left.
  if (change_) engine::World::Current().CancelInvoke(change_);
  change_ = {};
}

void UILevelUP::LevelChange() {
  // The timer has fired, so its id is cleared and OnExit has nothing to cancel.
  change_ = {};
  UserLevelModel& model = UserLevelModel::Instance();
  const int L = model.level();
  textLevel->SetText(std::to_string(L + 1));
  imageFill->fillAmount = 0.0f;
  auto target = imageFill;
  // Two fills running at once would both write fillAmount.
  engine::World::Current().KillTween(fill_);
  fill_ = engine::Play(*imageFill.Get(), engine::ValueTo(0.0f, model.per(), kFillSeconds, [target](float v) {
    if (engine::Sprite* s = target.Get()) s->fillAmount = v;
  }));
  frame_ = Mod((L + 1) / 5, AvatarArt::kFrames);
  avatar_ = Mod(L, AvatarArt::kAvatars);
  imageAvatar->Set(avatar_, frame_);
}

void UILevelUP::OnButtonClaimTaped() {
  // The button can be tapped again while the panel closes; the flag keeps the reward to one per
  // showing.
  if (claimed_) return;
  claimed_ = true;
  PlayUiEffect("button_taped");
  Close();
  UserLevelModel::ClaimLevelUpReward();
}

void UILevelUP::OnCloseAnimationFinshied() {
  UIPanelSingleton::OnCloseAnimationFinshied();
  // Called after the animation, so whatever the queue shows next does not overlap this panel.
  if (leaveWinQueue) leaveWinQueue();
}

}  // namespace fh::game
