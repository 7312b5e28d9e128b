#pragma once
// One random box in flight: added to each copy of the box template when a break drops it.
// The box is launched upwards by one impulse, is removed after 60 s or when it reaches the
// catcher tagged "DestroyBox", and is picked by a tap on it or, when box picking was on at
// launch, by itself 3 s after launch. A pick rolls the box's reward from its own label into
// the two static fields, which hand it over to the play screen's reward panel.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Physics.h"

namespace tb {

class RandomBoxMoveManager : public pf::Component {
 public:
  // The reward of the box rolled last, shared by every box; 0 until the first roll.
  static double randomBoxStaticGoldReward;
  static std::int32_t randomBoxStaticGemReward;

  // The launch impulse is given in metres-based units; bodies take pixels (Physics.h).
  static constexpr float kImpulseScale = pf::kPixelsPerMeter;

  pf::Body* rb = nullptr;  // the box's own body, taken at launch; null if it has none
  float xPos = 0;          // horizontal launch impulse, -1.3 .. 1.3
  float yPos = 0;          // vertical launch impulse, 5 .. 6

  void Awake() override;  // registers the operations
  // The launch: draws the impulse, pushes the body once, sets the timer "Destroy" to 60 s and,
  // when `buffAutoBoxPicking` is 1 now, the timer "AutoPicking" to 3 s.
  void Start() override;
  // A tap on the box: the click cue, the box removed (end of frame), the reward rolled and the
  // reward panel opened.
  void OnClick() override;
  // The catcher "DestroyBox" removes the box at once; other contacts do nothing.
  void OnCollision(const std::string& otherTag) override;

  void AddForce();     // the one launch impulse (xPos, yPos), scaled to pixels
  void Destroy();      // timer "Destroy": removes the box, no reward
  void AutoPicking();  // timer "AutoPicking": removes the box and pays its reward at once
  // Rolls this box's reward from its label (the first text in the box or its children) into
  // the static fields; a label that matches no box name leaves both as they are.
  void RandomBoxRewardByKind();

 private:
  // Removes the box at the end of this frame and cancels its timers, so that nothing else
  // happens to it in this frame; false if it was removed already.
  bool Remove();
};

}  // namespace tb
