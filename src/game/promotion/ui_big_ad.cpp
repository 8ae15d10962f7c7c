/*
 * Shows the full-screen promotion as a panel and as a picture over the starting scene. The panel
 * goes through TryToShow, which stores the exit choice, tests the conditions and opens it; OnEnter
 * then reads that choice and fetches the picture. The start-up picture is built hidden, waits a
 * moment after Start and decides once in CheckShow. Both take picture and store link from BigAd,
 * and both stay away when the stored no_ads value is not zero.
 */
#include "game/promotion/ui_big_ad.hpp"

#include "engine/label.hpp"
#include "engine/stage.hpp"
#include "engine/world.hpp"
#include "game/core/scenes.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/ui/view_map_controller.hpp"
#include "game/localisation/multi_language_solitaire.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/promotion/big_ad.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr const char* kNoAds = "no_ads";
constexpr const char* kContent = "Frame/Content/";

}  // namespace

// Returns false when the panel was not opened, so the caller can go on with something else. The
// exit form needs at least 6 open levels. The plain form needs at least 8 and a map counter that
// leaves 2 when divided by 3, so it comes up at counts 2, 5, 8 and so on.
bool UIBigAd::TryToShow(bool isShowExit) {
  // Stored before the panel opens, because OnEnter reads it to show or hide the two buttons.
  isShowExitButton = isShowExit;
  if (ReadInt(kNoAds) != 0 || !BigAd::Instance().hasBigAdLoaded) return false;
  const int open = LevelDataManager::Instance().OpenLevelsCount();
  if (isShowExit) {
    if (open <= kExitAfterLevels) return false;
  } else if (open <= kPlainAfterLevels || ReadInt(kEnterMapTimes) % 3 != 2) {
    return false;
  }
  UIManager::Instance().OpenPanel(UIPanelType::UIBigAd);
  return true;
}

void UIBigAd::OnBind() {
  UIBasePanel::OnBind();
  const std::string content = kContent;
  imageAd = Bind<PromoPicture>(content + "Picture/Image").HandleAs<PromoPicture>();
  buttonExit = Bind<engine::Button>(content + "ButtonExit").GetHandle();
  buttonCancel = Bind<engine::Button>(content + "ButtonCancel").GetHandle();
  // Binds a button by path and routes its click to a member function; the picture and the download
  // button share one handler.
  auto wire = [this](const std::string& path, void (UIBigAd::*handler)()) {
    auto& button = Bind<engine::Button>(path);
    button.clickSound.clear();  // the handlers play it
    button.onClick = [this, handler] { (this->*handler)(); };
  };
  wire(content + "ButtonDownload", &UIBigAd::OnButtonDownloadTaped);
  wire(content + "Picture", &UIBigAd::OnButtonDownloadTaped);
  wire(content + "ButtonExit", &UIBigAd::OnButtonExitTaped);
  wire(content + "ButtonCancel", &UIBigAd::OnCloseButtonTaped);
}

void UIBigAd::OnEnter() {
  UIBasePanel::OnEnter();
  if (auto* b = buttonExit.Get()) b->SetActive(isShowExitButton);
  if (auto* b = buttonCancel.Get()) b->SetActive(isShowExitButton);
  if (auto* image = imageAd.Get()) image->SetPicture(BigAd::Instance().GetAdSprite());
}

void UIBigAd::OnButtonDownloadTaped() {
  PlayUiEffect("button_taped");
  BigAd::Instance().OpenMarket();
  // Reads the picture again after the store call, so the open panel shows what BigAd holds now.
  if (auto* image = imageAd.Get()) image->SetPicture(BigAd::Instance().GetAdSprite());
}

void UIBigAd::OnButtonExitTaped() {
  PlayUiEffect("button_taped");
  RequestQuit();  // the promotion's exit button leaves the game
}

void UIBigAd::OnCloseAnimationFinshied() {
  UIBasePanel::OnCloseAnimationFinshied();
  // Goes on with the map's pop-ups once the panel has finished closing; clearing the flag keeps a
  // later close from doing it again unless the flag is set anew.
  if (shouldCheckPopUp) {
    ViewMapController::CheckPopUp();
    shouldCheckPopUp = false;
  }
}

