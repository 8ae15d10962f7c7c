// The receiving half of the host bridge: turns each host message into its effect (a video's reward, a
// product's grant, a jump of the game clock after a stay in the background) and keeps what the panels read
// of video availability and the reason of the last video request.
//
// The rewards and grants themselves belong to the panels and models that offer them, which the receiver
// reaches through the functions of game/wiring/core_calls.hpp; a panel's reward is nothing while that panel
// is not there.
#pragma once
#include <deque>
#include <string_view>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/video_request.hpp"
#include "platform/host.hpp"

namespace fh::game {

class SystemNotify : public BaseSingleton<SystemNotify> {
 public:
  static constexpr int kFreeGemsReward = 5;
  static constexpr int kMovesPerVideo = 3;
  static constexpr int kResumeThresholdSeconds = 60;

  SystemNotify();

  static SystemNotify& Create() { return Instance(); }
  void Init() {}

  // Runs one host message. Unknown methods are ignored. Video rewards and purchases that arrive while the
  // game scene does not stand are held, and run in their order once it does; what is held is kept in the store
  // until it has run, so a later launch runs what this one could not.
  void Receive(const platform::HostMessage& message);
  // The game scene's root says when it stands and when it goes.
  static void SetGameSceneReady(bool ready) { Instance().SetSceneReady(ready); }
  [[nodiscard]] bool GameSceneReady() const { return gameSceneReady_; }
  [[nodiscard]] std::size_t HeldCount() const { return held_.size(); }

  void NotifyVideoReady(std::string_view param);
  void NotifyVideoWatched(std::string_view param);
  void NotifyItemBought(std::string_view result);
  void NotifyOnResume(std::string_view timeString);
  void NotifyOfferwallStatus(std::string_view value);
  void NotifyShareCompleted(std::string_view) {}
  void NotifyOfferwallCoinsGot(std::string_view) {}

  bool isVideoReady = false;
  Action<> actionVideoReady;
  VideoResquet videoBonusType = VideoResquet::win_double;
  bool isOfferwallsReady = false;
  Action<> OnOfferWall;

 private:
  void SetSceneReady(bool ready);
  void Run(const platform::HostMessage& message);
  void GrantVideo(VideoResquet reason);
  void GiveVideoReward(VideoResquet reason);
  void ReleaseHeld();
  void StoreHeld();
  void LoadHeld();

  bool gameSceneReady_ = false;
  bool releasing_ = false;
  std::deque<platform::HostMessage> held_;
};

// The app's entry for host messages, called between frames.
void DeliverHostMessage(const platform::HostMessage& message);

}  // namespace fh::game
