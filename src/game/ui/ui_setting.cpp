/*
 * Shows the stored preferences and the player's profile, and turns each button into a changed
 * preference, another panel or a message to the host. OnBind finds the nodes and ties the handlers
 * once; each opening redraws through RefreshContent, which also runs when the language or the
 * avatar changes. The switches go through the audio manager when there is one and through the
 * stored values otherwise.
 */
#include "game/ui/ui_setting.hpp"

#include "game/core/audio_manager.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/localisation/language.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/ui/profile_art.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/wiring/ui_calls.hpp"

namespace fh::game {
namespace {

// Id of the text shown in place of the name while the player has none.
constexpr int kNoNameText = 88;
constexpr const char* kUserName = "user_name";

// The switches are the audio manager's; before it exists (tools, tests) the same preferences are read.
bool SoundIsOn() { return AudioManager::Instance() ? AudioManager::Instance()->IsSoundOn() : ReadInt("sound", 1) != 0; }
bool MusicIsOn() { return AudioManager::Instance() ? AudioManager::Instance()->IsMusicOn() : ReadInt("music", 1) != 0; }

}  // namespace

void UISetting::OnBind() {
  UIBasePanel::OnBind();
  // T stands only in the return type and cannot be deduced, so the toggles name it through
  // operator() while plain buttons take the default.
  auto button = [this]<class T = engine::Button>(std::string_view path, void(UISetting::*handler)())->T& {
    auto& b = Bind<T>(path);
    b.clickSound.clear();  // each handler plays its own, at its own moment
    b.onClick.Add([this, handler] { (this->*handler)(); });
    return b;
  };
  languageImage_ = Bind<engine::Label>("Frame/Content/Buttons/ButtonLanguage/Flag").HandleAs<engine::Label>();
  sound_ = button.operator()<engine::Toggle>("Frame/Content/Switches/ButtonSound", &UISetting::OnButtonSoundTadped)
               .HandleAs<engine::Toggle>();
  music_ = button.operator()<engine::Toggle>("Frame/Content/Switches/ButtonMusic", &UISetting::OnButtonMusicTadped)
               .HandleAs<engine::Toggle>();
  soundOn_ = Bind<engine::Node>("Frame/Content/Switches/SoundOn").GetHandle();
  soundOff_ = Bind<engine::Node>("Frame/Content/Switches/SoundOff").GetHandle();
  musicOn_ = Bind<engine::Node>("Frame/Content/Switches/MusicOn").GetHandle();
  musicOff_ = Bind<engine::Node>("Frame/Content/Switches/MusicOff").GetHandle();
  textUserName_ = Bind<engine::Label>("Frame/Content/Profile/TextUserName").HandleAs<engine::Label>();
  objNameInput_ = Bind<engine::Node>("Frame/Content/Profile/NameInput").GetHandle();
  inputField_ = Bind<NameField>("Frame/Content/Profile/NameInput/Field").HandleAs<NameField>();
  inputField_->onEndEdit.Add([this](const std::string&) { OnInputEnd(); });
  // Done only gives a target to tap: the field's end of editing has already run by the time it clicks,
  // unless the field never had the focus.
  auto& done = Bind<engine::Button>("Frame/Content/Profile/NameInput/ButtonDone");
  // OnInputEnd hides the input box, so a box still active here means the end of editing has not
  // run, and the name is applied now. Otherwise the tap does nothing more.
  done.onClick.Add([this] {
    if (objNameInput_ && objNameInput_->ActiveSelf()) OnInputEnd();
  });
  objNewAvatarTip_ = Bind<engine::Node>("Frame/Content/Profile/ButtonAvatar/NewAvatarTip").GetHandle();
  avatarBadge_ = Bind<engine::Node>("Frame/Content/Profile/ButtonAvatar/Badge").GetHandle();

  button("Frame/Content/Buttons/ButtonLanguage", &UISetting::OnButtonLanguageTadped);
  button("Frame/Content/Buttons/ButtonRateUs", &UISetting::OnButtonRateUsTadped);
  button("Frame/Content/Buttons/ButtonHelp", &UISetting::OnButtonHelpTadped);
  button("Frame/Content/Buttons/ButtonShare", &UISetting::OnButtonShareTadped);
  button("Frame/Content/Buttons/ButtonMoreGames", &UISetting::OnButtonMoreGamesTadped);
  button("Frame/Content/Buttons/ButtonPlayGame", &UISetting::OnButtonPlayGameTadped);
  button("Frame/Content/Profile/ButtonAvatar", &UISetting::OnButtonEditAvatarTaped);
  button("Frame/Content/Profile/ButtonEditName", &UISetting::OnButtonEditName);
  button("Frame/Content/ButtonExit", &UISetting::OnButtonExitTadped);
}

// The panel is kept after closing, so everything is read afresh at each opening; a name box left
// open in the middle of an edit is put away too.
void UISetting::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
  if (auto* n = objNameInput_.Get()) n->SetActive(false);
  // The picker opens over this panel and raises the change there; one listener, however often this opens.
  if (!languageChanged_.Active())
    languageChanged_ = Language::languageChangeAction.Subscribe([this] { RefreshContent(); });
  if (!avatarChanged_.Active())
    avatarChanged_ = UserLevelModel::Instance().actionAvatarFrameChanged.Subscribe([this] { RefreshContent(); });
}

