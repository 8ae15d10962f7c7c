/*
 * Runs the list of the maker's other games and the small parts that lead to it or show its count.
 * The panel and the grid hand their binding, opening, redraw and taps to a shared MoreGamesList
 * and differ in their scales and in sending statistics. A tap opens the store, records the link as
 * tapped, then recounts and redraws. The small parts read AdManager's static state and redraw when
 * its change action fires.
 */
#include "game/promotion/ui_more_games.hpp"

#include "engine/tween.hpp"
#include "game/core/stored_value.hpp"
#include "game/core/system_porting.hpp"
#include "game/promotion/ad_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

constexpr float kPulseSeconds = 0.5f;

// The label's parent is taken to be the badge, so a count of zero hides number and background
// together.
void ShowCount(engine::Label* label) {
  if (!label) return;
  label->SetText(std::to_string(AdManager::moreGameCount));
  if (engine::Node* badge = label->Parent()) badge->SetActive(AdManager::moreGameCount > 0);
}

}  // namespace

// --- shared list ---

void MoreGamesList::Bind(engine::Controller& owner, const std::string& prefix, const std::function<void(int)>& onTap) {
  // The same index i is used in iconImage, mark and downloadButton and is passed to the tap
  // handler, so the vectors must stay in step. Entries are appended, so binding belongs to a list
  // that is still empty.
  for (int i = 0; i < kEntries; ++i) {
    const std::string entry = prefix + "Entry" + std::to_string(i) + "/";
    iconImage.push_back(owner.Bind<PromoPicture>(entry + "Picture/Image").HandleAs<PromoPicture>());
    mark.push_back(owner.Bind<engine::Node>(entry + "Picture/Tips").GetHandle());
    auto& button = owner.Bind<engine::Button>(entry + "ButtonDownload");
    button.clickSound.clear();  // the tap plays it
    // The handler is copied into the click, because the reference passed in may not outlive this
    // call.
    button.onClick = [onTap, i] { onTap(i); };
    downloadButton.push_back(button.GetHandle());
    auto& picture = owner.Bind<engine::Button>(entry + "Picture");
    picture.clickSound.clear();
    picture.onClick = [onTap, i] { onTap(i); };
  }
  count = owner.Bind<engine::Label>(prefix + "CountBadge/Count").HandleAs<engine::Label>();
  pulses.assign(kEntries, {});
}

void MoreGamesList::Open(engine::Node& owner, const Scales& scales) {
  // Starts from zero, so the badge stays hidden while the feed is not loaded.
  AdManager::moreGameCount = 0;
  if (AdManager::isMoreGamesLoaded) AdManager::UpdateMoreCount();
  Refresh(owner, scales);
}

// Redraws marks, pictures, count and pulse from AdManager's state. It can run repeatedly, since it
// first ends the running pulses and then starts at most one.
void MoreGamesList::Refresh(engine::Node& owner, const Scales& scales) {
  for (std::size_t i = 0; i < mark.size(); ++i)
    if (auto* m = mark[i].Get()) m->SetActive(!AdManager::IsMoreTaped(static_cast<int>(i)));
  for (std::size_t i = 0; i < iconImage.size(); ++i)
    if (auto* image = iconImage[i].Get()) image->SetPicture(AdManager::GetMoreMarketSprite(static_cast<int>(i)));
  ShowCount(count.Get());

  const bool live = engine::World::HasCurrent();
  for (std::size_t i = 0; i < mark.size() && i < downloadButton.size(); ++i) {
    if (live) engine::World::Current().KillTween(pulses[i]);
    pulses[i] = {};
    // A pulse may have been stopped halfway, so the button is put back to its resting scale; entry
    // 0 is the big one.
    if (auto* b = downloadButton[i].Get()) b->scale = i == 0 ? scales.bigRest : scales.smallRest;
  }
  // Finds the first entry whose new mark is showing. With entries 0 and 1 tapped, entry 2 pulses;
  // in the panel its scale then runs from 0.7, 0.7 towards 0.75, 0.65.
  for (std::size_t i = 0; i < mark.size() && i < downloadButton.size(); ++i) {
    const engine::Node* m = mark[i].Get();
    if (!m || !m->ActiveSelf()) continue;
    if (auto* b = downloadButton[i].Get(); b && live)
      pulses[i] = engine::Play(
          owner, engine::ScaleTo(*b, i == 0 ? scales.bigPulse : scales.smallPulse, kPulseSeconds).Looped(-1, true));
    break;
  }
}

