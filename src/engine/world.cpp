/*
 * Runs nodes, routines, timers and tweens from one clock that Step advances. Step updates the kept
 * tree and then the scene, resumes routines, fires timers, applies tweens and lastly frees
 * destroyed nodes. Stopping, cancelling and killing only set a flag, since the call may come from
 * an entry of the list being run; the run of that list erases flagged entries at its end.
 * Awaitables reach the world and their slot through g_world and g_running.
 */
#include "engine/world.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace fh::engine {
namespace {
World* g_world = nullptr;
RoutineSlot* g_running = nullptr;  // the routine being resumed, for its awaitables

class RootNode : public Node {
 public:
  using Node::Node;
};
}  // namespace

// --- routine plumbing ---

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // An awaited routine hands control straight back to its caller, within the same frame. The
  // outermost one flags its slot and returns to Resume; its frame stays until RunRoutines destroys
  // it.
  if (auto next = h.promise().continuation) return next;
  if (g_running) g_running->finished = true;
  return std::noop_coroutine();
}

// Starts the awaited routine at once, inside the same slot, so a wait within it parks the whole
// chain.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
  handle_.promise().continuation = caller;
  return handle_;
}

namespace {
// Parks the running routine at its innermost awaiter until the frame after this one, and then until the time
// and the condition allow.
void Park(std::coroutine_handle<> h, double resumeAt, std::function<bool()> condition) {
  RoutineSlot* slot = World::RunningSlot();
  assert(slot && "a routine must be started with Node::StartRoutine");
  const World& w = World::Current();
  slot->leaf = h;
  slot->resumeAt = resumeAt;
  // Without the extra frame, a routine started from a node's Update in frame 10 that waits for the
  // next frame would be resumed by RunRoutines still in frame 10.
  slot->resumeFrame = w.Frame() + 1;
  slot->condition = std::move(condition);
}
}  // namespace

void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  Park(h, World::Current().Time() + static_cast<double>(value), nullptr);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  Park(h, World::Current().Time(), nullptr);
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  // The condition is first tested in the next frame, even when it holds already.
  Park(h, World::Current().Time(), condition);
}

// --- world ---

World::World() : sceneRoot_(std::make_unique<RootNode>("scene")), keptRoot_(std::make_unique<RootNode>("kept")) {
  assert(!g_world && "one world at a time");
  g_world = this;
  for (Node* root : {sceneRoot_.get(), keptRoot_.get()}) {
    root->isRoot_ = true;
    root->RefreshActive(true);
  }
}

World::~World() {
  // Tear down in an order in which no hook sees a half-gone world: scene, kept objects, then the rest.
  for (Node* root : {sceneRoot_.get(), keptRoot_.get()})
    for (auto& c : root->children_)
      if (!c->destroyed_) c->MarkDestroyed();
  // Routine frames, timers and tweens go while the nodes still exist, as their locals and captures
  // may refer to them. g_world is cleared last, so node destructors can still reach the world.
  for (auto& slot : routines_)
    if (slot->root) slot->root.destroy();
  routines_.clear();
  timers_.clear();
  tweens_.clear();
  oldScenes_.clear();
  sceneRoot_.reset();
  keptRoot_.reset();
  g_world = nullptr;
}

World& World::Current() {
  assert(g_world);
  return *g_world;
}
bool World::HasCurrent() { return g_world != nullptr; }
RoutineSlot* World::RunningSlot() { return g_running; }

Node& World::ReplaceScene(std::string name) {
  for (auto& c : sceneRoot_->children_)
    if (!c->destroyed_) c->MarkDestroyed();
  // The old root is held until Step ends, because this call may come from a node inside it.
  oldScenes_.push_back(std::move(sceneRoot_));
  sceneRoot_ = std::make_unique<RootNode>("scene");
  sceneRoot_->isRoot_ = true;
  sceneRoot_->RefreshActive(true);
  sceneName_ = std::move(name);
  LeaveScreen();
  return *sceneRoot_;
}

void World::UpdateTree(Node& node, float dt) {
  if (!node.activeInHierarchy_) return;
  if (!node.started_) {
    node.started_ = true;
    node.Start();
    // Start may have switched the node off; its Update then waits until it is active again.
    if (!node.activeInHierarchy_) return;
  }
  node.Update(dt);
  // Indexed, because an Update may add children and move the vector's storage. A child added at
  // the end is updated in this same frame.
  for (std::size_t i = 0; i < node.children_.size(); ++i) {
    Node& child = *node.children_[i];
    if (!child.destroyed_) UpdateTree(child, dt);
    if (!node.activeInHierarchy_) return;
  }
}

