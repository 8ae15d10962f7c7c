#include "game/core/kept_objects.hpp"

#include "engine/animator.hpp"
#include "engine/context.hpp"
#include "engine/template.hpp"
#include "engine/world.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/system_notify.hpp"
#include "game/core/time_manager.hpp"
#include "game/economy/lives_model.hpp"
#include "game/events/prize_classes.hpp"
#include "game/farm/daily_login_farm_model.hpp"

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
    LivesModel::RegisterTick();  // the clock is new after every boot, and so is its list of ticking models
    kept.AddChild<TimeManagerObject>();
  }
  AudioManager::CreatAudioManager();
  SystemNotify::Create();
  DailyLoginFarmModel::RegisterTick();
  InstallPrizeHooks();
}

void WarmTemplate(std::string_view name) {
  engine::Templates* templates = engine::Ctx().templates;
  if (!templates) return;
  // A template that a later part of the game brings may not be there yet; look for its one file, not the list.
  if (!engine::Ctx().assets->Find("templates/" + std::string(name) + ".xml")) return;
  std::unique_ptr<engine::Node> copy = templates->Build(name);  // parsed and kept; the copy never wakes
}

void PlayInit(engine::Node& screen) {
  auto& animator = screen.AddChild<engine::Animator>();
  if (animator.Load("anims/loading.xml")) animator.SetTrigger("init");
}

}  // namespace fh::game
