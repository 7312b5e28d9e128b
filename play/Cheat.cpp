/*
 * Exposes named operations that raise stored gold, power, hand HP and restore values, or shorten
 * the destroy delay, each by reading a DataCtrl value and writing it back.
 */
#include "play/Cheat.h"

#if defined(TAPBREAK_DEV_CHEATS)
#include <algorithm>

#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

void Cheat::Awake() {
  Expose("Cheat.CheatGold", [this] { CheatGold(); });
  Expose("Cheat.CheatPower", [this] { CheatPower(); });
  Expose("Cheat.CheatHp", [this] { CheatHp(); });
  Expose("Cheat.CheatRestore", [this] { CheatRestore(); });
  Expose("Cheat.CheatDelay", [this] { CheatDelay(); });
}

void Cheat::CheatGold() {
  auto& gold = DataCtrl::dataCtrl->gold;
  gold.Set(gold.Get() + 100000000000.0);
}

void Cheat::CheatPower() {
  auto& lv = DataCtrl::dataCtrl->addPowerLvLong;
  // AddWrap64 keeps the sum defined at the top of the 64-bit range, where plain signed addition is
  // not.
  lv.Set(AddWrap64(lv.Get(), 100000000));
}

void Cheat::CheatHp() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  d.maxHandHp.Set(d.maxHandHp.Get() + 100000000.0f);
  d.handHpLvLong.Set(AddWrap64(d.handHpLvLong.Get(), 10000000));
}

void Cheat::CheatRestore() {
  auto& restore = DataCtrl::dataCtrl->handHpRestore;
  restore.Set(restore.Get() + 100000000.0f);
}

void Cheat::CheatDelay() {
  auto& speed = DataCtrl::dataCtrl->speed;
  // From 0.105 the product 0.0945 falls under the floor, so 0.1 is stored.
  speed.Set(std::max(kLowestSpeed, speed.Get() * 0.9f));
}

}  // namespace tb
#endif
