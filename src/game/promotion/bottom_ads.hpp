// The two small promotions: the bottom icon strip that slides in under every open panel (one icon per slot,
// each with a new badge until it is tapped) and the side promotion, one picture in a view offering the side
// feed's least-tapped game. Both wait for the promotions' start date and hide once the player bought anything.
#pragma once
#include <memory>
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"
#include "game/promotion/promo_picture.hpp"

namespace fh::game {

class IconAd : public engine::Node {
 public:
  static constexpr int kSlots = 5;
  IconAd() : Node("IconAd") {}

  engine::Handle<engine::Node> objContent;
  std::vector<engine::Handle<PromoPicture>> imageAds;
  std::vector<engine::Handle<engine::Node>> objTips;

  void RefreshContent();
  void OnButtonAdTaped(int i);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Action<>::Subscription iconReady_;
};

class BottomAds : public engine::Node {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kHeight = 124.0f;

  BottomAds() : Node("BottomAds") {}

  // The strip with its icon row, laid out for the bottom of the screen.
  static std::unique_ptr<BottomAds> Build();
  [[nodiscard]] static BottomAds* Instance();

  // Slides in under a dimmed panel; never while the newest panel leaves the screen undimmed and usable.
  void Show();
  void Hide();
  void Init();
  // The animation parameter: 1 shown, -1 hidden again, 0 resting.
  [[nodiscard]] int Status() const { return status_; }

  engine::Handle<IconAd> iconAd;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetStatus(int status);
  void KeepOverTheMask();
  [[nodiscard]] bool MaskShowing() const;
  int status_ = 0;
  engine::TweenId slide_;
};

class LeftAd : public engine::Controller {
 public:
  LeftAd() : Controller("LeftAd") {}
  // The side promotion as a view places it: a framed picture with its badge, hidden until it has an entry.
  static std::unique_ptr<LeftAd> Build();

  engine::Handle<engine::Node> leftAd;
  engine::Handle<PromoPicture> leftAdImage;
  int adIndex = 0;
  engine::Handle<engine::Node> objTips;

  void RefreshContent();
  void OnButtonPlayGameTadped();
  void OnBind() override;

 protected:
  void OnEnable() override;
};

}  // namespace fh::game
