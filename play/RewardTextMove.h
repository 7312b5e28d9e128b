#pragma once
// The floating reward text of a settlement or a gold-bar tap: a copy of the template
// `RewardText` under its anchor, given this component when it is created. It is removed 2 s
// after it starts.
#include "platform/Component.h"

namespace tb {

class RewardTextMove : public pf::Component {
 public:
  void Start() override;
  void Destroy();  // removes its own object 2 s later
};

}  // namespace tb
