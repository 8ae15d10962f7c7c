// Cut-out rigs: a tree of bones, each optionally carrying a picture, posed by named keyframe animations.
// Read from rigs/NAME.xml (the format is in docs/animation.md). A `Rig` node builds the bones as its
// children and plays animations on numbered tracks, looped or not, with queued followers, completion
// callbacks and timed events; higher tracks are applied over lower ones.
//
//   Rig& logo = parent.AddChild<Rig>("Logo");
//   logo.Load("logo");  // or "rigs/logo.xml"
//   logo.SetAnimation(0, "into", false);
//   logo.AddAnimation(0, "standby", true);
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keyframes.hpp"
#include "engine/node.hpp"

namespace fh::engine {

struct BoneDef {
  std::string name;
  int parent = -1;     // index of a bone defined before this one
  std::string sprite;  // art resource, or empty for a bare bone
  Vec2 position;       // relative to the parent bone
  float rotation = 0.0f;
  Vec2 scale{1.0f, 1.0f};
  float alpha = 1.0f;
  int z = 0;               // orders siblings, lowest drawn first
  Vec2 pivot{0.5f, 0.5f};  // of the sprite box, from its lower-left corner
  Vec2 size;               // the sprite's design size
};

struct RigData {
  std::string name;
  std::vector<BoneDef> bones;  // parents before children
  std::vector<Clip> anims;     // tracks target bones by name

  [[nodiscard]] const Clip* FindAnim(std::string_view anim) const;
  [[nodiscard]] int BoneIndex(std::string_view bone) const;

  // `name` stands for the file in errors ("rigs/logo.xml:7: unknown ease \"outBak\"").
  static std::shared_ptr<const RigData> Parse(const std::string& name, std::string text, std::string* error);
  // "NAME" (read as rigs/NAME.xml) or a resource ending in ".xml", through the context's assets.
  static std::shared_ptr<const RigData> Load(std::string_view rig, std::string* error);
};

class Rig : public Node {
 public:
  // A rig without bones until it is loaded.
  explicit Rig(std::string name = {});
  explicit Rig(std::shared_ptr<const RigData> data, std::string name = {});
  // Replaces the bones with those of the rig read as RigData::Load does, stopping every track. False (and the
  // rig unchanged) when it cannot be read; the reason goes to the log.
  bool Load(std::string_view rig);
  void SetData(std::shared_ptr<const RigData> data);

  // Replaces what plays on the track, at once. False (and nothing changes) for an unknown animation.
  bool SetAnimation(int track, std::string_view anim, bool loop, std::function<void()> onComplete = {});
  // Queues an animation after the track's last one: delay > 0 starts it that many seconds after the last
  // one started; otherwise it starts when the last one ends its first pass, plus delay.
  bool AddAnimation(int track, std::string_view anim, bool loop, float delay = 0.0f,
                    std::function<void()> onComplete = {});
  void ClearTrack(int track);
  void ClearTracks();
  // Puts every bone back in the pose of the file.
  void SetToSetupPose();

  // The animation playing on a track, or empty.
  [[nodiscard]] std::string_view Current(int track) const;
  [[nodiscard]] Node* Bone(std::string_view bone) const;
  [[nodiscard]] const RigData& Data() const { return *data_; }

  float timeScale = 1.0f;
  // Every event of every track: the animation's name and the event's.
  std::function<void(const std::string& anim, const std::string& event)> onEvent;

 protected:
  void Update(float dt) override;

 private:
  struct Queued {
    const Clip* clip;
    bool loop;
    float startAfter;  // seconds after the previous entry started
    std::function<void()> onComplete;
  };
  struct Playing {
    const Clip* clip;
    bool loop;
    std::function<void()> onComplete;
    ClipCursor cursor;
    ClipBinding binding;
    float elapsed = 0.0f;  // seconds since it started
    float pending = 0.0f;  // time it owes: how late it started within the frame
    std::uint64_t serial = 0;
  };
  struct TrackState {
    std::optional<Playing> current;
    std::deque<Queued> queue;
    float idle = 0.0f;  // seconds since the track became empty, for a queued start
  };

  void Start(TrackState& track, Queued entry, float advance);
  // False when a callback destroyed the rig.
  bool AdvanceTrack(int index, float dt);
  void ApplyPose();

  std::shared_ptr<const RigData> data_;
  std::vector<Handle<Node>> bones_;
  std::map<int, TrackState> tracks_;
  std::uint64_t serial_ = 0;
};

}  // namespace fh::engine
