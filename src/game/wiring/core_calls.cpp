#include "game/wiring/core_calls.hpp"

#include "game/economy/booster_model.hpp"
#include "game/farm/pick_item_model.hpp"
#include "game/farm/research_model.hpp"
#include "game/farm/shovel_item_model.hpp"
#include "game/farm/sickle_item_model.hpp"
#include "game/ui/ui_manager.hpp"

namespace fh::game::wiring {

void OpenStoreForRefusedCharge() { UIManager::Instance().OpenPanel(UIPanelType::UIStore); }
void SetPickCount(int count) { PickItemModel::Instance().SetCount(count); }
void SetShovelCount(int count) { ShovelItemModel::Instance().SetCount(count); }
void SetSickleCount(int count) { SickleItemModel::Instance().SetCount(count); }
void AddBonusUndoBoosters(int count) { BoosterModel::Instance().ChangeCount(BoosterType::Undo, count, true); }

float ResearchBonusPercent(ResearchType type, int item) {
  return ResearchModel::Instance().CurrentPercentage(static_cast<int>(type), item);
}

}  // namespace fh::game::wiring
