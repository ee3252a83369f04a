#pragma once

#include <optional>
#include <vector>

#include "battle/grid/bag_pool_hub.h"
#include "engine/scene/scene_object.h"
#include "framework/enums.h"

namespace tarnwick {

class EquipItem;
class PieceArrangement;
class PieceDealer;
class PreparationButtons;

// What the preparation screen does for the three guides that run on it: it fixes the offers, hides, locks and
// rebinds buttons, and tells the guide when a step is due and where to point. It keeps no state of its own.
class PreparationGuide : public Object {
 public:
  PreparationGuide(PieceArrangement& arrangement, PieceDealer& dealer, PreparationButtons& buttons);

  // The guide that runs at this node, if any.
  static std::optional<GameGuideType> Due();
  // What a guide wants on offer when the screen is built, and when it is shown again.
  static std::optional<BagPoolHub::Offers> FirstOffers();
  static std::optional<BagPoolHub::Offers> NextOffers();

  void HideButtonsFor(GameGuideType type);
  // The car has arrived. Begin follows if a guide is due.
  void AnnounceGrid();
  void Begin(GameGuideType type);
  // Every frame while the screen is shown.
  void UpdateGameGuideGame();
  // Points the hand anew, once a drop has settled.
  void RefreshGameGuidePos();

 private:
  using Path = std::vector<Vec2>;

  void InitGameGuideShow(GameGuideType gameGuideType);
  void FirstGameGuide();
  void GuidedCoinRefresh();
  void GuidedAdGrid();
  void GuidedAdRefresh();
  void OnMerged(const EquipItem& curr, const EquipItem& target);
  void RefreshFirstGamePaths();

  static BagPoolHub::Offers OffersStillToCome();
  Path PathOfFirstOffer(Vec2 wanted) const;
  Vec2 FirstOfferPoint() const;
  Vec2 FreeCellPoint() const;
  Path PathOfExtraCells(Vec2 besideGrid) const;

  Handle<PieceArrangement> _arrangement;
  Handle<PieceDealer> _dealer;
  Handle<PreparationButtons> _buttons;
};

}  // namespace tarnwick
