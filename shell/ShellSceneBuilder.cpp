#include "shell/ShellSceneBuilder.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Ui.h"
#include "shell/GooglePlayServiceManager.h"
#include "shell/LanguageManager.h"
#include "shell/TitleAudioManager.h"
#include "shell/TitleManager.h"

namespace tb {

namespace {

// Screen root coordinates: logical pixels, origin at the screen centre, y up.
pf::Object* Place(pf::Scene& scene, const std::string& name, pf::Object* parent, float x, float y,
                  float width, float height) {
  pf::Object* o = scene.Create(name, parent);
  o->SetLocalPosition({x, y, 0});
  o->SetSize({width, height});
  return o;
}

// Every title text has a dark outline, so it reads on the light backgrounds of the later
// stages as well as on the dark ones.
const pf::Color kOutline{0.08f, 0.06f, 0.1f, 0.9f};

pf::Text* AddText(pf::Object* o, int fontSize, pf::Color color, bool bold, float outline) {
  auto* text = o->Add<pf::Text>();
  text->SetFontSize(fontSize);
  text->SetColor(color);
  text->SetBold(bold);
  text->SetOutline(kOutline, outline);
  return text;
}

// Title art: the picture with the game's name over it.
pf::Object* TitleArt(pf::Scene& scene, const std::string& name, const char* sprite, const char* words) {
  pf::Object* art = Place(scene, name, nullptr, 0, 250, 500, 260);
  art->Add<pf::Image>()->SetSprite(sprite);
  pf::Object* label = Place(scene, name + "Text", art, 0, -80, 500, 80);
  AddText(label, 64, {1, 0.92f, 0.25f, 1}, true, 4)->SetText(words);
  return art;
}

}  // namespace

void BuildTitleScene(pf::Scene& scene) {
  pf::Object* background = Place(scene, "TitleBGImage", nullptr, 0, 0, 576, 1024);
  background->Add<pf::Image>();

  pf::Object* titleKor = TitleArt(scene, "TitleKor", "TitleKor", "탭브레이크");
  pf::Object* titleEng = TitleArt(scene, "TitleEng", "TitleEng", "TAP BREAK");

  pf::Object* subText = Place(scene, "SubText", nullptr, 0, -150, 480, 70);
  pf::Object* subTextLabel = Place(scene, "SubTextText", subText, 0, 0, 480, 70);
  pf::Text* subTextText = AddText(subTextLabel, 44, {1, 1, 1, 1}, true, 3);

  pf::Object* loading = Place(scene, "LoadingText", nullptr, 0, -240, 480, 50);
  pf::Object* loadingLabel = Place(scene, "LoadingTextText", loading, 0, 0, 480, 50);
  pf::Text* loadingText = AddText(loadingLabel, 32, {1, 1, 1, 1}, false, 3);
  loading->SetActive(false);

  pf::Object* warning = Place(scene, "WarningText", nullptr, 0, -400, 540, 180);
  pf::Text* warningText = AddText(warning, 17, {1, 1, 1, 0.9f}, false, 2);

  // The start button covers the screen and lies on top of everything.
  pf::Object* start = Place(scene, "StartButton", nullptr, 0, 0, 576, 1024);
  start->SetAcceptsTaps(true);
  start->Add<pf::Button>()->onClick = {"TitleManager.TouchToStart"};

  pf::Object* audio = scene.Create("TitleAudioManager");
  auto* titleAudio = audio->Add<TitleAudioManager>();
  titleAudio->btnGemEffect = scene.Create("btnGemEffect", audio)->Add<pf::AudioSource>("gem");
  titleAudio->audioChallange = scene.Create("audioChallange", audio)->Add<pf::AudioSource>("music_title", true);

  auto* manager = scene.Create("TitleManager")->Add<TitleManager>();
  manager->TitleKor = titleKor;
  manager->TitleEng = titleEng;
  manager->SubText = subText;
  manager->SubTextText = subTextText;
  manager->LoadingText = loading;
  manager->LoadingTextText = loadingText;
  manager->WarningText = warningText;
  manager->TitleBGImage = background;
}

void BuildShellPlayScene(pf::Scene& scene, [[maybe_unused]] const GameSettings& settings) {
  // First in the scene, so the language is chosen before the other start steps read it.
  scene.Create("LanguageManager")->Add<LanguageManager>();
  // Registered before the game state wakes: that wake-up signs the player in through it.
  scene.Create("GooglePlayServiceManager")->Add<GooglePlayServiceManager>();
}

}  // namespace tb
