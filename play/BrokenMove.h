#pragma once
// A broken part in flight: thrown once when it starts (an impulse and a spin on its own rigid
// body, by the view and the background), removed after the time the broken-parts option gives
// it, or at once when it touches the catcher (tag "DestroyBox"). `BrokenMoveRight` and
// `BrokenMoveLeft` are the two sides; a part owns nothing beyond its own object.
#include <string>

#include "platform/Component.h"
#include "platform/Physics.h"
#include "play/BrokenPartTables.h"

namespace tb {

class BrokenMove : public pf::Component {
 public:
  pf::Body* rb = nullptr;  // the part's own rigid body
  float xPos = 0;          // horizontal size of the throw, in game units (0 until set)
  float yPos = 0;          // vertical size of the throw

  // Throw size by `BgLv`, the body, the throw, the timed removal; in this order.
  void Start() override;
  void OnCollision(const std::string& otherTag) override;

 protected:
  explicit BrokenMove(BrokenSide side) : side_(side) {}

 private:
  void AddForce();  // the throw of BrokenThrowFor, scaled to the play screen's pixels
  void Destroy();   // the removal by `isBrokenPartsRemain`, read once

  BrokenSide side_;
};

}  // namespace tb
