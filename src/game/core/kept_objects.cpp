#include "game/core/kept_objects.hpp"

#include "engine/world.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/time_manager.hpp"

namespace fh::game {
namespace {

// The game clock's object: advances the clock by each frame's time.
class TimeManagerObject : public engine::Node {
 public:
  TimeManagerObject() : Node("TimeManager") {}

 protected:
  void Update(float dt) override { TimeManager::Instance().Update(dt); }
};

}  // namespace

void CreateKeptObjects() {
  engine::Node& kept = engine::World::Current().KeptRoot();
  if (!kept.Find("TimeManager")) {
    TimeManager::CreatTimeManager();
    kept.AddChild<TimeManagerObject>();
  }
  AudioManager::CreatAudioManager();
  SystemNotify::Create();
}

}  // namespace fh::game
