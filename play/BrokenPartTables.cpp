/*
 * Maps game state to names and numbers: the template pair a broken thing splits into, the throw
 * and lifetime of its parts, and the crack sprite drawn over a damaged planet thing. The functions
 * are pure lookups over constant tables, and an input with no entry gives an empty optional. The
 * two listing functions gather the names the lookups can return, so a changed table changes the
 * lists with it.
 */
#include "play/BrokenPartTables.h"

#include <array>
#include <map>
#include <set>
#include <string_view>

#include "state/NumberText.h"
#include "state/Things.h"

namespace tb {

namespace {

// First and last thing numbers of each group. The tables below are indexed by thing number minus
// the group's first, so a shifted number must go with a matching change of its table.
constexpr int kUniThing01 = 14;
constexpr int kUniThing09 = 22;
constexpr int kUniThing10 = 23;
constexpr int kUniThing11 = 24;
constexpr int kUniThing12 = 25;
constexpr int kGodThing01 = 27;
constexpr int kGodThing10 = 36;
constexpr int kGodThing11 = 37;
constexpr int kGodThing20 = 46;
constexpr int kGodThing22 = 48;

// Earth things 1..13: the one template of a one-template thing, else the stem of its pair.
struct EarthParts {
  std::string_view name;
  bool single;
};
// Indexed by thing - 1.
constexpr std::array<EarthParts, 13> kEarth{{{"Chopstick", true},
                                             {"Lumber", false},
                                             {"Bamboo", false},
                                             {"Tile", true},
                                             {"Brick", false},
                                             {"Marble", false},
                                             {"Granite", false},
                                             {"Steel", false},
                                             {"Alloy", false},
                                             {"Diamond", false},
                                             {"Titanium", true},
                                             {"Chromsteel", true},
                                             {"Enemitanium", false}}};

// Things 14..22 in order: 14 is "BegaStone", 22 is "Plimvato".
constexpr std::array<std::string_view, 9> kUniverseStems{
    "BegaStone", "AlienSkull", "ColorStone", "Dragon", "Weapon",
    "DragonBall", "Marble", "Monoris", "Plimvato"};

// Things 27..36 in order; level 2 adds "Big" to the stem.
constexpr std::array<std::string_view, 10> kGodStems{
    "DorvikShose", "PelmarHat", "RuskadTeeth", "FalwickTongue", "TesmonGlove",
    "WirrelGo", "TesmonShaver", "BrentaGlasses", "HolvanShose", "ChickenWing"};

// Things 37..46 in order; their names don't depend on the level.
constexpr std::array<std::string_view, 10> kGreatGodStems{
    "DionysusCup", "CupidsArrow", "HermesShoes", "AquariusJar", "HerculesBow",
    "HadesHelm", "AthenasShield", "PoseidonTrident", "ThorsHammer", "LightningofZeus"};

// The planet things' pair stems by view: {normal, zoomed out}; the asteroid's normal pair has
// no level part.
struct PlanetParts {
  std::string_view zoomIn;
  std::string_view zoomOut;
};
constexpr std::array<PlanetParts, 3> kPlanets{{{"AstroidZoomin01", "AstroidZoomout"},
                                               {"PlanetZoomin", "PlanetZoomout"},
                                               {"SunZoomin", "SunZoomout"}}};

// "Lumber" gives "Lumber01" and "Lumber02".
BrokenPair Pair(const std::string& stem) { return {stem + "01", stem + "02"}; }

// The level part of a universe pair: 01..03, 04 from level 4 on; none below level 1.
std::optional<std::string> UniverseLevel(int level) {
  if (level < 1) return std::nullopt;
  return TwoDigitText(level < 4 ? level : 4);
}

// Expects a thing in 23..25, which the caller has checked. Thing 24 at level 2, zoomed out, gives
// "PlanetZoomout0201" and "PlanetZoomout0202".
std::optional<BrokenPair> PlanetPair(int thing, int level, int zoomOut) {
  const PlanetParts& p = kPlanets[static_cast<std::size_t>(thing - kUniThing10)];
  // Returns ahead of the level check, so the close-up asteroid has a pair at any level.
  if (thing == kUniThing10 && zoomOut == 0) return Pair(std::string(p.zoomIn));
  if (zoomOut != 0 && zoomOut != 1) return std::nullopt;
  auto ll = UniverseLevel(level);
  if (!ll) return std::nullopt;
  return Pair(std::string(zoomOut == 0 ? p.zoomIn : p.zoomOut) + *ll);
}

std::optional<BrokenPair> GoldBarPair(int bgLv) {
  if (bgLv == 1) return Pair("GoldBar");
  if (bgLv == 2) return Pair("GoldBarUni");
  return std::nullopt;
}

}  // namespace

std::optional<BrokenPair> BrokenPairFor(int thing, int level, int bgLv, int zoomOut) {
  // The gold bar goes by the background alone; level and zoom play no part.
  if (thing == kGoldBar) return GoldBarPair(bgLv);
  if (thing >= 1 && thing <= 13) {
    const EarthParts& e = kEarth[static_cast<std::size_t>(thing - 1)];
    // Both halves use the same template, so the pair holds one name twice.
    if (e.single) return BrokenPair{std::string(e.name), std::string(e.name)};
    return Pair(std::string(e.name));
  }
  if (thing >= kUniThing01 && thing <= kUniThing09) {
    auto ll = UniverseLevel(level);
    if (!ll) return std::nullopt;
    return Pair(std::string(kUniverseStems[static_cast<std::size_t>(thing - kUniThing01)]) + *ll);
  }
  if (thing >= kUniThing10 && thing <= kUniThing12) return PlanetPair(thing, level, zoomOut);
  if (thing >= kGodThing01 && thing <= kGodThing10) {
    std::string stem(kGodStems[static_cast<std::size_t>(thing - kGodThing01)]);
    if (level == 1) return Pair(stem);
    if (level == 2) return Pair(stem + "Big");
    return std::nullopt;
  }
  if (thing >= kGodThing11 && thing <= kGodThing20)
    return Pair(std::string(kGreatGodStems[static_cast<std::size_t>(thing - kGodThing11)]));
  // These names count from thing 27 as 1: thing 48 gives "GodThing2201" and "GodThing2202".
  if (thing >= kGodThing22 && thing <= kThingCount)
    return Pair("GodThing" + std::to_string(thing - kGodThing01 + 1));
  return std::nullopt;  // the black hole, god thing 21, none selected
}

// Finds the templates by running BrokenPairFor over its inputs. The map is keyed by name, so the
// list is sorted and free of duplicates, and try_emplace keeps the first combination that produced
// a name: "Tile" turns up for each level and zoom but is listed once, with zoom 0.
std::vector<BrokenPartTemplate> BrokenPartTemplateList() {
  std::map<std::string, BrokenPartTemplate> found;
  auto add = [&](int thing, int level, int bg, int zoom) {
    auto p = BrokenPairFor(thing, level, bg, zoom);
    if (!p) return;
    for (const std::string& name : {p->first, p->second})
      found.try_emplace(name, BrokenPartTemplate{name, thing, bg, zoom});
  };
  for (int bg = 1; bg <= 2; ++bg) add(kGoldBar, 1, bg, 0);
  // Level 4 is high enough because later levels share its names, and one background will do
  // because only the gold bar's pair depends on it.
  for (int thing = 1; thing <= kThingCount; ++thing)
    for (int level = 1; level <= 4; ++level)
      for (int zoom = 0; zoom <= 1; ++zoom) add(thing, level, 1, zoom);
  std::vector<BrokenPartTemplate> list;
  for (auto& [name, t] : found) list.push_back(t);
  return list;
}

// The gold bar flag is tested first and so overrides the planet flag. Off a planet, a left part
// with sizes 1.5 and 6 gets the impulse (-1.5, 6) and the spin -1000000.
std::optional<BrokenThrow> BrokenThrowFor(BrokenSide side, int isGoldBar, int isPlanet, int zoomOut,
                                          float xPos, float yPos) {
  const float sign = side == BrokenSide::Right ? 1.0f : -1.0f;
  if (isGoldBar == 1) return BrokenThrow{{sign * xPos, yPos}, sign * 1000000.0f, true};
  if (isPlanet == 0) return BrokenThrow{{sign * xPos, yPos}, sign * 1000000.0f, false};
  // On a planet the throw is flat and of fixed size, xPos and yPos are ignored, and the spin has
  // the opposite sign to the throw.
  if (isPlanet == 1 && zoomOut == 1) return BrokenThrow{{sign * 7.0f, 0}, -sign * 1.0f, false};
  if (isPlanet == 1 && zoomOut == 0) return BrokenThrow{{sign * 10.0f, 0}, -sign * 0.2f, false};
  return std::nullopt;
}

std::optional<int> BrokenPartsRemainSeconds(int thingLv) {
  // Levels 1..10.
  constexpr std::array<int, 10> kSeconds{10, 9, 8, 8, 7, 7, 6, 5, 4, 3};
  // Guards the index below; level 1 reads the first entry, 10 s, and level 10 the last, 3 s.
  if (thingLv < 1 || thingLv > 10) return std::nullopt;
  return kSeconds[static_cast<std::size_t>(thingLv - 1)];
}

// ---- crack overlay -------------------------------------------------------------------------

namespace {

// Upper bounds of the close-up bands (fractions of the maximum HP) and their sprites; at or
// above the last bound the last sprite stays.
constexpr std::array<float, 10> kCloseUpBounds{0.02f, 0.04f, 0.06f, 0.08f, 0.1f,
                                               0.12f, 0.14f, 0.16f, 0.18f, 0.2f};
// One sprite more than there are bounds: the extra one is for values past the last bound.
constexpr std::array<std::string_view, 11> kCloseUpSprites{
    "empty",    "zoomin02", "zoomin04", "zoomin06", "zoomin08", "zoomin10",
    "zoomin12", "zoomin14", "zoomin16", "zoomin18", "zoomin20"};

// Upper bounds of the zoomed-out bands; at or above the last (a full bar) the crack is gone.
constexpr std::array<float, 10> kZoomOutBounds{0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                               0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr std::array<std::string_view, 11> kZoomOutSprites{
    "empty",     "zoomout10", "zoomout20", "zoomout30", "zoomout40", "zoomout50",
    "zoomout60", "zoomout70", "zoomout80", "zoomout90", "empty"};
// Used with the zoomed-out bounds; unlike the table above, the lowest band has a crack sprite of
// its own.
constexpr std::array<std::string_view, 11> kBlackHoleSprites{
    "blackhallcrack0",  "blackhallcrack10", "blackhallcrack20", "blackhallcrack30",
    "blackhallcrack40", "blackhallcrack50", "blackhallcrack60", "blackhallcrack70",
    "blackhallcrack80", "blackhallcrack90", "empty"};

// The first band whose bound the value is below (each test value < bound x max in the
// precision of T), else the band past the last bound.
template <class T>
std::string Band(T value, T max, const std::array<float, 10>& bounds,
                 const std::array<std::string_view, 11>& sprites) {
  // With the zoomed-out tables, 250 of 1000 is not below 100 or 200 but is below 300, so it gives
  // "zoomout20". A value equal to a bound moves on to the next band. The negated test also sends a
  // NaN past the last bound, and with a maximum of 0 a value of 0 ends there too.
  std::size_t i = 0;
  while (i < bounds.size() && !(value < static_cast<T>(bounds[i]) * max)) ++i;
  return std::string(sprites[i]);
}

std::optional<std::string> ZoomedOutCrack(const CrackState& s) {
  if (s.isUniThing13 != 1) return Band(s.hp, s.maxHp, kZoomOutBounds, kZoomOutSprites);
  // Condition 1 follows the HP, condition 2 shows one fixed crack whatever the HP, and any other
  // has no sprite.
  if (s.thingCondition == 1) return Band(s.hp, s.maxHp, kZoomOutBounds, kBlackHoleSprites);
  if (s.thingCondition == 2) return std::string("blackhallcrack90");
  return std::nullopt;
}

}  // namespace

// "empty" is a real answer, while no value means a flag held something this choice doesn't cover.
// The flags are tested in order: off a planet the others are not looked at, and with the gold bar
// up the zoom is ignored.
std::optional<std::string> CrackSprite(const CrackState& s) {
  if (s.isPlanet == 0) return std::string("empty");
  if (s.isPlanet != 1) return std::nullopt;
  // With the gold bar up the crack comes from the saved HP, not the current hp and maxHp.
  if (s.isGoldBar == 1) {
    if (s.isUniThing13 == 1) return std::string("empty");
    // The asteroid's saved maximum HP scales the crack whichever planet thing was saved.
    return Band<double>(s.savedThingHp, s.savedUniThing10MaxHp, kCloseUpBounds, kCloseUpSprites);
  }
  if (s.isGoldBar != 0) return std::nullopt;
  if (s.zoomOut == 0) {
    if (s.isUniThing13 == 1) return std::string("empty");
    return Band(s.hp, s.maxHp, kCloseUpBounds, kCloseUpSprites);
  }
  if (s.zoomOut == 1) return ZoomedOutCrack(s);
  return std::nullopt;
}

// The set drops names that tables share and returns the rest sorted.
std::vector<std::string> CrackSpriteNames() {
  std::set<std::string> names;
  for (auto* table : {&kCloseUpSprites, &kZoomOutSprites, &kBlackHoleSprites})
    for (std::string_view s : *table)
      if (s != "empty") names.insert(std::string(s));
  return {names.begin(), names.end()};
}

}  // namespace tb
