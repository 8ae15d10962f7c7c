// The garden shelves on screen: a column of shelf rows, the first at the bottom, in a clipped window that
// glides to the current shelf. Shelves below the current one stand finished, those above are locked. The
// current item shows its progress; when its step is full a pulsing check mark shows, and a tap on it grows the
// item (a flower through its stages to full bloom, an animal from its crate) and then raises actionGrowFinish.
#pragma once
#include <array>
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/handle.hpp"
#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "game/core/action.hpp"

namespace fh::game {

enum class FlowerStatus { receiveSeed = 0, growing = 1, blossom = 2, invalid = 3 };
enum class AnimalStatus { receiveSeed = 0, canGrow = 1, growing = 2, finished = 3, invalid = 4 };

// One item slot of a shelf: a flower or an animal with its bar, percentage and check mark.
class ShelfSlot : public engine::Node {
 public:
  static constexpr std::array<float, 6> flowerGrowTimes = {0.8f, 1.033f, 1.167f, 1.13f, 1.267f, 3.733f};
  static constexpr float kAnimalGrowSeconds = 0.9f;
  static constexpr float kBarLowFromLevel = 4;

  ShelfSlot() : Node("ShelfSlot") {}

  int shelfIndex = 0;
  int itemIndex = 0;
  int itemType = -1;  // ShelfItemType, -1 for an empty slot
  FlowerStatus lastFlower = FlowerStatus::invalid;
  AnimalStatus lastAnimal = AnimalStatus::invalid;
  int lastLevel = -1;

  void Build(int shelf, int item);
  void RefreshContent();
  // The item as it will look, dark, for a shelf still locked.
  void ShowPreview();
  [[nodiscard]] bool IsCurrentItem() const;
  [[nodiscard]] bool IsFlower() const { return itemType >= 0 && itemType <= 6; }
  // The parent of the percentage text: where points land.
  [[nodiscard]] engine::Node* GetPointsAddPos() const { return textParent_.Get(); }
  void OnButtonDoneTaped();
  // The stage drawn (1 to 7 for a flower, 0 crate / 1 animal).
  [[nodiscard]] int ShownStage() const { return shownStage_; }
  [[nodiscard]] engine::Button* CheckMark() const { return objCheck_.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowFlower(int level, FlowerStatus status);
  void ShowAnimal(AnimalStatus status);
  void DrawStage(int stage);
  void SetPulse(bool on);
  engine::Routine GrowFlower(int level);
  engine::Routine GrowAnimal();
  engine::Routine Bloom();

  engine::Handle<engine::Node> art_;
  engine::Handle<engine::Sprite> pot_;
  engine::Handle<engine::Sprite> plant_;
  engine::Handle<engine::Sprite> head_;
  engine::Handle<engine::Sprite> crate_;
  engine::Handle<engine::Node> textParent_;
  engine::Handle<engine::Sprite> sliderFill_;
  engine::Handle<engine::Label> textPer_;
  engine::Handle<engine::Button> objCheck_;
  engine::Handle<engine::Node> objCardGuide_;
  std::vector<engine::TweenId> pulses_;
  Action<>::Subscription expToken_;
  int shownStage_ = 0;
};

// One shelf row: its plank, its slots, the lock cover above the current shelf.
class ShelfController : public engine::Node {
 public:
  static constexpr float kHeight = 190.0f;

  ShelfController() : Node("Shelf") {}

  [[nodiscard]] int Index() const { return index_; }
  void SetIndex(int index);
  void CreateItems();
  void RefreshContent();
  [[nodiscard]] engine::Node* GetPointsAddPos() const;
  [[nodiscard]] const std::vector<engine::Handle<ShelfSlot>>& Slots() const { return slots_; }
  [[nodiscard]] bool Locked() const { return lock_ && lock_->ActiveSelf(); }

 private:
  int index_ = -1;
  std::vector<engine::Handle<ShelfSlot>> slots_;
  engine::Handle<engine::Node> lock_;
  engine::Handle<engine::Node> bottom_;
};

class ShelvesController : public engine::Controller {
 public:
  static inline Action<> actionGrowFinish;  // a growth animation has ended

  ShelvesController() : Controller("ShelvesController") {}

  [[nodiscard]] engine::Node* GetPointsAddPos() const;
  void RefreshContent();
  void AddNewShelf(int index);
  void ScrollToCurrentShelf();
  [[nodiscard]] const std::vector<engine::Handle<ShelfController>>& Rows() const { return listShelfController_; }

  void OnBind() override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::Node> createPos_;
  std::vector<engine::Handle<ShelfController>> listShelfController_;
  Action<>::Subscription growToken_;
  engine::TweenId scroll_;
  float baseY_ = 0.0f;  // where the rows stand with shelf 0 current
  bool built_ = false;
};

}  // namespace fh::game
