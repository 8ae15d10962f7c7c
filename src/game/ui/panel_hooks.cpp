#include "game/ui/panel_hooks.hpp"

#include "platform/open_link.hpp"

namespace fh::game {
namespace {

PanelHooks StandIns() {
  PanelHooks h;
  h.checkMapPopUp = [] {};
  h.checkFinishPopUp = [] {};
  h.tryShowBigAd = [](bool) { return false; };  // no promotion picture is loaded
  h.moreGameCount = [] { return 0; };
  h.leftAdUrl = [] { return std::vector<std::string>{}; };
  h.openLink = [](std::string_view url) { return platform::OpenLink(url); };
  return h;
}

}  // namespace

PanelHooks& PanelHooks::Live() {
  static PanelHooks hooks = StandIns();
  return hooks;
}

// Assigns into the same object, so references taken from Live() stay valid.
void PanelHooks::Reset() { Live() = StandIns(); }

}  // namespace fh::game
