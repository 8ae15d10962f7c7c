/*
 * Snaps a scrolling row to whole pages and keeps a row of dots in step with it. Offsets are
 * handled as fractions from 0 to 1: a drag's end, an arrow or a dot picks a page and sets
 * targethorizontal, and Update glides there. Page changes go through SetIndex, which raises
 * indexChangedAction for the dots and stores the page. CalcCountAndPage has to run before
 * SetIndex, whose clamp relies on count.
 */
#include "game/ui/scroll_page.hpp"

#include <algorithm>
#include <cmath>

#include "engine/context.hpp"
#include "engine/stage.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {

void ScrollPage::OnBind() {
  auto& area = Bind<engine::ScrollArea>("Scroll");
  scrollRect = area.HandleAs<engine::ScrollArea>();
  objItems.clear();
  objChestSkeletons.clear();
  for (const auto& item : area.Content().Children()) {
    objItems.push_back(item->GetHandle());
    if (engine::Node* animated = item->Find("Animated")) objChestSkeletons.push_back(animated->GetHandle());
  }
  // The two lists are matched by position, so one item without an "Animated" child would shift the
  // rest; then none are used.
  if (objChestSkeletons.size() != objItems.size()) objChestSkeletons.clear();
  if (auto* left = FindAs<engine::Button>("ButtonLeft")) {
    buttonLeft = left->HandleAs<engine::Button>();
    left->onClick.Add([this] { OnButtonLeftTaped(); });
  }
  if (auto* right = FindAs<engine::Button>("ButtonRight")) {
    buttonRight = right->HandleAs<engine::Button>();
    right->onClick.Add([this] { OnButtonRightTaped(); });
  }
  area.onDragBegin.Add([this] { OnBeginDrag(); });
  area.onDragEnd.Add([this] { OnEndDrag(); });
  area.onScroll.Add([this](float) { OnScrollValueChange({Horizontal(), 0.0f}); });
}

void ScrollPage::SetIndex(int value) {
  // A page beyond the row (a stale dot, an old stored page) is read as the nearest one there is.
  index_ = count > 0 ? std::clamp(value, 0, count - 1) : 0;
  // Raised after index_ is set, because listeners read the new page back through Index().
  if (!indexChangedAction.Empty()) indexChangedAction.Raise();
  engine::Ctx().prefs->SetInt(LastIndexKey(), index_);
}

float ScrollPage::PagePosition(int i) const {
  if (page.empty()) return 0.0f;
  return page[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(page.size()) - 1))];
}

// Counts only active items and spreads them evenly: three pages sit at 0, 0.5 and 1. A single page
// stays at 0, since count - 1 would divide by zero.
void ScrollPage::CalcCountAndPage() {
  count = static_cast<int>(std::count_if(objItems.begin(), objItems.end(),
                                         [](const engine::Handle<engine::Node>& h) { return h && h->ActiveSelf(); }));
  if (count <= 0) return;  // the positions of the last count stay
  page.assign(static_cast<std::size_t>(count), 0.0f);
  for (int j = 0; j < count && count > 1; ++j)
    page[static_cast<std::size_t>(j)] = static_cast<float>(j) / static_cast<float>(count - 1);
}

void ScrollPage::Start() {
  CalcCountAndPage();
  SetIndex(engine::Ctx().prefs->GetInt(LastIndexKey(), 0));
  targethorizontal = PagePosition(index_);
  // Offset and target are set together, so the stored page appears at once without a glide.
  SetHorizontal(targethorizontal);
  RefreshButtons();
}

float ScrollPage::Horizontal() const {
  const engine::ScrollArea* area = scrollRect.Get();
  if (!area) return 0.0f;
  const float max = area->MaxOffset();
  // A row that fits its area has no scroll range and reads as 0.
  return max > 0.0f ? area->Offset() / max : 0.0f;
}

void ScrollPage::SetHorizontal(float p) {
  if (engine::ScrollArea* area = scrollRect.Get()) area->SetOffset(p * area->MaxOffset());
}

void ScrollPage::Update(float dt) {
  if (isDrag || !scrollRect) return;
  const float p = Horizontal();
  // Covers a share of the remaining gap each frame, a tenth when dt * smooting is 0.1. The cap at
  // 1 stops a long frame from overshooting.
  SetHorizontal(p + (targethorizontal - p) * std::min(1.0f, dt * smooting));
}

void ScrollPage::OnBeginDrag() {
  isDrag = true;
  ShowSkeletons();
}

void ScrollPage::OnScrollValueChange(engine::Vec2) { ShowSkeletons(); }

