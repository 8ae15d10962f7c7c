// Message panels with one line from the opener, and the tutorial pointers that show one at a time.
//
//   UITips::contentString = std::string(MultiLanguageSolitaire::GetLanguageStringById(85));
//   UIManager::Instance().OpenPanel(UIPanelType::UITips);
//
// UITips goes after two seconds and UITipsLucky (the lucky card's call-out) after 1.2; both leave the screen
// undimmed. UIGuide stays until its button or close button is tapped.
#pragma once
#include <string>

#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

// The shared form of the three: shows contentString, and with a lifetime closes itself after it.
class UIMessagePanel : public UIBasePanel {
 public:
  using UIBasePanel::UIBasePanel;
  void OnBind() override;
  void OnEnter() override;
  void RefreshContent() override;

 protected:
  [[nodiscard]] virtual const std::string& Message() const = 0;
  [[nodiscard]] virtual float Lifetime() const { return 0.0f; }  // 0: stays
  [[nodiscard]] virtual const char* Sound() const { return nullptr; }
  // Whether the plaque narrows to its message, so that a short line does not sit on a long empty board.
  [[nodiscard]] virtual bool FitsMessage() const { return false; }

 private:
  void FitPlaque();

  engine::Handle<engine::Label> textContent_;
  std::string templateText_;
  float fullWidth_ = 0.0f;   // the frame's width as the template gives it: the widest the plaque grows
  float textMargin_ = 0.0f;  // the frame's width less the text's box
};

class UITips : public UIMessagePanel {
 public:
  static constexpr float kShowSeconds = 2.0f;
  static inline std::string contentString;
  UITips() : UIMessagePanel("UITips") {}

 protected:
  [[nodiscard]] const std::string& Message() const override { return contentString; }
  [[nodiscard]] float Lifetime() const override { return kShowSeconds; }
  [[nodiscard]] const char* Sound() const override { return "tips"; }
  [[nodiscard]] bool FitsMessage() const override { return true; }
};

class UITipsLucky : public UIMessagePanel {
 public:
  static constexpr float kShowSeconds = 1.2f;
  static inline std::string contentString;
  UITipsLucky() : UIMessagePanel("UITipsLucky") {}

 protected:
  [[nodiscard]] const std::string& Message() const override { return contentString; }
  [[nodiscard]] float Lifetime() const override { return kShowSeconds; }
  [[nodiscard]] const char* Sound() const override { return "tips"; }
};

class UIGuide : public UIMessagePanel {
 public:
  static inline std::string contentString;
  UIGuide() : UIMessagePanel("UIGuide") {}

 protected:
  [[nodiscard]] const std::string& Message() const override { return contentString; }
};

// A tutorial pointer: however many want to show, one is shown at a time, process-wide.
class OnlyOneGuide : public engine::Node {
 public:
  static inline int count = 0;  // pointers shown now, 0 or 1

  explicit OnlyOneGuide(std::string name = "OnlyOneGuide") : Node(std::move(name)) {}

  // Shows this pointer unless another is shown.
  void Show();
  // No pointer shows and none is held back: a hand of lesser weight that keeps out of the slot may point.
  [[nodiscard]] static bool NonePoints() { return count == 0 && givingWay_ == 0; }
  // Hides this pointer if it is shown, freeing the slot.
  void Hide();

  // Held while a tutorial step's own finger points: the shown pointer hides and none shows until the last hold
  // ends, so one hand points at a time.
  class GiveWay {
   public:
    GiveWay();
    ~GiveWay();
    GiveWay(const GiveWay&) = delete;
    GiveWay& operator=(const GiveWay&) = delete;
  };

 protected:
  // A shown pointer that goes with its screen frees the slot, or no pointer would ever show again.
  void OnDestroy() override;

 private:
  bool holding_ = false;  // this pointer took the slot

  static inline engine::Handle<OnlyOneGuide> shown_;  // the pointer in the slot
  static inline int givingWay_ = 0;                   // holds standing now
};

// Opens the tip panel with this message.
void ShowTip(std::string text);

}  // namespace fh::game
