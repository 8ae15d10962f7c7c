// The full-screen promotion in its two places: the panel UIBigAd, offered by the map's pop-up chain and as
// the exit confirmation of the settings panel, and the start-up picture StartAd, shown at most once per
// process shortly after the game scene starts. Neither shows once the player has bought anything.
//
//   if (!UIBigAd::TryToShow(true)) SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_DIALOG);
#pragma once
#include <memory>

#include "engine/button.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/promotion/promo_picture.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

class UIBigAd : public UIBasePanel {
 public:
  static constexpr int kExitAfterLevels = 5;
  static constexpr int kPlainAfterLevels = 7;
  static constexpr const char* kEnterMapTimes = "enter_map_times";

  UIBigAd() : UIBasePanel("UIBigAd") {}

  static inline bool isShowExitButton = false;

  static bool TryToShow(bool isShowExit);

  void OnBind() override;
  void OnEnter() override;
  void OnCloseAnimationFinshied() override;
  void OnButtonDownloadTaped();
  void OnButtonExitTaped();

  engine::Handle<engine::Node> buttonExit, buttonCancel;
  engine::Handle<PromoPicture> imageAd;
};

class StartAd : public MonoSingleton<StartAd> {
 public:
  static constexpr float kDecideAfter = 0.3f;
  StartAd() : MonoSingleton("StartAd") {}

  // The picture over the whole scene, hidden until it decides to show.
  static std::unique_ptr<StartAd> Build();

  static inline bool canShowAd = true;

  [[nodiscard]] bool IsShow() const;
  void CheckShow();
  void OnButtonAdTaped();
  void OnButtonPlayGameTaped();

  engine::Handle<engine::Node> rawImage;
  engine::Handle<PromoPicture> picture;

 protected:
  void Start() override;
};

}  // namespace fh::game
