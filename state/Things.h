#pragma once
// The one table of things: the gold bar (thing 0) and the 56 things in catalogue order, with
// their key stems, the letter-case departures of their keys and their per-thing key defaults.
// Every per-thing key (state/KeyTable.h) and every list of things in the game comes from here.
#include <array>
#include <cstdint>
#include <string_view>

// One row per thing, in thing-number order:
//   X(Kind, number, Stem, Spelling, damage, maxHp, reward, savedDamage, savedMaxHp,
//     savedReward, selected, korean, english)
// Kind: GoldBar, Earth, Universe or God. Stem: the stem as `<Thing>Lv` spells it.
// Spelling: Plain, or the row's own letter cases per key family (TB_STEM below).
// The defaults are texts parsed like stored texts of the key's form; "" where the gold bar
// has no such key. `selected` is the default of the thing's selection flag. `korean` is the
// thing's name as the catalogue label shows it and the mode snapshot stores it (compared
// character for character); `english` the catalogue label's English text. The gold bar,
// which has no place in the catalogue, has no names.
#define TB_THINGS_WITH(X, A) \
  X(A, GoldBar, 0, goldBar, GoldBar, "5", "1000", "0", "", "1000", "", "0", "", "") \
  X(A, Earth, 1, Chopstick, Chopstick, "1", "10", "100", "1", "10", "100", "1", "나무젓가락", "Wooden Chopstick") \
  X(A, Earth, 2, Lumber, Plain, "10", "100", "1000", "10", "100", "1000", "0", "각목", "Lumber") \
  X(A, Earth, 3, Bamboo, Plain, "20", "200", "2000", "20", "200", "2000", "0", "대나무", "Bamboo") \
  X(A, Earth, 4, Tile, Plain, "30", "300", "3000", "30", "300", "3000", "0", "기왓장", "Tile") \
  X(A, Earth, 5, Brick, Plain, "40", "1000", "10000", "40", "1000", "10000", "0", "벽돌", "Brick") \
  X(A, Earth, 6, Marble, Plain, "45", "2000", "20000", "45", "2000", "20000", "0", "대리석", "Marble") \
  X(A, Earth, 7, Granite, Plain, "55", "7000", "70000", "55", "7000", "70000", "0", "화강암", "Granite") \
  X(A, Earth, 8, Steel, Plain, "60", "20000", "200000", "60", "20000", "200000", "0", "강철", "Steel") \
  X(A, Earth, 9, Alloy, Plain, "65", "70000", "700000", "65", "70000", "700000", "0", "합금", "Alloy") \
  X(A, Earth, 10, Diamond, Plain, "70", "250000", "2500000", "70", "250000", "2500000", "0", "다이아몬드", "Diamond") \
  X(A, Earth, 11, Titanium, Plain, "75", "400000", "4000000", "75", "400000", "4000000", "0", "티타늄", "Titanium") \
  X(A, Earth, 12, ChromSteel, Plain, "85", "2000000", "20000000", "85", "2000000", "20000000", "0", "크롬강", "Chrome Steel") \
  X(A, Earth, 13, Enemitanium, Plain, "90", "15000000", "150000000", "90", "15000000", "150000000", "0", "에네미타늄", "Enemitanium") \
  X(A, Universe, 14, UniThing01, Plain, "100", "100000000", "1000000000", "100", "100000000", "1000000000", "0", "베가의 운석", "Meteor from Vega") \
  X(A, Universe, 15, UniThing02, Plain, "140", "200000000", "2000000000", "140", "200000000", "2000000000", "0", "외계인의 해골", "Alien Skull") \
  X(A, Universe, 16, UniThing03, Plain, "180", "500000000", "5000000000", "180", "500000000", "5000000000", "0", "신비의 수정", "Mysterious Crystal") \
  X(A, Universe, 17, UniThing04, Plain, "220", "1000000000", "10000000000", "220", "1000000000", "10000000000", "0", "용의 잔해", "Dragon's Wreck") \
  X(A, Universe, 18, UniThing05, Plain, "260", "2500000000", "25000000000", "260", "2500000000", "25000000000", "0", "최강의 무기", "The Strongest Weapon") \
  X(A, Universe, 19, UniThing06, Plain, "300", "5000000000", "50000000000", "300", "5000000000", "50000000000", "0", "여의주", "Dragon Ball") \
  X(A, Universe, 20, UniThing07, Plain, "340", "10000000000", "100000000000", "340", "10000000000", "100000000000", "0", "우주전사의 장비", "Space Warrior Equipment") \
  X(A, Universe, 21, UniThing08, Plain, "380", "20000000000", "200000000000", "380", "20000000000", "200000000000", "0", "모노리스", "Monolith") \
  X(A, Universe, 22, UniThing09, Plain, "420", "50000000000", "500000000000", "420", "50000000000", "500000000000", "0", "Nomvard의 물건", "Space Star's Thing") \
  X(A, Universe, 23, UniThing10, Plain, "500", "300000000000", "3000000000000", "500", "300000000000", "3000000000000", "0", "소행성", "Asteroid") \
  X(A, Universe, 24, UniThing11, Plain, "700", "2500000000000", "25000000000000", "700", "2500000000000", "25000000000000", "0", "행성", "Planet") \
  X(A, Universe, 25, UniThing12, Plain, "900", "50000000000000", "500000000000000", "900", "50000000000000", "500000000000000", "0", "별", "Star") \
  X(A, Universe, 26, UniThing13, Plain, "1500", "1000000000000000", "10000000000000000", "1500", "1000000000000000", "10000000000000000", "0", "블랙홀", "Black Hole") \
  X(A, God, 27, GodThing01, Plain, "2000", "5000000000000000", "50000000000000000", "2000", "5000000000000000", "50000000000000000", "0", "Dorvik의 축구화", "Football God's Shose") \
  X(A, God, 28, GodThing02, Plain, "3000", "20000000000000000", "200000000000000000", "3000", "20000000000000000", "200000000000000000", "0", "춤신의 모자", "Dance God's Hat") \
  X(A, God, 29, GodThing03, Plain, "5000", "50000000000000000", "500000000000000000", "5000", "50000000000000000", "500000000000000000", "0", "투신의 이빨", "Boxing God's Teeth") \
  X(A, God, 30, GodThing04, Plain, "9000", "100000000000000000", "1000000000000000000", "9000", "100000000000000000", "1000000000000000000", "0", "점프신의 혀", "Jump God's Tongue") \
  X(A, God, 31, GodThing05, Plain, "15000", "200000000000000000", "2000000000000000000", "15000", "200000000000000000", "2000000000000000000", "0", "Kalden의 글러브", "Pitcher God's Glove") \
  X(A, God, 32, GodThing06, Plain, "25000", "400000000000000000", "4000000000000000000", "25000", "400000000000000000", "4000000000000000000", "0", "바둑신 2세의 돌", "Go God's Stone") \
  X(A, God, 33, GodThing07, Plain, "40000", "700000000000000000", "7000000000000000000", "40000", "700000000000000000", "7000000000000000000", "0", "Gavrel의 면도기", "Tow Lungs God's Shaver") \
  X(A, God, 34, GodThing08, Plain, "60000", "1500000000000000000", "15000000000000000000", "60000", "1500000000000000000", "15000000000000000000", "0", "Brenta의 안경", "MC God's Glasses") \
  X(A, God, 35, GodThing09, Plain, "100000", "3000000000000000000", "30000000000000000000", "100000", "3000000000000000000", "30000000000000000000", "0", "Holvan의 피겨화", "Figure God's Shose") \
  X(A, God, 36, GodThing10, Plain, "150000", "5000000000000000000", "50000000000000000000", "150000", "5000000000000000000", "50000000000000000000", "0", "치느님의 날개", "Chicken God's Wing") \
  X(A, God, 37, GodThing11, Plain, "1", "1", "1", "300000", "50000000000000000000", "500000000000000000000", "0", "디오니소스의 술잔", "Dionysus's Cup") \
  X(A, God, 38, GodThing12, Plain, "1", "1", "1", "400000", "100000000000000000000", "1000000000000000000000", "0", "큐피트의 화살", "Cupid's Arrow") \
  X(A, God, 39, GodThing13, Plain, "1", "1", "1", "500000", "300000000000000000000", "3000000000000000000000", "0", "헤르메스의 신발", "Hermes's Shoes") \
  X(A, God, 40, GodThing14, Plain, "1", "1", "1", "600000", "500000000000000000000", "5000000000000000000000", "0", "아쿠아리우스의 물항아리", "Aquarius's Jar") \
  X(A, God, 41, GodThing15, Plain, "1", "1", "1", "700000", "1000000000000000000000", "10000000000000000000000", "0", "헤라클레스의 활", "Hercules's Bow") \
  X(A, God, 42, GodThing16, Plain, "1", "1", "1", "800000", "3000000000000000000000", "30000000000000000000000", "0", "하데스의 투구", "Hades's Helm") \
  X(A, God, 43, GodThing17, Plain, "1", "1", "1", "900000", "5000000000000000000000", "50000000000000000000000", "0", "아테나의 방패", "Athena's Shield") \
  X(A, God, 44, GodThing18, Plain, "1", "1", "1", "100000", "10000000000000000000000", "100000000000000000000000", "0", "포세이돈의 삼지창", "Poseidon Trident") \
  X(A, God, 45, GodThing19, Plain, "1", "1", "1", "1500000", "50000000000000000000000", "500000000000000000000000", "0", "토르의 망치", "Thor's Hammer") \
  X(A, God, 46, GodThing20, Plain, "1", "1", "1", "2000000", "100000000000000000000000", "1000000000000000000000000", "0", "제우스의 번개", "Lightning of Zeus") \
  X(A, God, 47, GodThing21, Plain, "1", "1", "1", "1", "1", "1", "0", "버그의 신", "God of Bug") \
  X(A, God, 48, GodThing22, Plain, "1", "1", "1", "1", "1", "1", "0", "창조주의 헤드폰", "Creator's Headphones") \
  X(A, God, 49, GodThing23, Plain, "1", "1", "1", "1", "1", "1", "0", "창조주의 마우스", "Creator's Mouse") \
  X(A, God, 50, GodThing24, Plain, "1", "1", "1", "1", "1", "1", "0", "창조주의 키보드", "Creator's Keyboard") \
  X(A, God, 51, GodThing25, Plain, "1", "1", "1", "1", "1", "1", "0", "창조주의 모니터", "Creator's Monitor") \
  X(A, God, 52, GodThing26, Plain, "1", "1", "1", "1", "1", "1", "0", "창조주의 타블렛", "Creator's Tablet") \
  X(A, God, 53, GodThing27, Plain, "1", "1", "1", "1", "1", "1", "0", "창조주의 컴퓨터", "Creator's Computer") \
  X(A, God, 54, GodThing28, Plain, "1", "1", "1", "1", "1", "1", "0", "골드의 정수", "The Essence of Gold") \
  X(A, God, 55, GodThing29, Plain, "1", "1", "1", "1", "1", "1", "0", "보석의 정수", "The Essence of Gem") \
  X(A, God, 56, GodThing30, Plain, "1", "1", "1", "1", "1", "1", "0", "Zelkovind", "Zelkovind")

