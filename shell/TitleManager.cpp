/*
 * Runs the title screen from waking to the touch that loads the play scene. Start sets the texts,
 * begins the pulse routine and the music, and picks the background. From then on Update chooses
 * the pulse direction through subTextnum while the routine applies the size steps, so the two work
 * only as a pair.
 */
#include "shell/TitleManager.h"

#include "platform/Engine.h"
#include "shell/TitleAudioManager.h"

namespace tb {

namespace {

constexpr const char* kWarningKorean =
    "*주의\n구글 클라우드 저장 및 불러오기는 게임 재설치나 기기변경시 이용해주세요. 잘못된 데이터에 "
    "대해서는 책임지지 않으니 불러올 게임 데이터를 잘 확인 후 이용해주세요.\n*개인정보 처리방침\n"
    "공식카페의 개인정보 처리방침 확인 후 이용해주세요.";
constexpr const char* kWarningEnglish =
    "*WARNING\nPlease use 'Google Cloud Save and Load' to re-install the game or change the device. "
    "We are not responsible for lost data. Please check the game data carefully to be loaded.\n"
    "*PRIVACY POLICY\nPlease check the privacy policy of the official cafe.";

constexpr float kPulseStep = 0.01f;

}  // namespace

int TitleManager::thingStage() const {
  pf::Store& store = engine().store();
  return store.GetInt(store.Intern("thingStage"), 1);
}

// Only stores the value; the picture on screen stays as it is until TitleBGImageChange runs again.
void TitleManager::SetThingStage(int stage) {
  pf::Store& store = engine().store();
  store.SetInt(store.Intern("thingStage"), stage);
}

void TitleManager::Awake() {
  engine().app().SetResolution(576, 1024, false);
  engine().app().SetTargetFrameRate(60);
  Expose("TitleManager.TouchToStart", [this] { TouchToStart(); });
  Expose("TitleManager.SubTextNumChange", [this] { SubTextNumChange(); });
  Expose("TitleManager.SystemLanguageSetting", [this] { SystemLanguageSetting(); });
  Expose("TitleManager.TitleBGImageChange", [this] { TitleBGImageChange(); });
}

void TitleManager::Start() {
  SystemLanguageSetting();
  if (SubText) SubText->SetActive(true);
  StartRoutine("SubTextScale", SubTextScale());
  // The audio instance registers itself in its Awake, so it can already be found here in Start.
  if (TitleAudioManager::audioManager) TitleAudioManager::audioManager->AudioChallangePlay();
  TitleBGImageChange();
}

void TitleManager::Update() {
  SubTextNumChange();
  SystemLanguageSetting();
}

void TitleManager::TouchToStart() {
  if (LoadingText) LoadingText->SetActive(true);
  engine().LoadScene("Main");
  // The name must match the one given to StartRoutine, since the endless loop in SubTextScale has
  // no exit of its own.
  StopRoutine("SubTextScale");
  if (SubText) SubText->SetActive(false);
  if (TitleAudioManager* audio = TitleAudioManager::audioManager) {
    audio->btnGemEffectPlay();
    audio->AudioChallangeStop();
  }
}

pf::Routine TitleManager::SubTextScale() {
  for (;;) {
    if (SubText) {
      pf::Vec3 scale = SubText->localScale();
      if (subTextnum == 0)
        SubText->SetLocalScale(scale + pf::Vec3{kPulseStep, kPulseStep, kPulseStep});
      else if (subTextnum == 1)
        SubText->SetLocalScale(scale - pf::Vec3{kPulseStep, kPulseStep, kPulseStep});
    }
    co_await pf::WaitSeconds{0.01};
  }
}

void TitleManager::SubTextNumChange() {
  if (!SubText) return;
  // Between the two limits the direction is kept, which makes the pulse swing instead of jitter.
  // From 1.0 the prompt grows; at 1.05 nothing changes; once past 1.1 it shrinks until it is back
  // at 1.0 or below.
  float x = SubText->localScale().x;
  if (x <= 1.0f)
    subTextnum = 0;
  else if (x > 1.1f)
    subTextnum = 1;
}

// Runs every frame through Update, so text set elsewhere on these objects is overwritten by the
// next frame. Every language but Korean gets the English art and texts.
void TitleManager::SystemLanguageSetting() {
  bool korean = engine().app().deviceLanguage() == pf::Language::Korean;
  if (TitleKor) TitleKor->SetActive(korean);
  if (TitleEng) TitleEng->SetActive(!korean);
  if (SubTextText) SubTextText->SetText(korean ? "화면을 터치하세요!" : "TOUCH TO START!");
  if (LoadingTextText) LoadingTextText->SetText(korean ? "로딩중..." : "Loading...");
  if (WarningText) WarningText->SetText(korean ? kWarningKorean : kWarningEnglish);
}

void TitleManager::TitleBGImageChange() {
  int stage = thingStage();
  // Stages up to 13 give titleBG02, 14 to 26 give titleBG03 and 27 onwards titleBG04; the default
  // stage 1 therefore shows titleBG02.
  const char* sprite = stage <= 13 ? "titleBG02" : stage <= 26 ? "titleBG03" : "titleBG04";
  if (TitleBGImage)
    if (auto* image = TitleBGImage->Get<pf::Image>()) image->SetSprite(sprite);
}

}  // namespace tb
