#pragma once
// The floating damage text of one taken tap: a copy of the template `DamageText` under the
// anchor `DamageTextSpawnPos`, given this component when it is created. It rises once, fades
// at 1 alpha per second and is removed 2 s after it starts. It reads the game state once, and
// nothing refers to it afterwards. The template carries a pf::Text and a pf::Body.
#include "platform/Component.h"
#include "platform/Physics.h"
#include "platform/Ui.h"

namespace tb {

class DamageTextMove : public pf::Component {
 public:
  pf::Body* rb = nullptr;  // its own object's body, looked up at start

  void Awake() override;   // a flying text never catches a tap
  void Start() override;   // rb, AddForce, Destroy
  // The first frame step writes the text (UpdatePowerText); every frame step fades it.
  void Update() override;

  void AddForce();         // the force (0, 10) units for one physics step
  void Destroy();          // removes its own object 2 s later
  // "-" and the tap's damage by `LanguageSetting` (1 Korean, 2 English; any other: the template
  // stays): yellow and 20 larger for a critical hit, else violet in fever.
  void UpdatePowerText();

 private:
  pf::Text* text_ = nullptr;
  bool written_ = false;
};

// The damage a tap's text shows, from the stored values: power x power buff x skill power x
// gloves, doubled in fever, times the critical power for a critical hit, in double precision.
double DamageTextAmount(double power, int buffPower, int skillPower, int glovesBuff, int isFever,
                        int isCritical, float criticalPower);

}  // namespace tb
