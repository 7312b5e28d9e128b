#pragma once
// The floating damage text of one taken tap: a copy of the template `DamageText` under its
// anchor, given this component when it is created. It is removed 2 s after it starts.
#include "platform/Component.h"

namespace tb {

class DamageTextMove : public pf::Component {
 public:
  void Start() override;
  void Destroy();  // removes its own object 2 s later
};

}  // namespace tb
