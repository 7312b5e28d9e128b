#pragma once
// A flying object that pays when it is removed, whatever the cause (arrival, or the scene being
// left). The play screen settles them all before it saves at exit, so the save holds their
// payment, and forfeits them at a full reset, so the deleted store stays empty.
#include "platform/Scene.h"

namespace tb {

class RemovalPayment {
 public:
  virtual ~RemovalPayment() = default;
  // Pays now unless it has paid or been forfeited; the removal then pays nothing.
  void SettleNow() {
    if (done_) return;
    done_ = true;
    Pay();
  }
  // The removal will pay nothing.
  void Forfeit() { done_ = true; }
  bool settled() const { return done_; }

 protected:
  // The payment itself; called at most once, through SettleNow (call that from OnDestroy).
  // When the scene is left, roots are destroyed in creation order, so the game state's
  // object may be gone already: reach the store through a StateKeys bound to
  // engine().store(), not through DataCtrl::dataCtrl.
  virtual void Pay() = 0;

 private:
  bool done_ = false;
};

// Every live object's removal payment, in creation order.
void SettleRemovalPayments(pf::Scene& scene);
void ForfeitRemovalPayments(pf::Scene& scene);

}  // namespace tb
