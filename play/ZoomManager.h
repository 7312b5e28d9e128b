#pragma once
// The zoom view of the four planet things (universe things 10 to 13): shows the zoom button
// while one of them is selected, toggles the stored view `zoomOut` (0 normal, 1 zoomed out),
// places the player's figure and the damage- and reward-text anchors for the view in every
// frame, and hides the random-box anchor while `isPlanet` is 1. Scene references are set by the
// scene builder; the figure's local position and scale are in the units of its parent.
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class ZoomManager : public pf::Component {
 public:
  pf::Animator* PlayerAni = nullptr;          // the player's figure and its animation flags
  pf::Object* ZoomBtn = nullptr;              // its image shows the button's icon
  pf::Object* DamageTextSpawnPos = nullptr;
  pf::Object* RewardTextSpawnPos = nullptr;
  pf::Object* RandomBoxPos = nullptr;

  void Awake() override;   // registers the operations below
  void Start() override;   // the normal view: `zoomOut` 0
  void Update() override;  // ZoomBtnOnOff, Zoom, RandomBoxDisappearInPlanet

  // The zoom button: refused (btnNoEffectPlay) while the thing is shown broken; otherwise
  // toggles `zoomOut` 0 <-> 1 (other values stay) with btnClickEffectPlay.
  void ZoomInOut();

  // The frame's three steps, in their order.
  void ZoomBtnOnOff();
  void Zoom();
  void RandomBoxDisappearInPlanet();

 private:
  void PlaceFigure(pf::Vec3 position, float scale);
  void PlaceTextAnchors(float height);
};

}  // namespace tb
