#include "game/localisation/change_list.hpp"

#include <algorithm>

namespace fh::game {

namespace change_list_detail {
// Entries are only marked dead while a raise walks the list, so its indices stay valid; the last raise
// to finish removes them.
void Slots::Sweep() {
  if (raising > 0 || !hasDead) return;
  std::erase_if(items, [](const std::shared_ptr<Slot>& slot) { return !slot->live; });
  hasDead = false;
}
}  // namespace change_list_detail

Subscription::Subscription(Subscription&& other) noexcept
    : slots_(std::move(other.slots_)), slot_(std::move(other.slot_)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    slots_ = std::move(other.slots_);
    slot_ = std::move(other.slot_);
  }
  return *this;
}

void Subscription::Reset() {
  if (!slot_) return;
  slot_->live = false;
  if (auto slots = slots_.lock()) {
    slots->hasDead = true;
    slots->Sweep();
  }
  slot_.reset();
  slots_.reset();
}

bool Subscription::Active() const { return slot_ && slot_->live && !slots_.expired(); }

Subscription ChangeList::Subscribe(std::function<void()> callback) {
  auto slot = std::make_shared<change_list_detail::Slot>();
  slot->callback = std::move(callback);
  slots_->items.push_back(slot);
  return Subscription(slots_, std::move(slot));
}

void ChangeList::Raise() {
  // Held here so that a callback which ends the list's owner cannot pull the entries away mid-walk.
  const std::shared_ptr<change_list_detail::Slots> slots = slots_;
  struct Guard {
    change_list_detail::Slots& s;
    explicit Guard(change_list_detail::Slots& slots) : s(slots) { ++s.raising; }
    ~Guard() {
      --s.raising;
      s.Sweep();
    }
  } guard(*slots);
  const std::size_t count = slots->items.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<change_list_detail::Slot> slot = slots->items[i];
    if (slot->live && slot->callback) slot->callback();
  }
}

void ChangeList::Clear() {
  for (const auto& slot : slots_->items) slot->live = false;
  slots_->hasDead = true;
  slots_->Sweep();
}

std::size_t ChangeList::Count() const {
  return static_cast<std::size_t>(
      std::count_if(slots_->items.begin(), slots_->items.end(), [](const auto& slot) { return slot->live; }));
}

}  // namespace fh::game