// The table with a row macro that takes no extra first argument.
#define TB_THING_ROW_DROP_ARG(X, ...) X(__VA_ARGS__)
#define TB_THINGS(X) TB_THINGS_WITH(TB_THING_ROW_DROP_ARG, X)

// Letter case of the stem in each key family. Slot A: `<Thing>Lv`, `<Thing>Damage`;
// B: `<Thing>MaxHp`, `<Thing>Reward`, `<Thing>Count`, `<Thing>AddCount`, `<Thing>CountLv`;
// C: `is<Thing>`, `saved<Thing>Lv`, `saved<Thing>Damage`; D: `saved<Thing>MaxHp`,
// `saved<Thing>Reward`.
#define TB_STEM(Spelling, Slot, Stem) TB_STEM_CAT(TB_STEM_, Spelling)(Slot, Stem)
#define TB_STEM_CAT(a, b) TB_STEM_CAT_I(a, b)
#define TB_STEM_CAT_I(a, b) a##b
#define TB_STEM_Plain(Slot, Stem) Stem
#define TB_STEM_Chopstick(Slot, Stem) TB_STEM_CAT(TB_STEM_Chopstick_, Slot)
#define TB_STEM_Chopstick_A Chopstick
#define TB_STEM_Chopstick_B chopstick
#define TB_STEM_Chopstick_C Chopstick
#define TB_STEM_Chopstick_D chopstick
#define TB_STEM_GoldBar(Slot, Stem) TB_STEM_CAT(TB_STEM_GoldBar_, Slot)
#define TB_STEM_GoldBar_A goldBar
#define TB_STEM_GoldBar_B goldBar
#define TB_STEM_GoldBar_C GoldBar
#define TB_STEM_GoldBar_D GoldBar

