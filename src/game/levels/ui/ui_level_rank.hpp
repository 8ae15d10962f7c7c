// The level-rank list: the player's experience rank among 49 made-up rivals, one row per place. The rivals'
// ranks stay at their places; the player takes the place of the first lower rank and the rivals follow one
// another around the player. Each opening scrolls from the bottom of the list up to the player's place.
#pragma once
#include <vector>

#include "engine/label.hpp"
#include "engine/scroll_area.hpp"
#include "engine/sprite.hpp"
#include "game/levels/ui/user_level_view.hpp"
#include "game/ui/ui_base_panel.hpp"

namespace fh::game {

// One row of a rank list: place, avatar in its frame, name and rank.
class RankItem : public engine::Node {
 public:
  static constexpr float kWidth = 640.0f;
  static constexpr float kHeight = 96.0f;
  RankItem();
  void SetRank(int place);
  void SetLevelCount(int rank);
  void SetName(int textId);
  void SetNameText(std::string name);
  void SetFrame(int frame);
  void SetAvatar(int avatar);
  void SetPlayer(bool isPlayer);
  [[nodiscard]] const std::string& NameText() const { return name_->Text(); }
  [[nodiscard]] int Place() const { return place_; }
  [[nodiscard]] int Rank() const { return rank_; }

 private:
  engine::Handle<engine::Sprite> plaque_;
  engine::Handle<engine::Label> placeLabel_, name_, rankLabel_;
  engine::Handle<AvatarBadge> avatar_;
  int avatarIndex_ = 0, frameIndex_ = 0, place_ = 0, rank_ = 0;
};

// Fills a scrolled list with `rows` rank rows, top down, 8 units apart, and sizes the list to hold them: the
// level-rank list's and the weekly race's.
std::vector<engine::Handle<RankItem>> BuildRankRows(engine::ScrollArea& list, int rows);

class UILevelRank : public UIBasePanel {
 public:
  static constexpr int kRows = 50;
  static constexpr float kScrollSeconds = 3.0f;

  UILevelRank() : UIBasePanel("UILevelRank") {}

  std::vector<engine::Handle<RankItem>> rankItems;  // one per place
  engine::Handle<RankItem> userItemInScroll;        // the player's own row: the row at the player's place
  engine::Handle<engine::ScrollArea> scrollRect;

  void OnEnter() override;
  void RefreshContent() override;
  // 1 shows the top of the list, 0 its bottom.
  [[nodiscard]] float VerticalPosition() const;

  void OnBind() override;

 private:
  engine::TweenId scroll_;
};

}  // namespace fh::game
