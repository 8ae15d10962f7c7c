/*
 * Lets a driver work the running game through text commands and look at the result. Commands and
 * expectations answer with nothing on success and with a readable reason otherwise. Views and
 * panels are reached through their managers, which may not exist yet, so their presence is tested
 * first. Played clips gather in a shared list once RecordSoundsForDriver has been called, and each
 * TakeDriverSnapshot hands them over and empties it. Checking an expectation leaves that list
 * untouched.
 */
#include "game/core/driver_api.hpp"

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "game/board_tripeaks/board_driver.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/number_text.hpp"
#include "game/core/scene_manager.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/language.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {
namespace {

std::optional<std::string> OpenPanelByName(const std::string& name) {
  const std::optional<UIPanelType> type = PanelTypeFromName(name);
  if (!type) return "unknown panel " + name;
  if (!BottomViewsManager::Instance()) return "the game scene is not shown";
  UIManager& ui = UIManager::Instance();
  ui.OpenPanel(*type);
  // The outcome is judged by LastError straight after the call, since OpenPanel's own result is
  // not used.
  if (!ui.LastError().empty()) return "panel " + name + " cannot be built: " + ui.LastError();
  return std::nullopt;
}

std::optional<std::string> ShowViewByName(const std::string& name) {
  const std::optional<BottomViewType> type = BottomViewTypeFromName(name);
  // Count and InValid are enum values but not views that can be shown, so they are refused like
  // unknown names.
  if (!type || *type == BottomViewType::Count || *type == BottomViewType::InValid) return "unknown view " + name;
  if (*type == BottomViewType::ViewMenu) return "the view ViewMenu is never shown";
  BottomViewsManager* views = BottomViewsManager::Instance();
  if (!views) return "the game scene is not shown";
  views->ChangeView(*type);
  if (!views->LastError().empty()) return "view " + name + " cannot be built: " + views->LastError();
  return std::nullopt;
}

// The view and panels shown now, without taking the sounds that the next snapshot reports.
DriverSnapshot Shown() {
  // With no scene the view stays empty, which DriverExpect reports as "none". Board state and
  // sounds are left unfilled here.
  DriverSnapshot snap;
  if (const BottomViewsManager* views = BottomViewsManager::Instance())
    snap.view = std::string(BottomViewTypeName(views->currentType));
  if (UIManager::Exists())
    for (UIPanelType type : UIManager::Instance().OpenPanels()) snap.panels.emplace_back(PanelTypeName(type));
  return snap;
}

}  // namespace

std::optional<std::string> DriverCommand(const std::string& command, const std::vector<std::string>& args) {
  if (command == "autoplay") return BoardAutoplay();
  if (command == "close") {  // every open panel, top first, as their close buttons would
    if (!UIManager::Exists()) return std::nullopt;
    UIManager& ui = UIManager::Instance();
    // The number of panels is taken once, so the loop ends even if closing one opens another:
    // three open panels mean three calls.
    for (std::size_t n = ui.OpenPanels().size(); n > 0; --n) ui.ClosePanel();
    return std::nullopt;
  }
  // Commands without arguments must be handled above this check. An unknown command without
  // arguments also stops here and is told that it needs a name.
  if (args.empty()) return command + " needs a name";
  if (command == "open") return OpenPanelByName(args[0]);
  if (command == "view") return ShowViewByName(args[0]);
  if (command == "set") {
    if (args.size() < 2) return "set needs NAME VALUE";
    if (args[0] == "CurrentLevel") {
      const auto level = ParseInt64(args[1]);
      // The range is checked on the 64-bit value, so the narrowing to int below cannot change it.
      if (!level || *level < 1 || *level > 500) return "CurrentLevel must be a level from 1 to 500";
      LevelDataManager::Instance().SetCurrentLevel(static_cast<int>(*level));
      return std::nullopt;
    }
    if (args[0] == "Language") {  // as the language picker does it
      const std::optional<int> column = LanguageColumn(args[1]);
      if (!column) return "Language must be a language code such as de";
      Language::SetCurrentLangugae(*column);
      // Raised after the column is set, so that handlers asking for the language find the new one.
      Language::languageChangeAction.Raise();
      return std::nullopt;
    }
    // CurrentLevel and Language have returned by now, so a switch of either name could not be
    // reached.
    if (GameSwitches::Set(args[0], args[1])) return std::nullopt;
    return "unknown switch or bad value: " + args[0] + " " + args[1];
  }
  // The board's commands join this list as the boards are built.
  return "unknown command " + command;
}

std::vector<std::string> DriverPanelNames() {
  std::vector<std::string> names;
  for (std::string_view name : kPanelTypeNames) {
    const std::string resource = "templates/LoadItems/" + std::string(name) + ".xml";
    // Lists only panels whose template is among the assets; without a context or assets the list
    // is empty.
    if (engine::HasContext() && engine::Ctx().assets && engine::Ctx().assets->Find(resource)) names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> DriverOpenerTextPanels() {
  std::vector<std::string> names;
  if (!UIManager::Exists()) return names;
  for (std::size_t i = 0; i < kPanelTypeNames.size(); ++i) {
    // The index is cast to the panel type, so kPanelTypeNames must keep the order of the enum. A
    // null panel fails both casts below and is left out.
    const UIBasePanel* panel = UIManager::Instance().GetPanel(static_cast<UIPanelType>(i));
    if (dynamic_cast<const UIMessagePanel*>(panel) || dynamic_cast<const UISuccessful*>(panel))
      names.emplace_back(kPanelTypeNames[i]);
  }
  return names;
}

std::vector<std::string> DriverViewNames() {
  std::vector<std::string> names;
  // Count bounds the walk, so view values must run from 0 without gaps. ViewMenu is left out
  // because the view command refuses it.
  for (int i = 0; i < static_cast<int>(BottomViewType::Count); ++i)
    if (static_cast<BottomViewType>(i) != BottomViewType::ViewMenu)
      names.emplace_back(BottomViewTypeName(static_cast<BottomViewType>(i)));
  return names;
}

std::optional<std::string> DriverExpect(const std::string& what, const std::string& name) {
  const DriverSnapshot snap = Shown();
  if (what == "view") {
    // An unknown name gets its own answer, so a misspelt expectation is not mistaken for a wrong
    // view. Any value of what other than "view" is treated as a panel.
    if (!BottomViewTypeFromName(name)) return "unknown view " + name;
    if (snap.view == name) return std::nullopt;
    return "the view is " + (snap.view.empty() ? std::string("none") : snap.view);
  }
  if (!PanelTypeFromName(name)) return "unknown panel " + name;
  for (const auto& p : snap.panels)
    if (p == name) return std::nullopt;
  return "no panel " + name + " is open";
}

namespace {
std::vector<std::string>& PlayedSounds() {
  static std::vector<std::string> played;
  return played;
}
}  // namespace

void RecordSoundsForDriver() {
  // The clip arrives as a view and is stored as a string of its own, so it outlasts the call. The
  // list grows until a snapshot is taken.
  AudioManager::onPlay = [](std::string_view clip) { PlayedSounds().emplace_back(clip); };
}

DriverSnapshot TakeDriverSnapshot() {
  DriverSnapshot snap = Shown();
  snap.boardJson = BoardStateJson();
  snap.sounds = std::move(PlayedSounds());
  // A moved-from vector is valid but its contents are unspecified; clear() makes sure the next
  // snapshot starts empty.
  PlayedSounds().clear();
  return snap;
}

}  // namespace fh::game
