/*
 * Turns animation XML into clips and plays them onto nodes. ReadClip checks one element and fills
 * a Clip, using ReadCurve, ParseKeys and ParseNumber, and XmlSource supplies the file and line for
 * error messages. At run time a ClipCursor moves the time and raises events, while a ClipBinding
 * samples the curves at a given time and writes the results through SetProp. The two are not
 * linked: the caller advances the cursor first, then passes its time to the binding.
 */
#include "engine/keyframes.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/node.hpp"

namespace fh::engine {
namespace {

// Matching is exact and case-sensitive. A new Prop needs an entry here (and a larger array size)
// as well as a case in both SetProp and GetProp.
constexpr std::array<std::pair<std::string_view, Prop>, 7> kPropNames{{
    {"x", Prop::X},
    {"y", Prop::Y},
    {"rotation", Prop::Rotation},
    {"scale", Prop::Scale},
    {"scaleX", Prop::ScaleX},
    {"scaleY", Prop::ScaleY},
    {"alpha", Prop::Alpha},
}};

// A looped clip passes its end at most this often in one advance; the rest of a huge step is dropped.
constexpr int kMaxLoopsPerAdvance = 64;

}  // namespace

std::optional<Prop> PropFromName(std::string_view name) {
  for (const auto& [n, p] : kPropNames)
    if (n == name) return p;
  return std::nullopt;
}

// Scale overwrites both axes, so when one node has a scale and a scaleX track, whichever is
// applied later decides x.
void SetProp(Node& node, Prop prop, float value) {
  switch (prop) {
    case Prop::X:
      node.position.x = value;
      return;
    case Prop::Y:
      node.position.y = value;
      return;
    case Prop::Rotation:
      node.rotation = value;
      return;
    case Prop::Scale:
      node.scale = {value, value};
      return;
    case Prop::ScaleX:
      node.scale.x = value;
      return;
    case Prop::ScaleY:
      node.scale.y = value;
      return;
    case Prop::Alpha:
      node.alpha = value;
      return;
  }
}

float GetProp(const Node& node, Prop prop) {
  switch (prop) {
    case Prop::X:
      return node.position.x;
    case Prop::Y:
      return node.position.y;
    case Prop::Rotation:
      return node.rotation;
    // A uniform scale is read from x alone; a differing y does not show in the result.
    case Prop::Scale:
    case Prop::ScaleX:
      return node.scale.x;
    case Prop::ScaleY:
      return node.scale.y;
    case Prop::Alpha:
      return node.alpha;
  }
  return 0.0f;
}

// Relies on keys being in time order. With linear keys 0:0 0.5:1.1 0.7:1 and t = 0.6, the segment
// runs from 0.5 to 0.7, the progress is 0.5 and the result is 1.05. Where two keys share a time,
// upper_bound steps past both, so the value jumps to the later key's at exactly that time.
float Curve::Evaluate(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The segment whose end is the first key after t.
  const auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
  // The two early returns leave t strictly between the first and last key times, so next is
  // neither begin nor end and both neighbours exist.
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  return a.value + (b.value - a.value) * Apply(ease, (t - a.time) / span);
}

// --- cursor ---

bool ClipCursor::RaiseEvents(float from, float to, bool includeFrom,
                             const std::function<bool(const TimedEvent&)>& onEvent) {
  // The window leaves out `from` unless includeFrom is set, so an event exactly where the last
  // advance stopped is not raised twice. With steps 0 to 0.1 and 0.1 to 0.2, an event at 0.1 fires
  // in the first only.
  for (const TimedEvent& e : clip_->events) {
    const bool after = includeFrom ? e.time >= from : e.time > from;
    if (!after || e.time > to) continue;
    // The time moves to the event before the callback runs, so a callback that reads the cursor
    // sees the event's time, and a stop leaves the cursor there.
    time_ = std::max(time_, e.time);
    // After a false result neither this method nor Advance touches a member again, because the
    // callback may have destroyed the cursor's owner. Keep it so when adding code after a
    // RaiseEvents call.
    if (onEvent && !onEvent(e)) return false;
  }
  return true;
}

ClipCursor::Step ClipCursor::Advance(float dt, const std::function<bool(const TimedEvent&)>& onEvent) {
  Step step;
  if (!clip_) return step;
  // A negative step counts as zero; the cursor does not run backwards.
  dt = std::max(dt, 0.0f);
  const float length = clip_->length;
  bool first = !started_;
  started_ = true;

  // A looped clip of zero length also goes this way, since a pass through it would use up no time.
  // It raises its events at 0 and finishes on the first advance.
  if (!loop_ || length <= 0.0f) {
    if (finished_) {
      step.finished = true;
      return step;
    }
    const float from = time_;
    const float to = std::min(time_ + dt, std::max(length, 0.0f));
    if (!RaiseEvents(from, to, first, onEvent)) return step;
    time_ = to;
    // loopsCompleted is 1 only in the advance that reaches the end; later advances report finished
    // alone.
    if (time_ >= length) {
      finished_ = true;
      step.finished = true;
      step.loopsCompleted = 1;
    }
    return step;
  }

  float remaining = dt;
  for (int i = 0; i <= kMaxLoopsPerAdvance; ++i) {
    // The end is worked out before RaiseEvents, which changes time_. For length 1, time 0.8 and dt
    // 0.5, end is 1.3: events up to 1 fire, one loop is counted, 0.3 remains, and the next pass
    // raises events from 0 to 0.3 inclusive. Landing exactly on the length also completes the
    // loop, and the events at 0 then fire in the same advance.
    const float end = time_ + remaining;
    if (end < length) {
      if (!RaiseEvents(time_, end, first, onEvent)) return step;
      time_ = end;
      return step;
    }
    if (!RaiseEvents(time_, length, first, onEvent)) return step;
    ++step.loopsCompleted;
    remaining = end - length;
    time_ = 0.0f;
    first = true;  // every loop passes through its start again
  }
  // Reached only when the pass limit is used up: the position still wraps into the clip, but the
  // skipped loops are neither counted nor searched for events.
  time_ = std::fmod(remaining, length);
  return step;
}

// --- binding ---

ClipBinding::ClipBinding(const Clip& clip, const std::function<Node*(const std::string&)>& resolve) {
  // Bound keeps a pointer into clip.tracks, so the clip must outlive the binding and its track
  // list must not change meanwhile. The node is held by handle, so Apply passes over one that has
  // been destroyed.
  for (const Track& t : clip.tracks)
    if (Node* n = resolve(t.target)) bound_.push_back({&t, n->GetHandle()});
}

void ClipBinding::Apply(float time) const {
  for (const Bound& b : bound_)
    if (Node* n = b.node.Get()) SetProp(*n, b.track->prop, b.track->curve.Evaluate(time));
}

// --- XML ---

XmlSource::XmlSource(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
  // load_buffer parses its own copy, which leaves text_ unchanged for counting lines later.
  const pugi::xml_parse_result r = doc_.load_buffer(text_.data(), text_.size());
  if (!r) {
    error_ = fmt::format("{}:{}: {}", name_, LineOfOffset(r.offset), r.description());
  } else if (!doc_.document_element()) {
    error_ = fmt::format("{}:1: no root element", name_);
  }
}

int XmlSource::LineOfOffset(std::ptrdiff_t offset) const {
  offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text_.size()));
  return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + offset, '\n'));
}

