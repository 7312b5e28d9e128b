/*
 * Turns a sprite's name into a cairo surface by trying one family after another, with a lettered
 * badge when none fits. A name is read from its end: the digits and words there choose the amount,
 * the whole or broken state and the kind of picture. Figures are drawn in units around an origin
 * that each surface maker places and scales for its own pixel size. The full name also serves as
 * the seed. A null result passes control on to the next family.
 */
#include "Sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "Figures.h"
#include "Paint.h"

namespace art {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// False for empty text, so a suffix that passes here gives std::stoi at least one digit.
bool AllDigits(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The figure seen whole (intact) or split in two halves flying apart (broken).
void PaintThing(cairo_t* cr, const Figure& f, int amount, bool broken, const std::string& seed) {
  Dice d(seed + (broken ? "" : ""));
  if (!broken) {
    DrawFigure(cr, f, amount, d);
    return;
  }
  // Draws the figure once into a group, so both halves are cut from one picture. Nothing reaches
  // the canvas yet, which is why the burst painted next ends up behind them.
  cairo_push_group(cr);
  Dice same(seed);
  DrawFigure(cr, f, amount, same);
  cairo_pattern_t* whole = cairo_pop_group(cr);
  // The impact: a pale burst behind the split.
  Glow(cr, 0, 0, 0.7, Hex(0xFFC940), 0.8);
  StarPath(cr, 0, 0, 0.55, 0.22, 9, 0.2);
  SetColor(cr, Hex(0xFFE066), 0.9);
  cairo_fill(cr);
  // A jagged split line, shared by both halves.
  double xs[kSplitPoints];
  SplitLine(seed, xs);
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, side * 0.26, 0.08);
    cairo_rotate(cr, side * 0.2);
    ClipToHalf(cr, side, xs);
    // cairo ties a source to the user space in force when it is set, so this must follow the
    // translate and rotate; otherwise the clip would move and the picture stay put.
    cairo_set_source(cr, whole);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(whole);
  // Shards.
  Dice cut(seed + "shards");
  for (int i = 0; i < 7; ++i) {
    double x = cut.Range(-0.25, 0.25), y = cut.Range(-0.8, 0.8), r = cut.Range(0.03, 0.07);
    double tri[] = {x, y - r, x + r, y + r, x - r, y + r * 0.6};
    PolygonPath(cr, tri, 3);
    SetColor(cr, Hex(0xFFFFFF), 0.8);
    cairo_fill(cr);
  }
}

// One figure unit is 180 pixels, so a figure reaching from -1 to 1 spans 360 of the 400. The
// caller owns the surface, which outlives the context destroyed here.
cairo_surface_t* ThingPicture(const Figure& f, int amount, bool broken, const std::string& name) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(400, 400, cr);
  cairo_translate(cr, 200, 200);
  cairo_scale(cr, 180, 180);
  PaintThing(cr, f, amount, broken, name);
  cairo_destroy(cr);
  return s;
}

Rgb GroupColor(Group g) {
  return g == Group::Earth ? Hex(0x8A5A34) : g == Group::Universe ? Hex(0x243A78) : Hex(0xC89A2A);
}

cairo_surface_t* Icon(const Figure& f, int amount, const std::string& name) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(160, 160, cr);
  RoundRect(cr, 6, 6, 148, 148, 26);
  Rgb c = GroupColor(f.group);
  FillShaded(cr, c, 6, 6, 154, 154, 5);
  Gloss(cr, 6, 6, 148, 148, 0.25);
  cairo_translate(cr, 80, 82);
  double scale = f.group == Group::Earth ? 84 : 62;  // a single earth piece fills less of its box
  cairo_scale(cr, scale, scale);
  Dice d(name);
  DrawFigure(cr, f, f.group == Group::Earth ? 1 : amount, d);
  cairo_destroy(cr);
  return s;
}

