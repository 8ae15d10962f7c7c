// A small animation state machine, attached to a node as a child: clips of keyframe tracks on that node
// (the owner) and its named descendants, states that play them, transitions taken on triggers, on
// integer parameters and at a clip's end, a playback speed, and events that call handlers by name.
//
//   auto& anim = panel.AddChild<Animator>();
//   anim.Load("anims/panel.xml");
//   anim.SetHandler("CloseFinished", [&panel] { panel.SetActive(false); });
//   anim.SetTrigger("close");
//
// Enabling the animator (with its owner) puts it back in its entry state with its parameters cleared,
// so a trigger set after activating the owner is the one that plays. The XML form is in docs/animation.md.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keyframes.hpp"
#include "engine/node.hpp"

namespace fh::engine {

struct AnimatorCondition {
  enum class Kind { Trigger, End, Equals, NotEquals, Greater, Less };
  Kind kind = Kind::Trigger;
  std::string name;  // the trigger or integer parameter
  int value = 0;
};

struct AnimatorTransition {
  int from = -1;  // a state index, or -1 for any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // none: the state holds the pose it found
  float speed = 1.0f;
};

struct AnimatorData {
  std::string name;
  std::vector<Clip> clips;
  std::vector<AnimatorState> states;  // the first is the entry state
  std::vector<AnimatorTransition> transitions;
  std::map<std::string, int, std::less<>> defaults;  // integer parameters with their starting values

  [[nodiscard]] int StateIndex(std::string_view state) const;

  // Parses a document named `name` (for errors "name:line: reason").
  static std::shared_ptr<const AnimatorData> Parse(const std::string& name, std::string text, std::string* error);
  // "anims/panel.xml" through the context's assets.
  static std::shared_ptr<const AnimatorData> Load(std::string_view resource, std::string* error);
};

class Animator : public Node {
 public:
  // An animator without states until it is loaded.
  explicit Animator(std::string name = "Animator");
  explicit Animator(std::shared_ptr<const AnimatorData> data, std::string name = "Animator");
  // Takes the machine of the resource ("anims/panel.xml"), starting afresh in its first state. False (and the
  // animator unchanged) when it cannot be read; the reason goes to the log.
  bool Load(std::string_view resource);
  void SetData(std::shared_ptr<const AnimatorData> data);

  [[nodiscard]] Node* Owner() const { return Parent(); }

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  void SetInteger(std::string_view parameter, int value);
  [[nodiscard]] int GetInteger(std::string_view parameter) const;
  void SetSpeed(float speed) { speed_ = speed; }
  [[nodiscard]] float Speed() const { return speed_; }

  // Jumps to a state at once, whatever the transitions say; false when there is no such state.
  bool Play(std::string_view state);
  [[nodiscard]] std::string_view CurrentState() const;
  [[nodiscard]] float StateTime() const { return cursor_.Time(); }

  // The handler of an animation event, called on the owner's behalf; events without a handler pass silently.
  void SetHandler(std::string event, std::function<void()> handler);

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void Enter(int state);
  bool Holds(const AnimatorCondition& c) const;
  void TakeTransitions();
  void Advance(float dt);

  std::shared_ptr<const AnimatorData> data_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::map<std::string, int, std::less<>> ints_;
  std::set<std::string, std::less<>> triggers_;
  float speed_ = 1.0f;
  int state_ = -1;
  std::uint64_t entered_ = 0;  // counts state entries, so an event handler that changes state stops the old clip
  ClipCursor cursor_;
  std::optional<ClipBinding> binding_;
  bool playedThrough_ = false;
};

// The first animator on the node or below it, depth first.
Animator* FindAnimator(Node& node);

}  // namespace fh::engine
