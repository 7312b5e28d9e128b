#pragma once
// The mode snapshot: what the play screen needs to go back after a challenge or the gold-bar
// mode, kept in the game state so that it outlasts a restart: the selected thing's Korean
// name (`savedThingKind`), its four selected-thing values (`SavedThingLv`, `SavedDamage`,
// `SavedMaxHp`, `SavedReward`) and the gauges (`savedThingHp`; the challenge also
// `savedHandHp` and `savedFeverHp`). One snapshot serves both modes: a later save replaces the
// earlier one. Around each change of the selection at a mode's edges it also gives the two
// steps such a change needs: `LvAllZeo` clears the selection flags and resets the gauges, and
// `ThingCountSetting` loads `ThingCount` for the thing now selected.
//
// `ChallangeMananger` and `GoldBarManager` both carry these operations, over the same keys;
// a variant says what differs between them. None of them shows a message or plays a sound.
#include <string_view>

#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class ModeSnapshot {
 public:
  struct Variant {
    // The hand-HP and fever gauges are saved, restored and reset with the HP bar, and
    // `LvAllZeo` also clears the stored `isFever` (the challenge).
    bool handAndFeverGauges;
    // The gold bar counts as a selectable thing: `LvAllZeo` clears `isGoldBar` first and
    // `ThingCountSetting` tests it first (the gold-bar mode).
    bool goldBarSelectable;
  };

  // Scene references to the play screen's gauges, the breaking loop's own objects; only
  // their values are read and written, never their maximum. A variant without the hand-HP
  // and fever gauges never reads those two.
  pf::Slider* HandHpSlider = nullptr;
  pf::Slider* FeverSlider = nullptr;
  pf::Slider* HpSlider = nullptr;

  // The gauges into their keys, then the kind of the first thing (catalogue order) whose flag
  // is 1 into `savedThingKind`; with none flagged the saved kind stays.
  void SaveThingKind();
  // `SavedThingLv`, `SavedDamage`, `SavedMaxHp`, `SavedReward` from `ThingLv`, `damage`,
  // `maxHp` (widened exactly), `reward`.
  void SavedThingDatasLight();
  // The selection flags to 0, then the gauges reset: the hand-HP gauge to `maxHandHp`, the
  // fever gauge and the HP bar to 0, stored `isFever` 0 (the HP bar alone without the hand-HP
  // and fever gauges).
  void LvAllZeo();
  // The gauges from their keys, then flags the first thing whose Korean name equals
  // `savedThingKind` exactly. A name that matches no thing flags nothing; it never clears a
  // flag (callers clear them first with LvAllZeo).
  void LoadThingKind();
  // `ThingLv`, `damage`, `maxHp` (the nearest single-precision value), `reward` back from the
  // saved four.
  void LoadThingDatasLight();
  // `ThingCount` = the break count of the first flagged thing; with none flagged it stays.
  void ThingCountSetting();
  // Level, maximum HP, hand damage and reward of all 56 things into their `saved<Thing>`
  // keys (224 copies), and back. Nothing in the game calls them.
  void SavedThingDatas();
  void LoadThingDatas();

 protected:
  explicit ModeSnapshot(Variant variant) : variant_(variant) {}
  // Registers the eight operations as "<className>.<Operation>" on `owner`.
  void ExposeSnapshot(pf::Component& owner, std::string_view className);

 private:
  Variant variant_;
};

}  // namespace tb
