// Every clip the game plays is synthesised into the build's assets and found there by name.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.hpp"
#include "engine/audio.hpp"
#include "platform/sdl_audio.hpp"

namespace fh {
namespace {

// The effects the game plays by name, one space between names.
constexpr std::string_view kEffects =
    "balloon_bust begin_bonus button_taped button_tapped can_not_select card_up chest_land chest_open "
    "chest_open_short coins_shop_open combo dailog_enter dailog_exit daily_login_reward daily_win_end "
    "firework_bomb firework_explode1 firework_explode2 firework_up fireworks flip_card flower_grow "
    "flower_grow_big focus gold_coin_collect gold_coin_show gold_collected harvest JackpotBottom "
    "JackpotCollision JackpotDrop JackpotReward level_star_show level_up level_up_framland level_up_huge "
    "LevelShowStar LevelStarCollect1 LevelStarCollect2 LevelStarCollect3 lose lukcy MoveAvatar new_item "
    "panda_boobser_ready panda_boobser_use pass_add_points pass_first pass_star perfect perfect_score "
    "PickCard piggy_add_gems poins_to_item Setcard should_undo spend_coins spin star_chest_collect_1 "
    "star_chest_collect_2 star_chest_collect_3 star_xp successful tips unlock UnlockLevel UseTool "
    "wonderful_firework ";

TEST(SoundClips, EveryClipTheGamePlaysExists) {
  std::vector<std::string> names;
  std::istringstream words{std::string(kEffects)};
  for (std::string name; words >> name;) names.push_back(name);
  ASSERT_EQ(names.size(), 68u);
  for (int step = 0; step < 10; ++step) names.push_back("combo" + std::to_string(step));
  names.push_back("music");
  names.push_back("music_farm");

  const engine::Assets assets = engine::Assets::Standard(std::nullopt);
  platform::SilentAudio audio(engine::ReaderOf(assets));
  // The device decodes each file, so this also shows the mixer reads what the synthesiser writes.
  std::unique_ptr<engine::Audio> device = engine::OpenAudio(assets);
  for (const std::string& name : names) {
    EXPECT_TRUE(audio.HasClip(name)) << "no clip " << name;
    EXPECT_TRUE(device->HasClip(name)) << "unreadable clip " << name;
  }
}

}  // namespace
}  // namespace fh
