// Where the settings, rating and name panels reach code built on top of the shell: the two pop-up chains,
// the full-screen promotion, the promotion feeds and the system's link opener.
//
// Each hook starts with a working stand-in that behaves as the game does while that part has nothing to offer
// (no chain to run, no promotion picture loaded, no feed loaded, links opened by the platform), and is
// replaced by the subsystem that owns the real thing.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fh::game {

struct PanelHooks {
  std::function<void()> checkMapPopUp;                  // the map views' pop-up chain
  std::function<void()> checkFinishPopUp;               // the post-level view's pop-up chain
  std::function<bool(bool isShowExit)> tryShowBigAd;    // offers the full-screen promotion; true when it opened
  std::function<int()> moreGameCount;                   // promoted games in the more-games lists not yet tapped
  std::function<std::vector<std::string>()> leftAdUrl;  // the side promotion's store links, in order
  std::function<bool(std::string_view url)> openLink;   // a web or store page; false when refused

  // The live hooks. Assign a member to replace a stand-in; Reset brings all stand-ins back.
  static PanelHooks& Live();
  static void Reset();
};

}  // namespace fh::game
