/*
 * Runs the panel in which a chest drops in, opens to show its reward cards and pays them. The
 * caller sets chestType, and passReward if wanted, before the panel opens; OnEnter reads them,
 * fills the cards and starts DropIn, after which the Open button starts the Open routine and Claim
 * pays and closes. The rewards shown are kept in shown_, while opening_ and claimed_ hold each tap
 * to one effect per showing. A level chest is paid at the tap, a star chest only after its gems
 * have flown, and gemsFlying_ bridges that gap even when the panel has closed.
 */
#include "game/levels/ui/ui_chest_open.hpp"

#include "game/ui/ui_text.hpp"

#include <string>

#include <utility>

#include "engine/button.hpp"
#include "engine/tween.hpp"
#include "game/levels/chest_models.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/levels/level_random.hpp"
#include "game/ui/ui_sound.hpp"

namespace fh::game {
namespace {

// A reward card: the picture in its upper part, the amount along its foot.
constexpr float kCardWidth = 160.0f;
// The chest lands soon after the panel pops in and Open follows as it settles, full size within the
// panel's first second.
constexpr float kLandAfter = 0.2f;
constexpr float kOpenAfter = 0.2f;
constexpr float kCardHeight = 190.0f;
constexpr float kPicture = 104.0f;
constexpr float kPictureY = 22.0f;
constexpr int kTextLevel = 59;
constexpr int kTextStarChest = 45;

struct Look {
  const char* icon;   // a picture of our own, or nullptr
  const char* emoji;  // else an emoji in the round badge
};

// Fills one of the two fields and leaves the other null, which Set uses to choose between the
// plain picture and the round badge.
Look LookOf(GameItem item) {
  switch (item) {
    case GameItem::Gems:
      return {"icon_gem", nullptr};
    case GameItem::Coins:
      return {"icon_coin", nullptr};
    case GameItem::Lives:
      return {"icon_heart", nullptr};
    case GameItem::Points:
      return {"icon_points", nullptr};
    case GameItem::Turnover:
      return {"art/boosters/turnover.svg", nullptr};
    case GameItem::Add3Cards:
      return {"art/boosters/add3cards.svg", nullptr};
    case GameItem::AddJoker:
      return {"art/boosters/addjoker.svg", nullptr};
    case GameItem::Wild:
      return {"art/boosters/wild.svg", nullptr};
    case GameItem::Fireworks:
      return {"art/boosters/fireworks.svg", nullptr};
    case GameItem::Undo:
      return {"art/boosters/undo.svg", nullptr};
    case GameItem::Add5Cards:
      return {"art/boosters/add5cards.svg", nullptr};
  }
  // Reached for a value outside the listed items; the card then shows a gem and is not left blank.
  return {"icon_gem", nullptr};
}

}  // namespace

RewardSlot::RewardSlot() : Node("RewardSlot") {
  size = {kCardWidth, kCardHeight};
  auto& card = AddChild<engine::Sprite>("Card", "art/store/store_tile.svg");
  card.size = size;
  auto& badge = AddChild<engine::Sprite>("Badge", "button_icon");
  badge.size = {kPicture, kPicture};
  badge.position = {0.0f, kPictureY};
  badge_ = badge.HandleAs<engine::Sprite>();
  auto& emoji = AddChild<engine::Label>("Emoji");
  emoji.size = {kPicture * 0.8f, kPicture * 0.8f};
  emoji.position = {0.0f, kPictureY + 4.0f};
  emoji.style.size = 56.0f;
  emoji.style.wrap = false;
  emoji_ = emoji.HandleAs<engine::Label>();
  auto& icon = AddChild<engine::Sprite>("Icon", "icon_gem");
  icon.size = {kPicture, kPicture};
  icon.position = {0.0f, kPictureY};
  icon.preserveAspect = true;
  icon_ = icon.HandleAs<engine::Sprite>();
  auto& amount = AddChild<engine::Label>("Amount", "+0");
  amount.size = {kCardWidth - 20.0f, 50.0f};
  // Measured from the card's middle: -190 * 0.5 + 38 gives -57, which is 38 units above the foot.
  amount.position = {0.0f, -kCardHeight * 0.5f + 38.0f};
  amount.style.size = 40.0f;
  amount.style.wrap = false;
  amount.style.outlineWidth = 3.0f;
  amount.style.outlineColour = 0xFF23512Fu;
  amount_ = amount.HandleAs<engine::Label>();
}

// The picture, badge and emoji all exist from the constructor on, so a card can be filled again
// for another item by switching them on and off.
void RewardSlot::Set(Reward reward) {
  const Look look = LookOf(reward.item);
  icon_->SetActive(look.icon != nullptr);
  if (look.icon) icon_->SetArt(look.icon);
  badge_->SetActive(look.emoji != nullptr);
  emoji_->SetActive(look.emoji != nullptr);
  if (look.emoji) emoji_->SetText(look.emoji);
  amount_->SetText("+" + std::to_string(reward.count));
}

void UIChestOpen::OnBind() {
  UIPanelSingleton::OnBind();
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i] = Bind<RewardSlot>("Frame/Content/Reward" + std::to_string(i)).HandleAs<RewardSlot>();
    // Open moves the cards about, so their template places are remembered for OnButtonClaimTaped
    // to restore.
    homes_[i] = slots_[i]->position;
  }
  title_ = Bind<engine::Label>("Frame/Title/Label").HandleAs<engine::Label>();
  chest_ = Bind<engine::Sprite>("Frame/Content/Chest").HandleAs<engine::Sprite>();
  open_ = Bind<engine::Node>("Frame/Content/ButtonOpen").GetHandle();
  claim_ = Bind<engine::Node>("Frame/Content/ButtonClaim").GetHandle();
  auto self = HandleAs<UIChestOpen>();
  Bind<engine::Button>("Frame/Content/ButtonClaim").onClick.Add([self] {
    if (UIChestOpen* panel = self.Get()) panel->OnButtonClaimTaped();
  });
  Bind<engine::Button>("Frame/Content/ButtonOpen").onClick.Add([self] {
    if (UIChestOpen* panel = self.Get()) panel->OnButtonOpenTaped();
  });
}

