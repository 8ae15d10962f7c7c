/*
 * Draws one reward as a card. The constructor builds the background, picture, count label and
 * duration badge and keeps handles to the parts that change; Init then fills them for one entry,
 * showing either the count or the badge.
 */
#include "game/events/reward_card.hpp"

#include "game/ui/ui_text.hpp"

namespace fh::game {

const char* RewardArt(GameItem item) {
  switch (item) {
    case GameItem::Gems:
      return "icon_gem";
    case GameItem::Coins:
      return "icon_coin";
    case GameItem::Lives:
      return "icon_heart";
    case GameItem::Points:
      return "icon_points";
    case GameItem::Turnover:
      return "art/boosters/turnover.svg";
    case GameItem::Add3Cards:
      return "art/boosters/add3cards.svg";
    case GameItem::AddJoker:
      return "art/boosters/addjoker.svg";
    case GameItem::Wild:
      return "art/boosters/wild.svg";
    case GameItem::Fireworks:
      return "art/boosters/fireworks.svg";
    case GameItem::Undo:
      return "art/boosters/undo.svg";
    case GameItem::Add5Cards:
      return "art/boosters/add5cards.svg";
  }
  // Reached for a value outside the cases above, so a caller gets a drawable name and not null.
  return "icon_gem";
}

Rewards::Rewards() : Node("RewardItem") {
  size = {kWidth, kHeight};
  auto& card = AddChild<engine::Sprite>("Card", "art/events/reward_card.svg");
  card.size = size;
  auto& icon = AddChild<engine::Sprite>("Icon", "icon_gem");
  icon.size = {84.0f, 84.0f};
  icon.position = {0.0f, 14.0f};
  icon.preserveAspect = true;
  item = icon.HandleAs<engine::Sprite>();
  auto& count = AddChild<engine::Label>("Count", "x1");
  count.size = {110.0f, 40.0f};
  count.position = {0.0f, -48.0f};
  count.style.size = 30.0f;
  count.style.wrap = false;
  count.style.outlineWidth = 3.0f;
  count.style.outlineColour = 0xFF23512Fu;
  countText = count.HandleAs<engine::Label>();
  auto& badge = AddChild<engine::Sprite>("Unlimited", "counter_plaque");
  badge.size = {104.0f, 42.0f};
  // Same spot as the count: Init shows one of the two, never both.
  badge.position = {0.0f, -48.0f};
  unlimitedSeconds = badge.GetHandle();
  auto& seconds = badge.AddChild<engine::Label>("Seconds", "1H");
  seconds.size = {92.0f, 36.0f};
  seconds.style.size = 26.0f;
  seconds.style.wrap = false;
  seconds.style.outlineWidth = 2.0f;
  secondsText = seconds.HandleAs<engine::Label>();
}

// Whole units, rounded down: 5400 seconds give "1H " and 1800 give "30M ", while 45 give "0M ".
std::string Rewards::SecondsText(int unlimitedS) {
  if (unlimitedS >= 3600) return std::to_string(unlimitedS / 3600) + "H ";
  return std::to_string(unlimitedS / 60) + "M ";
}

void Rewards::Init(int gameItemCount, int unlimitedS, GameItem gameItems, bool isOverturn) {
  gameItemsSecondes = unlimitedS;
  gameItemsCount = gameItemCount;
  gameItem = gameItems;
  secondsText->SetText(SecondsText(unlimitedS));
  // A count of 0 marks a timed entry. With 0 and 3600 seconds the badge reads "1H " and the label
  // is hidden; with 3 the label reads "x3" and the badge is hidden.
  unlimitedSeconds->SetActive(gameItemCount == 0);
  // The amount of a counted entry shows beside its picture.
  countText->SetActive(gameItemCount != 0);
  countText->SetText("x" + std::to_string(gameItemCount));
  item->SetArt(RewardArt(gameItems));
  // Mirrors the card from its present scale, so a second Init with isOverturn set turns it back.
  if (isOverturn) scale.x = -scale.x;
}

void Rewards::ShowIcon(bool show) { item->SetActive(show); }

}  // namespace fh::game
