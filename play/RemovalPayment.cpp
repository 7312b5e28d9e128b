#include "play/RemovalPayment.h"

#include <vector>

namespace tb {

namespace {

// Collected first: a payment may create or remove objects.
std::vector<RemovalPayment*> Collect(pf::Scene& scene) {
  std::vector<RemovalPayment*> found;
  for (pf::Object* o : scene.objects())
    if (o)
      for (auto& c : o->components())
        if (auto* p = dynamic_cast<RemovalPayment*>(c.get())) found.push_back(p);
  return found;
}

}  // namespace

void SettleRemovalPayments(pf::Scene& scene) {
  for (RemovalPayment* p : Collect(scene)) p->SettleNow();
}

void ForfeitRemovalPayments(pf::Scene& scene) {
  for (RemovalPayment* p : Collect(scene)) p->Forfeit();
}

}  // namespace tb
