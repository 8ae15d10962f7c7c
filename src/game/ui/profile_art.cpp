/*
 * Looks up a badge's parts by name and sets each one found from the avatar and frame numbers.
 */
#include "game/ui/profile_art.hpp"

#include <string>

#include "engine/label.hpp"
#include "engine/sprite.hpp"

namespace fh::game {
namespace {

constexpr std::uint32_t kLockedGrey = 0x9a9a9a;

}  // namespace

void DressAvatarBadge(engine::Node& badge, int avatar, int frame, bool locked) {
  // Frame 7 gets ring shade 7 % 6 = 1; a number outside 0 to 29 counts as frame 0.
  const FrameStyle style = FrameStyleOf(frame);
  if (auto* ring = badge.FindAs<engine::Sprite>("Ring"))
    ring->colour = engine::Colour::Hex(locked ? kLockedGrey : style.ring);
  if (auto* picture = badge.FindAs<engine::Label>("Picture")) {
    picture->textId.reset();
    picture->SetText(std::string(AvatarPicture(avatar)));
  }
  if (auto* ornament = badge.FindAs<engine::Label>("Ornament")) {
    ornament->textId.reset();
    ornament->SetText(std::string(style.ornament));
    // Set both ways, so a badge dressed again regains its ornament after frame 0.
    ornament->SetActive(!style.ornament.empty());
    ornament->alpha = locked ? 0.45f : 1.0f;
  }
}

}  // namespace fh::game
