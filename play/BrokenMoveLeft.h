#pragma once
#include "play/BrokenMove.h"

namespace tb {

// A part of a left spawner: thrown to the left with a clockwise spin (off a planet).
class BrokenMoveLeft : public BrokenMove {
 public:
  BrokenMoveLeft() : BrokenMove(BrokenSide::Left) {}
};

}  // namespace tb
