#include "play/BrokenPartTables.h"

#include <string>

#include "platform/Animator.h"
#include "platform/Physics.h"
#include "platform/Ui.h"
#include "play/CameraShake.h"
#include "play/Cheat.h"
#include "play/ClickScreen.h"
#include "play/FeverMusic.h"
#include "play/FloatingMotion.h"
#include "play/HandHurtIcon.h"
#include "play/PlayAssetNames.h"
#include "play/PlaySceneBuilder.h"
#include "play/SkillBreak.h"
#include "play/ZoomManager.h"
#include "state/Things.h"

// The play screen, portrait 576 x 1024 logical pixels, origin at the centre, y up:
//   top bar (y 512 .. 390): gold and power counters;
//   a row (y ~360): selected-thing icon, break count, gold-bar gauge;
//   the thing's HP bar (y 252) over the thing, large in the middle (y 60), the zoom button of
//   the planet things at its upper right;
//   the player's figure below the thing (y -250), the hand-HP and fever gauges (y -410);
//   the buff panel (growth) in a column at the left edge beside the thing (x -284 .. -188,
//   y 268 .. -84), between the HP bar and the skill-break bar;
//   the shell's buttons (leaderboard, achievements screen, free gems) in a column at the right
//   edge beside the thing (x 180 .. 284, y 180 .. -140), below the zoom button.
// The tap area covers the play field between the top bar and the bottom edge's menu band.
// Templates are hidden; nothing but the tap area, the panels and their buttons catches a tap.
// Broken parts fly from their anchors and fall into the catcher below the screen.
// The camera's view (the backgrounds, the play field with the thing and its flying parts, the
// figure, the floating texts and coins) is marked `CameraView`, so the camera's shake moves it;
// the interface drawn over it (bars, counters, gauges, buttons, panels) stays fixed, and so do
// the planet layer and the fever line, which fill the screen without a margin to shake into.
// A text that shows an amount keeps to one line in its box at any amount (best fit); the
// floating texts' boxes lie inside the screen at their anchors.
namespace tb {

namespace {

constexpr float kWidth = 576, kHeight = 1024;
constexpr pf::Vec3 kThingPos{0, 60, 0};
constexpr pf::Vec2 kThingSize{360, 360};

const pf::Color kGoldColor{1.0f, 0.84f, 0.25f, 1};
const pf::Color kTextColor{1, 1, 1, 1};
const pf::Color kDim{0, 0, 0, 0.65f};          // behind an open panel
const pf::Color kBar{0.06f, 0.06f, 0.12f, 0.8f};  // the top bar
const pf::Color kPanel{0.12f, 0.12f, 0.2f, 0.96f};
const pf::Color kButton{0.22f, 0.42f, 0.85f, 1};

// Solid fills are images without a sprite: the colour alone is drawn.
constexpr const char* kFill = "";

// Jitter radius of the shaken objects: a tenth of a 100-pixel unit. The backgrounds reach
// this far past the screen's edges, so a shaking view never shows beyond them.
constexpr float kShakeRadius = 10;
constexpr float kShakeMargin = 2 * kShakeRadius;

// The floating texts' boxes: centred on their anchors (x 177 and -211 in the normal and the
// zoom view alike), as wide as keeps them inside the screen.
constexpr float kDamageTextWidth = 2 * (kWidth / 2 - 177) - 2;
constexpr float kRewardTextWidth = 2 * (kWidth / 2 - 211) - 2;

pf::Object* Place(pf::Scene& scene, const std::string& name, pf::Object* parent, pf::Vec3 at,
                  pf::Vec2 size = {0, 0}) {
  pf::Object* o = scene.Create(name, parent);
  o->SetLocalPosition(at);
  o->SetSize(size);
  return o;
}

pf::Image* AddImage(pf::Object* o, const std::string& sprite, pf::Color color = {1, 1, 1, 1}) {
  auto* image = o->Add<pf::Image>();
  image->SetSprite(sprite);
  image->SetColor(color);
  return image;
}

pf::Text* AddText(pf::Object* o, const std::string& text, int fontSize, pf::Color color = kTextColor,
                  bool bold = false) {
  auto* t = o->Add<pf::Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetColor(color);
  t->SetBold(bold);
  return t;
}

// A text that keeps to one line in its box, its font shrunk to fit the amount it shows.
pf::Text* Fit(pf::Text* t) {
  t->SetBestFit(true);
  return t;
}

pf::Object* InCameraView(pf::Object* o) {
  o->Add<pf::CameraView>();
  return o;
}

pf::Slider* AddSlider(pf::Object* o, float max, pf::Color fill) {
  auto* s = o->Add<pf::Slider>();
  s->SetMin(0);
  s->SetMax(max);
  s->fillColor = fill;
  return s;
}

// A labelled button that runs one operation; its label is `textName` ("": name + "Text").
pf::Object* AddButton(pf::Scene& scene, const std::string& name, pf::Object* parent, pf::Vec3 at,
                      pf::Vec2 size, const std::string& label, const std::string& operation,
                      const std::string& textName = "") {
  pf::Object* b = Place(scene, name, parent, at, size);
  AddImage(b, kFill, kButton);
  b->SetAcceptsTaps(true);
  b->Add<pf::Button>()->onClick = {operation};
  pf::Object* o = Place(scene, textName.empty() ? name + "Text" : textName, b, {0, 0, 0}, size);
  pf::Text* text = AddText(o, label, 26, kTextColor, true);
  // A label of one line keeps to it; a label with a line break wraps there.
  if (label.find('\n') == std::string::npos) Fit(text);
  return b;
}

// A full-screen backdrop that keeps taps from the play field while its panel is open.
pf::Object* AddModalPanel(pf::Scene& scene, const std::string& name) {
  pf::Object* panel = Place(scene, name, nullptr, {0, 0, 0}, {kWidth, kHeight});
  AddImage(panel, kFill, kDim);
  panel->SetAcceptsTaps(true);
  panel->SetActive(false);
  return panel;
}

pf::Object* AddShake(pf::Object* o) {
  o->Add<CameraShake>()->shakeAmount = kShakeRadius;
  return o;
}

// The anchors of the ten broken-part spawners (outside and in a challenge) and of the first
// pair on the planet things, each in its field of the play screen.
void BuildBrokenPartAnchors(pf::Scene& scene, ClickScreen* cs, pf::Object* world) {
  using Anchor = pf::Object* ClickScreen::*;
  const Anchor right[2][5] = {
      {&ClickScreen::BrokenPosRight, &ClickScreen::BrokenPosRight2, &ClickScreen::BrokenPosRight3,
       &ClickScreen::BrokenPosRight4, &ClickScreen::BrokenPosRight5},
      {&ClickScreen::ChallangeBrokenPosRight, &ClickScreen::ChallangeBrokenPosRight2,
       &ClickScreen::ChallangeBrokenPosRight3, &ClickScreen::ChallangeBrokenPosRight4,
       &ClickScreen::ChallangeBrokenPosRight5}};
  const Anchor left[2][5] = {
      {&ClickScreen::BrokenPosLeft, &ClickScreen::BrokenPosLeft2, &ClickScreen::BrokenPosLeft3,
       &ClickScreen::BrokenPosLeft4, &ClickScreen::BrokenPosLeft5},
      {&ClickScreen::ChallangeBrokenPosLeft, &ClickScreen::ChallangeBrokenPosLeft2,
       &ClickScreen::ChallangeBrokenPosLeft3, &ClickScreen::ChallangeBrokenPosLeft4,
       &ClickScreen::ChallangeBrokenPosLeft5}};
  // The spawners' anchors of play outside a challenge and of a challenge lie under `BrokenPos`
  // and `ChallangeBrokenPos`, of which the challenge shows one at a time; the planet anchors
  // below are used in both and always shown.
  const char* prefixes[2] = {"", "Challange"};
  pf::Object* groups[2] = {Place(scene, "BrokenPos", world, {0, 0, 0}),
                           Place(scene, "ChallangeBrokenPos", world, {0, 0, 0})};
  for (int c = 0; c < 2; ++c)
    for (int n = 1; n <= 5; ++n) {
      std::string suffix = n == 1 ? "" : std::to_string(n);
      float y = kThingPos.y + 60.0f * static_cast<float>(3 - n);
      cs->*right[c][n - 1] = Place(scene, std::string(prefixes[c]) + "BrokenPosRight" + suffix,
                                   groups[c], {60, y, 0});
      cs->*left[c][n - 1] = Place(scene, std::string(prefixes[c]) + "BrokenPosLeft" + suffix,
                                  groups[c], {-60, y, 0});
    }
  // The planet pairs start at the sides of the planet: close to it zoomed out, wide in the
  // normal view where the planet fills the play field.
  struct PlanetAnchor {
    const char* right;
    Anchor rightField, leftField;
    float x;
  };
  const PlanetAnchor planets[] = {
      {"PlanetBrokenPosRight", &ClickScreen::PlanetBrokenPosRight,
       &ClickScreen::PlanetBrokenPosLeft, 50},
      {"PlanetChallangeBrokenPosRight", &ClickScreen::PlanetChallangeBrokenPosRight,
       &ClickScreen::PlanetChallangeBrokenPosLeft, 50},
      {"PlanetZoominBrokenPosRight", &ClickScreen::PlanetZoominBrokenPosRight,
       &ClickScreen::PlanetZoominBrokenPosLeft, 100},
      {"PlanetZoominChallangeBrokenPosRight", &ClickScreen::PlanetZoominChallangeBrokenPosRight,
       &ClickScreen::PlanetZoominChallangeBrokenPosLeft, 100},
      {"SunZoominBrokenPosRight", &ClickScreen::SunZoominBrokenPosRight,
       &ClickScreen::SunZoominBrokenPosLeft, 110},
      {"EarthZoominBrokenPosRight", &ClickScreen::EarthZoominBrokenPosRight,
       &ClickScreen::EarthZoominBrokenPosLeft, 90},
  };
  for (const PlanetAnchor& a : planets) {
    std::string rightName = a.right;
    std::string leftName = rightName.substr(0, rightName.size() - 5) + "Left";
    cs->*a.rightField = Place(scene, rightName, world, {a.x, kThingPos.y, 0});
    cs->*a.leftField = Place(scene, leftName, world, {-a.x, kThingPos.y, 0});
  }
}

// The look and the body of a broken-part template by the thing it shows.
struct PartKind {
  float size;  // px, square like its picture
  pf::BodyDef body;
};
PartKind BrokenPartKind(const BrokenPartTemplate& t) {
  PartKind k{200, {}};
  k.body.maxAngularSpeed = 720;
  if (IsPlanetThing(t.thing)) {
    // Halves of a planet drift apart in space: the whole planet close up, small zoomed out.
    k.size = t.zoomOut == 0 ? kThingSize.x : 160;
    k.body.mass = 3;
    k.body.gravityScale = 0;
    k.body.linearDrag = 0.2f;
    return k;
  }
  const bool space = kThings[static_cast<std::size_t>(t.thing)].kind == ThingKind::Universe ||
                     (t.thing == kGoldBar && t.bgLv == 2);
  if (space) k.body.gravityScale = 0.35f;  // the space background's low fall
  return k;
}

// Every broken-part template, hidden, by name; the first pair is chosen in the first frame.
void BuildBrokenPartTemplates(pf::Scene& scene, ClickScreen* cs) {
  pf::Object* holder = InCameraView(Place(scene, "BrokenPartTemplates", nullptr, kThingPos));
  for (const BrokenPartTemplate& t : BrokenPartTemplateList()) {
    PartKind kind = BrokenPartKind(t);
    pf::Object* o = Place(scene, t.name, holder, {0, 0, 0}, {kind.size, kind.size});
    AddImage(o, BrokenPartSprite(t.name));
    o->Add<pf::Body>(kind.body);
    o->SetActive(false);
    cs->BrokenPartTemplates[t.name] = o;
  }
}

// The crack overlay over the planet things' picture (blank until the first frame step).
void BuildCrackOverlay(pf::Scene& scene, ClickScreen* cs, pf::Object* world) {
  cs->PlanetCrack = AddImage(Place(scene, "PlanetCrack", world, kThingPos, kThingSize), "empty");
}

// The player's figure stands on a stage whose local units are the zoom view's (100 px each):
// in the normal view it is at (0, -1.367) with scale 0.52, 240 px tall at y -250.
constexpr float kStageUnit = 100;
constexpr float kFigureScale = 0.5199945f;
constexpr float kFigureY = -1.367f;
constexpr float kFigurePixels = 240;

pf::Animator* BuildPlayerFigure(pf::Scene& scene) {
  pf::Object* stage =
      InCameraView(Place(scene, "PlayerStage", nullptr, {0, -250 - kFigureY * kStageUnit, 0}));
  stage->SetLocalScale({kStageUnit, kStageUnit, 1});
  const float units = kFigurePixels / (kStageUnit * kFigureScale);
  pf::Object* player = Place(scene, "PlayerAni", stage, {0, kFigureY, 0}, {units, units});
  player->SetLocalScale({kFigureScale, kFigureScale, 0});
  AddShake(player);
  return player->Add<pf::Animator>();
}

// The zoom button beside the thing (shown for the planet things) and its manager.
void BuildZoomView(pf::Scene& scene, ClickScreen* cs, ZoomManager* zoom) {
  pf::Object* button = Place(scene, "ZoomBtn", nullptr, {244, 222, 0}, {64, 64});
  AddImage(button, "btn_icon_reduce");
  button->SetAcceptsTaps(true);
  button->Add<pf::Button>()->onClick = {"ZoomManager.ZoomInOut"};
  button->SetActive(false);
  zoom->PlayerAni = cs->PlayerAni;
  zoom->ZoomBtn = button;
  zoom->DamageTextSpawnPos = cs->DamageTextSpawnPos;
  zoom->RewardTextSpawnPos = cs->RewardTextSpawnPos;
  zoom->RandomBoxPos = scene.Find("RandomBoxPos");
}

// The random box: a hidden template launched from `RandomBoxPos`, and the catcher below the
// play area. Under the launch impulse of 5 to 6 (x 100 px) the box rises about 160 px above
// its anchor, then sinks at about 150 px/s: some 5 s on the screen before the catcher.
void BuildRandomBox(pf::Scene& scene, ClickScreen* cs) {
  pf::Object* box = Place(scene, "RandomBox", nullptr, {0, 0, 0}, {88, 88});
  AddImage(box, "randombox");
  box->SetAcceptsTaps(true);
  pf::BodyDef body;
  body.mass = 1;
  body.gravityScale = 0.3f;
  body.linearDrag = 2;
  box->Add<pf::Body>(body);
  cs->ThingKindText = Fit(AddText(Place(scene, "ThingKindText", box, {0, -58, 0}, {220, 26}), "", 18,
                                  kTextColor, true));
  box->SetActive(false);
  cs->RandomBox = box;

  pf::Object* catcher = Place(scene, "DestroyBox", nullptr, {0, -700, 0}, {2400, 300});
  catcher->SetTag("DestroyBox");
  pf::BodyDef catcherBody;
  catcherBody.isStatic = true;
  catcherBody.sensor = true;
  catcher->Add<pf::Body>(catcherBody);
}

// The reward panel: a box over the lower play field (boxes in flight stay tappable around it),
// with the gold line, the gem line and the x1 and x3 buttons.
void BuildRandomBoxRewardPanel(pf::Scene& scene, ClickScreen* cs) {
  pf::Object* panel = Place(scene, "RandomBoxRewardPanel", nullptr, {0, -150, 0}, {420, 300});
  AddImage(panel, kFill, kPanel);
  panel->SetAcceptsTaps(true);
  AddImage(Place(scene, "RandomBoxOpenImage", panel, {0, 80, 0}, {110, 110}), "randombox_open");
  pf::Object* gold = Place(scene, "GoldReward", panel, {0, -5, 0}, {380, 50});
  AddImage(Place(scene, "GoldRewardIcon", gold, {-150, 0, 0}, {44, 44}), "icon_gold");
  cs->GoldRewardText =
      Fit(AddText(Place(scene, "GoldRewardText", gold, {25, 0, 0}, {310, 46}), "", 28, kGoldColor, true));
  pf::Object* gem = Place(scene, "GemReward", panel, {0, -5, 0}, {380, 50});
  AddImage(Place(scene, "GemRewardIcon", gem, {-150, 0, 0}, {44, 44}), "icon_gem");
  cs->GemRewardText =
      Fit(AddText(Place(scene, "GemRewardText", gem, {25, 0, 0}, {310, 46}), "", 28, kTextColor, true));
  gem->SetActive(false);
  AddButton(scene, "RandomBoxRewardX1Btn", panel, {-95, -95, 0}, {170, 64}, "획득",
            "ClickScreen.GetRandomBoxReward", "RandomBoxOkBtnText");
  AddButton(scene, "RandomBoxRewardX3Btn", panel, {95, -95, 0}, {170, 64}, "광고보고\n3배 획득",
            "ClickScreen.ShowRewardAds", "RandomBoxAdsBtnText");
  panel->SetActive(false);
  cs->RandomBoxRewardPanel = panel;
  cs->GoldReward = gold;
  cs->GemReward = gem;
}

// The skill break: its gauge above the player's figure, its text over the thing and the
// speed button beside the hand-HP gauge; the tap area's press and release reach it.
void BuildSkillBreak(pf::Scene& scene, ClickScreen* cs, pf::Object* tapArea) {
  auto* skill = Place(scene, "SkillBreak", nullptr, {0, 0, 0})->Add<SkillBreak>();
  auto* events = tapArea->Add<pf::PointerEvents>();
  events->onDown = {"SkillBreak.PointerDown"};
  events->onUp = {"SkillBreak.PointerUp"};
  skill->HandHpSlider = cs->HandHpSlider;

  pf::Object* bar = Place(scene, "SkillSiderBar", nullptr, {0, -112, 0});
  pf::Object* slider = Place(scene, "SkillSlider", bar, {0, 0, 0}, {420, 26});
  skill->SkillSlider = slider->Add<pf::Slider>();
  skill->SkillSlider->SetMax(10);
  skill->SkillSlider->SetMin(1);
  skill->SillSliderFillImage =
      AddImage(Place(scene, "SillSliderFillImage", slider, {0, 0, 0}), "empty");
  skill->SkillSiderBar = bar;

  pf::Object* textObj = Place(scene, "SkillDamageTextObj", nullptr, {0, 150, 0}, {420, 70});
  skill->SkillDamageText = Fit(AddText(Place(scene, "SkillDamageText", textObj, {0, 0, 0}, {420, 70}),
                                       "", 48, kTextColor, true));
  skill->SkillDamageTextObj = textObj;

  AddButton(scene, "SkillSpeedBtn", nullptr, {-218, -362, 0}, {116, 40}, "보통",
            "SkillBreak.SkillSpeedChange");
  scene.Find("SkillSpeedBtnText")->Get<pf::Text>()->SetFontSize(20);
}

// The gold-bar gauge, which is also the mode's button: a gold-bar icon and the gauge (0 to 1)
// under its frame picture `GoldBarFill`; while the gauge is full the button lights up with
// "Ready!" (the ready text's own glow). The mode object starts hidden; the frame step shows it
// while the mode runs.
void BuildGoldBarGauge(pf::Scene& scene, ClickScreen* cs) {
  pf::Object* button = Place(scene, "GoldBarBtn", nullptr, {132, 360, 0}, {290, 48});
  button->SetAcceptsTaps(true);
  button->Add<pf::Button>()->onClick = {"ClickScreen.GoldBarModeOn"};
  AddImage(Place(scene, "GoldBarIcon", button, {-122, 0, 0}, {44, 44}), "goldbar_icon");
  pf::Object* gauge = Place(scene, "GoldBarSlider", button, {24, 0, 0}, {220, 22});
  cs->GoldBarSlider = AddSlider(gauge, 1, kGoldColor);
  pf::Object* frame = Place(scene, "GoldBarFill", gauge, {0, 0, 0}, {230, 30});
  cs->GoldBarFill = AddImage(frame, "ui_bar_frame");
  pf::Object* ready = Place(scene, "GoldBarReadyText", button, {0, 0, 0}, {290, 48});
  AddImage(ready, kFill, {1, 0.93f, 0.45f, 0.45f});
  cs->GoldBarReadyText = Fit(AddText(ready, "Ready!", 24, {0.3f, 0.16f, 0, 1}, true));
  ready->SetActive(false);
  cs->GoldBarModeSaveLoadDateObj = Place(scene, "GoldBarModeSaveLoadDateObj", nullptr, {0, 0, 0});
  cs->GoldBarModeSaveLoadDateObj->SetActive(false);
}

#if defined(TAPBREAK_DEV_CHEATS)
// The developer buttons `CheatBtns`, hidden until the options' developer switch shows them;
// their component stays on a shown object of its own.
void BuildCheatPanel(pf::Scene& scene) {
  Place(scene, "Cheat", nullptr, {0, 0, 0})->Add<Cheat>();
  pf::Object* panel = Place(scene, "CheatBtns", nullptr, {230, 120, 0});
  const char* ops[] = {"CheatGold", "CheatPower", "CheatHp", "CheatRestore", "CheatDelay"};
  float y = 0;
  for (const char* op : ops) {
    AddButton(scene, std::string(op) + "Btn", panel, {0, y, 0}, {100, 40}, op,
              std::string("Cheat.") + op);
    y -= 48;
  }
  panel->SetActive(false);
}
#endif

}  // namespace

void BuildPlayScene(pf::Scene& scene) {
  pf::Object* root = Place(scene, "ClickScreen", nullptr, {0, 0, 0});
  root->SetTag("clickScreen");
  auto* cs = root->Add<ClickScreen>();
  // The zoom view places the figure before the figure's shake jitters it.
  auto* zoom = Place(scene, "ZoomManager", nullptr, {0, 0, 0})->Add<ZoomManager>();

  // Backgrounds.
  const pf::Vec2 bgSize{kWidth + 2 * kShakeMargin, kHeight + 2 * kShakeMargin};
  pf::Object* bg = InCameraView(Place(scene, "BGImage", nullptr, {0, 0, 0}, bgSize));
  AddImage(bg, "BgBasicMountain");
  cs->BGImage = AddShake(bg);
  pf::Object* challengeBg = InCameraView(Place(scene, "ChallangeBGImage", nullptr, {0, 0, 0}, bgSize));
  AddImage(challengeBg, "BgChallange02");
  challengeBg->SetActive(false);
  cs->ChallangeBGImage = challengeBg;
  // The planet things' layer over both backgrounds, under the thing and its crack overlay.
  AddImage(Place(scene, "PlanetBG", nullptr, {0, 0, 0}, {kWidth, kHeight}), "empty");

  // The fever effect line: over the backgrounds, under the thing, the figure and the gauges.
  pf::Object* line = Place(scene, "FeverEffectLine", nullptr, {0, 0, 0}, {kWidth, kHeight});
  cs->FeverEffectLine = AddImage(line, "fever01");
  auto* feverMusic = line->Add<FeverMusic>();  // on and off with fever
  line->SetActive(false);

  // The tap area: one tap of the play screen per click.
  pf::Object* tapArea = Place(scene, "TapArea", nullptr, {0, -55, 0}, {kWidth, 800});
  tapArea->SetAcceptsTaps(true);
  tapArea->Add<pf::Button>()->onClick = {"ClickScreen.ScreenClick"};

  // The camera: the window offsets its view by the camera's position, so its shake moves it.
  pf::Object* camera = Place(scene, "ShakingCamera", nullptr, {0, 0, 0});
  camera->SetTag("MainCamera");
  cs->ShakingCamera = AddShake(camera);

  // The play field: the thing, its crack overlay and the anchors of its flying parts.
  pf::Object* world = InCameraView(Place(scene, "PlayField", nullptr, {0, 0, 0}));
  cs->Thing = AddImage(Place(scene, "Thing", world, kThingPos, kThingSize), "bug");
  BuildCrackOverlay(scene, cs, world);
  cs->RandomBoxPos = Place(scene, "RandomBoxPos", world, kThingPos);
  BuildBrokenPartAnchors(scene, cs, world);
  BuildBrokenPartTemplates(scene, cs);

  // The player's figure (its picture follows its animator's triggers).
  cs->PlayerAni = BuildPlayerFigure(scene);
  feverMusic->PlayerAni = cs->PlayerAni;

  // Top bar: gold, and below it the power at the left (the gem counter takes the right).
  pf::Object* top = Place(scene, "TopBar", nullptr, {0, 451, 0}, {kWidth, 122});
  AddImage(top, kFill, kBar);
  pf::Object* goldIcon = Place(scene, "GoldIcon", top, {-230, 24, 0}, {48, 48});
  AddImage(goldIcon, "icon_gold");
  goldIcon->SetTag("GoldDestiPos");
  cs->goldText = Fit(AddText(Place(scene, "goldText", top, {20, 24, 0}, {420, 52}), "0", 42,
                             kGoldColor, true));
  AddImage(Place(scene, "PowerIcon", top, {-230, -30, 0}, {36, 36}), "icon_power");
  cs->powerText = Fit(AddText(Place(scene, "powerText", top, {-74, -30, 0}, {268, 40}), "1", 28));

  // Selected thing, break count and the gold-bar gauge.
  cs->SeletedThingImage =
      AddImage(Place(scene, "SeletedThingImage", nullptr, {-240, 360, 0}, {52, 52}), "empty");
  cs->DestroyCountUI =
      Fit(AddText(Place(scene, "DestroyCountUI", nullptr, {-120, 360, 0}, {170, 36}), "", 22));
  BuildGoldBarGauge(scene, cs);

  // The thing's HP bar; its background flashes red at each settlement. Both lie on
  // `ThingHPSlider`, which a challenge raises from its resting place (16, -4) to (16, 56),
  // just below the gold-bar button, for the clock bar below it; its anchor puts the resting
  // place at y 252.
  pf::Object* hpAnchor = Place(scene, "ThingHPSliderPos", nullptr, {-16, 256, 0});
  pf::Object* hpBar = Place(scene, "ThingHPSlider", hpAnchor, {16, -4, 0});
  pf::Object* hpBack = Place(scene, "HpSliderBackground", hpBar, {0, 0, 0}, {416, 46});
  cs->HpSliderBackground = AddImage(hpBack, kFill, {1, 0, 0, 0});
  pf::Object* hp = Place(scene, "HpSlider", hpBar, {0, 0, 0}, {400, 32});
  cs->HpSlider = AddSlider(hp, 10, {0.9f, 0.2f, 0.2f, 1});
  cs->HpText = Fit(AddText(Place(scene, "HpText", hp, {0, 0, 0}, {400, 32}), "", 22, kTextColor, true));

  // Hand HP (left) and fever (right).
  pf::Object* hand = Place(scene, "HandHpSlider", nullptr, {-140, -410, 0}, {260, 28});
  cs->HandHpSlider = AddSlider(hand, 100, {0.3f, 0.8f, 0.35f, 1});
  cs->HandHpText = Fit(AddText(Place(scene, "HandHpText", hand, {0, 0, 0}, {260, 28}), "", 18));
  pf::Object* handIcon = Place(scene, "HandHurtIcon", nullptr, {-258, -410, 0}, {46, 46});
  handIcon->Add<HandHurtIcon>()->icon = AddImage(handIcon, HandHurtIcon::kSprites[0]);
  pf::Object* fever = Place(scene, "FeverSlider", nullptr, {140, -410, 0}, {260, 28});
  cs->FeverSlider = AddSlider(fever, 100, {0.68f, 0.37f, 1, 1});
  Fit(AddText(Place(scene, "FeverLabel", fever, {0, 0, 0}, {260, 28}), "FEVER", 18, kTextColor, true));

  BuildSkillBreak(scene, cs, tapArea);

  // The buff panel's column, filled by the growth builder: over the play field, under the
  // flying objects, the random box and the panels.
  Place(scene, "BuffBtnPanel", nullptr, {-236, 92, 0}, {96, 352});
  // The shell's column at the right edge, filled by the shell builder, likewise.
  Place(scene, "ServiceBtnPanel", nullptr, {232, 20, 0}, {104, 320});

  // Templates of the flying objects (hidden; copies are made under the anchors). A floating
  // text's template has no text, so a copy shows nothing until the game writes its amount.
  pf::Object* damageText = Place(scene, "DamageText", nullptr, {0, 0, 0}, {kDamageTextWidth, 56});
  Fit(AddText(damageText, "", 40, kTextColor, true));
  damageText->Add<pf::Body>(FloatingTextBody());
  damageText->SetActive(false);
  cs->DamageText = damageText;
  pf::Object* rewardText = Place(scene, "RewardText", nullptr, {0, 0, 0}, {kRewardTextWidth, 52});
  Fit(AddText(rewardText, "", 36, kGoldColor, true));
  rewardText->Add<pf::Body>(FloatingTextBody());
  rewardText->SetActive(false);
  cs->RewardText = rewardText;
  pf::Object* coin = Place(scene, "GoldObject", nullptr, {0, 0, 0}, {56, 56});
  AddImage(coin, "icon_gold");
  coin->Add<pf::Body>(FlyingCoinBody());
  coin->SetActive(false);
  cs->GoldObject = coin;
  // Their anchors: floating texts and coins fly over the play field and the top bar (a coin
  // lands on the gold counter), under the panels. The text anchors stand where the zoom
  // view's normal view puts them.
  pf::Object* flying = InCameraView(Place(scene, "FlyingObjects", nullptr, {0, 0, 0}));
  cs->DamageTextSpawnPos = Place(scene, "DamageTextSpawnPos", flying, {177, 101, 0});
  cs->RewardTextSpawnPos = Place(scene, "RewardTextSpawnPos", flying, {-211, 101, 0});
  cs->GoldSpawnPos = Place(scene, "GoldSpawnPos", flying, kThingPos);

  BuildRandomBox(scene, cs);
  BuildRandomBoxRewardPanel(scene, cs);
  BuildZoomView(scene, cs, zoom);

#if defined(TAPBREAK_DEV_CHEATS)
  BuildCheatPanel(scene);
#endif

  // The update notice and the exit panel, above the play field.
  pf::Object* notice = AddModalPanel(scene, "UpdateInfoPanel");
  AddImage(Place(scene, "UpdateInfoBox", notice, {0, 40, 0}, {470, 520}), kFill, kPanel);
  Fit(AddText(Place(scene, "UpdateInfoTitle", notice, {0, 250, 0}, {440, 50}), "업데이트 안내", 34,
              kGoldColor, true));
  AddText(Place(scene, "UpdateInfoText", notice, {0, 60, 0}, {420, 300}),
          "새 버전이 적용되었습니다.\n더 강해진 손으로\n물건을 부숴 보세요!", 26);
  AddButton(scene, "UpdateInfoCloseBtn", notice, {0, -150, 0}, {200, 64}, "확인",
            "ClickScreen.UpdateInfoPanelOff");
  cs->UpdateInfoPanel = notice;

  pf::Object* exitPanel = AddModalPanel(scene, "ExitPanel");
  AddImage(Place(scene, "ExitPanelBox", exitPanel, {0, 0, 0}, {460, 280}), kFill, kPanel);
  AddText(Place(scene, "ExitInfoText", exitPanel, {0, 60, 0}, {420, 100}),
          "그만하시겠습니까...? ㅜㅜ", 28);
  AddButton(scene, "ExitGameBtn", exitPanel, {-100, -70, 0}, {170, 64}, "예",
            "ClickScreen.ExitGame", "ExitOKBtnText");
  AddButton(scene, "CancleExitBtn", exitPanel, {100, -70, 0}, {170, 64}, "아니오",
            "ClickScreen.CancleExit", "ExitCancleBtnText");
  cs->ExitPanel = exitPanel;
}

}  // namespace tb