void UIChestOpen::OnEnter() {
  UIPanelSingleton::OnEnter();
  claimed_ = false;
  opening_ = false;
  // The request is used up by this showing, whatever the chest kind, so it cannot leak into a
  // later one. A star chest ignores it.
  pass_ = passReward && chestType == kLevelChest;
  passReward = false;
  RefreshContent();
  for (auto& slot : slots_) slot->SetActive(false);
  open_->SetActive(false);
  claim_->SetActive(false);
  // Keeps the chest out of sight until DropIn lands it.
  chest_->scale = {0.0f, 0.0f};
  // A star chest whose gems are still flying is being paid: it does not open a second time.
  if (chestType == kStarChest && gemsFlying_) {
    // With claimed_ set, a tap on Claim can pay nothing. The closing step is put off through a
    // timer so that it does not run inside OnEnter.
    claimed_ = true;
    engine::World::Current().Invoke(*this, 0.0f, [self = HandleAs<UIChestOpen>()] {
      if (UIChestOpen* panel = self.Get()) panel->OnCloseAnimationFinshied();
    });
    return;
  }
  StartRoutine(DropIn());
}

void UIChestOpen::RefreshContent() {
  if (chestType == kStarChest) {
    shown_ = StarChestModel::Instance().Rewards();
    // The caption is built in code, so the label must stop following a text id.
    title_->textId.reset();
    title_->SetText(TextOf(kTextStarChest));
    chest_->SetArt("art/maps/chest_star.svg");
  } else {
    const int level = LevelDataManager::Instance().CurrentLevel();
    shown_ = LevelChestModel::Instance().Rewards(LevelChestModel::ChestOfLevel(level));
    title_->textId.reset();
    title_->SetText(TextOf(kTextLevel) + " " + std::to_string(level));
    chest_->SetArt("art/maps/chest_closed.svg");
  }
  // shown_ must hold at least one reward for each card.
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i]->Set(shown_[i]);
}

engine::Routine UIChestOpen::DropIn() {
  co_await engine::Seconds{kLandAfter};
  PlayUiEffect("chest_land");
  engine::Sprite& chest = *chest_.Get();
  // Lands squashed, wider and lower than normal, and springs back to full size.
  chest.scale = {1.2f, 0.8f};
  engine::Play(chest, engine::ScaleTo(chest, {1.0f, 1.0f}, 0.35f).Eased(engine::Ease::OutBack));
  co_await engine::Seconds{kOpenAfter};
  engine::Node& open = *open_.Get();
  // Open appears 0.4 seconds after the panel enters (0.2 + 0.2) and is full size at 0.7.
  open.SetActive(true);
  open.scale = {0.0f, 0.0f};
  engine::Play(open, engine::ScaleTo(open, {1.0f, 1.0f}, 0.3f).Eased(engine::Ease::OutBack));
}

void UIChestOpen::OnButtonOpenTaped() {
  // The button stays active for 0.3 seconds while it shrinks; a second tap in that time would
  // start a second routine moving the same cards.
  if (opening_) return;
  opening_ = true;
  PlayUiEffect("button_taped");
  StartRoutine(Open());
}

