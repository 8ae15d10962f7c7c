/*
 * Adds up the factors of the boosters with time left, then lets the rain multiply that sum, or
 * stand in for it when no booster runs.
 */
#include "game/farm/farm_output.hpp"

#include "game/farm/research_model.hpp"
#include "game/farm/video_double_model_farm.hpp"

namespace fh::game {
namespace {
constexpr int kBlueResearch = 1;
constexpr int kRainResearchItem = 5;
}  // namespace

FarmOutput ComputeFarmOutput() {
  FarmOutput out;
  float sum = 0.0f;
  const BoosterDataManager& boosters = BoosterDataManager::Instance();
  for (int i = 0; i < kTimedBoosterTypes; ++i) {
    if (boosters.GetBoosterLeftTime(static_cast<BOOSTER_TYPE>(i)) <= 0.0) continue;
    out.running[static_cast<std::size_t>(i)] = true;
    sum += static_cast<float>(kBoosterFactors[static_cast<std::size_t>(i)]);
    ++out.runningCount;
  }
  if (VideoDoubleModelFarm::Instance().GetDoubleLeftTime() > 0) {
    const float p = ResearchModel::Instance().CurrentPercentage(kBlueResearch, kRainResearchItem);
    const float r = 2.0f * (1.0f + p / 100.0f);
    // With factors 2 and 5 running and a research percentage of 50, r is 3 and the sum 21; rain
    // alone gives 3.
    sum = sum > 0.0f ? sum * r : r;
  }
  out.shownSum = sum;
  if (sum > 1.0f) out.totalTimes = sum;
  return out;
}

}  // namespace fh::game