void ScrollPage::ShowSkeletons() {
  if (objChestSkeletons.empty()) return;
  for (std::size_t i = 0; i < objItems.size() && i < objChestSkeletons.size(); ++i)
    if (objItems[i] && objItems[i]->ActiveSelf())
      if (engine::Node* s = objChestSkeletons[i].Get()) s->SetActive(true);
}

// Also called without a drag, by RefreshContent and both arrows, to recount the pages and settle
// on the one nearest the present offset.
void ScrollPage::OnEndDrag() {
  isDrag = false;
  CalcCountAndPage();
  if (count > 0 && index_ > count - 1) SetIndex(count - 1);
  const float p = Horizontal();
  float best = std::fabs(p - PagePosition(index_));
  for (int i = 0; i < count; ++i) {
    const float d = std::fabs(p - PagePosition(i));
    // With three pages and index 0, an offset of 0.6 starts at distance 0.6; page 1 at 0.1 wins
    // and page 2 at 0.4 does not. A tie keeps the current page.
    if (d < best) {
      SetIndex(i);
      best = d;
    }
  }
  targethorizontal = PagePosition(index_);
  RefreshButtons();
}

void ScrollPage::RefreshButtons() {
  engine::Button* left = buttonLeft.Get();
  engine::Button* right = buttonRight.Get();
  if (left) left->SetEnabled(index_ != 0);
  if (right) right->SetEnabled(index_ + 1 != count);
  for (engine::Button* b : {left, right})
    if (b) b->SetActive(count != 1);
}

void ScrollPage::RefreshContent() {
  OnEndDrag();
  RefreshButtons();
}

// Sets only the index and the target; the movement itself happens in Update.
void ScrollPage::MoveToPage(int pageIndex) {
  SetIndex(pageIndex);
  targethorizontal = PagePosition(index_);
  RefreshButtons();
}

void ScrollPage::OnButtonLeftTaped() {
  // The step counts from the page nearest the present offset, not from the glide's target. A
  // second tap early in a glide can therefore pick the same page again.
  OnEndDrag();
  if (index_ > 0) MoveToPage(index_ - 1);
}

void ScrollPage::OnButtonRightTaped() {
  OnEndDrag();
  RefreshButtons();
  if (index_ < count - 1) MoveToPage(index_ + 1);
}

void PageIndex::OnBind() {
  toggles.clear();
  for (const auto& child : Children())
    if (auto* t = dynamic_cast<engine::Toggle*>(child.get())) {
      t->interactive = false;  // the row takes the taps
      toggles.push_back(t->HandleAs<engine::Toggle>());
    }
  if (Parent())
    for (const auto& sibling : Parent()->Children())
      if (auto* pager = dynamic_cast<ScrollPage*>(sibling.get())) scrollPage = pager->HandleAs<ScrollPage>();
}

void PageIndex::Start() {
  if (ScrollPage* pager = scrollPage.Get())
    subscription_ = pager->indexChangedAction.Subscribe([this] { RefreshContent(); });
  // Lights the right dot even if the pager raised its change before this subscription existed.
  RefreshContent();
}

// The callback captures this, so it must not outlive the row.
void PageIndex::OnDestroy() { subscription_.Reset(); }

void PageIndex::RefreshContent() {
  const ScrollPage* pager = scrollPage.Get();
  const int current = pager ? pager->Index() : 0;
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (engine::Toggle* t = toggles[i].Get()) t->SetOn(static_cast<int>(i) == current);
}

bool PageIndex::HitTest(engine::Vec2 world) const {
  // The tap area is a fixed box round the row's origin, whatever the number of dots.
  const engine::Vec2 p = WorldToLocal(world);
  return p.x > -kHalfWidth && p.x < kHalfWidth && p.y > -kHalfHeight && p.y < kHalfHeight;
}

void PageIndex::OnPointerUp(const engine::PointerEvent& e) {
  if (!e.inside) return;
  // The dot nearest the finger is lit, as a tap on it would.
  const engine::Vec2 p = WorldToLocal(e.world);
  std::size_t nearest = 0;
  float best = 1e9f;
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (engine::Toggle* t = toggles[i].Get())
      if (const float d = std::fabs(t->position.x - p.x); d < best) {
        best = d;
        nearest = i;
      }
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (engine::Toggle* t = toggles[i].Get()) t->SetOn(i == nearest);
  UserTapedToggle();
}

void PageIndex::UserTapedToggle() {
  ScrollPage* pager = scrollPage.Get();
  if (!pager) return;
  // MoveToPage relights the dots through the subscription. With five dots and three pages, a tap
  // on the last asks for page 4, is clamped to 2 and lights dot 2.
  for (std::size_t i = 0; i < toggles.size(); ++i)
    if (engine::Toggle* t = toggles[i].Get(); t && t->On()) pager->MoveToPage(static_cast<int>(i));
}

}  // namespace fh::game
