/*
 * Opens the settings, avatar, name, language and rating panels through the UI manager on an
 * in-memory scene, works their parts by template path, and checks what comes out. Results are read
 * from the preference store, the recorded host commands and links, the models and the panel stack.
 * Time moves only when a test steps the world, so a check can fall before, during or after a
 * panel's animation. Several hooks and flags are static and outlive a test, which is why the
 * fixture puts them back. The last test opens no panel: it builds the templates in each language
 * and measures their labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.hpp"
#include "engine/stage.hpp"
#include "engine/texture_cache.hpp"
#include "engine/toggle.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/system_porting.hpp"
#include "game/events/item_rate_model.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/localisation/language.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/promotion/big_ad.hpp"
#include "game/promotion/ui_big_ad.hpp"
#include "game/ui/name_field.hpp"
#include "game/ui/profile_art.hpp"
#include "game/ui/ui_avatar.hpp"
#include "game/ui/ui_language.hpp"
#include "game/ui/ui_name_input.hpp"
#include "game/ui/ui_rate_us.hpp"
#include "game/ui/ui_setting.hpp"
#include "game/ui/ui_templates.hpp"
#include "platform/open_link.hpp"
#include "platform/recording_host.hpp"
#include "ui_fixture.hpp"

namespace fh::game {
namespace {

using T = UIPanelType;

class ProfilePanels : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The base set-up has already installed a context with store, clock, assets and random source.
    // Copying it and adding the host keeps those in place; a fresh Context would drop them.
    engine::Context ctx = engine::Ctx();
    ctx.host = &host;
    engine::InstallContext(ctx);
    ViewMapController::shouldShowPlay = true;  // the map chain's last row: each run of it takes this
    // The callback captures this fixture, so it must be taken down before the fixture is
    // destroyed.
    AudioManager::onPlay = [this](std::string_view clip) { clips.emplace_back(clip); };
  }
  // Puts back the static state this fixture and its tests change, so that the next test starts
  // from the same values. The base teardown comes last because it resets the singletons and
  // uninstalls the context, while BigAd is still reached through its instance here.
  void TearDown() override {
    AudioManager::onPlay = nullptr;
    ViewMapController::shouldShowPlay = false;
    BigAd::Instance().hasBigAdLoaded = false;
    UISetting::currentType = BottomViewType::ViewMapFarm;
    Language::Reset();
    UiFixture::TearDown();
  }

  // P must be the class behind the given panel type. A failed opening is reported with the
  // manager's last error; EXPECT is used because the ASSERT macros return nothing and cannot stand
  // in a function that returns a reference.
  template <class P>
  P& Open(T type) {
    ui().OpenPanel(type);
    Run(0.5f);  // past the pop-in
    auto* panel = ui().GetPanelAs<P>(type);
    EXPECT_NE(panel, nullptr) << ui().LastError();
    return *panel;
  }
  // Presses the button object directly, with no hit test, so it works even where another node
  // covers the part; Tap is the one that goes through the stage. A missing path and a node that is
  // no button both end as null here. The ASSERT leaves only this helper, and the calling test runs
  // on.
  void Click(engine::Node& panel, std::string_view path) {
    auto* button = dynamic_cast<engine::Button*>(panel.Find(path));
    ASSERT_NE(button, nullptr) << path;
    button->Click();
  }
  // A finger's tap on the middle of the part: it reaches whatever the stage's hit test finds there.
  void Tap(engine::Node& panel, std::string_view path) {
    engine::Node* part = panel.Find(path);
    ASSERT_NE(part, nullptr) << path;
    // The box is in the part's own units, so its middle is worked out there and then mapped to the
    // world: a box at -50, -20 of 100 by 40 gives 0, 0. The point is taken once, so press and
    // release share it even if the part moves or shrinks between them.
    const engine::Rect box = part->LocalBox();
    const engine::Vec2 at = part->LocalToWorld({box.x + box.w / 2, box.y + box.h / 2});
    stage.PointerDown(at);
    Run(kFrame);
    stage.PointerUp(at);
    Run(kFrame);
  }
  // Reads the node's own flag only; a hidden parent does not make this false. The path must exist,
  // as the found node is used unchecked.
  bool Shown(engine::Node& panel, std::string_view path) { return panel.Find(path)->ActiveSelf(); }
  // Counts over everything recorded since the list was last cleared, so a test with several steps
  // either clears it or expects a running total.
  int Count(int command) { return static_cast<int>(std::count(host.commands.begin(), host.commands.end(), command)); }

  // The installed context points at this member, so it has to live until the base teardown has
  // uninstalled that context.
  platform::RecordingHost host;
  // Must stay declared before the stage, which is constructed from it; members are built in the
  // order of their declaration.
  engine::TextureCache textures{nullptr};
  engine::Stage stage{world, textures};
  // Whether the map chain ran since the last look (it took the play panel's turn), ready for the next run.
  bool MapChainRan() {
    const bool ran = !ViewMapController::shouldShowPlay;
    ViewMapController::shouldShowPlay = true;
    return ran;
  }
  // The post-level chain ends by asking for the level's end panel.
  bool FinishChainRan() { return ui().IsOpen(T::UIGameEnd) || ui().LastError().find("UIGameEnd") != std::string::npos; }
  // Names of the clips played, in order, filled by the hook set in SetUp.
  std::vector<std::string> clips;
};

constexpr const char* kSwitches = "Frame/Content/Switches/";

// However often the panel opens, one listener follows the language: a pick redraws it once.
TEST_F(ProfilePanels, SettingsFollowTheLanguageThroughOneSubscription) {
  // Taken before the first opening, so listeners that are there anyway do not disturb the
  // comparison below.
  const std::size_t before = Language::languageChangeAction.Count();
  // Three rounds and a fourth opening: a panel that subscribed each time it opened would stand at
  // four above the start, not one.
  for (int i = 0; i < 3; ++i) {
    Open<UISetting>(T::UISetting);
    ui().ClosePanel();
    Run(0.4f);
  }
  auto& setting = Open<UISetting>(T::UISetting);
  EXPECT_EQ(Language::languageChangeAction.Count(), before + 1);
  const int refreshes = setting.RefreshCount();
  // Choosing the language and raising the action are two calls, and together they must cost one
  // redraw.
  Language::SetCurrentLangugae(7);
  Language::languageChangeAction.Raise();
  EXPECT_EQ(setting.RefreshCount(), refreshes + 1);
  EXPECT_EQ(setting.FindAs<engine::Label>("Frame/Content/Buttons/ButtonLanguage/Flag")->Text(), "🇩🇪");
}

TEST_F(ProfilePanels, SoundOffIsSilentSoundOnTapsAndMusicSwitchesAreStored) {
  AudioManager::CreatAudioManager();
  auto& setting = Open<UISetting>(T::UISetting);
  // Opening the panel may itself have played something; only the clips of the switches are to be
  // counted.
  clips.clear();
  Click(setting, std::string(kSwitches) + "ButtonSound");
  // The fallback is the opposite of the value expected, here and in the checks below, so a key
  // that was never written fails the test.
  EXPECT_EQ(store.GetInt("sound", 1), 0);
  // The tap that switches sound off must already be silent, so the new setting has to count before
  // the tap's clip is played. By the same order the tap that switches it on is heard, once.
  EXPECT_TRUE(clips.empty());
  EXPECT_FALSE(setting.FindAs<engine::Toggle>(std::string(kSwitches) + "ButtonSound")->On());
  EXPECT_TRUE(Shown(setting, std::string(kSwitches) + "SoundOff"));
  EXPECT_FALSE(Shown(setting, std::string(kSwitches) + "SoundOn"));
  Click(setting, std::string(kSwitches) + "ButtonSound");
  EXPECT_EQ(store.GetInt("sound", 0), 1);
  EXPECT_EQ(clips, std::vector<std::string>{"button_taped"});
  EXPECT_TRUE(setting.FindAs<engine::Toggle>(std::string(kSwitches) + "ButtonSound")->On());

  Click(setting, std::string(kSwitches) + "ButtonMusic");
  EXPECT_EQ(store.GetInt("music", 1), 0);
  EXPECT_TRUE(Shown(setting, std::string(kSwitches) + "MusicOff"));
  Click(setting, std::string(kSwitches) + "ButtonMusic");
  EXPECT_EQ(store.GetInt("music", 0), 1);
}

TEST_F(ProfilePanels, ExitQuitsByTheViewItWasOpenedFrom) {
  // One way out of the settings panel: the view it was opened from, whether the promotion's
  // picture is loaded and so expected to show, how many quit dialogs the host is asked for, and
  // whether the quit-level panel is requested.
  struct Case {
    BottomViewType from;
    bool promotionShows;
    int dialogs;
    bool quitLevelAsked;
  };
  for (const Case& c :
       {Case{BottomViewType::ViewMapFarm, false, 1, false}, Case{BottomViewType::ViewMap, false, 1, false},
        Case{BottomViewType::ViewMap, true, 0, false}, Case{BottomViewType::ViewSolitairePyramid, false, 0, true}}) {
    // The dialog count is per case, so commands of the case before must go.
    host.commands.clear();
    // Past the levels the exit's promotion waits for, it shows when its picture is loaded.
    LevelDataManager::Instance().SetOpenLevelsCount(UIBigAd::kExitAfterLevels + 1);
    BigAd::Instance().hasBigAdLoaded = c.promotionShows;
    // The exit button reads this static to choose its way out: both maps ask for the quit dialog,
    // a loaded promotion takes the dialog's place, and the card board asks for the quit-level
    // panel.
    UISetting::currentType = c.from;
    auto& setting = Open<UISetting>(T::UISetting);
    Click(setting, "Frame/Content/ButtonExit");
    EXPECT_FALSE(ui().IsOpen(T::UISetting)) << "closed at once";
    EXPECT_EQ(Count(SystemPorting::ANDROID_MSG_SHOW_DIALOG), c.dialogs);
    // Counts as shown when the panel is open or when its name stands in the manager's last error,
    // since either means it was requested.
    EXPECT_EQ(ui().IsOpen(T::UIBigAd) || ui().LastError().find("UIBigAd") != std::string::npos, c.promotionShows);
    // The quit-level panel is the card play's; until its template exists the stack says it was asked for.
    EXPECT_EQ(ui().LastError().find("UIQuitLevel") != std::string::npos || ui().IsOpen(T::UIQuitLevel),
              c.quitLevelAsked);
    while (!ui().OpenPanels().empty()) ui().ClosePanel();
    // Gives the closing panels time to finish before the next case opens the settings again.
    Run(0.4f);
  }
}

TEST_F(ProfilePanels, PlayGameOpensOnlyWebAndStoreLinksAtAWrappedIndex) {
  auto& setting = Open<UISetting>(T::UISetting);
  Click(setting, "Frame/Content/Buttons/ButtonPlayGame");  // nothing loaded: nothing happens
  EXPECT_TRUE(host.links.empty());

  const std::vector<std::string> urls = {"market://details?id=a", "https://example.org/b", "file:///etc/passwd"};
  world.KeptRoot().AddChild<AdManager>().leftAdUrl = urls;  // the side promotion's links, as its feed loads them
  // With three links, index 4 wraps to 4 - 3 = 1 and index -1 to the last, 2. The remainder
  // operator alone would not do for the second, as -1 % 3 is -1 in C++.
  for (auto [index, want] : std::vector<std::pair<int, std::string>>{{0, urls[0]}, {4, urls[1]}, {-1, urls[2]}}) {
    host.links.clear();
    setting.adIndex = index;
    Click(setting, "Frame/Content/Buttons/ButtonPlayGame");
    EXPECT_EQ(host.links, std::vector<std::string>{want}) << index;
  }

  host.commands.clear();
  Click(setting, "Frame/Content/Buttons/ButtonMoreGames");
  EXPECT_EQ(Count(SystemPorting::ANDROID_MSG_SHOW_MORE), 1);
  Click(setting, "Frame/Content/Buttons/ButtonShare");
  EXPECT_EQ(Count(SystemPorting::ANDROID_MSG_SHARE), 1);
}

TEST(OpenLink, OnlyWebAndStoreSchemesWithoutBlanksPass) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The accepted ones include a scheme in capitals. Refused are a scheme with nothing after it,
  // other schemes, plain paths, the empty text, and a blank or line break anywhere, even in front.
  for (const Case& c :
       {Case{"https://example.org/x?y=1", true}, Case{"http://a", true}, Case{"HTTPS://A", true},
        Case{"market://details?id=fernhollow.app", true}, Case{"https://", false}, Case{"file:///etc/passwd", false},
        Case{"javascript:alert(1)", false}, Case{"", false}, Case{"https://a b", false},
        Case{"https://a\n;rm -rf ~", false}, Case{"/usr/bin/xterm", false}, Case{" https://a", false}}) {
    EXPECT_EQ(platform::IsOpenableLink(c.url), c.ok) << c.url;
    // OpenLink is called for refused links only, so running the test opens nothing on the machine.
    if (!c.ok) {
      EXPECT_FALSE(platform::OpenLink(c.url)) << c.url;
    }
  }
}

TEST_F(ProfilePanels, NamesAreCutToEighteenCharactersAndAnEmptyOneIsIgnored) {
  // 25 letters go in and the first 18, a to r, are kept.
  EXPECT_TRUE(ApplyNameInput("abcdefghijklmnopqrstuvwxy"));
  EXPECT_EQ(UserLevelModel::Instance().Name(), "abcdefghijklmnopqr");
  EXPECT_TRUE(ApplyNameInput("Ёжик в тумане и медведь"));  // cut by letters, never inside one
  // The limit counts characters, not bytes: these 18 are 14 Cyrillic letters of two bytes and 4
  // spaces, 32 bytes in UTF-8.
  EXPECT_EQ(UserLevelModel::Instance().Name(), "Ёжик в тумане и ме");
  EXPECT_FALSE(ApplyNameInput(""));
  EXPECT_EQ(UserLevelModel::Instance().Name(), "Ёжик в тумане и ме");

  // Through the settings panel's editor: edit, type, focus elsewhere.
  auto& setting = Open<UISetting>(T::UISetting);
  Click(setting, "Frame/Content/Profile/ButtonEditName");
  EXPECT_TRUE(Shown(setting, "Frame/Content/Profile/NameInput"));
  auto* field = setting.FindAs<NameField>("Frame/Content/Profile/NameInput/Field");
  // Emptied first, so that the typed text alone makes up the new name and is not joined to the one
  // already there.
  field->SetText("");
  field->OnFocusChanged(true);
  field->OnTextInput("Bramble");
  // Losing focus is what ends the edit: it stores the name, hides the editor and updates the
  // label, with no frame run in between.
  field->OnFocusChanged(false);
  EXPECT_EQ(UserLevelModel::Instance().Name(), "Bramble");
  EXPECT_FALSE(Shown(setting, "Frame/Content/Profile/NameInput"));
  EXPECT_EQ(setting.FindAs<engine::Label>("Frame/Content/Profile/TextUserName")->Text(), "Bramble");
}

TEST_F(ProfilePanels, TheNewAvatarHintShowsAfterALevelUpUntilThePickerOpens) {
  // Written before the panel opens. No level has been noted for the hint yet, so level 3 counts as
  // new; opening the picker notes 3, and the next refresh finds nothing newer.
  store.SetInt("user_level", 3);
  auto& setting = Open<UISetting>(T::UISetting);
  EXPECT_TRUE(Shown(setting, "Frame/Content/Profile/ButtonAvatar/NewAvatarTip"));
  Click(setting, "Frame/Content/Profile/ButtonAvatar");
  EXPECT_EQ(store.GetInt(UISetting::kAvatarLevelTips, 0), 3);
  EXPECT_TRUE(ui().IsOpen(T::UIAvatar));
  setting.RefreshContent();
  EXPECT_FALSE(Shown(setting, "Frame/Content/Profile/ButtonAvatar/NewAvatarTip"));
}

TEST_F(ProfilePanels, RatingAnswersAreCountedAndEveryCloseRunsTheMapChain) {
  auto& rate = Open<UIRateUs>(T::UIRateUs);
  // Three stars is the lowest answer that counts as good and sends the player to the store page;
  // two stars, further down, is counted as bad and sends nobody.
  Click(rate, "Frame/Content/Stars/Star3");
  EXPECT_EQ(Count(SystemPorting::ANDROID_MSG_GOTO_RATE), 1);
  EXPECT_EQ(ItemRateModel::GetUserGoodTimes(), 1);
  // MapChainRan also rearms the flag, so each call reports only what happened since the call
  // before.
  EXPECT_FALSE(MapChainRan()) << "not before the pop-out ends";
  Run(0.6f);
  EXPECT_FALSE(ui().IsOpen(T::UIRateUs));
  EXPECT_TRUE(MapChainRan());

  Open<UIRateUs>(T::UIRateUs);
  // The reference from the first opening is used again: closing keeps the panel object, and
  // opening brings the same one back.
  Click(rate, "Frame/Content/Stars/Star2");
  Run(0.6f);
  EXPECT_EQ(ItemRateModel::GetUserBadTimes(), 1);
  // Still the one request from the three-star answer, as the commands were not cleared.
  EXPECT_EQ(Count(SystemPorting::ANDROID_MSG_GOTO_RATE), 1);
  EXPECT_TRUE(MapChainRan());

  Open<UIRateUs>(T::UIRateUs);
  rate.OnCloseButtonTaped();  // no answer
  Run(0.6f);
  // One good and one bad answer from before; closing without an answer adds to neither.
  EXPECT_EQ(ItemRateModel::GetUserGoodTimes() + ItemRateModel::GetUserBadTimes(), 2);
  EXPECT_TRUE(MapChainRan());
}

TEST_F(ProfilePanels, AStarAndThenRateWhileThePanelClosesIsOneAnswer) {
  // Five stars, then the Rate button under them as the panel shrinks away: the second tap lands on the
  // closing panel, which takes it only to hurry its animation along.
  auto& rate = Open<UIRateUs>(T::UIRateUs);
  // A tap runs two frames, so all three are done in six, about 0.1 s, long before the 0.6 s
  // allowed for the closing has passed.
  Tap(rate, "Frame/Content/Stars/Star5");
  Tap(rate, "Frame/Content/ButtonRate");
  Tap(rate, "Frame/Content/Stars/Star1");
  Run(0.6f);
  EXPECT_FALSE(ui().IsOpen(T::UIRateUs));
  EXPECT_EQ(ItemRateModel::GetUserGoodTimes(), 1);
  // The one-star tap would show up here if the closing panel still took answers.
  EXPECT_EQ(ItemRateModel::GetUserBadTimes(), 0);
  EXPECT_EQ(Count(SystemPorting::ANDROID_MSG_GOTO_RATE), 1);
  EXPECT_TRUE(MapChainRan());
  // Opened again, the panel's parts answer taps again.
  Open<UIRateUs>(T::UIRateUs);
  Tap(rate, "Frame/Content/Stars/Star2");
  Run(0.6f);
  EXPECT_EQ(ItemRateModel::GetUserBadTimes(), 1);
}

TEST_F(ProfilePanels, TheRateButtonShowsFromTheFirstPromptLevelUntilTwoAnswersOfOneKind) {
  auto& item = world.SceneRoot().AddChild<RateItem>();
  LevelDataManager::Instance().SetCurrentLevel(4);
  // Three frames, enough for the new item to settle its own visibility without a call to Refresh.
  Run(0.05f);
  EXPECT_FALSE(item.ActiveSelf()) << "below the first prompt level";
  LevelDataManager::Instance().SetCurrentLevel(5);
  item.Refresh();
  EXPECT_TRUE(item.ActiveSelf());
  item.Click();
  EXPECT_TRUE(ui().IsOpen(T::UIRateUs));
  auto& rate = *ui().GetPanelAs<UIRateUs>(T::UIRateUs);
  Run(0.5f);
  // The first answer is not enough to retire the button.
  rate.OnButton12Taped();
  EXPECT_TRUE(item.ActiveSelf());
  Run(0.6f);
  ui().OpenPanel(T::UIRateUs);
  Run(0.5f);
  rate.OnButton12Taped();
  EXPECT_TRUE(ui().IsOpen(T::UIRateUs)) << "still closing";
  // The second answer of the same kind hides the button at once, without waiting for the panel to
  // go.
  EXPECT_FALSE(item.ActiveSelf());
}

TEST_F(ProfilePanels, AvatarsUnlockByLevelAndAChoiceMovesTheMarkAtOnce) {
  for (int level : {0, 4, 9}) {
    // Fresh singletons for each level, so that the level written below is read anew and not left
    // over from the round before. The views manager has to be set up again after the reset.
    SingletonRegistry::ResetAll();
    views = &BottomViewsManager::Ensure(world.SceneRoot());
    store.SetInt("user_level", level);
    auto& avatar = Open<UIAvatar>(T::UIAvatar);
    // Avatar i opens at level i, so level 4 allows 0 to 4.
    for (int i = 0; i < kAvatarCount; ++i)
      EXPECT_EQ(avatar.buttonAvatarItems[static_cast<std::size_t>(i)]->Enabled(), i <= level) << level << " " << i;
    // A further frame comes every fifth level, by whole-number division: level 0 gives 1 / 5 = 0,
    // level 4 gives 5 / 5 = 1 and level 9 gives 10 / 5 = 2, with frame 0 open from the start.
    for (int i = 0; i < kFrameCount; ++i)
      EXPECT_EQ(avatar.buttonFrameItems[static_cast<std::size_t>(i)]->Enabled(), i <= (level + 1) / 5)
          << level << " " << i;
    ui().ClosePanel();
    Run(0.4f);
  }
  auto& avatar = Open<UIAvatar>(T::UIAvatar);  // level 9
  EXPECT_TRUE(Shown(avatar, "Frame/Content/AvatarPage"));
  int changes = 0;
  // Avatar and frame choices raise the same action, so one of each makes the two changes expected
  // below.
  auto sub = UserLevelModel::Instance().actionAvatarFrameChanged.Subscribe([&] { ++changes; });
  Click(avatar, "Frame/Content/AvatarPage/Avatar3");
  EXPECT_EQ(UserLevelModel::Instance().AvatarIndex(), 3);
  EXPECT_TRUE(avatar.objAvatarItemSelects[3]->ActiveSelf());
  EXPECT_FALSE(avatar.objAvatarItemSelects[0]->ActiveSelf());
  Click(avatar, "Frame/Content/Tabs/TabFrame");
  EXPECT_FALSE(Shown(avatar, "Frame/Content/AvatarPage"));
  EXPECT_TRUE(avatar.objFrameTaps[1]->ActiveSelf());
  Click(avatar, "Frame/Content/FramePage/Frame2");
  EXPECT_EQ(UserLevelModel::Instance().FrameIndex(), 2);
  EXPECT_EQ(changes, 2);
  ui().ClosePanel();
  Run(0.4f);
  Open<UIAvatar>(T::UIAvatar);
  // The panel was closed on the frame tab and is the same object, so opening has to set the tab
  // back.
  EXPECT_EQ(avatar.tapIndex, 0) << "always opens on the avatars";
}

TEST_F(ProfilePanels, TheNamePanelStoresOnEndOfEditingAndContinuesOnlyItsChain) {
  auto& panel = Open<UINameInput>(T::UINameInput);
  NameField& field = *panel.inputField;
  field.OnFocusChanged(true);
  field.OnTextInput("Clover");
  // The end of editing stores the name; closing the panel is a separate step and is not needed for
  // it.
  field.OnFocusChanged(false);
  EXPECT_EQ(UserLevelModel::Instance().Name(), "Clover");
  EXPECT_TRUE(ui().IsOpen(T::UINameInput)) << "stays open";
  panel.OnCloseButtonTaped();
  Run(0.6f);
  // The flag that asks for the chain was not set on this opening, so closing ends there.
  EXPECT_FALSE(FinishChainRan());

  Open<UINameInput>(T::UINameInput).shouldCheckPopUp = true;
  panel.OnCloseButtonTaped();
  Run(0.6f);
  EXPECT_TRUE(FinishChainRan());
  // The flag holds for one closing only; left on, it would start the chain again after a later
  // plain rename.
  EXPECT_FALSE(panel.shouldCheckPopUp);
}

TEST_F(ProfilePanels, ThePickerTurnsOnTheCurrentLanguageAndKeepsOneOn) {
  Language::SetCurrentLangugae(11);
  int raised = 0;
  auto sub = Language::languageChangeAction.Subscribe([&] { ++raised; });
  auto& picker = Open<UILanguage>(T::UILanguage);
  // Languages count from 1 and toggles from 0, so language 11 is toggle 10.
  EXPECT_TRUE(picker.toggles[10]->On());
  EXPECT_EQ(raised, 1) << "switching it on ran the handler";
  EXPECT_EQ(store.GetInt("lang", 0), 11);

  picker.toggles[26]->Click();  // "it"
  EXPECT_EQ(Language::currentLanguage, 27);
  EXPECT_EQ(store.GetInt("lang", 0), 27);
  // One more, not two: the toggle that the group switches off must not raise a change of its own.
  EXPECT_EQ(raised, 2);
  int on = 0;
  for (auto& t : picker.toggles) on += t->On() ? 1 : 0;
  EXPECT_EQ(on, 1);
  // In a group, a click on the toggle that is already on does not switch it off, so a language
  // stays chosen.
  picker.toggles[26]->Click();  // again: stays chosen
  EXPECT_TRUE(picker.toggles[26]->On());
  EXPECT_EQ(Language::currentLanguage, 27);
  EXPECT_TRUE(ui().IsOpen(T::UILanguage));

  // Without the group, every switch on is stored in turn and the last one stays.
  picker.toggles[2]->SetOn(true);
  picker.toggles[5]->SetOn(true);
  picker.toggles[26]->SetOn(false);
  // Switching the toggles by hand may have raised the action too; only the direct handler call
  // below is to count.
  raised = 0;
  picker.OnToggleValueChanged(true);
  EXPECT_EQ(raised, 2);
  // Toggles 2 and 5 are on, so the handler stores languages 3 and then 6, and 6 remains.
  EXPECT_EQ(Language::currentLanguage, 6);
}

}  // namespace
}  // namespace fh::game

namespace fh::game {
namespace {

// Every label of these panels fits its box and has all its glyphs, in every language that has its texts.
TEST_F(ProfilePanels, EveryLabelFitsInEveryLanguage) {
  const std::vector<std::string> panels = {"LoadItems/UISetting", "LoadItems/UILanguage",  "LoadItems/UIRateUs",
                                           "LoadItems/UIAvatar",  "LoadItems/UINameInput", "LoadItems/UIHelp"};
  int checked = 0;
  for (int column = 1; column <= kLanguageCount; ++column) {
    // A language without a text file in the assets is left out.
    if (!assets.Find("text/" + std::string(LanguageCode(column)) + ".tsv")) continue;
    // Set directly, with no event and nothing stored: each template is built after this line and
    // takes its texts from the column. TearDown resets it.
    Language::currentLanguage = column;
    for (const std::string& name : panels) {
      std::unique_ptr<engine::Node> root = UiTemplates().Build(name);
      if (column == 11 && name == panels[0]) {  // the panels really are built in the language
        EXPECT_EQ(root->FindAs<engine::Label>("Frame/Title/Label")->Text(), "Настройки");
      }
      // Walks the tree with a list instead of recursion. Hidden nodes are visited too, so labels
      // that show only in some state are measured as well. The raw pointers hold while root owns
      // the tree.
      std::vector<engine::Node*> todo = {root.get()};
      while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        for (const auto& c : n->Children()) todo.push_back(c.get());
        auto* label = dynamic_cast<engine::Label*>(n);
        if (!label || label->Text().empty()) continue;
        ++checked;
        EXPECT_TRUE(label->Fits()) << LanguageCode(column) << " " << name << " " << n->Path() << ": " << label->Text();
        EXPECT_FALSE(label->MissingGlyph()) << LanguageCode(column) << " " << name << " " << label->Text();
      }
    }
  }
  // Guards against a pass that proves nothing, for example when no text file was found or the
  // templates held no labels.
  EXPECT_GT(checked, 500);
}

}  // namespace
}  // namespace fh::game