// One half of a thing's figure, as a broken part flies it.
cairo_surface_t* BrokenHalf(const Figure& f, int amount, int half, const std::string& name) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(240, 240, cr);
  cairo_translate(cr, 120, 120);
  cairo_scale(cr, 110, 110);
  // Half 2 is side 1, any other number side -1. The shift of 0.5 units, 55 pixels, goes against
  // the side: the figure's origin lands at x = 65 for half 2 and at 175 for half 1.
  int side = half == 2 ? 1 : -1;
  cairo_translate(cr, -side * 0.5, 0);
  double xs[kSplitPoints];
  SplitLine(name, xs);
  ClipToHalf(cr, side, xs);
  Dice d(name);
  DrawFigure(cr, f, amount, d);
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* Badge(const std::string& name) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(160, 160, cr);
  Dice d(name);
  Rgb c = Mix(Hex(0x3A7BD5), Hex(0xD53A7B), d.Unit());
  RoundRect(cr, 8, 8, 144, 144, 30);
  FillShaded(cr, c, 8, 8, 152, 152, 5);
  Gloss(cr, 8, 8, 144, 144);
  std::string initial = name.empty() ? "?" : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
  CenteredText(cr, initial, 80, 82, 80, Hex(0xFFFFFF), Darker(c, 0.5));
  cairo_destroy(cr);
  return s;
}

// Broken-part template stems and their figures.
const std::map<std::string, std::string>& BrokenStems() {
  // Built on the first call and kept. BrokenPart cuts the suffixes first, then matches a stem
  // whole and with its case.
  static const std::map<std::string, std::string> m = {
      {"GoldBarUni", "goldbar"},       {"GoldBar", "goldbar"},          {"Chopstick", "chopstick"},
      {"Tile", "tile"},                {"Titanium", "titanium"},        {"Chromsteel", "chromsteel"},
      {"Lumber", "lumber"},            {"Bamboo", "bamboo"},            {"Brick", "brick"},
      {"Marble", "marble"},            {"Granite", "granite"},          {"Steel", "steel"},
      {"Alloy", "alloy"},              {"Diamond", "diamond"},          {"Enemitanium", "enemitanium"},
      {"BegaStone", "begastone"},      {"AlienSkull", "alienskull"},    {"ColorStone", "colorstone"},
      {"Dragon", "dragon"},            {"Weapon", "weapon"},            {"DragonBall", "dragonball"},
      {"Monoris", "monoris"},          {"Plimvato", "plimvato"},        {"AstroidZoomin", "astroid"},
      {"AstroidZoomout", "astroid"},   {"PlanetZoomin", "planet"},      {"PlanetZoomout", "planet"},
      {"SunZoomin", "sun"},            {"SunZoomout", "sun"},           {"DorvikShose", "dorvikshose"},
      {"PelmarHat", "pelmarhat"},      {"RuskadTeeth", "ruskadteeth"},  {"FalwickTongue", "falwicktongu"},
      {"TesmonGlove", "tesmonglove"},  {"WirrelGo", "wirrelgo"},        {"TesmonShaver", "tesmonshave"},
      {"BrentaGlasses", "brentaglass"}, {"HolvanShose", "holvanshose"}, {"ChickenWing", "chicken"},
      {"DionysusCup", "dionysus's-cup"}, {"CupidsArrow", "cupid's-arrow"}, {"HermesShoes", "hermes-shoes"},
      {"AquariusJar", "aquarius-jar"}, {"HerculesBow", "hercules's-bow"}, {"HadesHelm", "hades's-helm"},
      {"AthenasShield", "athena's-shield"}, {"PoseidonTrident", "poseidon-trident"},
      {"ThorsHammer", "thor's-hammer"}, {"LightningofZeus", "lightning-of-zeus"},
  };
  return m;
}

