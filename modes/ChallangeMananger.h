#pragma once
// The challenge component of the play scene. It also carries the play scene's one message
// box: a dark box with one line of white text that shows at once and fades out by itself.
// Callers reach it through `challangeManager` or the object tagged "challangeManager".
//
// Every message operation shows its text by the same steps: show `Message`, set the child
// text to the Korean text when `LanguageSetting` is 1 or the English one when it is 2 (any
// other value leaves the text as it was), set `isMessageFadeOut` 1, and put the box back to
// black at alpha 0.7 and the text to white at alpha 1. A message that comes while another is
// on show replaces it and starts the fade again.
#include <cstdint>
#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class ChallangeMananger : public pf::Component {
 public:
  // The registered instance, set at wake-up and cleared when it is destroyed.
  static ChallangeMananger* challangeManager;

  // The message box: an object with an image (the box) and a child text; hidden while no
  // message is on show. Set by the scene builder.
  pf::Object* Message = nullptr;
  // 1 while a message is on show and fading, 0 otherwise.
  std::int32_t isMessageFadeOut = 0;

  void Awake() override;   // registers the instance and the operations
  void Update() override;  // the per-frame step
  void OnDestroy() override;

  // Fixed messages.
  void MessageGoldLackOn();
  void MessageGemLackOn();
  void MessageNotGoldBarMode();
  void MessageNotMeditation();
  void MessageNotReadyGoldBarMode();
  void MessageOn();
  void MessageNotPurchaseUniBg();
  void MessageImpossibleUniThingOnEarth();
  void MessageImpossibleGodThingOnEarth();
  void MessageImpossibleEarthThingInUniverse();
  void MessageImpossibleGodThingInUniverse();
  void MessageNotReadyUniverseMode();
  void MessageImpossibleEarthThingOnGodLand();
  void MessageImpossibleUniThingOnGodLand();
  void MessageNotReadyGodMode();
  void MessagegSaving();
  void MessagegSaveCompleate();
  void MessagegSaveFail();
  void MessagegLoading();
  void MessagegLoadCompleate();
  void MessagegLoadFail();
  void MessagegCodeApply();
  void MessagegSkillSpeed();
  void MessageLoginFail();
  void MessagegLeaderboardFail();
  void MessagegLogin();

  // The skill-break upgrade needs `skillLv` x 100 combos, written in plain digits.
  void MessagegComboLackOn();
  // The catalogue's refusal for the thing numbered `ThingUpgrade::thingAddCountNum`: the break
  // count still needed (`<Thing>AddCount`) for things 1-25, the missing rank title for 27-36;
  // any other number leaves the text as it was (the box still shows and fades).
  void MessageForThingAdd();

  // Called by the play screen's settlement: a break below the stage's clear level, and the
  // break that clears the stage.
  void DestroyThing();
  void ClearStage();

  // Once per frame: while a message fades, lowers the box's and the text's alpha by 0.5 per
  // second of frame time; in the first frame after the box's alpha is 0 or less, hides the box
  // and sets `isMessageFadeOut` 0.
  void MessageFadeOut();

 private:
  struct MessageTexts {
    std::string_view korean;
    std::string_view english;
  };
  void ShowMessage(std::string_view korean, std::string_view english);
  // The show steps; a null `texts` leaves the text as it was.
  void ShowBox(const MessageTexts* texts);
};

}  // namespace tb