engine::Routine UIChestOpen::Open() {
  engine::Node& open = *open_.Get();
  engine::Play(open, engine::ScaleTo(open, {0.0f, 0.0f}, 0.3f).Then([h = open_] {
    if (engine::Node* b = h.Get()) b->SetActive(false);
  }));
  engine::Sprite& chest = *chest_.Get();
  engine::Play(chest, engine::Punch(chest, {0.15f, -0.15f}, 0.4f));
  // As long as the punch above, so the picture changes to the open chest when the punch is over.
  co_await engine::Seconds{0.4f};
  chest.SetArt(chestType == kStarChest ? "art/maps/chest_star_open.svg" : "art/maps/chest_open.svg");
  if (engine::Node* burst = FindDeep("Burst")) {
    // Switched off first so that it starts afresh even if an earlier showing left it on.
    burst->SetActive(false);
    burst->SetActive(true);
  }
  for (auto& slot : slots_) {
    RewardSlot& card = *slot.Get();
    card.SetActive(true);
    // Read before the card is moved onto the chest, as the place it stands in is the one it flies
    // back to.
    const engine::Vec2 spot = card.position;
    card.position = chest_->position;
    card.scale = {0.2f, 0.2f};
    engine::Play(card, engine::MoveTo(card, spot, 0.3f).Eased(engine::Ease::OutBack));
    engine::Play(card, engine::ScaleTo(card, {1.0f, 1.0f}, 0.3f).Eased(engine::Ease::OutBack));
    PlayUiEffect("chest_open");
    // Longer than the 0.3-second move, so a card has settled before the next one leaves the chest.
    co_await engine::Seconds{0.45f};
  }
  engine::Node& claim = *claim_.Get();
  claim.SetActive(true);
  claim.scale = {0.0f, 0.0f};
  engine::Play(claim, engine::ScaleTo(claim, {1.0f, 1.0f}, 0.3f).Eased(engine::Ease::OutBack));
}

void UIChestOpen::OnButtonClaimTaped() {
  if (claimed_) return;  // one payment per showing
  claimed_ = true;
  PlayUiEffect("button_taped");
  // The cards come back to their places for the next showing.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Open takes a card's current position as its landing place, so a card left elsewhere would
    // land there next time.
    slots_[i]->position = homes_[i];
    slots_[i]->scale = {1.0f, 1.0f};
  }
  if (chestType == kStarChest) {
    // Nothing is paid yet: the timer set in FlyGems claims the rewards after the panel has been
    // told to close.
    FlyGems();
  } else if (pass_) {
    // The ten-win chest: the rewards the cards showed, whatever the chest's own mark says.
    const int chest = LevelChestModel::ChestOfLevel(LevelDataManager::Instance().CurrentLevel());
    // The callback is optional and runs before the items are added.
    if (passPaid) passPaid();
    for (const Reward& r : shown_) LevelHooks::Live().addItem(r.item, r.count);
    // This branch does not go through Claim, so the chest is marked as opened here.
    LevelChestModel::Instance().SetOpened(chest);
    PlayUiEffect("successful");
  } else {
    LevelChestModel::Instance().Claim(LevelDataManager::Instance().CurrentLevel());
    PlayUiEffect("successful");
  }
  Close();
}

void UIChestOpen::FlyGems() {
  // The flight lives on the panel root, which stays when the panel closes.
  engine::Node* host = Parent();
  // Without a parent the panel itself has to carry the gems and the payment timer.
  if (!host) host = this;
  // Stays set until the payment below; OnEnter turns away another star chest showing meanwhile.
  gemsFlying_ = true;
  const engine::Vec2 start{0.0f, 0.0f};
  const engine::Vec2 end{140.0f, 320.0f};
  engine::World& world = engine::World::Current();
  for (int i = 0; i < kGems; ++i) {
    // Gem number i leaves i gaps after the first, from a spot scattered up to 30 units around the
    // start. Positions are local to the host.
    world.Invoke(*host, kGemGap * static_cast<float>(i), [h = host->GetHandle(), start, end] {
      engine::Node* root = h.Get();
      if (!root) return;
      auto& gem = root->AddChild<engine::Sprite>("Gem", "icon_gem");
      gem.size = {64.0f, 64.0f};
      gem.position = {start.x + static_cast<float>(DrawBetween(-30, 29)),
                      start.y + static_cast<float>(DrawBetween(-30, 29))};
      gem.scale = {0.0f, 0.0f};
      // The steps add up to about 1.47 seconds (0.1333 + 0.15 + 1.1833), as the shrinking runs
      // alongside the move. kGemFlight must not be shorter, or the gem is removed before its sound
      // plays.
      engine::Play(gem, std::move(engine::Sequence()
                                      .Append(engine::ScaleTo(gem, {0.5f, 0.5f}, 0.1333f))
                                      .AppendInterval(0.15f)
                                      .Append(engine::MoveTo(gem, end, 1.1833f).Eased(engine::Ease::InBack))
                                      .Join(engine::ScaleTo(gem, {0.3f, 0.3f}, 1.1833f))
                                      .AppendCallback([] { PlayUiEffect("gold_coin_collect"); }))
                            .Build());
      engine::World::Current().Invoke(*root, kGemFlight, [g = gem.GetHandle()] {
        if (engine::Node* n = g.Get()) n->Destroy();
      });
    });
  }
  // The last gem leaves after kGems - 1 gaps, and its flight time is added to that, so payment
  // waits for the whole shower. The callback captures nothing and uses only shared state, so it
  // does not depend on the panel still being there.
  world.Invoke(*host, kGemGap * static_cast<float>(kGems - 1) + kGemFlight, [] {
    gemsFlying_ = false;
    StarChestModel::Instance().Claim();  // the rewards the cards showed: drawn once and kept with the chest
    PlayUiEffect("successful");
  });
}

}  // namespace fh::game
