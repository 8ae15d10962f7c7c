// The three farm packs sold in the offer-pack panel: gems, a wild booster, unlimited lives and farm tools.
// The host reports a purchase as product 13 to 15; the grant is NotifyUserHaveBought with the pack number.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/button.hpp"
#include "engine/controller.hpp"
#include "engine/label.hpp"

namespace fh::game {

enum class BeePackType { Big = 0, Mid = 1, Small = 2 };

class BeePack : public engine::Controller {
 public:
  static constexpr int kPacks = 3;
  static constexpr int kProductBase = 13;
  static constexpr std::array<int, kPacks> titleIds = {324, 325, 326};
  // Gems, wild boosters, seconds of unlimited lives, picks, shovels, sickles.
  static constexpr std::array<std::array<int, 6>, kPacks> itemCouns = {
      {{1000, 1, 7200, 20, 200, 20}, {500, 1, 3600, 10, 100, 10}, {100, 1, 1800, 5, 50, 5}}};
  static constexpr std::array<std::array<const char*, 2>, kPacks> prices = {
      {{"39.99", "5.99"}, {"19.99", "2.99"}, {"10.99", "0.99"}}};

  // The offer window's seconds left of a pack; the offer packs put theirs in. Unset: the label stays.
  static inline std::function<int(BeePackType)> packLeftTime;

  BeePack() : Controller("BeePack") {}
  BeePackType type = BeePackType::Big;

  static void NotifyUserHaveBought(int pack);
  void OnButtonBuyTaped(int pack);
  void RefreshContent();
  // On sale while its offer window runs; otherwise the pack shows what it holds, its buy button locked and
  // its clock put away.
  void ShowOnSale(bool onSale);
  [[nodiscard]] bool OnSale() const { return onSale_; }
  void OnBind() override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Label> textTitle, textLeftTime;
  engine::Handle<engine::Button> buttonBuy_;
  engine::Handle<engine::Node> clock_;
  bool onSale_ = true;
  std::vector<engine::Handle<engine::Label>> textItemCount, textPrrice;
};

}  // namespace fh::game
