#pragma once
// Every thing's maximum HP, reward and hand damage follow from its stored level: at every
// start of the play scene each thing's three values are written from the row of its level.
#include <optional>

#include "platform/Component.h"

namespace tb {

// One row of a thing's table. The reward is always ten times the maximum HP.
struct ThingStats {
  double maxHp = 0;
  double reward = 0;
  int damage = 0;  // HP the hand loses per tap
  bool operator==(const ThingStats&) const = default;
};

class ThingMaxHpRewardDamageSetting : public pf::Component {
 public:
  static ThingMaxHpRewardDamageSetting* thingMaxHpRewardDamageSetting;

  // The row of thing `thing` (1..56) at `level`, or nullopt when the level is not a row.
  static std::optional<ThingStats> Row(int thing, int level);
  // How many levels (rows) the thing's table has.
  static int Levels(int thing);

  // Writes thing `thing`'s maximum HP, reward and hand damage (and, for god things 21-30, their
  // saved copies) from the row of its stored level; false, writing nothing, when the level is
  // not a row. The scene start does this for every thing.
  static bool WriteThingStats(int thing);

  void Awake() override;  // registers the instance and the three group settings
  void Start() override;
  void OnDestroy() override;

  void EarthThinsSetting();  // things 1-13
  void UniThinsSetting();    // things 14-26
  void GodThinsSetting();    // things 27-56

 private:
  void Updata();  // the three group settings again; nothing calls it
  static void WriteRows(int first, int last);
};

}  // namespace tb
