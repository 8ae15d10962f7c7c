/*
 * Keeps the avatar picker in step with the player's stored choices. OnBind must run first: it
 * fills the parallel vectors that RefreshContent walks and wires the buttons to their handlers. A
 * tap on a tab or an item plays the sound, changes one piece of state (the shown tab here, or an
 * index in UserLevelModel) and calls RefreshContent, which sets the whole panel again from that
 * state. Nothing is patched piecemeal, so new state needs a place in RefreshContent as well.
 */
#include "game/ui/ui_avatar.hpp"

#include <string>

#include "engine/handle_calls.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/ui/profile_art.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr int kPlainFrame = 0;

}  // namespace

void UIAvatar::OnBind() {
  UIBasePanel::OnBind();
  objAvatarContent = Bind<engine::Node>("Frame/Content/AvatarPage").GetHandle();
  objFrameContent = Bind<engine::Node>("Frame/Content/FramePage").GetHandle();
  preview_ = Bind<engine::Node>("Frame/Content/Preview/Badge").GetHandle();
  objAvatarTaps = {Bind<engine::Node>("Frame/Content/Tabs/TabAvatar/Normal").GetHandle(),
                   Bind<engine::Node>("Frame/Content/Tabs/TabAvatar/Selected").GetHandle()};
  objFrameTaps = {Bind<engine::Node>("Frame/Content/Tabs/TabFrame/Normal").GetHandle(),
                  Bind<engine::Node>("Frame/Content/Tabs/TabFrame/Selected").GetHandle()};
  auto wire = [this](engine::Button& b, std::function<void()> handler) {
    b.clickSound.clear();  // the handlers play it
    b.onClick.Add(std::move(handler));
  };
  wire(Bind<engine::Button>("Frame/Content/Tabs/TabAvatar"), [this] { OnButtonAvatarTaped(); });
  wire(Bind<engine::Button>("Frame/Content/Tabs/TabFrame"), [this] { OnButtonFrameTaped(); });
  wire(Bind<engine::Button>("Frame/Content/ButtonUse"), [this] { OnButtonUseTaped(); });

  // Binds one tab's items, named by prefix and a number from 0, such as
  // "Frame/Content/AvatarPage/Avatar0". Element i of the three vectors belongs to the same item,
  // and clearing them first keeps a second bind from appending duplicates.
  auto items = [&](const std::string& page, const std::string& prefix, int count, auto& selects, auto& images,
                   auto& buttons, void (UIAvatar::*handler)(int)) {
    selects.clear();
    images.clear();
    buttons.clear();
    for (int i = 0; i < count; ++i) {
      const std::string path = page + "/" + prefix + std::to_string(i);
      auto& button = Bind<engine::Button>(path);
      // The number is captured by value, so each button reports its own item after the loop has
      // ended.
      wire(button, [this, handler, i] { (this->*handler)(i); });
      buttons.push_back(button.HandleAs<engine::Button>());
      images.push_back(Bind<engine::Node>(path + "/Badge").GetHandle());
      selects.push_back(Bind<engine::Node>(path + "/Select").GetHandle());
      // The handle is not kept: RefreshContent looks the lock up by name below the button.
      Bind<engine::Node>(path + "/Lock");
    }
  };
  items("Frame/Content/AvatarPage", "Avatar", kAvatarCount, objAvatarItemSelects, imageAvatarItems, buttonAvatarItems,
        &UIAvatar::OnButtonAvatarItemTaped);
  items("Frame/Content/FramePage", "Frame", kFrameCount, objFrameItemSelects, imageFrameItems, buttonFrameItems,
        &UIAvatar::OnButtonFrameItemTaped);
}

// A new opening starts on the avatar tab whichever tab was left, and the refresh picks up a level
// gained since the last one.
void UIAvatar::OnEnter() {
  UIBasePanel::OnEnter();
  tapIndex = 0;
  RefreshContent();
}

void UIAvatar::RefreshContent() {
  UserLevelModel& user = UserLevelModel::Instance();
  const int level = user.level();
  const int avatar = user.AvatarIndex();
  const int frame = user.FrameIndex();

  // With tapIndex 1 the frame page, the avatar tab's normal look and the frame tab's selected look
  // show, and their counterparts hide.
  engine::Show(objAvatarContent, tapIndex == 0);
  engine::Show(objFrameContent, tapIndex == 1);
  engine::Show(objAvatarTaps[1], tapIndex == 0);
  engine::Show(objAvatarTaps[0], tapIndex != 0);
  engine::Show(objFrameTaps[1], tapIndex == 1);
  engine::Show(objFrameTaps[0], tapIndex != 1);

  for (std::size_t i = 0; i < buttonAvatarItems.size(); ++i) {
    const int index = static_cast<int>(i);
    const bool open = UserLevelModel::IsAvatarUnlocked(level, index);
    if (engine::Node* badge = imageAvatarItems[i].Get()) DressAvatarBadge(*badge, index, kPlainFrame);
    if (engine::Button* b = buttonAvatarItems[i].Get()) {
      // The tap handler stores its index without asking whether the item is open, so disabling the
      // button is what keeps a locked item from being chosen here.
      b->SetEnabled(open);
      if (engine::Node* lock = b->Find("Lock")) lock->SetActive(!open);
    }
    engine::Show(objAvatarItemSelects[i], index == avatar);
  }
  for (std::size_t i = 0; i < buttonFrameItems.size(); ++i) {
    const int index = static_cast<int>(i);
    const bool open = UserLevelModel::IsFrameUnlocked(level, index);
    // Each frame is drawn around the player's current picture, so choosing another avatar changes
    // this page too.
    if (engine::Node* badge = imageFrameItems[i].Get()) DressAvatarBadge(*badge, avatar, index, !open);
    if (engine::Button* b = buttonFrameItems[i].Get()) {
      b->SetEnabled(open);
      if (engine::Node* lock = b->Find("Lock")) lock->SetActive(!open);
    }
    engine::Show(objFrameItemSelects[i], index == frame);
  }
  if (engine::Node* badge = preview_.Get()) DressAvatarBadge(*badge, avatar, frame);
}

void UIAvatar::OnButtonAvatarTaped() {
  PlayUiEffect("button_taped");
  tapIndex = 0;
  RefreshContent();
}

void UIAvatar::OnButtonFrameTaped() {
  PlayUiEffect("button_taped");
  tapIndex = 1;
  RefreshContent();
}

// The choice is stored before the refresh because RefreshContent reads it back from the model to
// place the selection mark and dress the preview.
void UIAvatar::OnButtonAvatarItemTaped(int index) {
  PlayUiEffect("button_taped");
  UserLevelModel::Instance().SetAvatarIndex(index);
  RefreshContent();
}

void UIAvatar::OnButtonFrameItemTaped(int index) {
  PlayUiEffect("button_taped");
  UserLevelModel::Instance().SetFrameIndex(index);
  RefreshContent();
}

void UIAvatar::OnButtonUseTaped() {
  PlayUiEffect("button_taped");
  // The choices took effect when their items were tapped; Use only puts the picker away.
  Close();
}

}  // namespace fh::game
