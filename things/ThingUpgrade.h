#pragma once
// The thing catalogue's component: the selection of the thing to break (one operation per
// thing, `Select<Thing>`), the clearing of the selection (`LvAllZeo`), the pieces and steps of
// things 1-36 with their button captions (things/ThingUpgradeSteps.cpp): earth things add
// pieces, universe things and god things 01-10 step up and down; and the catalogue panel
// (things/ThingUpgradePanel.cpp, things/ThingUpgradeInfoTexts.cpp): its three tabs and, in
// every frame while the panel is open, its labels, info texts, locks, grey covers and step
// pictures, written from the stored values. Every operation is registered under its own name,
// generated from the thing table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "state/Things.h"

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
  // Locks per group (lock k covers thing k + 1, k + 14, k + 27) and grey covers per group.
  static constexpr int kEarthLocks = 12, kUniLocks = 12, kGodLocks = 29;
  static constexpr int kEarthCovers = 13, kUniCovers = 13, kGodCovers = 10;

  // Scene references.
  pf::Object* HpSlider = nullptr;  // the play screen's HP bar
  // The captions of the piece and step buttons, `<Thing>Text` (`ChopstickText` ..
  // `EnemitaniumText`, `UniThing01Text` .. `UniThing13Text`, `GodThing01Text` ..
  // `GodThing10Text`), by thing number 1-36; index 0 is unused. A missing one is skipped.
  std::array<pf::Text*, kLastSteppedThing + 1> ThingText{};

  // The catalogue panel. Families are indexed by thing number, or by the number within the
  // group where the name carries one (`LockImage01` is LockImages[1]); index 0 is unused. A
  // missing reference is skipped.
  std::array<pf::Text*, kThingSlots> SelectTexts{};     // `<Thing>SelectText`: the labels
  std::array<pf::Object*, kThingSlots> SelectImages{};  // `<Thing>SelectImage`: the markers
  std::array<pf::Text*, kThingSlots> NumTexts{};        // `<Thing>NumText`: the info texts
  // (thing 12 spells them `ChromsteelSelectText`, `ChromsteelSelectImage`, `ChromsteelNumText`)
  std::array<pf::Object*, kEarthLocks + 1> LockImages{};       // `LockImage01` ..
  std::array<pf::Text*, kEarthLocks + 1> LockImageTexts{};     // `LockImageText01` ..
  std::array<pf::Object*, kUniLocks + 1> UniLockImages{};      // `UniLockImage01` ..
  std::array<pf::Text*, kUniLocks + 1> UniLockImageTexts{};    // `UniLockImageText01` ..
  std::array<pf::Object*, kGodLocks + 1> GodLockImages{};      // `GodLockImage01` ..
  std::array<pf::Text*, kGodLocks + 1> GodLockImageTexts{};    // `GodLockImageText01` ..
  std::array<pf::Object*, kEarthCovers + 1> AddLockImages{};       // `AddLockImage01` ..
  std::array<pf::Object*, kUniCovers + 1> AddUniLockImages{};      // `AddUniLockImage01` ..
  std::array<pf::Object*, kGodCovers + 1> AddGodLockImages{};      // `AddGodLockImage01` ..
  std::array<pf::Object*, kUniCovers + 1> AddUniDownLockImages{};  // `AddUniDownLockImage01` ..
  std::array<pf::Object*, kGodCovers + 1> AddGodDownLockImages{};  // `AddGodDownLockImage01` ..
  // `UniThing01SelectedImage` .. `UniThing13SelectedImage`: the universe things' pictures.
  std::array<pf::Image*, kUniCovers + 1> UniThingSelectedImages{};
  // The three lists and the notices shown in place of the locked universe and god lists.
  pf::Object* EarthThingContents = nullptr;
  pf::Object* UniverseThingContents = nullptr;
  pf::Object* GodThingContents = nullptr;
  pf::Object* UniverseThingText = nullptr;
  pf::Object* GodThingText = nullptr;
  // The scroll view and its three contents, one of them the view's content at any time.
  pf::Object* ScrollView = nullptr;
  pf::Object* ContentEarthThing = nullptr;
  pf::Object* ContentUniverseThing = nullptr;
  pf::Object* ContentGodThing = nullptr;

  void Awake() override;  // registers the instance and the operations
  void Start() override;  // the scroll view opens on the earth list
  // While the catalogue panel is open (`ThingUpgradePanelNum` 1): the captions, labels, info
  // texts, locks, covers and step pictures, in that order. Nothing while it is closed.
  void Update() override;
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

  // The tabs: the scroll view's content and the five list objects (a locked group shows its
  // notice in place of its list), then the click cue.
  void EarthThingOn();
  void UniverseThingOn();
  void GodThingOn();
  // The 56 labels (name, and the level where it is shown) by `LanguageSetting`, and the 56
  // markers shown exactly while the thing's flag is 1.
  void SelectText();
  // The 56 info texts: break count, reward, hand damage (and recovery for god things 11-30).
  void ThingNumText();
  // The lock images of each group by `thingStage`, then the lock texts naming the stage thing.
  void UnlockEarthThing();
  void UnlockUniverseThing();
  void UnlockGodThing();
  void UnlockEarthText();
  void UnlockUniText();
  void UnlockGodText();
  // The grey covers of the add and step-up buttons, of the step-down buttons, and the
  // universe things' step pictures.
  void AddLockImageOnOff();
  void DownLockImageOnOff();
  void SelectedImageChange();

  // The name parts of the catalogue's per-thing objects: the stem, with thing 12 as
  // "Chromsteel" (`ChromsteelSelectText`, `ChromsteelNumText`, `ChromsteelSelectImage`).
  static std::string PanelStem(int thing);
  // The sprite of universe thing `thing` (14-26) at step `level` in the catalogue; "" where
  // the level has no picture.
  static std::string StepPictureName(int thing, int level);
  // The lock text naming the stage thing `stage` (1-12, 14-25, 27-55) in language 1
  // (Korean) or 2 (English).
  static std::string LockText(int stage, std::int32_t language);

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
  // `LvAllZeo`, the thing's flag and its break count into `ThingCount`: what `Select` does
  // before its sound, and a step's whole selection (no sound, `comboCount` left running).
  void SelectForStep(int thing);
  // `MessageForThingAdd` for thing `thing`, on the message box tagged "challangeManager".
  void MessageForThingAdd(int thing);
  // Sets thing `thing`'s caption to the text of `LanguageSetting` (1 Korean, 2 English);
  // any other value writes nothing.
  void SetCaption(int thing, const char* korean, const char* english);

  // The info text of thing `thing` in language 1 (Korean) or 2 (English); none where the
  // thing's reward has no text at its level (it keeps what it shows).
  static std::optional<std::string> InfoText(int thing, std::int32_t language);
  // The label of thing `thing` in language 1 or 2.
  static std::string LabelText(int thing, std::int32_t language);
  void SetScrollContent(pf::Object* content);
  // A tab's steps: `content` into the scroll view, the lists of `group` (Earth, Universe or
  // God) shown and the others hidden, then the click cue.
  void OpenTab(pf::Object* content, ThingKind group);
  // The locks and lock texts of one group, indexed 1..N-1, lock k covering thing k + `offset`.
  template <std::size_t N>
  void ShowLocks(const std::array<pf::Object*, N>& locks, int offset);
  template <std::size_t N>
  void WriteLockTexts(const std::array<pf::Text*, N>& texts, int offset);

  pf::ScrollView* scrollRect = nullptr;
  pf::Object* ContentEarthThingRect = nullptr;
  pf::Object* ContentUniverseThingRect = nullptr;
  pf::Object* ContentGodThingRect = nullptr;
};

}  // namespace tb
