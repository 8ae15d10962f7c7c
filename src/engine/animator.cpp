/*
 * Plays named clips on a node tree through a state machine read from XML. Parsing builds an
 * AnimatorData of clips, integer defaults, states and transitions, which the Animator then reads
 * as constant data while keeping its own current state, triggers and integers. Each Update first
 * takes the transitions whose conditions hold, then moves the current clip on, applies its pose
 * and calls event handlers. States and clips are referred to by index, so whatever depends on them
 * is reset when the data is replaced.
 */
#include "engine/animator.hpp"

#include <cstdio>

#include <fmt/format.h>

#include "engine/assets.hpp"
#include "engine/context.hpp"

namespace fh::engine {
namespace {

// Transitions taken in one frame at most, so that two states whose conditions both hold cannot spin.
constexpr int kMaxTransitionsPerFrame = 4;

// One transition may carry several of these tests, and all must hold: greater="2" with less="5"
// passes for 3 and 4.
struct IntTest {
  const char* attribute;
  AnimatorCondition::Kind kind;
};
constexpr IntTest kIntTests[] = {
    {"equals", AnimatorCondition::Kind::Equals},
    {"notEquals", AnimatorCondition::Kind::NotEquals},
    {"greater", AnimatorCondition::Kind::Greater},
    {"less", AnimatorCondition::Kind::Less},
};

// The number is read as a float and must survive the trip through int: "3" passes, "2.5" becomes 2
// and is refused.
std::optional<int> ParseInt(std::string_view text) {
  const auto v = ParseNumber(text);
  if (!v || *v != static_cast<float>(static_cast<int>(*v))) return std::nullopt;
  return static_cast<int>(*v);
}

// Names are looked up in the states read so far, so a transition must come after both its states.
bool ReadTransition(const XmlSource& src, const pugi::xml_node& el, const AnimatorData& data, AnimatorTransition& t,
                    std::string* error) {
  const std::string_view from = el.attribute("from").value();
  const std::string_view to = el.attribute("to").value();
  // Here -1 means any state, but it is also what a failed lookup gives, so the check below looks
  // at the text "*" as well.
  t.from = from == "*" ? -1 : data.StateIndex(from);
  t.to = data.StateIndex(to);
  if ((from != "*" && t.from < 0) || t.to < 0) {
    *error = src.At(el, fmt::format("transition from \"{}\" to \"{}\" names a state not defined above", from, to));
    return false;
  }
  if (const auto trigger = el.attribute("trigger"))
    t.conditions.push_back({AnimatorCondition::Kind::Trigger, trigger.value(), 0});
  if (std::string_view(el.attribute("end").value()) == "true")
    t.conditions.push_back({AnimatorCondition::Kind::End, {}, 0});
  if (const auto param = el.attribute("int")) {
    int tests = 0;
    for (const IntTest& test : kIntTests) {
      const auto attr = el.attribute(test.attribute);
      if (!attr) continue;
      const auto value = ParseInt(attr.value());
      if (!value) {
        *error = src.At(el, fmt::format("{}=\"{}\" is not a whole number", test.attribute, attr.value()));
        return false;
      }
      t.conditions.push_back({test.kind, param.value(), *value});
      ++tests;
    }
    if (tests == 0) {
      *error = src.At(el, fmt::format("int=\"{}\" needs equals, notEquals, greater or less", param.value()));
      return false;
    }
  }
  // An empty list of conditions would count as all holding, and the transition would be taken at
  // every check.
  if (t.conditions.empty()) {
    *error = src.At(el, "a transition needs a trigger, an int test or end=\"true\"");
    return false;
  }
  return true;
}

}  // namespace

int AnimatorData::StateIndex(std::string_view state) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

// Elements are read in one pass in document order, so a clip must precede the states that use it.
// The first error ends the parse with null and a text in error, which must not be null.
std::shared_ptr<const AnimatorData> AnimatorData::Parse(const std::string& name, std::string text, std::string* error) {
  const XmlSource src(name, std::move(text));
  if (!src.Ok()) {
    *error = src.Error();
    return nullptr;
  }
  const pugi::xml_node root = src.Root();
  if (std::string_view(root.name()) != "animator") {
    *error = src.At(root, fmt::format("the root is <{}>, not <animator>", root.name()));
    return nullptr;
  }
  auto data = std::make_shared<AnimatorData>();
  data->name = root.attribute("name").value();
  for (const pugi::xml_node& el : root.children()) {
    if (el.type() != pugi::node_element) continue;
    const std::string_view kind = el.name();
    if (kind == "clip") {
      Clip clip;
      if (!ReadClip(src, el, "node", clip, error)) return nullptr;
      for (const Clip& c : data->clips)
        if (c.name == clip.name) {
          *error = src.At(el, fmt::format("a second clip \"{}\"", clip.name));
          return nullptr;
        }
      data->clips.push_back(std::move(clip));
    } else if (kind == "int") {
      // A missing value attribute reads as 0.
      const auto value = ParseInt(el.attribute("value").as_string("0"));
      if (!el.attribute("name") || !value) {
        *error = src.At(el, "an <int> needs a name and a whole-number value");
        return nullptr;
      }
      data->defaults[el.attribute("name").value()] = *value;
    } else if (kind == "state") {
      AnimatorState state;
      state.name = el.attribute("name").value();
      if (state.name.empty() || data->StateIndex(state.name) >= 0) {
        *error = src.At(el, fmt::format("a state needs a name of its own (\"{}\")", state.name));
        return nullptr;
      }
      // A state may have no clip at all; its negative index then tells Enter that there is nothing
      // to play.
      if (const auto clip = el.attribute("clip")) {
        for (std::size_t i = 0; i < data->clips.size(); ++i)
          if (data->clips[i].name == clip.value()) state.clip = static_cast<int>(i);
        if (state.clip < 0) {
          *error = src.At(el, fmt::format("clip \"{}\" is not defined above", clip.value()));
          return nullptr;
        }
      }
      if (const auto speed = el.attribute("speed")) {
        const auto v = ParseNumber(speed.value());
        if (!v) {
          *error = src.At(el, fmt::format("speed \"{}\" is not a number", speed.value()));
          return nullptr;
        }
        state.speed = *v;
      }
      data->states.push_back(std::move(state));
    } else if (kind == "transition") {
      AnimatorTransition t;
      if (!ReadTransition(src, el, *data, t, error)) return nullptr;
      data->transitions.push_back(std::move(t));
    } else {
      *error = src.At(el, fmt::format("unknown element <{}>", kind));
      return nullptr;
    }
  }
  // OnEnable enters state 0, so a parsed animator must have one.
  if (data->states.empty()) {
    *error = src.At(root, "an animator needs at least one state");
    return nullptr;
  }
  return data;
}

std::shared_ptr<const AnimatorData> AnimatorData::Load(std::string_view resource, std::string* error) {
  auto text = ReadResource(resource, error);
  if (!text) return nullptr;
  return Parse(std::string(resource), std::move(*text), error);
}

// --- the animator ---

Animator::Animator(std::string name) : Animator(nullptr, std::move(name)) {}

// Null data is replaced by an empty set, so the other methods can read data_ without a null test.
Animator::Animator(std::shared_ptr<const AnimatorData> data, std::string name)
    : Node(std::move(name)), data_(data ? std::move(data) : std::make_shared<AnimatorData>()) {}

// On failure the error is printed and the current data and state stay as they were.
bool Animator::Load(std::string_view resource) {
  std::string error;
  auto data = AnimatorData::Load(resource, &error);
  if (!data) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  SetData(std::move(data));
  return true;
}

// The state index, cursor and binding all refer to the old data, so they are dropped together. An
// inactive animator enters its first state only when it is enabled.
void Animator::SetData(std::shared_ptr<const AnimatorData> data) {
  data_ = data ? std::move(data) : std::make_shared<AnimatorData>();
  state_ = -1;
  cursor_ = ClipCursor();
  binding_.reset();
  if (ActiveInHierarchy()) OnEnable();
}

// A trigger stays set until a transition spends it, ResetTrigger removes it or the animator is
// enabled anew.
void Animator::SetTrigger(std::string_view trigger) { triggers_.emplace(trigger); }

void Animator::ResetTrigger(std::string_view trigger) {
  if (auto it = triggers_.find(trigger); it != triggers_.end()) triggers_.erase(it);
}

void Animator::SetInteger(std::string_view parameter, int value) {
  if (auto it = ints_.find(parameter); it != ints_.end())
    it->second = value;
  else
    ints_.emplace(parameter, value);
}

// An unknown parameter reads as 0, so a test on a name that was never set compares with 0.
int Animator::GetInteger(std::string_view parameter) const {
  const auto it = ints_.find(parameter);
  return it == ints_.end() ? 0 : it->second;
}

// Skips conditions and leaves triggers alone. Naming the current state starts it over.
bool Animator::Play(std::string_view state) {
  const int index = data_->StateIndex(state);
  if (index < 0) return false;
  Enter(index);
  return true;
}

// The view points into the animator data, so it must not outlive that data.
std::string_view Animator::CurrentState() const {
  return state_ >= 0 ? std::string_view(data_->states[static_cast<std::size_t>(state_)].name) : std::string_view();
}

void Animator::SetHandler(std::string event, std::function<void()> handler) {
  handlers_[std::move(event)] = std::move(handler);
}

// Enabling starts everything afresh: integers or triggers set earlier are lost, and the speed
// returns to 1.
void Animator::OnEnable() {
  ints_.clear();
  for (const auto& [name, value] : data_->defaults) ints_.emplace(name, value);
  triggers_.clear();
  speed_ = 1.0f;
  if (!data_->states.empty()) Enter(0);
}

// The index must be valid. Counting entries lets Advance notice a change even when the same state
// is entered again.
void Animator::Enter(int state) {
  ++entered_;
  state_ = state;
  playedThrough_ = false;
  binding_.reset();
  const AnimatorState& s = data_->states[static_cast<std::size_t>(state)];
  if (s.clip < 0) {
    cursor_ = ClipCursor();
    // Without a clip there is nothing to wait for, so an end="true" transition can leave at the
    // next check.
    playedThrough_ = true;
    return;
  }
  cursor_ = ClipCursor(&data_->clips[static_cast<std::size_t>(s.clip)]);
}

// Only tests; a trigger is spent later, once every condition of its transition has held.
bool Animator::Holds(const AnimatorCondition& c) const {
  switch (c.kind) {
    case AnimatorCondition::Kind::Trigger:
      return triggers_.contains(c.name);
    case AnimatorCondition::Kind::End:
      return playedThrough_;
    case AnimatorCondition::Kind::Equals:
      return GetInteger(c.name) == c.value;
    case AnimatorCondition::Kind::NotEquals:
      return GetInteger(c.name) != c.value;
    case AnimatorCondition::Kind::Greater:
      return GetInteger(c.name) > c.value;
    case AnimatorCondition::Kind::Less:
      return GetInteger(c.name) < c.value;
  }
  return false;
}

// The first transition in data order that holds wins, so order is priority. Several can follow in
// one frame: entering a state without a clip may lead straight on through its end transition.
void Animator::TakeTransitions() {
  for (int taken = 0; taken < kMaxTransitionsPerFrame; ++taken) {
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : data_->transitions) {
      if (t.from != -1 && t.from != state_) continue;
      bool all = true;
      for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
      if (all) {
        chosen = &t;
        break;
      }
    }
    if (!chosen) return;
    // A trigger is spent by the transition that used it.
    for (const AnimatorCondition& c : chosen->conditions)
      if (c.kind == AnimatorCondition::Kind::Trigger) ResetTrigger(c.name);
    Enter(chosen->to);
  }
}

