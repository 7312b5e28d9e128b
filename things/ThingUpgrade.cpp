#include "things/ThingUpgrade.h"

namespace tb {

std::int32_t ThingUpgrade::thingAddCountNum = 0;

}  // namespace tb
