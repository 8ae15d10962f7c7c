#include <optional>

#include <gtest/gtest.h>

#include "engine/button.hpp"
#include "game/ui/ui_successful.hpp"
#include "game/ui/ui_tips.hpp"
#include "ui_fixture.hpp"

namespace fh::game {
namespace {

using T = UIPanelType;

class PanelStack : public UiFixture {
 protected:
  void TearDown() override {
    UITips::contentString.clear();
    UISuccessful::content.clear();
    UiFixture::TearDown();
  }
  PanelMask& mask() { return ui().Mask(); }
  UIBasePanel& panel(T type) { return *ui().GetPanel(type); }
};

TEST_F(PanelStack, DimmedOverDimmedPausesBelowRestartsTheFadeAndPutsTheMaskBetween) {
  ui().OpenPanel(T::UIHelp);
  Run(0.5f);
  EXPECT_FLOAT_EQ(mask().colour.a, UIManager::kMaskAlpha);
  ui().OpenPanel(T::UIGuide);
  EXPECT_FLOAT_EQ(mask().colour.a, 0.0f);  // the fade starts again from clear
  const int maskAt = mask().SiblingIndex();
  EXPECT_LT(panel(T::UIHelp).SiblingIndex(), maskAt);
  EXPECT_GT(panel(T::UIGuide).SiblingIndex(), maskAt);
  EXPECT_TRUE(ui().HasPanelShowing());
  Run(0.35f);
  EXPECT_NEAR(mask().colour.a, UIManager::kMaskAlpha, 1e-4f);

  ui().ClosePanel();  // bare close: the top
  EXPECT_EQ(Stack(), std::vector<T>{T::UIHelp});
  EXPECT_EQ(mask().SiblingIndex(), panel(T::UIHelp).SiblingIndex() - 1);
  ui().ClosePanel();
  EXPECT_FALSE(ui().HasPanelShowing());  // at once, while the mask still fades
  EXPECT_TRUE(mask().ActiveSelf());
  Run(0.35f);
  EXPECT_FALSE(mask().ActiveSelf());
}

TEST_F(PanelStack, AnUndimmedPanelHidesTheMaskEvenOverADimmedOne) {
  for (T undimmed : {T::UITips, T::UITipsLucky}) {
    ui().OpenPanel(T::UIHelp);
    Run(0.4f);
    ui().OpenPanel(undimmed);
    EXPECT_FALSE(mask().ActiveSelf()) << PanelTypeName(undimmed);
    EXPECT_FALSE(ui().HasPanelShowing()) << "kept as written: nothing is dimmed";
    ui().ClosePanel();
    ui().ClosePanel();
    Run(0.5f);
  }
}

// The tip's timer takes off the tip and nothing else, and the panel below gets back its place and its mask.
TEST_F(PanelStack, ATipEndsOnItsOwnAndThePanelBelowResumesDimmed) {
  ui().OpenPanel(T::UIGuide);
  Run(0.4f);
  ui().OpenPanel(T::UITips);
  EXPECT_EQ(Stack(), (std::vector<T>{T::UIGuide, T::UITips}));
  Run(2.05f);
  EXPECT_EQ(Stack(), std::vector<T>{T::UIGuide});
  EXPECT_TRUE(panel(T::UIGuide).ActiveSelf());
  EXPECT_FALSE(panel(T::UITips).ActiveSelf());
  EXPECT_TRUE(mask().ActiveSelf());
  EXPECT_TRUE(ui().HasPanelShowing());
  Run(0.35f);
  EXPECT_NEAR(mask().colour.a, UIManager::kMaskAlpha, 1e-4f);
  EXPECT_GT(panel(T::UIGuide).SiblingIndex(), mask().SiblingIndex());
}

// A panel opened over a self-closing one is not closed by the lower one's timer.
TEST_F(PanelStack, ATimerUnderAnotherPanelTakesOffOnlyItsOwnEntry) {
  for (T timed : {T::UITips, T::UISuccessful}) {
    ui().OpenPanel(timed);
    Run(0.5f);
    ui().OpenPanel(T::UIGuide);
    Run(1.6f);
    EXPECT_EQ(Stack(), std::vector<T>{T::UIGuide}) << PanelTypeName(timed);
    EXPECT_TRUE(panel(T::UIGuide).ActiveSelf());
    EXPECT_FALSE(panel(timed).ActiveSelf());
    EXPECT_TRUE(ui().HasPanelShowing());
    ui().ClosePanel();
    Run(0.5f);
  }
}

TEST_F(PanelStack, TheCloseStepOfALowerPanelLeavesTheTopAlone) {
  ui().OpenPanel(T::UIHelp);
  ui().OpenPanel(T::UIGuide);
  panel(T::UIHelp).OnCloseAnimationFinshied();
  EXPECT_EQ(Stack(), std::vector<T>{T::UIGuide});
  EXPECT_FALSE(panel(T::UIHelp).ActiveSelf());
  EXPECT_TRUE(panel(T::UIGuide).isActive);
  panel(T::UIHelp).OnCloseAnimationFinshied();  // no entry left: nothing else goes
  EXPECT_EQ(Stack(), std::vector<T>{T::UIGuide});
}

TEST_F(PanelStack, ATipClosedEarlyTakesItsTimerWithIt) {
  ui().OpenPanel(T::UITips);
  Run(1.0f);
  ui().ClosePanel();
  Run(0.5f);
  ui().OpenPanel(T::UITips);  // reopened 1.5 s after the first opening
  Run(1.0f);                  // past the first opening's 2 s
  EXPECT_EQ(Stack(), std::vector<T>{T::UITips});
  Run(1.05f);
  EXPECT_TRUE(Stack().empty());
}

// A tip's plaque narrows to a short line, keeps its parts together, and grows back for a long one.
TEST_F(PanelStack, ATipPlaqueTakesTheWidthOfItsMessage) {
  const float widest = 760.0f;  // the template's frame
  for (const auto& [message, narrow] :
       {std::pair{std::string("OK"), true}, std::pair{std::string(200, 'w') + " and many more words", false}}) {
    UITips::contentString = message;
    ui().OpenPanel(T::UITips);
    auto& tip = panel(T::UITips);
    const float width = tip.Find("Frame")->size.x;
    EXPECT_EQ(width < widest, narrow) << width;
    EXPECT_GE(width, 360.0f);
    EXPECT_FLOAT_EQ(tip.Find("Frame/Wood")->size.x, width);
    EXPECT_FLOAT_EQ(tip.Find("Frame/Body")->size.x, width - 60.0f);
    auto* text = tip.FindAs<engine::Label>("Frame/Content/Text");
    EXPECT_FLOAT_EQ(text->size.x, width - 120.0f);
    EXPECT_TRUE(text->Fits() || !narrow);
    Run(2.1f);
    EXPECT_TRUE(Stack().empty());
  }
}

TEST_F(PanelStack, ASecondTipOrRewardWhileOneShowsIsRefused) {
  UITips::contentString = "first";
  ui().OpenPanel(T::UITips);
  Run(1.0f);
  UITips::contentString = "second";
  ui().OpenPanel(T::UITips);
  EXPECT_EQ(Stack(), std::vector<T>{T::UITips});
  auto* text = panel(T::UITips).FindAs<engine::Label>("Frame/Content/Text");
  EXPECT_EQ(text->Text(), "first");
  Run(1.05f);  // closes 2 s after its first opening
  EXPECT_TRUE(Stack().empty());

  UISuccessful::type = UISuccessfullType::Coins;
  ui().OpenPanel(T::UISuccessful);
  UISuccessful::type = UISuccessfullType::Lives;
  ui().OpenPanel(T::UISuccessful);
  EXPECT_EQ(Stack(), std::vector<T>{T::UISuccessful});
  auto& reward = panel(T::UISuccessful);
  EXPECT_TRUE(reward.Find("Frame/Content/Pictures/Coins")->ActiveSelf());
  EXPECT_FALSE(reward.Find("Frame/Content/Pictures/Lives")->ActiveSelf());
  UISuccessful::type = UISuccessfullType::Gems;
}

TEST_F(PanelStack, TheCloseButtonPlaysTheCloseAnimationThenThePanelGoes) {
  ui().OpenPanel(T::UIGuide);
  Run(0.5f);
  auto* close = panel(T::UIGuide).FindAs<engine::Button>("Frame/ButtonClose");
  ASSERT_NE(close, nullptr);
  close->Click();
  EXPECT_EQ(Stack(), std::vector<T>{T::UIGuide});  // still animating
  Run(0.4f);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(panel(T::UIGuide).ActiveSelf());
  // Built once and kept: a second opening reuses it.
  UIBasePanel* first = &panel(T::UIGuide);
  ui().OpenPanel(T::UIGuide);
  EXPECT_EQ(ui().GetPanel(T::UIGuide), first);
}

TEST_F(PanelStack, AMaskLeftShowingWithNoPanelGoesWithinASecond) {
  Run(0.1f);
  mask().SetActive(true);
  mask().colour.a = UIManager::kMaskAlpha;
  Run(1.1f);
  EXPECT_FALSE(mask().ActiveSelf());
}

TEST_F(PanelStack, UnbuiltPanelsAreNullAndAMissingTemplateIsRefusedWithItsReason) {
  EXPECT_EQ(ui().GetPanel(T::UIMenu), nullptr);
  ui().OpenPanel(T::UIMenu);
  EXPECT_TRUE(Stack().empty());
  EXPECT_NE(ui().LastError().find("UIMenu"), std::string::npos);
  EXPECT_FALSE(mask().ActiveSelf());
}

TEST_F(PanelStack, OnlyOnePointerShowsAtATime) {
  auto& a = world.SceneRoot().AddChild<OnlyOneGuide>("A");
  auto& b = world.SceneRoot().AddChild<OnlyOneGuide>("B");
  a.SetActive(false);
  b.SetActive(false);
  OnlyOneGuide::count = 0;
  a.Show();
  b.Show();
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());
  b.Hide();  // not shown: the slot stays taken
  EXPECT_EQ(OnlyOneGuide::count, 1);
  a.Hide();
  b.Show();
  EXPECT_TRUE(b.ActiveSelf());
  // A shown pointer destroyed with its screen gives the slot back.
  b.Destroy();
  Run(0.05f);
  a.Show();
  EXPECT_TRUE(a.ActiveSelf());
  OnlyOneGuide::count = 0;
}

TEST_F(PanelStack, PointersGiveWayToAHandOutsideTheSlot) {
  auto& a = world.SceneRoot().AddChild<OnlyOneGuide>("A");
  a.SetActive(false);
  OnlyOneGuide::count = 0;
  a.Show();
  {
    // Two hands outside the slot at once: the shown pointer goes, frees the slot, and none comes back
    // until both are gone.
    std::optional<OnlyOneGuide::GiveWay> first;
    first.emplace();
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_EQ(OnlyOneGuide::count, 0);
    OnlyOneGuide::GiveWay second;
    first.reset();
    a.Show();
    EXPECT_FALSE(a.ActiveSelf());
  }
  a.Show();
  EXPECT_TRUE(a.ActiveSelf());
  EXPECT_EQ(OnlyOneGuide::count, 1);
  OnlyOneGuide::count = 0;
}

}  // namespace
}  // namespace fh::game