// --- start-up picture ---

std::unique_ptr<StartAd> StartAd::Build() {
  auto root = std::make_unique<StartAd>();
  root->sortingLayer = engine::layer::kOverlay;
  root->inheritLayer = false;
  auto& raw = root->AddChild<engine::Node>("RawImage");
  // Shade, picture and play button all hang under this node, so switching it shows or hides them
  // together.
  raw.SetActive(false);
  auto& shade = raw.AddChild<engine::Sprite>("Shade", "art/promotion/start_shade.svg");
  shade.size = {2600, 1600};
  shade.sliced = false;
  shade.interactive = true;  // nothing behind it takes a tap while it shows
  auto& frame = raw.AddChild<engine::Button>("ButtonAd", "art/promotion/picture_frame.svg");
  frame.size = {820, 470};
  frame.position = {0, 40};
  frame.sliced = false;
  auto& image = frame.AddChild<PromoPicture>("Image");
  image.size = {780, 430};
  auto& gloss = frame.AddChild<engine::Sprite>("Gloss", "art/promotion/picture_gloss.svg");
  gloss.size = frame.size;
  gloss.sliced = false;
  auto& play = raw.AddChild<engine::Button>("ButtonPlayGame", "button_main");
  play.pressedArt = "button_main_pressed";
  play.size = {320, 108};
  play.position = {0, -270};
  play.clickSound = "button_taped";
  play.SetLabel(std::string(MultiLanguageSolitaire::GetLanguageStringById(16)));
  if (auto* label = play.FindAs<engine::Label>("Label")) {
    label->style.size = 44;
    label->style.colour = 0xffffffff;
  }
  root->rawImage = raw.GetHandle();
  root->picture = image.HandleAs<PromoPicture>();
  // The click handlers hold a handle and test it on each tap instead of keeping a raw pointer to
  // the root.
  auto self = root->HandleAs<StartAd>();
  frame.onClick.Add([self] {
    if (StartAd* s = self.Get()) s->OnButtonAdTaped();
  });
  play.onClick.Add([self] {
    if (StartAd* s = self.Get()) s->OnButtonPlayGameTaped();
  });
  return root;
}

void StartAd::Start() {
  // With no_ads set the check is not even scheduled, and the picture stays hidden as built.
  if (ReadInt(kNoAds) != 0) return;
  auto self = HandleAs<StartAd>();
  engine::World::Current().Invoke(*this, kDecideAfter, [self] {
    if (StartAd* s = self.Get()) s->CheckShow();
  });
}

// Shows the picture if the promotions may show and the start picture has loaded by now. The first
// call uses up canShowAd whatever the result, so a picture that arrives later is not shown by
// another call.
void StartAd::CheckShow() {
  const AdManager* manager = AdManager::Instance();
  if (canShowAd && manager && manager->CanShow()) {
    BigAd& big = BigAd::Instance();
    const bool show = big.hasStartAdLoaded && !big.spriteBigAd.empty();
    // The picture is set before its node is switched on, so it does not appear empty.
    if (show)
      if (auto* p = picture.Get()) p->SetPicture(big.GetAdSprite());
    if (auto* raw = rawImage.Get()) raw->SetActive(show);
  }
  canShowAd = false;
}

bool StartAd::IsShow() const {
  const engine::Node* raw = rawImage.Get();
  return raw && raw->ActiveSelf();
}

void StartAd::OnButtonAdTaped() {
  SystemPorting::SendStatisticsToAndroid("_ad_start_taped");
  BigAd::Instance().OpenMarket();
  // Unlike the panel, the start-up picture goes away once its store link was opened.
  if (auto* raw = rawImage.Get()) raw->SetActive(false);
}

void StartAd::OnButtonPlayGameTaped() {
  if (auto* raw = rawImage.Get()) raw->SetActive(false);
}

}  // namespace fh::game
