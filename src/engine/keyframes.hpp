// Keyframe tracks of node properties with eases, and timed events: the one piece of animation data that
// the animator's clips, the cut-out rigs and the particles' curves over life share, with its XML form
//   <track node="Title" prop="scale" ease="outBack" keys="0:0.6 0.35:1"/>   <event time="0.35" name="Done"/>
// and a cursor that plays a clip forward, looped or not, reporting the events it passes.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/ease.hpp"
#include "engine/handle.hpp"

namespace fh::engine {

class Node;

enum class Prop { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
std::optional<Prop> PropFromName(std::string_view name);
void SetProp(Node& node, Prop prop, float value);
[[nodiscard]] float GetProp(const Node& node, Prop prop);

struct Key {
  float time;
  float value;
};

// Values between keys follow the ease; before the first key the first value holds, after the last the last.
struct Curve {
  std::vector<Key> keys;
  Ease ease = Ease::Linear;
  [[nodiscard]] float Evaluate(float t) const;
  [[nodiscard]] bool empty() const { return keys.empty(); }
};

struct Track {
  std::string target;  // a bone, or a path below the animated node ("" is the node itself)
  Prop prop = Prop::X;
  Curve curve;
};

struct TimedEvent {
  float time;
  std::string name;
};

struct Clip {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<TimedEvent> events;  // in time order
};

// Where a clip is in its playback. Events at time t fire when the cursor passes t; an event at 0 fires
// when playback starts, one at the length when a loop (or the clip) ends.
class ClipCursor {
 public:
  ClipCursor() = default;
  explicit ClipCursor(const Clip* clip) : clip_(clip), loop_(clip && clip->loop) {}
  ClipCursor(const Clip* clip, bool loop) : clip_(clip), loop_(loop) {}

  struct Step {
    int loopsCompleted = 0;  // clip ends reached during this advance
    bool finished = false;   // a clip without loop has reached its end (this or an earlier advance)
  };
  // Moves forward by dt seconds, raising `onEvent` for each event passed, in order. Stops early, at the
  // event just raised, when `onEvent` returns false (the player was stopped or destroyed by it).
  Step Advance(float dt, const std::function<bool(const TimedEvent&)>& onEvent);

  [[nodiscard]] const Clip* GetClip() const { return clip_; }
  [[nodiscard]] float Time() const { return time_; }
  [[nodiscard]] bool Finished() const { return finished_; }

 private:
  bool RaiseEvents(float from, float to, bool includeFrom, const std::function<bool(const TimedEvent&)>& onEvent);

  const Clip* clip_ = nullptr;
  bool loop_ = false;
  float time_ = 0.0f;
  bool started_ = false;
  bool finished_ = false;
};

// A clip's tracks bound to nodes once, so that sampling does not look names up every frame.
class ClipBinding {
 public:
  // `resolve` finds each track's target; a track whose target is not found is left out.
  ClipBinding(const Clip& clip, const std::function<Node*(const std::string&)>& resolve);
  void Apply(float time) const;

 private:
  struct Bound {
    const Track* track;
    Handle<Node> node;
  };
  std::vector<Bound> bound_;
};

// --- the XML form ---

// An XML document with the name it was read under, for errors of the form "file:line: reason".
class XmlSource {
 public:
  // Parses the text; on failure Error() holds the reason with its line.
  XmlSource(std::string name, std::string text);
  [[nodiscard]] bool Ok() const { return error_.empty(); }
  [[nodiscard]] const std::string& Error() const { return error_; }
  [[nodiscard]] pugi::xml_node Root() const { return doc_.document_element(); }
  [[nodiscard]] int LineOf(const pugi::xml_node& node) const;
  // "name:line: what"
  [[nodiscard]] std::string At(const pugi::xml_node& node, std::string_view what) const;

 private:
  int LineOfOffset(std::ptrdiff_t offset) const;
  std::string name_;
  std::string text_;
  pugi::xml_document doc_;
  std::string error_;
};

// Numbers in data files, read the same in every locale. Nothing when the text is not exactly a number.
std::optional<float> ParseNumber(std::string_view text);
// "0:0 0.5:1.1 0.7:1": time:value pairs, times not decreasing.
std::optional<std::vector<Key>> ParseKeys(std::string_view text, std::string* error);

// Reads <track> and <event> children of a clip element into `clip`, the track's target from the attribute
// `targetAttribute` ("bone", "node"). `length` and `loop` come from the element's attributes; without a
// length the clip lasts until its last key or event. False with the error (file and line) on the first fault.
bool ReadClip(const XmlSource& source, const pugi::xml_node& element, const char* targetAttribute, Clip& clip,
              std::string* error);
// A curve from an element's `keys` and `ease` attributes; nothing (with the error) when they are faulty.
std::optional<Curve> ReadCurve(const XmlSource& source, const pugi::xml_node& element, std::string* error);

}  // namespace fh::engine