int XmlSource::LineOf(const pugi::xml_node& node) const { return LineOfOffset(node.offset_debug()); }

std::string XmlSource::At(const pugi::xml_node& node, std::string_view what) const {
  return fmt::format("{}:{}: {}", name_, LineOf(node), what);
}

std::optional<float> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars does not accept a leading plus sign, so it is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float v = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number must use up the whole text, so "1.5s" fails. from_chars also reads "inf" and "nan",
  // which isfinite turns away.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::vector<Key>> ParseKeys(std::string_view text, std::string* error) {
  std::vector<Key> keys;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n' && text[j] != '\r') ++j;
    const std::string_view pair = text.substr(i, j - i);
    const std::size_t colon = pair.find(':');
    // Splits at the first colon, so "0:1:2" fails because "1:2" is no number.
    const auto t = colon == std::string_view::npos ? std::nullopt : ParseNumber(pair.substr(0, colon));
    const auto v = colon == std::string_view::npos ? std::nullopt : ParseNumber(pair.substr(colon + 1));
    if (!t || !v) {
      *error = fmt::format("key \"{}\" is not time:value", pair);
      return std::nullopt;
    }
    // Equal times are allowed and make a sudden step in the curve; only going back is an error.
    if (*t < 0.0f || (!keys.empty() && *t < keys.back().time)) {
      *error = fmt::format("key \"{}\" is out of time order", pair);
      return std::nullopt;
    }
    keys.push_back({*t, *v});
    i = j;
  }
  if (keys.empty()) {
    *error = "no keys";
    return std::nullopt;
  }
  return keys;
}

