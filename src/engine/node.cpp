/*
 * Keeps a tree in which each parent owns its children, and carries activity, transforms, alpha and
 * layers down it. Adopt, SetActive and SetParent all lead to RefreshActive, which runs the Awake,
 * OnEnable and OnDisable hooks when a node's effective state changes. Destroy marks a whole
 * subtree dead at once and then queues it with the World, so dead nodes can still sit in child
 * lists for a while.
 */
#include "engine/node.hpp"

#include <algorithm>
#include <cassert>

#include "engine/world.hpp"

namespace fh::engine {

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<NodeLife>()) { life_->node = this; }

Node::~Node() {
  // Cleared before the children go, so a handle to this node already reads empty while their
  // destructors run.
  life_->node = nullptr;
  children_.clear();
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  assert(child && !child->parent_);
  Node& ref = *child;
  ref.parent_ = this;
  children_.push_back(std::move(child));
  // Under an active parent this runs Awake and OnEnable before Adopt returns; the parent link is
  // already set for them.
  ref.RefreshActive(activeInHierarchy_);
  return ref;
}

// Does nothing for a node without a parent, as there is no owner to take it from. The new parent
// must not be this node or lie below it. A move between two active parents raises no enable or
// disable hooks.
void Node::SetParent(Node& parent) {
  if (parent_ == &parent || !parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  assert(it != siblings.end());
  // Ownership is taken out before the erase, which would otherwise delete this node.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  parent.Adopt(std::move(self));
}

void Node::SetParentKeepingPlace(Node& parent) {
  const Vec2 world = parent_ ? parent_->LocalToWorld(position) : position;
  SetParent(parent);
  // Only the position is converted; rotation and scale keep their local values and may look
  // different under the new parent.
  position = parent.WorldToLocal(world);
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  const auto count = static_cast<int>(siblings.size());
  // The index counts after the node has been taken out: moving A to 2 in A B C D gives B C A D. A
  // negative or too large index means the end.
  const int at = index < 0 || index > count ? count : index;
  siblings.insert(siblings.begin() + at, std::move(self));
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

namespace {
thread_local std::vector<std::pair<const Node*, std::string>>* findMisses = nullptr;
}  // namespace

// The list is per thread and not owned here; pass null before it goes away.
void Node::RecordFindMisses(std::vector<std::pair<const Node*, std::string>>* into) { findMisses = into; }

Node* Node::Find(std::string_view path) const {
  Node* found = FindPath(path);
  if (!found && findMisses) findMisses->emplace_back(this, std::string(path));
  return found;
}

// Matches one child level per part and takes the first living child of that name. An empty path
// finds nothing, not the node itself.
Node* Node::FindPath(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& c : at->children_) {
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(at == this ? nullptr : at);
}

Node* Node::FindDeep(std::string_view name) const {
  Node* found = FindDeepName(name);
  if (!found && findMisses) findMisses->emplace_back(this, std::string(name));
  return found;
}

// Searches depth first, so a match deep under the first child wins over a direct second child.
// Recursion stays here, apart from FindDeep, so that one failed search records one miss.
Node* Node::FindDeepName(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (Node* found = c->FindDeepName(name)) return found;
  }
  return nullptr;
}

std::string Node::Path() const {
  if (!parent_ || parent_->isRoot_) return name_;
  return parent_->Path() + "/" + name_;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A detached node that is not the root counts as having an inactive parent, so its hooks wait
  // until it is adopted.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : isRoot_);
}

void Node::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && !destroyed_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) {
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    // Checked again because Awake may have deactivated or destroyed the node.
    if (activeInHierarchy_) OnEnable();
  } else {
    if (World::HasCurrent()) World::Current().StopRoutines(*this);
    OnDisable();
  }
  // Hooks may add, remove or deactivate children: walk by index and re-read the state each time.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

void Node::Destroy() {
  if (destroyed_ || isRoot_) return;
  MarkDestroyed();
  if (World::HasCurrent()) World::Current().QueueDestroy(*this);
}

// OnDisable runs from the parent down, OnDestroy from the children up, and only for nodes that
// have awoken. activeInHierarchy_ is cleared first, so a hook cannot start a new routine on the
// dying node.
void Node::MarkDestroyed() {
  const bool wasActive = activeInHierarchy_;
  destroyed_ = true;
  activeInHierarchy_ = false;
  if (wasActive) {
    if (World::HasCurrent()) World::Current().StopRoutines(*this);
    OnDisable();
  }
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (!children_[i]->destroyed_) children_[i]->MarkDestroyed();
  if (awoken_) OnDestroy();
  life_->node = nullptr;  // every handle reads empty from here on
}

Affine Node::LocalTransform() const { return Affine::Compose(position, rotation, scale); }

Affine Node::WorldTransform() const {
  Affine m = LocalTransform();
  if (anchor && World::HasCurrent()) {
    const Vec2 half = World::Current().VisibleHalfSize();
    // An anchor of (1, -1) with a visible half size of 960 by 540 shifts the node by (960, -540)
    // in its parent's space.
    m.tx += anchor->x * half.x;
    m.ty += anchor->y * half.y;
  }
  return parent_ ? parent_->WorldTransform() * m : m;
}

float Node::WorldAlpha() const { return parent_ ? parent_->WorldAlpha() * alpha : alpha; }

Vec2 Node::WorldToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }
Vec2 Node::LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }

int Node::EffectiveLayer() const {
  if (inheritLayer && parent_) return parent_->EffectiveLayer();
  return sortingLayer;
}

// Tests in local space, so the box follows the node's rotation and scale.
bool Node::HitTest(Vec2 world) const { return LocalBox().Contains(WorldToLocal(world)); }

void Node::StartRoutine(Routine routine) {
  if (!activeInHierarchy_ || !World::HasCurrent()) return;  // an inactive node runs no routine
  World::Current().StartRoutine(*this, std::move(routine));
}

void Node::StopAllRoutines() {
  if (World::HasCurrent()) World::Current().StopRoutines(*this);
}

}  // namespace fh::engine
