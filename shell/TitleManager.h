#pragma once
// The title scene: the title art and texts in the device language, the background by the
// stored stage, the pulsing touch prompt and the touch that loads the play scene "Main".
// It reads the stage straight from the store and never touches the stored language choice.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace tb {

class TitleManager : public pf::Component {
 public:
  // Scene references, set by the scene builder.
  pf::Object* TitleKor = nullptr;          // Korean title art
  pf::Object* TitleEng = nullptr;          // English title art
  pf::Object* SubText = nullptr;           // the touch prompt, pulsed in size
  pf::Text* SubTextText = nullptr;         // its text
  pf::Object* LoadingText = nullptr;       // the loading notice, shown by the touch
  pf::Text* LoadingTextText = nullptr;     // its text
  pf::Text* WarningText = nullptr;         // the notice about cloud saving and privacy
  pf::Object* TitleBGImage = nullptr;      // the background picture (carries an Image)

  // Pulse direction of the touch prompt: 0 grow, 1 shrink.
  std::int32_t subTextnum = 0;

  // The stored stage "thingStage" (default 1), read from the store at every use.
  int thingStage() const;
  void SetThingStage(int stage);

  void Awake() override;   // resolution 576 x 1024 windowed, 60 frames per second
  void Start() override;   // language, prompt, pulse routine, title music, background
  void Update() override;  // pulse direction, then language

  // The start button: shows the loading notice and loads "Main"; the rest of the touch still
  // runs (the load takes effect once this returns).
  void TouchToStart();
  // One pulse step of the prompt (0.01 per axis) every 0.01 s until stopped by name.
  pf::Routine SubTextScale();
  void SubTextNumChange();
  void SystemLanguageSetting();
  void TitleBGImageChange();
};

}  // namespace tb
