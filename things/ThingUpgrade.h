#pragma once
// The thing catalogue's component.
#include <cstdint>

#include "platform/Component.h"

namespace tb {

class ThingUpgrade : public pf::Component {
 public:
  // The number of the thing whose piece or step was just refused, set by the refusing button
  // right before it asks for `MessageForThingAdd`: 1-13 earth things, 14-25 universe things
  // 01-12, 27-36 god things 01-10; no other value is ever written. 0 until the first refusal,
  // and never cleared: it keeps the last value for the life of the process.
  static std::int32_t thingAddCountNum;
};

}  // namespace tb