void World::Step(float dt) {
  dt_ = dt;
  time_ += static_cast<double>(dt);
  ++frame_;
  UpdateTree(*keptRoot_, dt);
  UpdateTree(*sceneRoot_, dt);
  RunRoutines();
  RunTimers();
  RunTweens(dt);

  // End of frame: take the destroyed nodes out of the tree and free them. A node whose ancestor is
  // also destroyed goes with that ancestor.
  std::vector<std::unique_ptr<Node>> freed;
  auto doomed = std::move(doomed_);
  doomed_.clear();
  for (Node* n : doomed) {
    bool underDoomed = false;
    for (Node* p = n->parent_; p; p = p->parent_)
      if (p->destroyed_) underDoomed = true;
    if (underDoomed || !n->parent_) continue;
    auto& siblings = n->parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [n](const auto& c) { return c.get() == n; });
    if (it == siblings.end()) continue;
    // Moved aside first, so that node destructors run after the tree has been changed and not in
    // the middle of it.
    freed.push_back(std::move(*it));
    siblings.erase(it);
  }
  freed.clear();
  // Old scenes go only now, since the pointers in doomed may lead into one, and their parents were
  // read above.
  oldScenes_.clear();
  backPressed_ = false;
}

void World::QueueDestroy(Node& node) { doomed_.push_back(&node); }

// Runs the routine at once, up to its first wait. The slot lives on the heap, so ref stays valid
// when the routine starts others and routines_ grows.
void World::StartRoutine(Node& owner, Routine routine) {
  if (routine.Done()) return;
  auto slot = std::make_unique<RoutineSlot>();
  slot->owner = owner.GetHandle();
  slot->root = routine.Release();
  slot->leaf = slot->root;
  RoutineSlot& ref = *slot;
  routines_.push_back(std::move(slot));
  Resume(ref, ref.leaf);
}

void World::Resume(RoutineSlot& slot, std::coroutine_handle<> h) {
  // A routine may start another while it runs. Putting the outer slot back lets the first one park
  // in its own slot afterwards.
  RoutineSlot* outer = g_running;
  g_running = &slot;
  slot.running = true;
  h.resume();
  slot.running = false;
  g_running = outer;
}

void World::StopRoutines(const Node& owner) {
  for (auto& slot : routines_) {
    Node* o = slot->owner.Get();
    // Routines whose owner is already gone are ended too, whichever owner was passed.
    if (o == &owner || (!o && !slot->finished)) slot->finished = true;
  }
}

void World::RunRoutines() {
  // Routines started during the loop have had their first run in StartRoutine and wait for the
  // next frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineSlot& slot = *routines_[i];
    if (slot.finished) continue;
    Node* owner = slot.owner.Get();
    // An inactive owner ends its routines for good, unlike timers and tweens, which go on.
    if (!owner || !owner->ActiveInHierarchy()) {
      slot.finished = true;
      continue;
    }
    if (frame_ < slot.resumeFrame || time_ < slot.resumeAt) continue;
    if (slot.condition && !slot.condition()) continue;
    // Cleared before the resume, because the routine may park again and store its next condition
    // in this slot.
    slot.condition = nullptr;
    Resume(slot, slot.leaf);
  }
  // Free the frames of finished routines; a routine that stopped itself is freed here, not while it runs.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) {
    if (!s->finished || s->running) return false;
    if (s->root) s->root.destroy();
    return true;
  });
}

TimerId World::Invoke(const Node& owner, float delay, std::function<void()> fn) {
  return InvokeRepeating(owner, delay, 0.0f, std::move(fn));
}

TimerId World::InvokeRepeating(const Node& owner, float delay, float period, std::function<void()> fn) {
  const std::uint64_t id = nextId_++;
  // A negative delay counts as zero, and a period of zero or less means once. The floor of 0.001 s
  // limits how often one timer can fire in a long frame.
  timers_.push_back({id, owner.GetHandle(), time_ + static_cast<double>(std::max(0.0f, delay)),
                     period > 0.0f ? std::max(period, 0.001f) : 0.0f, std::move(fn)});
  return TimerId(id);
}

