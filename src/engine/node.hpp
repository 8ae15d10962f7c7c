// The scene tree: named nodes with a transform, an active flag, lifecycle hooks and owned children.
//
// Lifecycle, as a game programmer expects it: Awake and OnEnable run synchronously inside the call that
// causes them (adding a child to an active parent, activating a node), children in tree order; Start runs
// before the node's first Update; Destroy empties every handle at once and frees the node at the end of the frame.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.hpp"
#include "engine/math.hpp"
#include "engine/routine.hpp"

namespace fh::engine {

class DrawList;
struct PointerEvent;

// Marks a template gives a node for the layout check: `Overlap`, it lies over its parent's other children on
// purpose (a badge on its icon, a count on its plaque); `Decor`, it is no content (a glow, a shadow, scenery
// running past the screen's edge), so the check ignores it.
enum LayoutMark : unsigned { kMarkOverlap = 1u << 0, kMarkDecor = 1u << 1 };

class Node {
 public:
  explicit Node(std::string name = {});
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- identity and tree ---
  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] Node* Parent() const { return parent_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

  // Adds a child at the end; it wakes and enables now when this node is active in the hierarchy.
  template <class T, class... Args>
  T& AddChild(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    Adopt(std::move(child));
    return ref;
  }
  Node& Adopt(std::unique_ptr<Node> child);
  // Moves this node under another parent, keeping its local values (position, scale, rotation).
  void SetParent(Node& parent);
  // Moves this node under another parent, keeping where it shows: its position becomes the same point in the new
  // parent's space (scale and rotation stay local).
  void SetParentKeepingPlace(Node& parent);
  void SetSiblingIndex(int index);  // -1 for last
  [[nodiscard]] int SiblingIndex() const;

  // "Name" or "Parent/Child" below this node; nullptr when absent.
  [[nodiscard]] Node* Find(std::string_view path) const;
  // The first node of that name anywhere below, depth first.
  [[nodiscard]] Node* FindDeep(std::string_view name) const;
  template <class T>
  [[nodiscard]] T* FindAs(std::string_view path) const {
    return dynamic_cast<T*>(Find(path));
  }
  [[nodiscard]] std::string Path() const;  // names from the scene root, joined by "/"
  // While set, every Find and FindDeep that finds nothing is noted here with the node asked (the template
  // library sets it while its classes take their references, so a lookup that binds to nothing is seen).
  static void RecordFindMisses(std::vector<std::pair<const Node*, std::string>>* into);

  // --- activity and lifetime ---
  void SetActive(bool active);
  [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
  [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void Destroy();
  [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

  [[nodiscard]] Handle<Node> GetHandle() const { return Handle<Node>(life_); }
  template <class T>
  [[nodiscard]] Handle<T> HandleAs() {
    return dynamic_cast<T*>(this) ? Handle<T>(life_) : Handle<T>();
  }

  // --- transform (design units, y up, degrees counter-clockwise) ---
  Vec2 position;
  float rotation = 0.0f;
  Vec2 scale{1.0f, 1.0f};
  Vec2 size;  // the node's box, centred on its position by its pivot
  Vec2 pivot{0.5f, 0.5f};
  float alpha = 1.0f;          // multiplies down the tree
  Colour tint;                 // multiplies down the tree
  std::optional<Vec2> anchor;  // -1..1 of the visible screen: the node keeps to that edge or corner
  int sortingLayer = 0;        // drawn in layer order; -1 inherits the parent's (the default)
  bool inheritLayer = true;
  bool interactive = false;   // takes pointer input when hit
  bool clipChildren = false;  // children are drawn and hit only inside this node's box
  // What the layout check is told of a node laid over others on purpose (LayoutMark bits, set by `marks=`).
  unsigned layoutMarks = 0;

  [[nodiscard]] Affine LocalTransform() const;
  [[nodiscard]] Affine WorldTransform() const;
  [[nodiscard]] float WorldAlpha() const;
  [[nodiscard]] Vec2 WorldToLocal(Vec2 world) const;
  [[nodiscard]] Vec2 LocalToWorld(Vec2 local) const;
  [[nodiscard]] Rect LocalBox() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  [[nodiscard]] int EffectiveLayer() const;

  // --- owned time: routines, timed calls, tweens (see World) ---
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // --- hooks ---
  virtual void Draw(DrawList& /*list*/) const {}
  virtual bool HitTest(Vec2 world) const;  // default: inside the node's box
  virtual void OnPointerDown(const PointerEvent& /*e*/) {}
  virtual void OnPointerUp(const PointerEvent& /*e*/) {}
  virtual void OnPointerDrag(const PointerEvent& /*e*/) {}
  virtual void OnPointerCancel() {}

 protected:
  friend class World;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnDestroy() {}

 protected:
  // Find and FindDeep without noting a miss: for the parts a layout may leave out.
  [[nodiscard]] Node* FindPath(std::string_view path) const;
  [[nodiscard]] Node* FindDeepName(std::string_view name) const;

 private:
  void RefreshActive(bool parentActive);
  void RunAwake();
  void MarkDestroyed();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::shared_ptr<NodeLife> life_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool isRoot_ = false;
};

}  // namespace fh::engine
