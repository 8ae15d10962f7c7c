#include "game/core/driver_api.hpp"

#include "game/board_tripeaks/board_driver.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_switches.hpp"
#include "game/core/number_text.hpp"
#include "game/core/scene_manager.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/ui/bottom_views_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace fh::game {
namespace {

std::optional<std::string> OpenPanelByName(const std::string& name) {
  const std::optional<UIPanelType> type = PanelTypeFromName(name);
  if (!type) return "unknown panel " + name;
  if (!BottomViewsManager::Instance()) return "the game scene is not shown";
  UIManager& ui = UIManager::Instance();
  ui.OpenPanel(*type);
  if (!ui.LastError().empty()) return "panel " + name + " cannot be built: " + ui.LastError();
  return std::nullopt;
}

std::optional<std::string> ShowViewByName(const std::string& name) {
  const std::optional<BottomViewType> type = BottomViewTypeFromName(name);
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
  if (args.empty()) return command + " needs a name";
  if (command == "open") return OpenPanelByName(args[0]);
  if (command == "view") return ShowViewByName(args[0]);
  if (command == "set") {
    if (args.size() < 2) return "set needs NAME VALUE";
    if (args[0] == "CurrentLevel") {
      const auto level = ParseInt64(args[1]);
      if (!level || *level < 1 || *level > 500) return "CurrentLevel must be a level from 1 to 500";
      LevelDataManager::Instance().SetCurrentLevel(static_cast<int>(*level));
      return std::nullopt;
    }
    if (GameSwitches::Set(args[0], args[1])) return std::nullopt;
    return "unknown switch or bad value: " + args[0] + " " + args[1];
  }
  // The board's commands join this list as the boards are built.
  return "unknown command " + command;
}

std::optional<std::string> DriverExpect(const std::string& what, const std::string& name) {
  const DriverSnapshot snap = Shown();
  if (what == "view") {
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
  AudioManager::onPlay = [](std::string_view clip) { PlayedSounds().emplace_back(clip); };
}

DriverSnapshot TakeDriverSnapshot() {
  DriverSnapshot snap = Shown();
  snap.boardJson = BoardStateJson();
  snap.sounds = std::move(PlayedSounds());
  PlayedSounds().clear();
  return snap;
}

}  // namespace fh::game
