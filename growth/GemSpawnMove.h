#pragma once
// A flying gem of an achievement claim: a copy of the template `GemObject` under the parent
// `GemSpawnPos`, given this component when it is created (AchiveManager::GemSpawn). Every
// frame it flies in a straight line toward the gem counter (the object tagged "GemDestiPos",
// followed if it moves) ever faster and grows from 1 toward 2.5; on the counter it shows at 2
// and is removed 0.05 s later. It pays 2 gems when it is removed, whatever the cause
// (RemovalPayment): on arrival, or when the scene is left (at the game's exit before the
// save); the full reset forfeits it. Without a counter it is removed, and pays, at once.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "play/RemovalPayment.h"

namespace tb {

class GemSpawnMove : public pf::Component, public RemovalPayment {
 public:
  static constexpr std::int32_t kGems = 2;  // what one gem pays

  float speed = 0;  // units of 100 px per second toward the counter; +0.5 every frame
  float scale = 0;  // growth rate of the scale per second; +1 every frame
  pf::ObjectRef GemDestiPos;  // the gem counter, found at start by its tag
  pf::Vec3 originalScale{1, 1, 1};
  pf::Vec3 destiScale{2.5f, 2.5f, 2.5f};

  void Awake() override;      // a flying gem never catches a tap
  void Start() override;      // GemDestiPos
  void Update() override;     // Move, then Delete
  void OnDestroy() override;  // the payment (once; none once forfeited)

  // One frame of flight toward the counter and of growth, measured from `originalScale`.
  void Move();
  // On the counter: scale 2, removal 0.05 s later (asked once).
  void Delete();

 protected:
  // `gem` += 2, held at the largest int.
  void Pay() override;
};

}  // namespace tb
