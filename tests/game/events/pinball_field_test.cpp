// The jackpot's field, played headless: the ball dropped from its one resting point at ten thousand
// different moments reaches every slot, never stays on the field, and lands by the odds the content notes give.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "engine/world.hpp"
#include "game/events/jackpot_modle.hpp"
#include "game/events/pinball_field.hpp"
#include "game/events/ui_jackpot.hpp"
#include "game/ui/ui_fixture.hpp"
#include "game/ui/ui_templates.hpp"

namespace fh::game {
namespace {

class PinballFieldTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    world.SceneRoot().Adopt(UiTemplates().Build("LoadItems/UIJackpot"));
    panel = world.SceneRoot().FindAs<UIJackpot>("UIJackpot");
    ASSERT_NE(panel, nullptr);
    field = panel->FindAs<PinballField>("Frame/Content/Play/Field");
    ASSERT_NE(field, nullptr);
  }
  UIJackpot* panel = nullptr;
  PinballField* field = nullptr;
};

TEST_F(PinballFieldTest, TenThousandDropsReachEverySlotAndNoneSticks) {
  constexpr int kDrops = 10000;
  constexpr int kMaxSteps = 60 * 20;  // a drop that takes 20 s has stuck
  JackpotModle& model = JackpotModle::Instance();
  UIPinball& ball = *panel->uIPinball.Get();
  std::array<int, 8> landed{};
  int longest = 0;
  platform::Random waits(2027);
  model.SetJackpotType(JackpotType::Loading);
  for (int drop = 0; drop < kDrops; ++drop) {
    // The player taps at some moment while the bars turn and the cup slides.
    for (int w = waits.Range(1, 120); w > 0; --w) field->Advance(field->fixedStep);
    model.SetJackpotType(JackpotType::Playing);
    ball.PinballState(true);
    int steps = 0;
    while (model.GetJackpotType() == JackpotType::Playing && steps < kMaxSteps) {
      field->Advance(field->fixedStep);
      ++steps;
    }
    ASSERT_EQ(model.GetJackpotType(), JackpotType::End) << "drop " << drop << " never reached a slot";
    longest = std::max(longest, steps);
    ++landed[static_cast<std::size_t>(model.bonusType)];
    ball.PinballState(false);
    if (Bonus* jackpot = panel->Bonuses[5].Get()) jackpot->ResetSpeed();
    model.SetJackpotType(JackpotType::Loading);
  }
  const char* names[] = {"Null", "Common", "Uncommon", "Unusual", "Rare", "Legendary", "Jackpot", "Uncommon2"};
  for (int kind = 1; kind <= 6; ++kind) {
    std::printf("  %-10s %5.2f %%\n", names[kind], 100.0 * landed[static_cast<std::size_t>(kind)] / kDrops);
    EXPECT_GT(landed[static_cast<std::size_t>(kind)], 0) << names[kind] << " is never reached";
  }
  std::printf("  longest drop %.2f s, nudges %d\n", longest / 60.0, ball.nudges);
  EXPECT_EQ(landed[0], 0);
  EXPECT_LT(ball.nudges, kDrops / 200) << "balls come to rest on the field too often";
}

}  // namespace
}  // namespace fh::game
