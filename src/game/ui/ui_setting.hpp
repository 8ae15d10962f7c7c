// The settings panel: the language's flag, the music and sound switches and the player's name and avatar,
// with buttons for the language picker, the rating panel, the maker's other games, one promoted game, help,
// sharing, the avatar picker and editing the name; and the exit button, which on a map view quits the
// application and on the board quits the level.
//
//   UISetting::currentType = BottomViewType::ViewSolitairePyramid;
//   UIManager::Instance().OpenPanel(UIPanelType::UISetting);
#pragma once
#include "engine/button.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/toggle.hpp"
#include "game/core/action.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/name_field.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UISetting : public UIBasePanel {
 public:
  // Preference: the player level at which the avatar picker was last opened from here.
  static constexpr const char* kAvatarLevelTips = "avatar_level_tips";

  // The view the panel was opened from; set by the opener.
  static inline BottomViewType currentType = BottomViewType::ViewMapFarm;

  UISetting() : UIBasePanel("UISetting") {}

  // Which promoted game the play-game button opens (modulo the number loaded).
  int adIndex = 0;

  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;

  void OnButtonSoundTadped();
  void OnButtonMusicTadped();
  void OnButtonLanguageTadped();
  void OnButtonRateUsTadped();
  void OnButtonMoreGamesTadped();
  void OnButtonPlayGameTadped();
  void OnButtonHelpTadped();
  void OnButtonShareTadped();
  void OnButtonEditName();
  void OnButtonEditAvatarTaped();
  void OnButtonRemoveAdsTadped();
  void OnButtonExitTadped();
  void OnInputEnd();

  // Times RefreshContent ran; the tests count the language change's redraws with it.
  [[nodiscard]] int RefreshCount() const { return refreshCount_; }

 private:
  void ShowSwitch(engine::Toggle* toggle, engine::Node* on, engine::Node* off, bool isOn);

  engine::Handle<engine::Label> languageImage_;
  engine::Handle<engine::Toggle> sound_, music_;
  engine::Handle<engine::Node> soundOn_, soundOff_, musicOn_, musicOff_;
  engine::Handle<engine::Label> textUserName_;
  engine::Handle<NameField> inputField_;
  engine::Handle<engine::Node> objNameInput_;
  engine::Handle<engine::Node> objNewAvatarTip_;
  engine::Handle<engine::Node> avatarBadge_;
  Action<>::Subscription languageChanged_;  // one, however often the panel opens
  Action<>::Subscription avatarChanged_;
  int refreshCount_ = 0;
};

}  // namespace fh::game