// An entry without a link still plays the sound and redraws, but opens and records nothing.
void MoreGamesList::Tap(engine::Node& owner, const Scales& scales, int index) {
  PlayUiEffect("button_taped");
  if (scales.sendsStatistics) SystemPorting::SendStatisticsToAndroid("_ad_more_taped");
  const std::string link = AdManager::GetMoreMarketUrl(index);
  if (!link.empty()) {
    AdManager::OpenStoreLink(link);
    // The link itself is the key of the stored value. It is written before the count and marks are
    // worked out again, so that they can take this tap into account.
    WriteInt(link, 1);
  }
  AdManager::UpdateMoreCount();
  Refresh(owner, scales);
}

// --- panel ---

void UIMoreGames::OnBind() {
  UIBasePanel::OnBind();
  list.Bind(*this, "Frame/Content/", [this](int i) { OnButtonMoreGamesTaped(i); });
}

void UIMoreGames::OnEnter() {
  UIBasePanel::OnEnter();
  list.Open(*this, kScales);
}

void UIMoreGames::RefreshContent() { list.Refresh(*this, kScales); }

void UIMoreGames::OnButtonMoreGamesTaped(int index) { list.Tap(*this, kScales, index); }

// --- grid ---

void MoreAdContent::OnBind() {
  list.Bind(*this, "", [this](int i) { OnButtonMoreGamesTaped(i); });
}

// Opens the list on each enabling, so count and marks are fresh whenever the grid comes back.
void MoreAdContent::OnEnable() { list.Open(*this, kScales); }

void MoreAdContent::RefreshContent() { list.Refresh(*this, kScales); }

void MoreAdContent::OnButtonMoreGamesTaped(int index) { list.Tap(*this, kScales, index); }

// --- leading parts ---

void MoreAdButton::OnBind() {
  objContent = Bind<engine::Node>("Content").GetHandle();
  // Looked up with a cast instead of Bind, so a template without this button is accepted.
  if (auto* button = dynamic_cast<engine::Button*>(Find("Content/Button"))) {
    button->clickSound.clear();
    button->onClick = [this] { OnButtonMoreTaped(); };
  }
}

// Listens only while enabled; the direct refresh catches up on changes made in the meantime.
void MoreAdButton::OnEnable() {
  changed_ = AdManager::actionMoreGamesChanged.Subscribe([this] { RefreshContent(); });
  RefreshContent();
}

void MoreAdButton::OnDisable() { changed_.Reset(); }

void MoreAdButton::RefreshContent() {
  const AdManager* manager = AdManager::Instance();
  if (auto* content = objContent.Get())
    content->SetActive(AdManager::isMoreGamesLoaded && manager && manager->CanShow());
}

void MoreAdButton::OnButtonMoreTaped() {
  PlayUiEffect("button_taped");
  // With no unseen games the request goes to the Android side instead of opening the panel.
  if (AdManager::moreGameCount <= 0) {
    SystemPorting::SendMesseageToAndroid(SystemPorting::ANDROID_MSG_SHOW_MORE);
    return;
  }
  UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
}

void MoreGamesItem::OnBind() {
  textCount = Bind<engine::Label>("Badge/Count").HandleAs<engine::Label>();
  if (auto* button = dynamic_cast<engine::Button*>(Find("Button"))) {
    button->clickSound.clear();
    button->onClick = [this] { OnButtonMoreGamesTaped(); };
  }
}

// Subscribes here and not on enabling, because RefreshContent switches off this very node. If
// disabling ended the subscription, a feed that loads later could not bring the item back.
void MoreGamesItem::Start() {
  changed_ = AdManager::actionMoreGamesChanged.Subscribe([this] { RefreshContent(); });
  RefreshContent();
}

void MoreGamesItem::OnDestroy() { changed_.Reset(); }

void MoreGamesItem::RefreshContent() {
  SetActive(AdManager::isMoreGamesLoaded);
  ShowCount(textCount.Get());
}

void MoreGamesItem::OnButtonMoreGamesTaped() {
  PlayUiEffect("button_taped");
  UIManager::Instance().OpenPanel(UIPanelType::UIMoreGames);
}

void MoreAdCountTip::OnBind() {
  objContent = Bind<engine::Node>("Content").GetHandle();
  // The label is optional: without it the handle stays empty and the content is still shown or
  // hidden by the count.
  textCount = FindAs<engine::Label>("Content/Count") ? FindAs<engine::Label>("Content/Count")->HandleAs<engine::Label>()
                                                     : engine::Handle<engine::Label>();
}

void MoreAdCountTip::OnEnable() {
  changed_ = AdManager::actionMoreGamesChanged.Subscribe([this] { RefreshContent(); });
  RefreshContent();
}

void MoreAdCountTip::OnDisable() { changed_.Reset(); }

void MoreAdCountTip::RefreshContent() {
  if (auto* label = textCount.Get()) label->SetText(std::to_string(AdManager::moreGameCount));
  if (auto* content = objContent.Get()) content->SetActive(AdManager::moreGameCount > 0);
}

}  // namespace fh::game
