// A tri-peaks level file: read and dealt, or refused with a reason; a dealt level's grid is whole.
#include "fuzz_levels.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fh::fuzz::Text(data, size);
  const int level = fh::fuzz::LevelOf(text);
  fh::fuzz::LevelService service;
  service.files[fh::game::PyramidLevelResource(level)] = std::string(text);
  if (service.levels.GenaratePyramidLevelData(level)) return 0;
  const fh::game::PyramidLevel& def = service.levels.pyramid();
  if (def.tableCards.size() != static_cast<std::size_t>(def.layerCount) * def.yCount * def.xCount)
    fh::fuzz::Broken("the grid does not hold layers x rows x columns cells");
  (void)service.levels.GetLevelTargetScore(level, 2);
  (void)service.levels.GetRandomCard();
  return 0;
}
