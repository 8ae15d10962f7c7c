// The farm tutorial: four steps shown over a dim of the farm view (open the first plot, play a first game,
// use the sickle, use the shovel), each lifting its target above the dim, with a text box and a pointing
// finger. The steps are marked done where the player performs them; CheckGuide shows the next due step.
#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "engine/controller.hpp"
#include "engine/label.hpp"
#include "game/core/action.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/farm/farm_guide_flags.hpp"
#include "game/ui/ui_tips.hpp"

namespace fh::game {

// The tutorial's dim: an ink veil over the whole visible screen that takes every tap not meant for the target.
class FarmDim : public engine::Node {
 public:
  FarmDim() : Node("Dim") { interactive = true; }
  engine::Colour colour = engine::Colour::Hex(0x1c140c, 0.6f);
  void Draw(engine::DrawList& list) const override;
  bool HitTest(engine::Vec2) const override { return true; }
};

class FarmGuide : public MonoSingleton<FarmGuide, engine::Controller> {
 public:
  static constexpr float kEndWait = 0.33f;
  static constexpr int kLiftLayer = 345;  // above the dim, below the box
  enum class Step { FirstOpen = 0, PlayFirstGame, UseSickle, UseShovel, None };

  FarmGuide() : MonoSingleton("FarmGuide") {}

  // The six flags.
  [[nodiscard]] static bool FinishFirstOpen() { return FarmGuideFlags::Get(FarmGuideFlags::kFirstOpen); }
  static void SetFinishFirstOpen(bool value);
  [[nodiscard]] static bool FinishPlayFirstGame() { return FarmGuideFlags::Get(FarmGuideFlags::kPlayFirstGame); }
  static void SetFinishPlayFirstGame(bool value);
  [[nodiscard]] static bool IsReadyUseSickle() { return FarmGuideFlags::Get(FarmGuideFlags::kUseSickleReady); }
  static void SetIsReadyUseSickle(bool value) { FarmGuideFlags::Store(FarmGuideFlags::kUseSickleReady, value); }
  [[nodiscard]] static bool FinishUseSickle() { return FarmGuideFlags::Get(FarmGuideFlags::kUseSickle); }
  static void SetFinishUseSickle(bool value);
  [[nodiscard]] static bool IsReadyUseShovel() { return FarmGuideFlags::Get(FarmGuideFlags::kUseShovelReady); }
  static void SetIsReadyUseShovel(bool value);
  [[nodiscard]] static bool FinishUseShovel() { return FarmGuideFlags::Get(FarmGuideFlags::kUseShovel); }
  static void SetFinishUseShovel(bool value);

  // A flag by its key, through its own setter.
  static void SetFlag(std::string_view key, bool value);

  // Shows the first due step, or hides the guide.
  void CheckGuide();
  // CheckGuide on the farm view's guide, when there is one.
  static void CheckGuideIfAny();
  [[nodiscard]] Step Showing() const { return showing_; }
  // The guide shows (its dim, box and finger are up).
  [[nodiscard]] bool Shown() const { return panel_ && panel_->ActiveSelf(); }

  void OnBind() override;

 protected:
  void OnEnable() override;
  void OnDisable() override { giveWay_.reset(); }

 private:
  void ShowStep(Step step);
  void PointAt(engine::Node& finger, engine::Node* target) const;
  void EndStep(Step step);
  [[nodiscard]] engine::Node* Target(Step step) const;
  void Restore();

  engine::Handle<engine::Node> panel_, dim_, transformContent, transformFinger;
  engine::Handle<engine::Label> textContent;
  engine::Handle<engine::Node> transformUseSickle, transformUseShovel;
  Step showing_ = Step::None;
  engine::Handle<engine::Node> lifted_;
  int liftedLayer_ = 0;
  bool liftedInherit_ = true;
  // A step's finger is the one hand on the farm while the step shows.
  std::optional<OnlyOneGuide::GiveWay> giveWay_;
};

}  // namespace fh::game
