#pragma once
// A flying coin of gold-bar mode: a copy of the template `GoldObject` under the anchor
// `GoldSpawnPos`, given this component when it is created. At its start it is thrown in a
// random direction; every frame it is drawn toward the gold counter (the object tagged
// "GoldDestiPos") ever faster and grows from 0.5 to 0.7; on the counter it shows at 1.7 and is
// removed 0.05 s later. It pays when it is removed, whatever the cause, by the mode then in
// force (RemovalPayment). The template carries a picture and a pf::Body.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Physics.h"
#include "play/RemovalPayment.h"

namespace tb {

class GoldSpawnMove : public pf::Component, public RemovalPayment {
 public:
  pf::Body* rb = nullptr;            // its own object's body, looked up at start
  float xPos = 0, yPos = 0;          // the launch direction, drawn at start from -10 .. 10
  float speed = 0;                   // units per second toward the counter; +0.5 every frame
  float scale = 0;                   // growth rate of the scale; +1 every frame
  pf::Object* GoldDestiPos = nullptr;  // the gold counter, found at start by its tag
  pf::Vec3 originalScale{0.5f, 0.5f, 0.5f};
  pf::Vec3 destiScale{0.7f, 0.7f, 0.7f};

  void Awake() override;      // a flying coin never catches a tap
  void Start() override;      // draw, rb, AddForce, GoldDestiPos
  void Update() override;     // Move, then Delete
  void OnDestroy() override;  // the payment (once; none once forfeited)

  void AddForce();  // the impulse (-xPos, yPos) units, once
  void Move();      // one frame of flight toward the counter and of growth
  void Delete();    // on the counter: scale 1.7, removal 0.05 s later

 protected:
  // The coin cue; `gold` += `goldBarTouchReward` while `goldBarMode` is 1, twice that while it
  // is 0, nothing with any other value.
  void Pay() override;
};

}  // namespace tb
