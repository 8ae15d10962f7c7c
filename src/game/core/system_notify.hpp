// The receiving half of the host bridge: turns each host message into its effect (a video's reward, a
// product's grant, a jump of the game clock after a stay in the background) and keeps what the panels read
// of video availability and the reason of the last video request.
//
// The rewards and grants themselves belong to the panels and models that offer them; each fills its entry
// of Handlers once it stands, and an empty entry means that part of the reward is not there to be given.
#pragma once
#include <deque>
#include <functional>
#include <string_view>

#include "game/core/action.hpp"
#include "game/core/base_singleton.hpp"
#include "game/core/system_porting.hpp"
#include "game/core/video_request.hpp"
#include "platform/host.hpp"

namespace fh::game {

class SystemNotify : public BaseSingleton<SystemNotify> {
 public:
  // The panels a video reward opens, by panel type.
  static constexpr int kUIRetryBooster = 60;
  static constexpr int kUIVideoBonus = 62;

  static constexpr int kFreeGemsReward = 5;
  static constexpr int kMovesPerVideo = 3;
  static constexpr int kResumeThresholdSeconds = 60;

  struct Handlers {
    std::function<void(int panelType)> openPanel;

    // Video rewards.
    std::function<void()> winDoublePoints;       // the won end-of-level panel doubles its points
    std::function<void()> failedGetPoints;       // the failed end-of-level panel's claim
    std::function<void()> getOneLife;            // the lives panel adds a life
    std::function<void()> doubleIdleCash;        // the offline-earnings panel doubles its offer
    std::function<void()> doubleOutputByRain;    // the rain panel adds rain time
    std::function<bool()> boardIsLive;           // a level is being played on the board right now
    std::function<void(int moves)> addMoves;     // raises the current level's move counter
    std::function<void()> addThreeStockCards;    // three cards to the live board's stock, counted for the day and level
    std::function<void()> closeOutOfCardsPanel;  // closes that panel alone, at once, when it is open
    std::function<void()> countRetryVideo;       // today's count of retry videos
    std::function<void(int gems)> addGems;
    std::function<void()> countGiftVideo;  // today's count of gift videos
    std::function<void()> moreGemsChest;   // the gem chests panel allows one more chest

    // Purchase grants.
    std::function<void(InAppPurchaseItem item)> storeBought;  // gems and bundles
    std::function<void()> closePiggyBankPanel;                // closes that panel alone, at once, when it shows
    std::function<void()> piggyBankBought;
    std::function<void(int packIndex)> beePackBought;  // 0 to 2

    // The game clock moves on by this many seconds after a stay in the background.
    std::function<void(int seconds)> advanceClock;
  };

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
  Handlers handlers;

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
