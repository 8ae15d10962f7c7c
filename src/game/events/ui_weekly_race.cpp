/*
 * Fills 26 ranking rows and a three-step podium from the weekly race model, then scrolls the list
 * towards the player's place. OnBind collects the rows and moves the effect node into the list,
 * and OnEnter calls RefreshContent, which does the filling. Timers set at its end call
 * ShowUserEffect, which switches the effect on for a player in the first three places.
 */
#include "game/events/ui_weekly_race.hpp"

#include "game/events/weekly_race_model.hpp"
#include "game/levels/ui/user_level_view.hpp"
#include "game/levels/user_level_model.hpp"
#include "game/ui/ui_sound.hpp"
#include "game/wiring/ui_calls.hpp"

namespace fh::game {
namespace {

constexpr int kPictures = GamePlayer::kPictures;

}  // namespace

// Places 0 to 5 stay at the top and places from 23 on go to the bottom. Between them the value
// falls by 1/19 a place: place 6 gives 16/19 + 0.1, about 0.94, and place 22 gives 0.1.
float UIWeeklyRace::ScrollTarget(int u) {
  if (u < 6) return 1.0f;
  if (u > 22) return 0.0f;
  return static_cast<float>(22 - u) / 19.0f + 0.1f;
}

void UIWeeklyRace::OnBind() {
  UIPanelSingleton::OnBind();
  scrollRect = Bind<engine::ScrollArea>("Frame/Content/List").HandleAs<engine::ScrollArea>();
  engine::ScrollArea& list = *scrollRect.Get();
  rankItems = BuildRankRows(list, kRows);
  engine::Node& effect = Bind<engine::Node>("Frame/Content/Top3");
  effect.SetParent(list.Content());  // it rides on the player's row
  objUserTop3Effect = effect.GetHandle();
}

void UIWeeklyRace::OnEnter() {
  UIPanelSingleton::OnEnter();
  RefreshContent();
}

void UIWeeklyRace::RefreshContent() {
  WeeklyRaceModel& model = WeeklyRaceModel::Instance();
  // This call also sets model.userIndex, so it has to run before u is read below.
  const std::vector<int> counts = model.GetCurrentTopList();
  const std::vector<GamePlayer> rivals = model.GamePlayerListReserialize();
  const std::vector<int> order = model.RankPlayerListReserialize();
  const int u = model.userIndex;
  UserLevelModel& player = UserLevelModel::Instance();

  RankItem& own = *rankItems[static_cast<std::size_t>(u)].Get();
  own.SetPlayer(true);
  own.SetRank(u + 1);
  own.SetLevelCount(model.GetUserPassedLevelThisWeek());
  own.SetNameText(player.Name());
  own.SetFrame(player.FrameIndex() % kPictures);
  own.SetAvatar(player.AvatarIndex() % kPictures);
  // Each rival keeps its own row; the order list only sets the order they are filled in.
  for (int r : order) {
    // Rival numbers leave the player out, row numbers count him in. With u = 3, rivals 0 to 2 take
    // rows 0 to 2 and rivals 3 to 24 take rows 4 to 25. The counts already include the player, so
    // they are indexed by row.
    const int row = r < u ? r : r + 1;
    RankItem& item = *rankItems[static_cast<std::size_t>(row)].Get();
    const GamePlayer& rival = rivals[static_cast<std::size_t>(r)];
    item.SetPlayer(false);
    item.SetRank(row + 1);
    item.SetLevelCount(counts[static_cast<std::size_t>(row)]);
    item.SetName(rival.nameIndex);
    item.SetFrame(rival.frameIndex % kPictures);
    item.SetAvatar(rival.iconIndex % kPictures);
  }

  // The leaders stand on the podium's steps.
  for (int place = 0; place < 3; ++place) {
    auto* badge = FindAs<AvatarBadge>("Frame/Content/Podium/Place" + std::to_string(place + 1));
    if (!badge) continue;
    if (place == u) {
      badge->Set(player.AvatarIndex() % kPictures, player.FrameIndex() % kPictures);
    } else {
      const GamePlayer& rival = rivals[static_cast<std::size_t>(place < u ? place : place - 1)];
      badge->Set(rival.iconIndex % kPictures, rival.frameIndex % kPictures);
    }
  }

  engine::ScrollArea& list = *scrollRect.Get();
  list.SetOffset(0.0f);
  // ScrollTarget measures from the bottom and the offset from the top, hence the 1 minus: place 22
  // ends at 0.9 of MaxOffset.
  list.ScrollTo((1.0f - ScrollTarget(u)) * list.MaxOffset(), kScrollSeconds);
  if (engine::Node* effect = objUserTop3Effect.Get()) {
    // ShowUserEffect returns early on an active effect, so without this a second refresh would not
    // play it again.
    effect->SetActive(false);
    effect->position = {0.0f, own.position.y};
  }
  // The podium's places light up one after another as the list opens.
  for (int i = 0; i < 3; ++i) {
    auto self = HandleAs<UIWeeklyRace>();
    engine::World::Current().Invoke(*this, 0.3f + 0.25f * static_cast<float>(i), [self, i] {
      if (UIWeeklyRace* panel = self.Get()) panel->ShowUserEffect(i);
    });
  }
}

void UIWeeklyRace::ShowUserEffect(int /*index*/) {
  if (WeeklyRaceModel::Instance().userIndex > 2) return;
  if (engine::Node* effect = objUserTop3Effect.Get()) {
    // RefreshContent sets three timers, at 0.3, 0.55 and 0.8 seconds. The first to arrive starts
    // the effect and its sound, and the others stop here.
    if (effect->ActiveSelf()) return;
    effect->SetActive(true);
    PlayUiEffect("perfect");
  }
}

void UIWeeklyRace::OnCloseAnimationFinshied() {
  UIPanelSingleton::OnCloseAnimationFinshied();
  if (!shouldCheckPopUp) return;
  // Cleared before the call, so one request leads to one check even if the panel closes again.
  shouldCheckPopUp = false;
  wiring::CheckFinishPopUp();
}

}  // namespace fh::game
