/*
 * Works out when the two wheels next give a free spin from one stored instant each, which
 * SaveSpinTime writes and PeriodLeft reads on the game clock. Each tick passes through the shared
 * Tick helper, which raises the wheel's action only when the seconds left have changed.
 */
#include "game/events/prize_wheel_models.hpp"

#include <string>

#include "game/core/stored_value.hpp"
#include "game/events/jackpot_modle.hpp"
#include "game/events/prize_clock.hpp"
#include "game/levels/level_data_manager.hpp"
#include "platform/system_clock.hpp"

namespace fh::game {
namespace {

bool Available(int openLevel) {
  // Test mode skips both the network time and the level check.
  if (prize::TestMode()) return true;
  return prize::NetworkTimeReady() && LevelDataManager::Instance().OpenLevelsCount() >= openLevel;
}

template <class Model>
void Tick(Model& model) {
  if (!model.IsValid()) return;
  const int t = model.GetNextSpinTime();
  if (t < 0 || t == model.lastNextTime) return;
  model.lastNextTime = t;
  Model::actioStatusChanged.Raise();
}

}  // namespace

bool DailyBoosterWheelModel::IsValid() const { return Available(openLevel); }

int DailyBoosterWheelModel::GetNextSpinTime() const {
  if (!IsValid()) return -1;
  return prize::PeriodLeft(kKey, kPeriod);
}

void DailyBoosterWheelModel::SaveSpinTime() {
  const platform::CivilTime now = platform::CivilFromTicks(prize::GameNow());
  // A spin at 18:00 stores 00:00, so 64800 of the 86400 seconds are already gone and 21600 remain.
  WriteText(kKey, std::to_string(platform::TicksFromCivil(now.year, now.month, now.day, 0, 0, 0)));
}

void DailyBoosterWheelModel::TimePassOneSeconds() { Tick(*this); }

bool WinMovesWheelModel::IsValid() const { return Available(openLevel); }

// Unlike the daily wheel, this does not check availability, so call IsValid first, as Tick does.
int WinMovesWheelModel::GetNextSpinTime() const { return prize::PeriodLeft(kKey, kPeriod); }

void WinMovesWheelModel::SaveSpinTime() { WriteText(kKey, std::to_string(prize::GameNow())); }

void WinMovesWheelModel::TimePassOneSeconds() { Tick(*this); }

void RegisterPrizeTicks() {
  TimeManager& clock = TimeManager::Instance();
  clock.SetTickListener(TickListener::DailyBoosterWheel,
                        [] { DailyBoosterWheelModel::Instance().TimePassOneSeconds(); });
  clock.SetTickListener(TickListener::WinMovesWheel, [] { WinMovesWheelModel::Instance().TimePassOneSeconds(); });
  JackpotModle::RegisterTick();
}

}  // namespace fh::game