void World::CancelInvoke(TimerId id) {
  for (auto& t : timers_)
    if (t.id == id.Value()) t.cancelled = true;
}

void World::CancelInvokes(const Node& owner) {
  for (auto& t : timers_)
    if (t.owner.Get() == &owner) t.cancelled = true;
}

bool World::IsInvoking(TimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.id == id.Value() && !t.cancelled && t.owner; });
}

void World::RunTimers() {
  // Fire every timer due by now, earliest first, ties in the order they were made. Timers made while
  // firing wait for the next frame.
  const std::uint64_t limit = nextId_;
  // A repeating timer catches up within the frame: with a period of 0.1, first due at 0.1, a frame
  // that ends at 0.35 fires it three times. The list is searched anew after each call, as fn may
  // add or cancel timers.
  for (;;) {
    Timer* next = nullptr;
    for (auto& t : timers_) {
      if (t.cancelled || t.id >= limit || t.due > time_) continue;
      if (!t.owner) {
        t.cancelled = true;
        continue;
      }
      if (!next || t.due < next->due || (t.due == next->due && t.id < next->id)) next = &t;
    }
    if (!next) break;
    std::function<void()> fn = next->fn;  // the list may grow while it runs
    if (next->period > 0.0f) {
      next->due += static_cast<double>(next->period);
    } else {
      // Set before the call, so IsInvoking is already false inside fn.
      next->cancelled = true;
    }
    fn();
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !t.owner; });
}

TweenId World::AddTween(const Node& owner, TweenSpec spec) {
  auto tween = std::make_unique<Tween>();
  tween->id = nextId_++;
  tween->owner = owner.GetHandle();
  tween->spec = std::move(spec);
  const TweenId id(tween->id);
  tweens_.push_back(std::move(tween));
  return id;
}

void World::KillTween(TweenId id) {
  for (auto& t : tweens_)
    if (t->id == id.Value()) t->killed = true;
}

std::size_t World::TweenCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed; }));
}

void World::KillTweens(const Node& owner) {
  for (auto& t : tweens_)
    if (t->owner.Get() == &owner) t->killed = true;
}

bool World::IsTweening(TweenId id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->id == id.Value() && !t->killed && t->owner; });
}

void World::RunTweens(float dt) {
  // Tweens added by a hook wait for the next frame. Entries live on the heap, so tw stays valid
  // while the list grows.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
    Tween& tw = *tweens_[i];
    if (tw.killed) continue;
    if (!tw.owner) {
      tw.killed = true;
      continue;
    }
    tw.elapsed += dt;
    TweenSpec& s = tw.spec;
    if (tw.elapsed < s.delay) continue;
    if (!tw.started) {
      tw.started = true;
      if (s.onStart) s.onStart();
      if (tw.killed) continue;
    }
    // Time past the delay counts: with a delay of 0.2 and 0.25 elapsed, the tween begins 0.05 s
    // in.
    const float local = tw.elapsed - s.delay;
    const float dur = std::max(s.duration, 0.0f);
    bool finished = false;
    float t = 1.0f;
    int loop = 0;
    if (dur > 0.0f) {
      // With a duration of 0.5 and three loops, local = 1.2 gives loop 2 and t = 0.4; local = 1.6
      // gives loop 3, which finishes the tween at the end of loop 2. A negative count never
      // finishes here, and zero counts as one.
      loop = static_cast<int>(std::floor(local / dur));
      if (s.loops >= 0 && loop >= std::max(s.loops, 1)) {
        finished = true;
        loop = std::max(s.loops, 1) - 1;
        t = 1.0f;
      } else {
        t = (local - static_cast<float>(loop) * dur) / dur;
      }
    } else {
      finished = true;
    }
    // With yoyo and two loops, the last loop has index 1 and runs backwards, so the tween ends at
    // its start value.
    const bool backwards = s.yoyo && (loop % 2 == 1);
    const float eased = Apply(s.ease, backwards ? 1.0f - t : t);
    if (s.apply) s.apply(finished && s.ease == Ease::Step ? (backwards ? 0.0f : 1.0f) : eased);
    if (finished && !tw.killed) {
      // Flagged before the hook, so IsTweening is already false inside onComplete.
      tw.killed = true;
      if (s.onComplete) s.onComplete();
    }
  }
  std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed; });
}

}  // namespace fh::engine
