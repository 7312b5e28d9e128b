#include "shell/ShellSceneBuilder.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/PanelKit.h"
#include "platform/Ui.h"
#include "shell/AdmobScript_Banner.h"
#include "shell/AdmobScript_RewardVideo.h"
#include "shell/AdsMeditationManager.h"
#include "shell/AnalyticsController.h"
#include "shell/BannerManager.h"
#include "shell/GooglePlayServiceManager.h"
#include "shell/LanguageManager.h"
#include "shell/OrvexAdsManager.h"
#include "shell/PushHandler.h"
#include "shell/ShowGooglePlayServiceUI.h"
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

// The identifiers of the build's settings file (settings/tapbreak.ini).
constexpr std::string_view kLeaderboardId = "leaderboard_id";
constexpr std::string_view kAdAppId = "ad_app_id";                      // first network
constexpr std::string_view kAdRewardedVideoId = "ad_rewarded_video_id";  // first network
constexpr std::string_view kAdBannerId = "ad_banner_id";                // first network
constexpr std::string_view kAdTestDeviceId = "ad_test_device_id";       // first network
constexpr std::string_view kAdGameId = "ad_game_id";                    // second network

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

void BuildShellPlayScene(pf::Scene& scene, const GameSettings& settings) {
  // First in the scene, so the language is chosen before the other start steps read it.
  scene.Create("LanguageManager")->Add<LanguageManager>();
  // Registered before the game state wakes: that wake-up signs the player in through it.
  scene.Create("GooglePlayServiceManager")->Add<GooglePlayServiceManager>()->leaderboardId =
      settings.Value(kLeaderboardId);
  // The analytics start before the notification handler, whose opened events they log.
  scene.Create("AnalyticsController")->Add<AnalyticsController>();
  scene.Create("PushHandler")->Add<PushHandler>(scene.engine());
}

namespace {

// Places in the column `ServiceBtnPanel` (its units), top to bottom.
constexpr pf::Vec3 kRankingAt{0, 124, 0}, kAchivementAt{0, 44, 0}, kFreeGemAt{0, -56, 0};
constexpr pf::Vec2 kScreenBtnSize{68, 68}, kFreeGemSize{104, 88};
constexpr int kFreeGemFontSize = 16;

// An icon button of the column that runs `operation`.
void AddIconButton(pf::PanelKit& kit, pf::Object* parent, const std::string& name, pf::Vec3 at,
                   const std::string& icon, const std::string& operation) {
  pf::Object* b = kit.Place(name, parent, at, kScreenBtnSize);
  kit.AddImage(b, icon, {1, 1, 1, 1});
  b->SetAcceptsTaps(true);
  b->Add<pf::Button>()->onClick = {operation};
}

// The free-gem button: a gem over its text `AdsMeditationText`, which the offer rewrites.
pf::Text* AddFreeGemButton(pf::PanelKit& kit, pf::Object* column) {
  pf::PanelKit::LabelledButton b = kit.AddButton({.name = "AdsMeditationBtn",
                                                  .parent = column,
                                                  .at = kFreeGemAt,
                                                  .size = kFreeGemSize,
                                                  .label = "무료 보석",
                                                  .operation = "AdsMeditationManager.AdsMeditationClick",
                                                  .textName = "AdsMeditationText"});
  kit.AddImage(kit.Place("AdsMeditationGem", b.object, {0, 24, 0}, {34, 34}), "gem", {1, 1, 1, 1});
  b.text->object().SetLocalPosition({0, -14, 0});
  b.text->object().SetSize({kFreeGemSize.x - 4, 52});
  b.text->SetFontSize(kFreeGemFontSize);
  b.text->SetBestFit(false);  // the countdown's two lines
  return b.text;
}

// The offer's panel: its wording (also named `AdsMeditationText`), claim and cancel; modal,
// hidden at first.
pf::Object* AddFreeGemPanel(pf::PanelKit& kit) {
  pf::PanelKit::Panel panel =
      kit.AddPanel({.name = "AdsMeditationPanel", .size = {440, 340}, .caption = "무료 보석",
                    .modal = true});
  kit.AddImage(kit.Place("AdsMeditationPanelGem", panel.root, {0, 50, 0}, {72, 72}), "gems",
               {1, 1, 1, 1});
  kit.AddText(kit.Place("AdsMeditationText", panel.root, {0, -25, 0}, {400, 60}),
              "보석 10개를 무료로 받으세요!", 24, kit.look().text);
  kit.AddButton({.name = "AdsMeditationClaimBtn", .parent = panel.root, .at = {-100, -115, 0},
                 .label = "받기", .operation = "AdsMeditationManager.ShowRewardAds"});
  kit.AddButton({.name = "AdsMeditationCancleBtn", .parent = panel.root, .at = {100, -115, 0},
                 .label = "취소", .operation = "AdsMeditationManager.MeditationCancleBtn"});
  return panel.root;
}

}  // namespace

void BuildShellPlayScreen(pf::Scene& scene, const GameSettings& settings) {
  pf::PanelKit kit(scene);
  pf::Object* column = scene.Find("ServiceBtnPanel");

  pf::Object* screens = kit.Place("ShowGooglePlayServiceUI", column, {0, 0, 0});
  screens->Add<ShowGooglePlayServiceUI>();
  AddIconButton(kit, screens, "RankingBtn", kRankingAt, "icon_ranking",
                "ShowGooglePlayServiceUI.ShowRainkingUI");
  AddIconButton(kit, screens, "GoogleAchivementBtn", kAchivementAt, "icon_medal",
                "ShowGooglePlayServiceUI.ShowAchivementUI");

  auto* offer = scene.Create("AdsMeditationManager")->Add<AdsMeditationManager>();
  offer->AdsMeditationText = AddFreeGemButton(kit, column);
  offer->AdsMeditationPanel = AddFreeGemPanel(kit);

  scene.Create("BannerManager")->Add<BannerManager>();
  auto* video = scene.Create("AdmobScript_RewardVideo")->Add<AdmobScript_RewardVideo>();
  video->appId = settings.Value(kAdAppId);
  video->rewardedVideoId = settings.Value(kAdRewardedVideoId);
  video->testDeviceId = settings.Value(kAdTestDeviceId);
  auto* banner = scene.Create("AdmobScript_Banner")->Add<AdmobScript_Banner>();
  banner->bannerId = settings.Value(kAdBannerId);
  banner->testDeviceId = settings.Value(kAdTestDeviceId);
  scene.Create("OrvexAdsManager")->Add<OrvexAdsManager>()->gameId = settings.Value(kAdGameId);
}

}  // namespace tb