// Reads the half first, then Big or a two-digit amount, then the stem: broken_Marble0302 gives
// half 2, amount 3 and the key unimarble. The caller must have checked the prefix, as substr
// throws on a shorter name.
cairo_surface_t* BrokenPart(const std::string& name) {
  std::string rest = name.substr(7);  // after "broken_"
  int half = 1;
  // The last two digits count as the half, so broken_Marble03 is half 1 of the plain marble, not
  // amount 3.
  if (rest.size() > 2 && AllDigits(rest.substr(rest.size() - 2))) {
    half = rest.substr(rest.size() - 2) == "02" ? 2 : 1;
    rest = rest.substr(0, rest.size() - 2);
  }
  int amount = 1;
  std::string key;
  if (rest.rfind("GodThing", 0) == 0 && AllDigits(rest.substr(8))) {
    key = Lower(rest);  // god things 22 to 30 by number
  } else {
    if (rest.size() > 3 && rest.compare(rest.size() - 3, 3, "Big") == 0) {
      amount = 2;
      rest = rest.substr(0, rest.size() - 3);
    }
    bool stepped = rest.size() > 2 && AllDigits(rest.substr(rest.size() - 2));
    if (stepped) {
      amount = std::stoi(rest.substr(rest.size() - 2));
      rest = rest.substr(0, rest.size() - 2);
    }
    if (rest == "Marble" && stepped) key = "unimarble";  // the earth marble has no steps
    else if (auto it = BrokenStems().find(rest); it != BrokenStems().end()) key = it->second;
  }
  const Figure* f = FigureByKey(key);
  if (!f) return nullptr;
  if (f->group == Group::Earth) amount = 1;
  return BrokenHalf(*f, amount, half, name);
}

// A thing picture or icon named by a figure's stem and a suffix.
cairo_surface_t* ThingByStem(const std::string& name) {
  std::string lower = Lower(name);
  if (lower.rfind("thing", 0) == 0) {
    if (const Figure* f = FigureByKey(lower.substr(5)); f && f->group == Group::Earth)
      return Icon(*f, 1, name);
  }
  const Figure* f = FindFigure(lower);
  if (!f) return nullptr;
  // Cuts the matched key's length off the front, so it must run before f can change to the other
  // marble.
  std::string rest = lower.substr(std::string(f->key).size());
  // A lower-case first letter, or at least three characters after the key ending in 3 or 4, picks
  // unimarble: Marble103 does, Marble03 does not.
  bool uniMarble = std::string(f->key) == "marble" && (name[0] == 'm' || (rest.size() >= 3 && (rest.back() == '3' || rest.back() == '4')));
  if (uniMarble) f = FigureByKey("unimarble");
  if (rest.empty()) return Icon(*f, 1, name);
  if (rest == "big") return ThingPicture(*f, 2, false, name);
  if (rest == "big01" || rest == "big02") return ThingPicture(*f, 2, rest == "big02", name);
  if (rest == "_01" || rest == "_02") return ThingPicture(*f, 1, rest == "_02", name);
  if (!AllDigits(rest)) return nullptr;
  // For a god figure 02 means broken and other pairs whole; for the rest the pair is an icon's
  // amount. Unimarble icons count from 03, so marble03 shows amount 1.
  if (rest.size() == 2) {
    int n = std::stoi(rest);
    if (f->group == Group::God) return ThingPicture(*f, 1, n == 2, name);
    return Icon(*f, uniMarble ? n - 2 : n, name);
  }
  // The last two digits are the state and those before them the level: 1204 is level 12, broken;
  // 0001 is level 0, raised to 1, whole.
  int level = std::stoi(rest.substr(0, rest.size() - 2));
  std::string state = rest.substr(rest.size() - 2);
  bool broken = state == "02" || state == "04" || state == "00";
  return ThingPicture(*f, std::max(1, level), broken, name);
}

}  // namespace

cairo_surface_t* DrawSprite(const std::string& name, bool& generic) {
  generic = false;
  if (cairo_surface_t* s = DrawScenery(name)) return s;
  if (name.rfind("broken_", 0) == 0)
    if (cairo_surface_t* s = BrokenPart(name)) return s;
  if (cairo_surface_t* s = ThingByStem(name)) return s;
  generic = true;
  return Badge(name);
}

}  // namespace art
