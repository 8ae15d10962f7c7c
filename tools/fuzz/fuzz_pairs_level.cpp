// A pairs level file and its fixed deal list (after a zero byte): read and dealt, or refused with a reason.
#include "fuzz_levels.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fh::fuzz::Text(data, size);
  const int level = fh::fuzz::LevelOf(text);
  const std::size_t cut = text.find('\0');
  fh::fuzz::LevelService service;
  service.levels.isPyrimad = false;
  service.files[fh::game::PairsLevelResource(level)] = std::string(text.substr(0, cut));
  if (cut != std::string_view::npos)
    service.files[fh::game::DealListResource(level)] = std::string(text.substr(cut + 1));
  (void)service.levels.GetLevelEditorData(level);
  if (service.levels.GenarateLevelData(level)) return 0;
  (void)service.levels.GetTableCardWithNumberCount(level);
  (void)service.levels.GetLevelToTalTurnCount(level);
  (void)service.levels.GetLevelTargetScore(level, 1);
  (void)service.levels.GetCardFromPair();
  return 0;
}