std::optional<Curve> ReadCurve(const XmlSource& source, const pugi::xml_node& element, std::string* error) {
  Curve curve;
  if (const auto ease = element.attribute("ease")) {
    const auto e = EaseFromName(ease.value());
    if (!e) {
      *error = source.At(element, fmt::format("unknown ease \"{}\"", ease.value()));
      return std::nullopt;
    }
    curve.ease = *e;
  }
  std::string why;
  // pugixml reads a missing attribute as an empty string, so an element without keys ends in the
  // "no keys" error. A curve returned from here therefore has at least one key.
  auto keys = ParseKeys(element.attribute("keys").value(), &why);
  if (!keys) {
    *error = source.At(element, why);
    return std::nullopt;
  }
  curve.keys = std::move(*keys);
  return curve;
}

// Tracks and events are appended as they are read, so pass in a fresh Clip, and discard it on
// false because it may be half filled.
bool ReadClip(const XmlSource& source, const pugi::xml_node& element, const char* targetAttribute, Clip& clip,
              std::string* error) {
  clip.name = element.attribute("name").value();
  if (clip.name.empty()) {
    *error = source.At(element, fmt::format("<{}> without a name", element.name()));
    return false;
  }
  const std::string_view loop = element.attribute("loop").value();
  if (loop != "" && loop != "true" && loop != "false") {
    *error = source.At(element, fmt::format("loop is \"{}\", not true or false", loop));
    return false;
  }
  clip.loop = loop == "true";

  float last = 0.0f;
  for (const pugi::xml_node& child : element.children()) {
    // Skips comments and stray text between the elements.
    if (child.type() != pugi::node_element) continue;
    const std::string_view kind = child.name();
    if (kind == "track") {
      Track track;
      track.target = child.attribute(targetAttribute).value();
      const auto prop = PropFromName(child.attribute("prop").value());
      if (!prop) {
        *error = source.At(child, fmt::format("unknown prop \"{}\"", child.attribute("prop").value()));
        return false;
      }
      track.prop = *prop;
      auto curve = ReadCurve(source, child, error);
      if (!curve) return false;
      track.curve = std::move(*curve);
      // back() is valid because ReadCurve does not return an empty curve.
      last = std::max(last, track.curve.keys.back().time);
      clip.tracks.push_back(std::move(track));
    } else if (kind == "event") {
      const auto time = ParseNumber(child.attribute("time").value());
      const std::string name = child.attribute("name").value();
      if (!time || *time < 0.0f || name.empty()) {
        *error = source.At(child, "an event needs a time of 0 or more and a name");
        return false;
      }
      last = std::max(last, *time);
      clip.events.push_back({*time, name});
    } else {
      *error = source.At(child, fmt::format("unknown element <{}> in <{}>", kind, element.name()));
      return false;
    }
  }
  // Events may be written in any order, but the cursor raises them in list order. The stable sort
  // keeps events of equal time as the file has them.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; });

  if (const auto length = element.attribute("length")) {
    const auto v = ParseNumber(length.value());
    if (!v || *v < 0.0f) {
      *error = source.At(element, fmt::format("length \"{}\" is not a number of seconds", length.value()));
      return false;
    }
    // Playback ends at the length, so a later event would not fire and a later key would not be
    // reached.
    if (*v < last) {
      *error = source.At(element, fmt::format("length {} ends before the last key or event at {}", *v, last));
      return false;
    }
    clip.length = *v;
  } else {
    clip.length = last;
  }
  return true;
}

}  // namespace fh::engine
