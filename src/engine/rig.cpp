/*
 * Turns a rig's XML into an immutable RigData, then builds a node per bone from it and poses those
 * nodes from the clips on numbered tracks. Parse reads elements in file order and checks each
 * against what came before, giving up at the first error. SetData replaces the nodes and drops the
 * tracks, because track entries point into the clips of the RigData that data_ holds. In a frame,
 * Update advances the tracks, which may run callbacks and start queued entries, and only then
 * ApplyPose writes the result to the bones.
 */
#include "engine/rig.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include <fmt/format.h>

#include "engine/assets.hpp"
#include "engine/context.hpp"
#include "engine/sprite.hpp"

namespace fh::engine {
namespace {

// Reads an optional number attribute; false with the error when it is present but not a number.
bool ReadNumber(const XmlSource& src, const pugi::xml_node& el, const char* attribute, float& out, std::string* error) {
  const auto attr = el.attribute(attribute);
  if (!attr) return true;
  const auto v = ParseNumber(attr.value());
  if (!v) {
    *error = src.At(el, fmt::format("{}=\"{}\" is not a number", attribute, attr.value()));
    return false;
  }
  out = *v;
  return true;
}

// Sees only the bones already stored in the rig, so a parent must come earlier in the file. That
// rules out cycles and lets a bone's index serve as its parent link. An absent number leaves the
// default in BoneDef.
bool ReadBone(const XmlSource& src, const pugi::xml_node& el, const RigData& rig, BoneDef& bone, std::string* error) {
  bone.name = el.attribute("name").value();
  if (bone.name.empty() || rig.BoneIndex(bone.name) >= 0) {
    *error = src.At(el, fmt::format("a bone needs a name of its own (\"{}\")", bone.name));
    return false;
  }
  if (const auto parent = el.attribute("parent")) {
    bone.parent = rig.BoneIndex(parent.value());
    if (bone.parent < 0) {
      *error = src.At(el, fmt::format("parent \"{}\" of bone \"{}\" is not defined above", parent.value(), bone.name));
      return false;
    }
  }
  float scale = 1.0f, z = 0.0f;
  if (!ReadNumber(src, el, "x", bone.position.x, error) || !ReadNumber(src, el, "y", bone.position.y, error) ||
      !ReadNumber(src, el, "rotation", bone.rotation, error) || !ReadNumber(src, el, "scale", scale, error) ||
      !ReadNumber(src, el, "alpha", bone.alpha, error) || !ReadNumber(src, el, "z", z, error) ||
      !ReadNumber(src, el, "pivotX", bone.pivot.x, error) || !ReadNumber(src, el, "pivotY", bone.pivot.y, error) ||
      !ReadNumber(src, el, "width", bone.size.x, error) || !ReadNumber(src, el, "height", bone.size.y, error))
    return false;
  // The uniform scale goes in first, as the default for the separate axes: scale="2" with
  // scaleX="3" gives (3, 2).
  bone.scale = {scale, scale};
  if (!ReadNumber(src, el, "scaleX", bone.scale.x, error) || !ReadNumber(src, el, "scaleY", bone.scale.y, error))
    return false;
  // The fraction is cut off toward zero, so 1.9 orders as 1 and -0.5 as 0.
  bone.z = static_cast<int>(z);
  bone.sprite = el.attribute("sprite").value();
  if (!bone.sprite.empty()) {
    if (bone.size.x <= 0.0f || bone.size.y <= 0.0f) {
      *error = src.At(el, fmt::format("bone \"{}\" has a sprite but no width and height", bone.name));
      return false;
    }
    if (!ArtLibrary::Current().Exists(bone.sprite)) {
      *error = src.At(el, fmt::format("unknown sprite \"{}\"", bone.sprite));
      return false;
    }
  }
  return true;
}

// Tracks are checked against the bones read so far, so an animation has to follow the bones it
// moves.
bool ReadAnim(const XmlSource& src, const pugi::xml_node& el, const RigData& rig, Clip& anim, std::string* error) {
  if (!ReadClip(src, el, "bone", anim, error)) return false;
  if (rig.FindAnim(anim.name)) {
    *error = src.At(el, fmt::format("a second animation \"{}\"", anim.name));
    return false;
  }
  for (const pugi::xml_node& track : el.children("track")) {
    const std::string_view bone = track.attribute("bone").value();
    if (rig.BoneIndex(bone) < 0) {
      *error = src.At(track, fmt::format("unknown bone \"{}\"", bone));
      return false;
    }
  }
  return true;
}

// The node takes only its pivot here, and its size when it has a sprite; the rest of the pose
// comes from SetToSetupPose.
std::unique_ptr<Node> MakeBone(const BoneDef& def) {
  std::unique_ptr<Node> node;
  if (def.sprite.empty()) {
    node = std::make_unique<Node>(def.name);
  } else {
    node = std::make_unique<Sprite>(def.name, def.sprite);
    node->size = def.size;
  }
  node->pivot = def.pivot;
  return node;
}

}  // namespace

// The pointer leads into anims, so it is good only while this RigData lives and the vector is left
// alone. Rig keeps such pointers in its tracks.
const Clip* RigData::FindAnim(std::string_view anim) const {
  for (const Clip& c : anims)
    if (c.name == anim) return &c;
  return nullptr;
}

int RigData::BoneIndex(std::string_view bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

// The error pointer must not be null, since each failure writes through it. A failure discards the
// partly built rig.
std::shared_ptr<const RigData> RigData::Parse(const std::string& name, std::string text, std::string* error) {
  const XmlSource src(name, std::move(text));
  if (!src.Ok()) {
    *error = src.Error();
    return nullptr;
  }
  const pugi::xml_node root = src.Root();
  if (std::string_view(root.name()) != "rig") {
    *error = src.At(root, fmt::format("the root is <{}>, not <rig>", root.name()));
    return nullptr;
  }
  auto rig = std::make_shared<RigData>();
  rig->name = root.attribute("name").value();
  for (const pugi::xml_node& el : root.children()) {
    if (el.type() != pugi::node_element) continue;
    const std::string_view kind = el.name();
    if (kind == "bone") {
      BoneDef bone;
      if (!ReadBone(src, el, *rig, bone, error)) return nullptr;
      rig->bones.push_back(std::move(bone));
    } else if (kind == "anim") {
      Clip anim;
      if (!ReadAnim(src, el, *rig, anim, error)) return nullptr;
      rig->anims.push_back(std::move(anim));
    } else {
      *error = src.At(el, fmt::format("unknown element <{}>", kind));
      return nullptr;
    }
  }
  return rig;
}

std::shared_ptr<const RigData> RigData::Load(std::string_view rig, std::string* error) {
  // "logo" becomes "rigs/logo.xml", while "rigs/logo.xml" is used as it is.
  const std::string resource = rig.ends_with(".xml") ? std::string(rig) : fmt::format("rigs/{}.xml", rig);
  auto text = ReadResource(resource, error);
  if (!text) return nullptr;
  return Parse(resource, std::move(*text), error);
}

// --- the rig node ---

Rig::Rig(std::string name) : Rig(nullptr, std::move(name)) {}

Rig::Rig(std::shared_ptr<const RigData> data, std::string name) : Node(std::move(name)) {
  // SetData dereferences what it is given, so a null is replaced by an empty rig.
  SetData(data ? std::move(data) : std::make_shared<RigData>());
}

// The new data is read in full before SetData touches the bones, which is why a failed load leaves
// the rig as it was.
bool Rig::Load(std::string_view rig) {
  std::string error;
  auto data = RigData::Load(rig, &error);
  if (!data) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  SetData(std::move(data));
  return true;
}

void Rig::SetData(std::shared_ptr<const RigData> data) {
  // Tracks go before data_ is replaced: their entries hold raw pointers to clips that the old data
  // may be the last to own.
  tracks_.clear();
  // Only bones still directly under the rig are destroyed by this loop; one that is gone or has
  // been moved to another parent is skipped.
  for (const Handle<Node>& bone : bones_)
    if (Node* n = bone.Get(); n && n->Parent() == this) n->Destroy();
  bones_.clear();
  data_ = std::move(data);
  if (Name().empty()) SetName(data_->name);

  const auto& defs = data_->bones;
  std::vector<std::unique_ptr<Node>> made;
  std::vector<Node*> nodes;
  // The three lists share the index of defs. The raw pointers in nodes still find a parent after
  // its owner in made has been moved away, and bones_ keeps file order whatever the z order.
  for (const BoneDef& def : defs) {
    made.push_back(MakeBone(def));
    nodes.push_back(made.back().get());
    bones_.push_back(made.back()->GetHandle());
  }
  SetToSetupPose();
  // Siblings join their parent in z order, file order among equals; the rig's own bones go last, so that they
  // wake (when the rig is live) with their whole subtree in place.
  std::vector<std::size_t> order(defs.size());
  std::iota(order.begin(), order.end(), 0);
  // With z values 1, 0, 1 the order is 1, 0, 2: the stable sort keeps bones 0 and 2 in file order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return defs[a].z < defs[b].z; });
  for (std::size_t i : order)
    if (defs[i].parent >= 0) nodes[static_cast<std::size_t>(defs[i].parent)]->Adopt(std::move(made[i]));
  for (std::size_t i : order)
    if (defs[i].parent < 0) Adopt(std::move(made[i]));
}

// Restores position, rotation, scale and alpha only. A bone whose node is gone is skipped, and its
// slot stays so that the later indices still match.
void Rig::SetToSetupPose() {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    Node* n = bones_[i].Get();
    if (!n) continue;
    const BoneDef& def = data_->bones[i];
    n->position = def.position;
    n->rotation = def.rotation;
    n->scale = def.scale;
    n->alpha = def.alpha;
  }
}

// Null both for an unknown name and for a bone whose node no longer exists.
Node* Rig::Bone(std::string_view bone) const {
  const int i = data_->BoneIndex(bone);
  return i < 0 ? nullptr : bones_[static_cast<std::size_t>(i)].Get();
}

// A finished animation that has no follower is still reported, since nothing but a clear or a
// replacement removes the current entry.
std::string_view Rig::Current(int track) const {
  const auto it = tracks_.find(track);
  if (it == tracks_.end() || !it->second.current) return {};
  return it->second.current->clip->name;
}

// Binds the clip to the bones as they are now and gives the entry a fresh serial, so that even a
// restart of the same clip can be told from the old one. The advance is kept as pending time and
// spent by the next AdvanceTrack.
void Rig::Start(TrackState& track, Queued entry, float advance) {
  const auto resolve = [this](const std::string& bone) { return Bone(bone); };
  track.current.emplace(Playing{entry.clip, entry.loop, std::move(entry.onComplete), ClipCursor(entry.clip, entry.loop),
                                ClipBinding(*entry.clip, resolve), 0.0f, advance, ++serial_});
  track.idle = 0.0f;
}

bool Rig::SetAnimation(int track, std::string_view anim, bool loop, std::function<void()> onComplete) {
  const Clip* clip = data_->FindAnim(anim);
  if (!clip) return false;
  TrackState& t = tracks_[track];
  t.queue.clear();
  Start(t, {clip, loop, 0.0f, std::move(onComplete)}, 0.0f);
  // Poses the bones at once, so the first frame of the clip shows without waiting for Update.
  ApplyPose();
  return true;
}

bool Rig::AddAnimation(int track, std::string_view anim, bool loop, float delay, std::function<void()> onComplete) {
  const Clip* clip = data_->FindAnim(anim);
  if (!clip) return false;
  TrackState& t = tracks_[track];
  const Clip* last = !t.queue.empty() ? t.queue.back().clip : t.current ? t.current->clip : nullptr;
  // On an empty track the wait counts from this call, not from idle time left by an earlier queue.
  if (!last) t.idle = 0.0f;
  // After a clip of 2 seconds, a delay of 0.3 gives 0.3, 0 gives 2, and -0.5 gives 1.5. A looping
  // predecessor counts one pass. With nothing before it, a delay of zero or less starts the entry
  // at the next Update.
  const float startAfter = delay > 0.0f ? delay : std::max(0.0f, (last ? last->length : 0.0f) + delay);
  t.queue.push_back({clip, loop, startAfter, std::move(onComplete)});
  return true;
}

// The bones stay in their last pose if no other track plays. The map entry is kept, because
// AdvanceTrack may be holding a reference to it while a callback calls this.
void Rig::ClearTrack(int track) {
  auto it = tracks_.find(track);
  if (it == tracks_.end()) return;
  it->second.current.reset();
  it->second.queue.clear();
}

void Rig::ClearTracks() {
  for (auto& [index, track] : tracks_) {
    track.current.reset();
    track.queue.clear();
  }
}

bool Rig::AdvanceTrack(int index, float dt) {
  // Callbacks can destroy the rig, so this handle is tested before members are touched again.
  const Handle<Node> self = GetHandle();
  TrackState& track = tracks_[index];
  if (track.current) {
    Playing& p = *track.current;
    // Copied out, because p dangles once a callback replaces or clears the entry.
    const std::uint64_t serial = p.serial;
    const float step = dt + p.pending;
    p.pending = 0.0f;
    p.elapsed += step;
    const std::string anim = p.clip->name;
    // The order matters: track belongs to the rig and may be read only if the rig still exists.
    const auto still = [&] { return self && track.current && track.current->serial == serial; };
    const ClipCursor::Step s = p.cursor.Advance(step, [&](const TimedEvent& e) {
      if (onEvent) onEvent(anim, e.name);
      return still();
    });
    // If only the entry was replaced, the track is done for this frame and the rest of the step is
    // dropped.
    if (!still()) return static_cast<bool>(self);
    for (int i = 0; i < s.loopsCompleted; ++i) {
      if (track.current->onComplete) {
        const auto done = track.current->onComplete;  // the callback may replace the entry
        done();
      }
      if (!still()) return static_cast<bool>(self);
    }
  } else if (!track.queue.empty()) {
    track.idle += dt;
  }
  // Queued followers whose time has come take over, carrying the time past their start.
  while (!track.queue.empty()) {
    // An entry due 1.0 second after its predecessor, met at 1.1, starts with 0.1 pending. The call
    // with dt 0 below then advances it by just that 0.1.
    const float since = track.current ? track.current->elapsed : track.idle;
    if (since < track.queue.front().startAfter) break;
    const float over = since - track.queue.front().startAfter;
    Queued next = std::move(track.queue.front());
    // Taken off the queue before it starts, since the nested call works on the same queue and may
    // start further followers itself.
    track.queue.pop_front();
    Start(track, std::move(next), over);
    if (!AdvanceTrack(index, 0.0f)) return false;
  }
  return static_cast<bool>(self);
}

void Rig::ApplyPose() {
  bool any = false;
  for (const auto& [index, track] : tracks_) any = any || track.current.has_value();
  // With nothing playing, the bones are left alone and keep values set by other code; otherwise
  // the setup pose overwrites those values first.
  if (!any) return;
  SetToSetupPose();
  // The map runs in ascending track number, so a higher track writes last and wins where two move
  // the same value.
  for (const auto& [index, track] : tracks_)
    if (track.current) track.current->binding.Apply(track.current->cursor.Time());
}

void Rig::Update(float dt) {
  dt *= timeScale;
  // The indices are copied first, so a track added by a callback waits for the next Update.
  std::vector<int> indices;
  for (const auto& [index, track] : tracks_) indices.push_back(index);
  for (int index : indices)
    if (!AdvanceTrack(index, dt)) return;
  ApplyPose();
}

}  // namespace fh::engine