void UISetting::RefreshContent() {
  ++refreshCount_;
  if (auto* flag = languageImage_.Get()) flag->SetText(std::string(LanguageFlag(Language::currentLanguage)));
  ShowSwitch(sound_.Get(), soundOn_.Get(), soundOff_.Get(), SoundIsOn());
  ShowSwitch(music_.Get(), musicOn_.Get(), musicOff_.Get(), MusicIsOn());
  UserLevelModel& user = UserLevelModel::Instance();
  if (auto* name = textUserName_.Get()) {
    std::string shown = user.Name();
    if (shown.empty()) shown = std::string(MultiLanguageSolitaire::GetLanguageStringById(kNoNameText));
    name->SetText(std::move(shown));
  }
  if (auto* badge = avatarBadge_.Get()) DressAvatarBadge(*badge, user.AvatarIndex(), user.FrameIndex());
  // The tip shows while the player's level is above the one stored when the picker was last
  // opened: stored 12 and level 13 shows it, level 12 hides it. With nothing stored, any level
  // from 1 up shows it.
  if (auto* tip = objNewAvatarTip_.Get()) tip->SetActive(ReadInt(kAvatarLevelTips, 0) < user.level());
}

// Sets the toggle and its two pictures from one value, so just one picture is active. A null node
// is skipped.
void UISetting::ShowSwitch(engine::Toggle* toggle, engine::Node* on, engine::Node* off, bool isOn) {
  if (toggle) toggle->SetOn(isOn);
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

void UISetting::OnButtonSoundTadped() {
  // The new state is the opposite of the stored one, not of what the toggle displays; ShowSwitch
  // then puts the toggle in line with it.
  const bool now = !SoundIsOn();
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->SetSound(now);
  } else {
    // The same key SoundIsOn falls back to, so the next tap without an audio manager starts from
    // this value.
    WriteInt("sound", now ? 1 : 0);
  }
  PlayUiEffect("button_taped");  // heard only when the sound is now on
  ShowSwitch(sound_.Get(), soundOn_.Get(), soundOff_.Get(), now);
}

void UISetting::OnButtonMusicTadped() {
  const bool now = !MusicIsOn();
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->SetMusic(now);
  } else {
    WriteInt("music", now ? 1 : 0);
  }
  PlayUiEffect("button_taped");
  ShowSwitch(music_.Get(), musicOn_.Get(), musicOff_.Get(), now);
}

void UISetting::OnButtonLanguageTadped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UILanguage);
}

void UISetting::OnButtonRateUsTadped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIRateUs);
}

void UISetting::OnButtonMoreGamesTadped() {
  PlayUiEffect("button_taped");
  // With no games loaded the panel would have nothing to list, so the host is asked to show its
  // own page instead.
  if (wiring::MoreGameCount() > 0) {
    UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
  } else {
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_MORE);
  }
}

void UISetting::OnButtonPlayGameTadped() {
  PlayUiEffect("button_taped");
  const std::vector<std::string> urls = wiring::LeftAdUrl();
  // Leaves before the modulo below, which would divide by zero on an empty list.
  if (urls.empty()) return;
  const int count = static_cast<int>(urls.size());
  // With three links, an adIndex of 7 gives 1, and -1 gives -1, then 2 after adding count, so the
  // last link opens. The second modulo brings values that were not negative back under count.
  const int index = ((adIndex % count) + count) % count;  // a negative template value still lands in the list
  SystemPorting::OpenLink(urls[static_cast<std::size_t>(index)]);
}

void UISetting::OnButtonHelpTadped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIHelp);
}

void UISetting::OnButtonShareTadped() {
  PlayUiEffect("button_taped");
  SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHARE);
}

void UISetting::OnButtonEditName() {
  PlayUiEffect("button_taped");
  // The box is activated before its field is filled. The text comes from the preference and not
  // from the label, which may be showing the no-name text.
  if (auto* n = objNameInput_.Get()) n->SetActive(true);
  // The stored name to change, or an empty field under its placeholder while the player has none.
  if (auto* field = inputField_.Get()) field->SetText(ReadText(kUserName));
}

void UISetting::OnButtonEditAvatarTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIAvatar);
  // Stores the current level, so the tip stays hidden until the player's level rises above it. The
  // tip itself changes at the next RefreshContent.
  WriteInt(kAvatarLevelTips, UserLevelModel::Instance().level());
}

void UISetting::OnButtonRemoveAdsTadped() { PlayUiEffect("button_taped"); }

// Both handled cases run the close step first, so this panel is off the stack before the ad, the
// host's dialog or the quit panel appears. In any other view the button only clicks and the panel
// stays open.
void UISetting::OnButtonExitTadped() {
  PlayUiEffect("button_taped");
  switch (currentType) {
    case BottomViewType::ViewMap:
    case BottomViewType::ViewMapFarm:
      OnCloseAnimationFinshied();
      // The host's dialog is asked for only when no ad was shown, so the two never come up from
      // the same tap.
      if (!wiring::TryShowBigAd(true)) SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_DIALOG);
      break;
    case BottomViewType::ViewSolitairePyramid:
      OnCloseAnimationFinshied();
      UIManager::Instance().OpenPanel(UIPanelType::UIQuitLevel);
      break;
    default:
      break;
  }
}

// Reached from the field's end of editing and from Done. The name is applied before the redraw, so
// the label shows the result at once.
void UISetting::OnInputEnd() {
  if (auto* field = inputField_.Get()) ApplyNameInput(field->Text());
  if (auto* n = objNameInput_.Get()) n->SetActive(false);
  RefreshContent();
}

}  // namespace fh::game
