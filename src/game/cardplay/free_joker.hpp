// The free joker button beside the table: the level's free jokers, each tap putting one on the waste. When
// the board is stuck and jokers remain, it points at this button instead of opening the out-of-cards offer.
#pragma once
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"

namespace fh::game {

class FreeJoker : public engine::Controller {
 public:
  static constexpr int kUsingText = 439;
  FreeJoker() : Controller("FreeJoker") {}

  [[nodiscard]] static FreeJoker* Instance() { return instance_.Get(); }

  int count = 0;
  void ShowGuide();
  void OnButtonTaped();
  void RefreshContent();
  [[nodiscard]] bool GuideShowing() const { return objGuide_ && objGuide_->ActiveSelf(); }

  void OnBind() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<FreeJoker> instance_;
  engine::Handle<engine::Node> objContent_;
  engine::Handle<engine::Node> objGuide_;
  engine::Handle<engine::Label> textCount_;
};

}  // namespace fh::game
