#pragma once
// The thing catalogue's component: the selection of the thing to break (one operation per
// thing, `Select<Thing>`), the clearing of the selection (`LvAllZeo`), and the pieces and
// steps of things 1-36 with their button captions (things/ThingUpgradeSteps.cpp): earth
// things add pieces, universe things and god things 01-10 step up and down. Every piece and
// step operation is registered under its own name, generated from the thing table.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

class ThingUpgrade : public pf::Component {
 public:
  static ThingUpgrade* thingUpgrade;
  // The number of the thing whose piece or step was just refused, set by the refusing button
  // right before it asks for `MessageForThingAdd`: 1-13 earth things, 14-25 universe things
  // 01-12, 27-36 god things 01-10; no other value is ever written. 0 until the first refusal,
  // and never cleared: it keeps the last value for the life of the process.
  static std::int32_t thingAddCountNum;

  // The last thing with pieces or steps: god thing 10.
  static constexpr int kLastSteppedThing = 36;

  // Scene references.
  pf::Object* HpSlider = nullptr;  // the play screen's HP bar
  // The captions of the piece and step buttons, `<Thing>Text` (`ChopstickText` ..
  // `EnemitaniumText`, `UniThing01Text` .. `UniThing13Text`, `GodThing01Text` ..
  // `GodThing10Text`), by thing number 1-36; index 0 is unused. A missing one is skipped.
  std::array<pf::Text*, kLastSteppedThing + 1> ThingText{};

  void Awake() override;  // registers the instance and the operations
  void OnDestroy() override;

  // Makes thing `thing` (1..56) the selected thing: the action of its `Select<Thing>`
  // button. Refused in gold-bar mode; the first universe thing needs the universe background.
  void Select(int thing);
  // Clears the selection: empties the HP bar and sets all 56 selection flags to 0 (the gold
  // bar's flag stays).
  void LvAllZeo();

  // The piece or step buttons of thing `thing` (1-36), as `Purchase<Thing>Upgrade`,
  // `Purchase<Thing>Downgrade` (universe and god things only) and `Update<Thing>BtnUI` do.
  // Nothing is spent; a refusal plays the refusal cue, with a message in gold-bar mode, for
  // missing breaks (earth and universe things) or a missing rank title (god things).
  void PurchaseUpgrade(int thing);
  void PurchaseDowngrade(int thing);
  // Writes the thing's caption by its level and `LanguageSetting`; nothing while it is locked.
  void UpdateBtnUI(int thing);

  // "Select" + the thing's stem: the operation name of thing `thing`'s selection button.
  static std::string SelectOperation(int thing);
  // The piece and step operation names of thing `thing` (1-36): "PurchaseChopStickUpgrade",
  // "PurchaseUniThing01Downgrade", "UpdateGodThing10BtnUI"; "" where the thing has no such
  // button (earth things have no step-down).
  static std::string UpgradeOperation(int thing);
  static std::string DowngradeOperation(int thing);
  static std::string BtnUIOperation(int thing);
  // The caption's scene object name: "ChopstickText" .. "GodThing10Text".
  static std::string TextName(int thing);

 private:
  // The refusals shared by the selection and the steps, each with its message and the refusal
  // cue: true when the operation must stop.
  // Universe thing 01 without the universe background (`Bg04Purchased` 0); silent for a flag
  // other than 0 and 1. Any other thing passes.
  static bool RefusedForUniBackground(int thing);
  // `goldBarMode` 1.
  static bool RefusedInGoldBarMode();

  void EarthUpgrade(int thing);
  void UniUpgrade(int thing);
  void UniDowngrade(int thing);
  void GodUpgrade(int thing);
  void GodDowngrade(int thing);
  void EarthBtnUI(int thing);
  void UniBtnUI(int thing);
  void GodBtnUI(int thing);
  // A step's selection: `LvAllZeo`, the thing's flag and its break count into `ThingCount`,
  // without the selection's sound and with `comboCount` left running.
  void SelectForStep(int thing);
  // `MessageForThingAdd` for thing `thing`, on the message box tagged "challangeManager".
  void MessageForThingAdd(int thing);
  // Sets thing `thing`'s caption to the text of `LanguageSetting` (1 Korean, 2 English);
  // any other value writes nothing.
  void SetCaption(int thing, const char* korean, const char* english);
};

}  // namespace tb
