/*
 * Builds the rank rows once, at binding, and refills those same rows at each refresh, which every
 * opening triggers. The model supplies the ranks by place, the rivals in order and the player's
 * index; the player is written into the row at that index and the rivals close up around it. Rows
 * beyond the model's list are hidden rather than removed, so a later, longer list can use them
 * again.
 */
#include "game/levels/ui/ui_level_rank.hpp"

#include "game/ui/ui_text.hpp"

#include <string>

#include "engine/tween.hpp"
#include "game/levels/level_rank_model.hpp"
#include "game/levels/user_level_model.hpp"

namespace fh::game {
namespace {
constexpr float kRowGap = 8.0f;
}  // namespace

RankItem::RankItem() : Node("RankItem") {
  size = {kWidth, kHeight};
  auto& plaque = AddChild<engine::Sprite>("Plaque", "art/maps/rank_row.svg");
  plaque.size = size;
  plaque_ = plaque.HandleAs<engine::Sprite>();
  auto& place = AddChild<engine::Label>("Place");
  place.size = {84.0f, 60.0f};
  place.position = {-kWidth * 0.5f + 52.0f, 0.0f};
  place.style.size = 36.0f;
  place.style.colour = 0xFF3B2A1Cu;
  place.style.wrap = false;
  placeLabel_ = place.HandleAs<engine::Label>();
  auto& avatar = AddChild<AvatarBadge>(80.0f);
  avatar.position = {-kWidth * 0.5f + 140.0f, 0.0f};
  avatar_ = avatar.HandleAs<AvatarBadge>();
  auto& name = AddChild<engine::Label>("Name");
  name.size = {300.0f, 56.0f};
  name.position = {-kWidth * 0.5f + 350.0f, 0.0f};
  name.style.size = 30.0f;
  name.style.colour = 0xFF3B2A1Cu;
  name.style.align = platform::TextAlign::Start;
  name.style.wrap = false;
  name_ = name.HandleAs<engine::Label>();
  auto& badge = AddChild<engine::Sprite>("RankBadge", "art/maps/rank_badge.svg");
  badge.size = {84.0f, 84.0f};
  badge.position = {kWidth * 0.5f - 60.0f, 0.0f};
  auto& rank = AddChild<engine::Label>("Rank");
  rank.size = {64.0f, 44.0f};
  rank.position = {kWidth * 0.5f - 60.0f, -2.0f};
  rank.style.size = 30.0f;
  rank.style.wrap = false;
  rank.style.outlineWidth = 3.0f;
  rank.style.outlineColour = 0xFF9A6234u;
  rankLabel_ = rank.HandleAs<engine::Label>();
}

void RankItem::SetRank(int place) {
  place_ = place;
  placeLabel_->SetText(std::to_string(place));
}
// Takes the rank as it is to be shown: callers with a 0-based level add the 1 themselves.
void RankItem::SetLevelCount(int rank) {
  rank_ = rank;
  rankLabel_->SetText(std::to_string(rank));
}
void RankItem::SetName(int textId) {
  name_->SetText(TextOf(textId));
  name_->textId = textId;  // follows the language
}
void RankItem::SetNameText(std::string name) {
  // A row that showed a rival earlier still carries that rival's text id; without the reset a
  // language change could write the rival's name over this one.
  name_->textId.reset();
  name_->SetText(std::move(name));
}
void RankItem::SetFrame(int frame) {
  frameIndex_ = frame;
  // The badge takes picture and frame together, so each of the two setters passes on the other's
  // stored value and they can be called in either order.
  avatar_->Set(avatarIndex_, frameIndex_);
}
void RankItem::SetAvatar(int avatar) {
  avatarIndex_ = avatar;
  avatar_->Set(avatarIndex_, frameIndex_);
}
void RankItem::SetPlayer(bool isPlayer) {
  plaque_->SetArt(isPlayer ? "art/maps/rank_row_player.svg" : "art/maps/rank_row.svg");
}

std::vector<engine::Handle<RankItem>> BuildRankRows(engine::ScrollArea& list, int rows) {
  std::vector<engine::Handle<RankItem>> out;
  // Each row brings its own gap and one more closes the list: 50 rows of 96 with gaps of 8 need 50
  // * 104 + 8 = 5208 units.
  list.contentLength = static_cast<float>(rows) * (RankItem::kHeight + kRowGap) + kRowGap;
  const float top = list.size.y * 0.5f;
  for (int i = 0; i < rows; ++i) {
    auto& row = list.Content().AddChild<RankItem>();
    // The qualifier is needed because RankItem::SetName(int) hides the node's own SetName.
    row.engine::Node::SetName("Row" + std::to_string(i));
    // Positions are row centres measured from the list's middle, with y upwards: row 0 lies 8 + 48
    // = 56 units below the top edge, row 1 another 104 below that.
    row.position = {0.0f,
                    top - kRowGap - RankItem::kHeight * 0.5f - static_cast<float>(i) * (RankItem::kHeight + kRowGap)};
    out.push_back(row.HandleAs<RankItem>());
  }
  return out;
}

void UILevelRank::OnBind() {
  UIBasePanel::OnBind();
  scrollRect = Bind<engine::ScrollArea>("Frame/Content/List").HandleAs<engine::ScrollArea>();
  engine::ScrollArea& list = *scrollRect.Get();
  rankItems = BuildRankRows(list, kRows);
}

void UILevelRank::OnEnter() {
  UIBasePanel::OnEnter();
  RefreshContent();
}

float UILevelRank::VerticalPosition() const {
  const engine::ScrollArea& list = *scrollRect.Get();
  const float max = list.MaxOffset();
  // When all rows fit there is nothing to scroll; answering 1 (the top) also avoids dividing by
  // zero.
  return max <= 0.0f ? 1.0f : 1.0f - list.Offset() / max;
}

void UILevelRank::RefreshContent() {
  LevelRankModel& model = LevelRankModel::Instance();
  const std::vector<int> ranks = model.GetTopListLevels();
  const std::vector<GamePlayer> rivals = model.LevelRankListReserialize();
  const int rows = static_cast<int>(model.GetTopListLevels().size());
  const int user = model.userIndex();
  UserLevelModel& player = UserLevelModel::Instance();

  for (int i = 0; i < kRows; ++i) {
    RankItem& row = *rankItems[static_cast<std::size_t>(i)].Get();
    // Set both ways, because a row hidden by a shorter list must come back when the list grows.
    row.SetActive(i < rows);
    if (i >= rows) continue;
    row.SetRank(i + 1);
    row.SetPlayer(i == user);
    if (i == user) {
      // The stored level counts from 0 and the list shows ranks from 1.
      row.SetLevelCount(player.level() + 1);
      row.SetNameText(player.Name());
      row.SetFrame(player.level() % AvatarArt::kFrames);
      row.SetAvatar(player.level() % AvatarArt::kAvatars);
      userItemInScroll = row.HandleAs<RankItem>();
      continue;
    }
    // The rivals' list has no entry for the player, so places below the player shift by one: with
    // the player at index 10, row 9 takes rival 9 and row 11 takes rival 10. The ranks are indexed
    // by place and need no shift.
    const int j = i < user ? i : i - 1;
    const GamePlayer& rival = rivals[static_cast<std::size_t>(j)];
    row.SetLevelCount(ranks[static_cast<std::size_t>(i)]);
    row.SetName(rival.nameIndex);
    row.SetFrame(rival.frameIndex % AvatarArt::kFrames);
    row.SetAvatar(rival.iconIndex);
  }

  engine::ScrollArea& list = *scrollRect.Get();
  // Jumping to the bottom first gives each refresh the same starting point, wherever the list was
  // left.
  list.SetOffset(list.MaxOffset());  // the bottom
  // ScrollTarget counts like VerticalPosition, 1 for the top, while offsets grow downwards from 0;
  // hence the inversion. A target of 0.75 becomes a quarter of the largest offset.
  const float target = (1.0f - LevelRankModel::ScrollTarget(user)) * list.MaxOffset();
  list.ScrollTo(target, kScrollSeconds);
}

}  // namespace fh::game
