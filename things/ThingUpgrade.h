#pragma once
// The thing catalogue's component: the selection of the thing to break (one operation per
// thing, `Select<Thing>`) and the clearing of the selection (`LvAllZeo`).
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class ThingUpgrade : public pf::Component {
 public:
  static ThingUpgrade* thingUpgrade;
  // The number of the thing whose piece or step was just refused, set by the refusing button
  // right before it asks for `MessageForThingAdd`: 1-13 earth things, 14-25 universe things
  // 01-12, 27-36 god things 01-10; no other value is ever written. 0 until the first refusal,
  // and never cleared: it keeps the last value for the life of the process.
  static std::int32_t thingAddCountNum;

  // Scene references.
  pf::Object* HpSlider = nullptr;  // the play screen's HP bar

  void Awake() override;  // registers the instance and the operations
  void OnDestroy() override;

  // Makes thing `thing` (1..56) the selected thing: the action of its `Select<Thing>`
  // button. Refused in gold-bar mode; the first universe thing needs the universe background.
  void Select(int thing);
  // Clears the selection: empties the HP bar and sets all 56 selection flags to 0 (the gold
  // bar's flag stays).
  void LvAllZeo();

  // "Select" + the thing's stem: the operation name of thing `thing`'s selection button.
  static std::string SelectOperation(int thing);
};

}  // namespace tb