namespace tb {

enum class ThingKind : std::uint8_t { GoldBar, Earth, Universe, God };

inline constexpr int kGoldBar = 0;      // thing number of the gold bar
inline constexpr int kThingCount = 56;  // catalogue things, numbered 1 to 56
inline constexpr int kThingSlots = kThingCount + 1;

struct ThingInfo {
  int number;
  std::string_view stem;  // as in `<Thing>Lv`: "goldBar", "Chopstick", ..., "GodThing30"
  ThingKind kind;
  std::string_view korean;   // "나무젓가락"
  std::string_view english;  // "Wooden Chopstick"
};

#define TB_THING_INFO_ROW(Kind, n, Stem, Spelling, dmg, hp, rw, sdmg, shp, srw, sel, ko, en) \
  ThingInfo{n, #Stem, ThingKind::Kind, ko, en},
// Indexed by thing number.
inline constexpr std::array<ThingInfo, kThingSlots> kThings{{TB_THINGS(TB_THING_INFO_ROW)}};
#undef TB_THING_INFO_ROW

// The first thing of a kind in the table, -1 for none.
constexpr int FirstThingOf(ThingKind kind) {
  for (const ThingInfo& t : kThings)
    if (t.kind == kind) return t.number;
  return -1;
}
// The groups' bounds: things 1-13 are of the earth, 14-26 of the universe, 27-56 of the gods.
// A group opens at the stage of its first thing.
inline constexpr int kFirstUniverseThing = FirstThingOf(ThingKind::Universe);
inline constexpr int kFirstGodThing = FirstThingOf(ThingKind::God);
inline constexpr int kLastEarthThing = kFirstUniverseThing - 1;
inline constexpr int kLastUniverseThing = kFirstGodThing - 1;  // the black hole
static_assert(kLastEarthThing == 13 && kLastUniverseThing == 26);

// Whether `number` names the gold bar or a catalogue thing.
constexpr bool IsThingNumber(int number) { return number >= 0 && number <= kThingCount; }
// The four planet things, universe things 10 to 13.
constexpr bool IsPlanetThing(int number) { return number >= 23 && number <= 26; }

}  // namespace tb