void Animator::Advance(float dt) {
  if (!cursor_.GetClip() || state_ < 0) return;
  const float stateSpeed = data_->states[static_cast<std::size_t>(state_)].speed;
  // Bound at the first frame of the state, so that targets built after the animator are found.
  if (!binding_)
    binding_.emplace(*cursor_.GetClip(), [owner = Owner()](const std::string& path) -> Node* {
      if (!owner) return nullptr;
      return path.empty() ? owner : owner->Find(path);
    });
  // A handler may destroy this animator or enter another state; the handle and the entry count
  // reveal either.
  const Handle<Node> self = GetHandle();
  const std::uint64_t entry = entered_;
  // Both speeds scale the step: 0.1 s at speed 2 in a state of speed 0.5 moves the clip by 0.1 s.
  const ClipCursor::Step step = cursor_.Advance(dt * speed_ * stateSpeed, [&](const TimedEvent& e) {
    if (binding_) binding_->Apply(e.time);  // the pose at the event is what the handler sees
    if (auto it = handlers_.find(e.name); it != handlers_.end() && it->second) {
      const auto handler = it->second;  // the handler may replace itself
      handler();
    }
    // The handle is tested first, since the other two tests read members of an animator that may
    // be gone.
    return self && ActiveInHierarchy() && entered_ == entry;
  });
  // The step belongs to the state it began in; going on after a change would mark the new state as
  // played through.
  if (!self || entered_ != entry) return;
  if (binding_) binding_->Apply(cursor_.Time());
  // This stays true until the next Enter, so a looping clip satisfies End from its first completed
  // loop on.
  if (step.loopsCompleted > 0 || step.finished) playedThrough_ = true;
}

// Transitions come first, so a newly entered clip moves in the same frame, while an end reached in
// Advance is acted on at the next Update.
void Animator::Update(float dt) {
  TakeTransitions();
  Advance(dt);
}

// Searches depth first, the node itself before its children, and gives null when the tree holds no
// animator.
Animator* FindAnimator(Node& node) {
  if (auto* self = dynamic_cast<Animator*>(&node)) return self;
  for (const auto& child : node.Children())
    if (Animator* a = FindAnimator(*child)) return a;
  return nullptr;
}

}  // namespace fh::engine
