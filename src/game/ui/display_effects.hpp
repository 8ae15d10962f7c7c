// Small display components that templates attach to their objects; each does one visual job on its own
// object and is reached by no other code (ImageNum apart, which the score pop-ups fill).
//
// Templates cannot carry a component's settings, so each use with its own settings is a named preset in the
// table of ui_classes.cpp ("WindmillSails" is a Rotate of 9 s a turn); the plain class names take the defaults,
// and a spin or a timed removal is only ever placed through its presets.
#pragma once
#include <array>
#include <string>

#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace fh::game {

// Sorting layers by name, as the card and guide layers are known ("SolitaireMatch", "Guide", "Tip").
[[nodiscard]] int SortingLayerByName(std::string_view name);

// Puts the object and its active children, at any depth, on a sorting layer when it starts.
class LayerController : public engine::Node {
 public:
  explicit LayerController(std::string layerName = "SolitaireMatch", int order = 0)
      : Node("LayerController"), sortingLayerName(std::move(layerName)), sortingOrder(order) {}
  std::string sortingLayerName;
  int sortingOrder;

 protected:
  void Start() override;
};

// A trail's object: drawn on the "Tip" layer, order 0, from its wake.
class TrailRender : public engine::Node {
 public:
  TrailRender() : Node("TrailRender") {}

 protected:
  void Awake() override;
};

// A label whose characters run from colorTop at their top edge to colorBottom at their bottom edge.
class GradientText : public engine::Label {
 public:
  static constexpr int kStrips = 12;
  GradientText() : Label("GradientText") {}
  engine::Colour colorTop{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Colour colorBottom{0.0f, 1.0f, 0.0f, 1.0f};
  void Draw(engine::DrawList& list) const override;

 protected:
  void Awake() override;
};

// A number drawn with digit pictures in five places: ten-thousands, thousands, hundreds, tens, units.
class ImageNum : public engine::Controller {
 public:
  ImageNum();
  std::array<engine::Handle<engine::Sprite>, 5> imageNums;
  std::array<std::string, 10> spriteNums;  // the pictures of 0 to 9; the score digits unless set
  // Takes the five places from the children named Num0 (ten-thousands) to Num4 (units) that exist.
  void BindPlaces();
  // Shows a non-negative number; from 100000 on only its last five digits.
  void SetNumber(int number);

 protected:
  void OnBind() override { BindPlaces(); }
};

// Replaces its label's text by the same text in capitals when it starts.
class ToUpper : public engine::Node {
 public:
  ToUpper() : Node("ToUpper") {}

 protected:
  void Start() override;
};
// Capitals of a UTF-8 text, for the Latin, Greek and Cyrillic letters.
[[nodiscard]] std::string UpperCase(std::string_view text);

// Two copies of a strip, 1790 units apart, scrolling left endlessly at `speed` units a second.
class RollSlider : public engine::Node {
 public:
  static constexpr float kWrapBelow = -683.0f;
  static constexpr float kWrapBy = 1790.0f;
  RollSlider() : Node("RollSlider") {}
  engine::Handle<engine::Node> transform1, transform2;  // the children "Strip1" and "Strip2" unless set
  int speed = 100;

 protected:
  void Awake() override;
  void Update(float dt) override;
};

// An endless clockwise spin, one turn every oneCircleTime seconds, from the start.
class Rotate : public engine::Node {
 public:
  explicit Rotate(float secondsPerTurn = 10.0f) : Node("Rotate"), oneCircleTime(secondsPerTurn) {}
  float oneCircleTime;

 protected:
  void Start() override;
};

// Stretches a layout made for the design size to the visible screen, 0.05 s after it starts.
class SetScale : public engine::Node {
 public:
  static constexpr float kDelay = 0.05f;
  SetScale() : Node("SetScale") {}
  void ShowScale();

 protected:
  void Start() override;
};

// Destroys its object that many seconds after it starts (never when 0).
class AutoDestroy : public engine::Node {
 public:
  explicit AutoDestroy(float seconds = 0.0f) : Node("AutoDestroy"), deleyDestroyTime(seconds) {}
  float deleyDestroyTime;

 protected:
  void Start() override;
};

// Pops its object in each time it is enabled: from scale 0, after a delay, with an overshoot.
class DelayShow : public engine::Node {
 public:
  explicit DelayShow(float delay = 0.2f, float grow = 0.3f)
      : Node("DelayShow"), delayTime(delay), animationTime(grow) {}
  float delayTime;
  float animationTime;
  engine::Handle<engine::Node> animator;  // the first animator below, switched off while it pops

 protected:
  void OnEnable() override;

 private:
  engine::Routine PopIn();
  engine::TweenId grow_;
};

// Sways its object to -angle, 0, +angle and 0 degrees, `time` seconds a stroke, for as long as it is enabled.
class Swing : public engine::Node {
 public:
  explicit Swing(float degrees = 4.0f, float seconds = 1.2f) : Node("Swing"), angle(degrees), time(seconds) {}
  float angle;
  float time;
  [[nodiscard]] bool Swinging() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenId sway_;
};

}  // namespace fh::game
