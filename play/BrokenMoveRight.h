#pragma once
#include "play/BrokenMove.h"

namespace tb {

// A part of a right spawner: thrown to the right with an anticlockwise spin (off a planet).
class BrokenMoveRight : public BrokenMove {
 public:
  BrokenMoveRight() : BrokenMove(BrokenSide::Right) {}
};

}  // namespace tb
