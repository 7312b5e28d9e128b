// The cloud save text: its order against the key table, the text of an empty store, the
// round trip over edge values, malformed texts and a fuzz run of the full reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cloud/CloudSaveText.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Store.h"
#include "state/IntMath.h"
#include "state/NumberText.h"
#include "state/StateKeys.h"

namespace {

using tb::CloudInto;
using tb::CloudPositions;
using tb::CloudSaveText;
using tb::Form;
using tb::kCloudPositions;
using tb::kKeys;

// A store with its keys and the cloud text bound to them.
struct Game {
  Game() { log.SetEcho(false); }
  // The order of the members matters: the keys are built on the store and the log, and the text on
  // the keys, so each must exist before the next.
  pf::Store store;
  pf::Log log;
  tb::StateKeys keys{store, &log};
  CloudSaveText text{keys};

  std::string Save() {
    tb::CloudBlocks blocks;
    std::optional<std::string> fault = text.Write(blocks);
    // The streamed `*fault` is evaluated only when the expectation fails, that is, when there is a
    // fault to read.
    EXPECT_FALSE(fault) << *fault;
    return CloudSaveText::Join(blocks);
  }
  // Every key's value as text, to see what a load changed.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> all;
    // Goes over the whole key table and not just the saved keys, so a load that touches a key
    // outside the text shows up as well.
    for (std::size_t i = 0; i < tb::kKeyCount; ++i)
      all[std::string(kKeys[i].key)] = keys.At(i).GetAsText();
    return all;
  }
};

// The pieces between the separators, split plainly.
std::vector<std::string> Split(const std::string& text) {
  // Written apart from the reader under test, so the two can be checked against each other. A text
  // with n separators gives n + 1 pieces: "a//b" gives "a", "" and "b", and an empty text gives
  // one empty piece.
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = text.find('/', start);
    pieces.push_back(text.substr(start, slash == std::string::npos ? slash : slash - start));
    if (slash == std::string::npos) return pieces;
    start = slash + 1;
  }
}
std::string JoinPieces(const std::vector<std::string>& pieces) {
  std::string text;
  // The separator goes before each piece but the first, so joining what `Split` returned gives the
  // same text again, empty pieces included.
  for (std::size_t i = 0; i < pieces.size(); ++i) text += (i ? "/" : "") + pieces[i];
  return text;
}

std::string KeyAt(int position) {
  const tb::CloudPosition& at = CloudPositions()[static_cast<std::size_t>(position)];
  // A position without a key has a negative index, which must not reach the table; it gives an
  // empty name.
  return at.key < 0 ? "" : std::string(kKeys[at.key].property);
}

// ---- The order ----

TEST(CloudSaveTextLayout, FormsBlocksAndRestoredKeysMatchTheKeyTable) {
  // Building the table can throw, and in that case the counts below would have nothing to work on.
  ASSERT_NO_THROW(CloudPositions());
  std::map<Form, int> written, read;
  std::map<CloudInto, int> into;
  std::set<std::string> restored;
  for (const tb::CloudPosition& at : CloudPositions()) {
    ++written[at.written];
    ++read[at.read];
    ++into[at.into];
    if (at.into == CloudInto::Same) {
      // The insertion fails if the key is already there. Two positions restoring one key would let
      // the later piece overwrite the earlier one.
      EXPECT_TRUE(restored.insert(std::string(kKeys[at.key].key)).second)
          << kKeys[at.key].key << " restored twice";
    }
  }
  EXPECT_EQ(written, (std::map<Form, int>{{Form::Int, 340}, {Form::Double, 235}, {Form::Float, 14},
                                          {Form::Long, 4}, {Form::Text, 1}}));
  // Both counts add up to 594. Against the written forms there are 126 fewer doubles, matched by
  // 122 more ints and 4 more longs: positions written from a double but read back as a whole
  // number.
  EXPECT_EQ(read, (std::map<Form, int>{{Form::Int, 462}, {Form::Double, 109}, {Form::Float, 14},
                                       {Form::Long, 8}, {Form::Text, 1}}));
  EXPECT_EQ(into, (std::map<CloudInto, int>{{CloudInto::Same, 375}, {CloudInto::Trash, 216},
                                            {CloudInto::Nowhere, 3}}));
  // The keys a load restores, with `TrashData`, are exactly the keys the table marks.
  std::set<std::string> marked;
  for (const tb::KeyInfo& k : kKeys)
    if (k.cloud) marked.insert(std::string(k.key));
  // Added by hand because the loop collects only positions restored to their own key, while
  // `TrashData` receives the pieces of the discarded ones.
  restored.insert("TrashData");
  EXPECT_EQ(restored, marked);

  // The blocks follow each other over all positions, in their sizes.
  std::vector<int> sizes;
  // Each block must start right after the one before it, so there is no gap and no overlap, and
  // the last must end at position 593.
  int next = 0;
  for (const tb::CloudBlock& b : tb::kCloudBlocks) {
    EXPECT_EQ(b.first, next) << b.field;
    sizes.push_back(b.last - b.first + 1);
    next = b.last + 1;
  }
  EXPECT_EQ(next, kCloudPositions);
  EXPECT_EQ(sizes, (std::vector<int>{44, 32, 85, 85, 78, 85, 60, 50, 45, 30}));

  // Landmarks: the preview's positions, the text, the two keys read into `TrashData`, the last
  // reserved position and the goal levels read as long.
  const std::pair<int, const char*> named[] = {
      {6, "gem"}, {7, "gold"}, {29, "criticalPercentageLv"}, {556, "addPowerLvLong"},
      {557, "handHpLvLong"}, {558, "handHpRestorLvLong"}, {559, "criticalPowerLvLong"},
      {63, "savedThingKind"}, {111, "MarbleDamage"}, {175, "TitaniumReward"},
      {518, "TrashData"}, {519, "handHpCostPowLong"}, {560, "AchivePowerLvLong"},
      {563, "AchiveCriticalPowerLvLong"}, {220, "chopstickCount"}, {246, "chopstickCountLv"},
      {272, "chopstickAddCount"}, {298, "savedChopstickLv"}, {409, "GodThing01Lv"},
      {593, "isGodThing30"}, {524, "CodeApply177"}, {60, "MeditationCoolTime"}};
  for (auto [position, key] : named) EXPECT_EQ(KeyAt(position), key) << position;
  // These pieces are stored under no key, though they still have to parse: the malformed cases
  // below include junk at position 403.
  for (int p : {0, 1, 403}) EXPECT_EQ(CloudPositions()[static_cast<std::size_t>(p)].into, CloudInto::Nowhere);
  // The position is written from `MarbleDamage`, but its piece is read into `TrashData`, so a load
  // leaves the key itself unchanged.
  EXPECT_EQ(CloudPositions()[111].into, CloudInto::Trash);
  EXPECT_EQ(CloudPositions()[518].read, Form::Double);
  EXPECT_EQ(CloudPositions()[560].read, Form::Long);
  // Written from a double and read as long, so the writer has to produce plain digits here and not
  // the exponent form.
  EXPECT_EQ(CloudPositions()[560].written, Form::Double);
}

// ---- Writing ----

TEST(CloudSaveTextWriter, AnEmptyStoreWritesEveryDefault) {
  Game g;
  const std::string text = g.Save();
  const std::vector<std::string> pieces = Split(text);
  ASSERT_EQ(pieces.size(), 594u);
  // Falling back to a default must not store that default, or a save would fill the store with
  // keys.
  EXPECT_TRUE(g.store.Keys().empty()) << "the writer only reads";
  // One row per form and at each block's edges.
  const std::pair<int, const char*> rows[] = {
      {0, "1"},          {1, "1"},       {2, "1"},            {7, "0"},      {8, "1"},
      {10, "1000"},      {12, "1"},      {26, "1.1"},         {43, "0"},     {44, "1"},
      {49, "0.01"},      {50, "0.1"},    {56, "2"},           {63, "나무젓가락"}, {75, "0"},
      {76, "1"},         {77, "1"},      {105, "5"},          {106, "1"},    {111, "45"},
      {132, "10"},       {134, "1000"},  {148, "1"},          {160, "1"},    {161, "100"},
      {175, "4000000"},  {191, "0"},     {192, "1"},          {245, "0"},    {246, "1"},
      {272, "100"},      {323, "1"},     {324, "1"},          {350, "1000"}, {403, "1"},
      {408, "0"},        {409, "1"},     {468, "1"},          {469, "0"},    {518, "1"},
      {519, "1000"},     {556, "1"},     {560, "1"},          {563, "1"},    {564, "0"},
      {593, "0"}};
  for (auto [position, piece] : rows)
    EXPECT_EQ(pieces[static_cast<std::size_t>(position)], piece) << position << " " << KeyAt(position);
  // Every position holds its key's default in its written form.
  for (int p = 0; p < kCloudPositions; ++p) {
    const tb::CloudPosition& at = CloudPositions()[static_cast<std::size_t>(p)];
    const std::string& piece = pieces[static_cast<std::size_t>(p)];
    if (at.key < 0 || at.written == Form::Text) continue;
    std::optional<double> value = tb::ParseDouble(piece);
    std::optional<double> fallback = tb::ParseDouble(kKeys[at.key].defaultText);
    ASSERT_TRUE(value && fallback) << p;
    // The tolerance is relative, one millionth of the default, and covers the rounding of floats
    // written as text. For a default of 0 it is 0 too, so those pieces must be exactly zero.
    EXPECT_NEAR(*value, *fallback, std::fabs(*fallback) * 1e-6) << p << " " << KeyAt(p);
  }
  // The blocks are the text's runs of positions.
  tb::CloudBlocks blocks;
  ASSERT_FALSE(g.text.Write(blocks));
  // Block 2 begins at position 76, after the 44 and 32 positions of the two blocks before it.
  EXPECT_EQ(Split(blocks[2]).front(), pieces[76]);
  EXPECT_EQ(Split(blocks[9]).size(), 30u);
}

TEST(CloudSaveTextWriter, WholeNumberPositionsGetCutDoublesAndRefusedValuesRefuseTheSave) {
  Game g;
  // The negative fraction shows the direction of the cut: -2.75 becomes -2, toward zero, and not
  // -3.
  g.keys.TrashData.Set(-2.75);
  // The gold below gets the same value. As a double it is written "1E+15", which the reader
  // refuses at a long, so this position must spell out all sixteen digits.
  g.keys.AchivePowerLvLong.Set(1e15);
  g.keys.AchiveHandHpLvLong.Set(2.5);
  // Far beyond the range of a long, so the writer falls back to the largest one,
  // 9223372036854775807.
  g.keys.AchiveRestoreHpLvLong.Set(1e30);
  g.keys.gold.Set(1e15);
  std::vector<std::string> pieces = Split(g.Save());
  EXPECT_EQ(pieces[106], "-2");   // a reserved position read as int
  EXPECT_EQ(pieces[148], "-2.75");  // one read as double
  EXPECT_EQ(pieces[560], "1000000000000000");
  EXPECT_EQ(pieces[561], "2");
  EXPECT_EQ(pieces[562], "9223372036854775807");
  EXPECT_EQ(pieces[7], "1E+15");

  struct Refusal {
    const char* name;
    // A plain function pointer is enough because none of the lambdas below captures anything.
    void (*plant)(Game&);
    const char* fault;  // part of the debug line
  };
  const Refusal refusals[] = {
      {"savedThingKind with a slash", [](Game& x) { x.keys.savedThingKind.Set("a/b"); },
       "position 64"},
      {"savedThingKind not UTF-8", [](Game& x) { x.keys.savedThingKind.Set("\xFF"); },
       "not UTF-8"},
      {"a NaN float", [](Game& x) { x.keys.speed.Set(std::nanf("")); }, "position 12 (speed)"},
      {"an infinite float", [](Game& x) { x.keys.maxHp.Set(-INFINITY); }, "position 132 (maxHp)"},
      {"a double past the largest once rounded",
       [](Game& x) {
         // Rounded to 15 digits this becomes 1.79769313486232E+308, which is larger than the
         // largest double and could not be read back.
         x.store.SetText(x.store.Intern("power"), "1.7976931348623157e308");
       },
       "position 8 (power)"},
  };
  for (const Refusal& r : refusals) {
    Game bad;
    r.plant(bad);
    tb::CloudBlocks blocks;
    std::optional<std::string> fault = bad.text.Write(blocks);
    // The fault must be checked before the next line reads it; an accepted save would leave
    // nothing to dereference.
    ASSERT_TRUE(fault) << r.name;
    EXPECT_NE(fault->find(r.fault), std::string::npos) << r.name << ": " << *fault;
  }
}

// ---- Reading ----

// Edge values for every restored key, by position so that neighbours differ.
void PlantEdges(Game& g) {
  const std::int32_t ints[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 7,
                               std::numeric_limits<std::int32_t>::max()};
  // The smallest and the largest float are among these, as is 123456.7, which uses all seven
  // digits of the text form.
  const float floats[] = {1.401298e-45f, 3.4028235e38f, -0.5f, 1e-5f, 123456.7f, -1e7f, 0.01f};
  // 1e15 and 999999999999999 lie on either side of the change to exponent form, and 0.1 + 0.2 and
  // 123456789012345678 need more than the 15 digits that are kept.
  const double doubles[] = {1e15, -1e15, 123456789012345678.0, 1e300, -1e-300,
                            4.94065645841247e-324, 0.1 + 0.2, 999999999999999.0};
  const std::int64_t longs[] = {std::numeric_limits<std::int64_t>::min(), -3,
                                std::numeric_limits<std::int64_t>::max()};
  // Counts the restored keys only. The remainders by 5, 7, 8 and 3 are the lengths of the arrays,
  // so the index stays in range and the values repeat in a cycle.
  int n = 0;
  for (const tb::CloudPosition& at : CloudPositions()) {
    if (at.into != CloudInto::Same) continue;
    tb::KeyProperty& p = g.keys.At(static_cast<std::size_t>(at.key));
    ++n;
    // Chosen by the key's own form and not by the form its position is read in, because the casts
    // must match the real type of the property.
    switch (p.info().form) {
      case Form::Int: static_cast<tb::IntProperty&>(p).Set(ints[n % 5]); break;
      case Form::Float: static_cast<tb::FloatProperty&>(p).Set(floats[n % 7]); break;
      case Form::Double: static_cast<tb::DoubleProperty&>(p).Set(doubles[n % 8]); break;
      case Form::Long: static_cast<tb::LongProperty&>(p).Set(longs[n % 3]); break;
      case Form::Text: static_cast<tb::TextProperty&>(p).Set("Dorvik의 축구화 "); break;
    }
  }
  // Set after the loop on purpose, since these keys got an edge value there too. They are doubles
  // that travel as longs, so a fraction or a huge value would not come back unchanged.
  g.keys.AchivePowerLvLong.Set(123456789012345);  // whole goal levels come back as they are
  g.keys.AchiveHandHpLvLong.Set(-7);
  g.keys.AchiveRestoreHpLvLong.Set(1e18);  // beyond 2^53: the double of the long
  g.keys.TrashData.Set(1.5);
  // This key and the next are written to the text but not restored from it. Their values differ
  // from those of the loading device, so a wrong restore would show.
  g.keys.MarbleDamage.Set(-45);
  g.keys.TitaniumReward.Set(2147483647);
}

TEST(CloudSaveTextReader, SaveThenLoadRestoresEveryKeyButForRounding) {
  Game source;
  PlantEdges(source);
  const std::string text = source.Save();

  Game device;  // another device, with values of its own in keys the text leaves alone
  device.keys.LanguageSetting.Set(2);
  device.keys.SkillSpeed.Set(3);
  device.keys.MarbleDamage.Set(777);
  device.keys.TitaniumReward.Set(888);
  device.keys.myGloves.Set(5);
  device.keys.GodThing11Lv.Set(9);
  device.keys.SavedMaxHp.Set(12.5);
  // Taken after the device's own values are set and before the load, as the reference for the keys
  // that must not change.
  const auto before = device.Snapshot();
  ASSERT_FALSE(device.text.Load(text));

  // `TrashData` starts in the set because a load changes it, although the loop below does not
  // visit it.
  std::set<std::string> restored{"TrashData"};
  for (const tb::CloudPosition& at : CloudPositions()) {
    if (at.into != CloudInto::Same) continue;
    const tb::KeyInfo& k = kKeys[at.key];
    restored.insert(std::string(k.key));
    tb::KeyProperty& was = source.keys.At(static_cast<std::size_t>(at.key));
    tb::KeyProperty& now = device.keys.At(static_cast<std::size_t>(at.key));
    switch (k.form) {
      case Form::Float: {
        float v = static_cast<tb::FloatProperty&>(was).Get();
        // A float may lose digits in its text form, so the expected value takes the same way, to
        // text and back, before the exact comparison.
        EXPECT_EQ(static_cast<tb::FloatProperty&>(now).Get(), *tb::ParseFloat(tb::FloatText(v)))
            << k.key;
        break;
      }
      case Form::Double: {
        double v = static_cast<tb::DoubleProperty&>(was).Get();
        // At a position read as long the source value was cut to a whole number on writing, so the
        // expectation makes the same cut and turns the result back into a double.
        double expected = at.read == Form::Long ? static_cast<double>(tb::TruncateToInt64(v)) : v;
        EXPECT_EQ(static_cast<tb::DoubleProperty&>(now).Get(), expected) << k.key;
        break;
      }
      default: EXPECT_EQ(now.GetAsText(), was.GetAsText()) << k.key;
    }
  }
  EXPECT_EQ(device.keys.AchivePowerLvLong.Get(), 123456789012345);
  EXPECT_EQ(device.keys.AchiveHandHpLvLong.Get(), -7);
  EXPECT_EQ(device.keys.AchiveRestoreHpLvLong.Get(), 1e18);
  EXPECT_EQ(device.keys.gem.Get(), source.keys.gem.Get());
  EXPECT_EQ(device.keys.savedThingKind.Get(), "Dorvik의 축구화 ");
  EXPECT_EQ(device.keys.power.Get(), source.keys.power.Get());
  EXPECT_EQ(device.keys.TrashData.Get(), 1.5);  // position 518's value
  // Everything else keeps the device's own value.
  const auto after = device.Snapshot();
  // The reverse of the loop above: a key that the load has no business with must have the same
  // text as before.
  for (const auto& [key, value] : before)
    if (!restored.count(key)) {
      EXPECT_EQ(after.at(key), value) << key;
    }
  EXPECT_EQ(device.keys.MarbleDamage.Get(), 777);
  EXPECT_EQ(device.keys.TitaniumReward.Get(), 888);
  // The loaded device writes the same text again, but for the two keys it keeps.
  std::vector<std::string> again = Split(device.Save()), first = Split(text);
  // At these two positions the device writes its own 777 and 888 where the first text has -45 and
  // 2147483647, so they are evened out before the comparison.
  again[111] = first[111];
  again[175] = first[175];
  // The discarded positions match as well, because the `TrashData` value of 1.5 came back whole
  // through position 518, which is read as a double.
  EXPECT_EQ(again, first);
}

TEST(CloudSaveTextReader, TakesWhiteSpaceSignsAndIgnoresPiecesAfterTheLast) {
  Game g;
  std::vector<std::string> pieces = Split(g.Save());
  pieces[6] = " +25\t";
  pieces[7] = " 1.5E+3 ";
  pieces[8] = "1.79769313486231E+308";  // the largest double of 15 digits
  pieces[12] = "2.5e0";
  // The smallest long; its digits without the sign would already be out of range.
  pieces[556] = "-9223372036854775808";
  pieces[111] = "-45";   // MarbleDamage, read into TrashData
  // Several pieces go into `TrashData` one after another, so the value of an earlier one such as
  // this must not be what remains.
  pieces[517] = "9";
  pieces[518] = "2.25";  // the last position read into TrashData
  pieces.push_back("anything");
  pieces.push_back("");
  ASSERT_FALSE(g.text.Load(JoinPieces(pieces)));
  EXPECT_EQ(g.keys.gem.Get(), 25);
  EXPECT_EQ(g.keys.gold.Get(), 1500);
  EXPECT_EQ(g.keys.power.Get(), 1.79769313486231e308);
  EXPECT_EQ(g.keys.speed.Get(), 2.5f);
  EXPECT_EQ(g.keys.addPowerLvLong.Get(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(g.keys.TrashData.Get(), 2.25);
  // 45 is the key's default, so neither the -45 from the text nor anything else was stored under
  // it.
  EXPECT_EQ(g.keys.MarbleDamage.Get(), 45) << "its own key is left alone";
}

TEST(CloudSaveTextReader, EachMalformedKindWritesNothing) {
  Game source;
  source.keys.gold.Set(5000);
  const std::string good = source.Save();
  // Each call starts again from the good text, so a case has just one damaged piece, and the
  // expected fault can name its position.
  auto with = [&](int position, const std::string& piece) {
    std::vector<std::string> pieces = Split(good);
    pieces[static_cast<std::size_t>(position)] = piece;
    return JoinPieces(pieces);
  };
  // Without its last piece the text ends after position 592, so the fault names position 593.
  std::vector<std::string> shorter = Split(good);
  shorter.pop_back();
  struct Case {
    const char* name;
    std::string text;
    const char* fault;
  };
  // The dropped separator is the one at offset 3, which turns "1/1/1" into "1/11" and moves all
  // later pieces down by one. The doubled one leaves position 301 empty. The huge piece keeps the
  // text under the limit of 1048576 bytes and is refused as a piece, while 10 MB, 10485760 bytes
  // more, is refused for the size of the text.
  const Case cases[] = {
      {"empty", "", "empty"},
      {"one piece", "1", "position 1 (reserved): expected int, found the end"},
      {"593 pieces", JoinPieces(shorter), "position 593 (isGodThing30)"},
      {"cut in a piece", good.substr(0, good.size() / 2), "found the end"},
      {"a dropped separator", good.substr(0, 3) + good.substr(4), "position"},
      {"invalid UTF-8", with(63, "\xEB\x82"), "not UTF-8"},
      {"an overlong slash", with(63, "\xC0\xAF"), "not UTF-8"},
      {"a surrogate", with(63, "\xED\xA0\x80"), "not UTF-8"},
      {"NaN at a float", with(12, "NaN"), "position 12 (speed): expected float, found \"NaN\""},
      {"infinity at a double", with(7, "Infinity"), "position 7 (gold): expected double"},
      {"a decimal comma", with(12, "1,5"), "position 12 (speed)"},
      {"group separators", with(7, "1,000"), "position 7 (gold)"},
      {"a fraction at an int", with(2, "1.5"), "position 2 (BuffPower): expected int"},
      {"an int out of range", with(6, "2147483648"), "position 6 (gem)"},
      {"a float out of range", with(20, "1e39"), "position 20 (handHp)"},
      {"exponent form at a goal level", with(560, "1E+15"), "position 560 (AchivePowerLvLong): expected long"},
      {"an empty number", with(8, ""), "position 8 (power)"},
      {"a double the store cannot keep", with(8, "1.7976931348623157e308"), "position 8 (power)"},
      {"a reserved junk piece", with(403, "x"), "position 403 (reserved)"},
      {"a huge piece", with(33, std::string(500000, '7')), "found a piece of 500000 bytes"},
      {"10 MB", good + std::string(10 << 20, '1'), "more than the 1048576"},
      {"a doubled separator", with(300, "1/"), "position 301"},
  };
  for (const Case& c : cases) {
    Game device;
    device.keys.gold.Set(12);
    // From here on a pending change can come only from the load.
    device.store.Flush();
    std::optional<std::string> fault = device.text.Load(c.text);
    ASSERT_TRUE(fault) << c.name;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << c.name << ": " << *fault;
    EXPECT_EQ(device.store.PendingChanges(), 0u) << c.name << " wrote";
    // The text holds a gold of 5000 at position 7. In cases whose fault comes later, such as the
    // one at 593, the 12 shows that the whole text is checked before anything is written.
    EXPECT_EQ(device.keys.gold.Get(), 12) << c.name;
  }
}

// ---- Fuzz ----

// Mangles a text as a damaged file or a hand edit would.
class Mangler {
 public:
  // With a fixed seed the sequence of edits is the same on each run, so a failing round can be
  // repeated.
  explicit Mangler(std::uint64_t seed) : random_(seed) {}

  std::string Mangle(std::string text) {
    int edits = Int(1, 4);
    // Each edit works on the result of the one before, so up to four kinds of damage can overlap.
    for (int e = 0; e < edits; ++e) text = Once(std::move(text));
    return text;
  }

 private:
  // The upper bound of `Range` is exclusive, hence the + 1: `Int(1, 4)` can return 4.
  int Int(int lo, int hiIncluded) { return random_.Range(lo, hiIncluded + 1); }
  std::size_t At(const std::string& s) {
    // The result can equal the size, one past the last byte. That is fine for cutting, inserting
    // and searching, but not for indexing.
    return s.empty() ? 0 : static_cast<std::size_t>(random_.NextU64() % (s.size() + 1));
  }
  std::string Piece() {
    // Values just out of range, foreign number formats and broken UTF-8 stand beside pieces that
    // are valid in some places, such as " 42 " and "1.5", so a replacement does not always lead to
    // a refusal.
    static const char* const kPieces[] = {
        "NaN", "Infinity", "-Infinity", "", " ", "1,5", "1.000,5", "1E+400", "-0", "+", "e5",
        "2147483648", "-2147483649", "9223372036854775808", "0x10", "1e-50", "1.5", " 42 ",
        "나무젓가락", "\xFF\xFE", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\tb\x01", "1E+15",
        "340282366920938463463374607431768211456", "3.402824E+38", "-1.797693134862316E+308"};
    std::string p = kPieces[random_.NextU64() % std::size(kPieces)];
    // About one piece in twenty becomes a run of 1000 to 50000 nines.
    if (random_.Range(0, 20) == 0) p = std::string(static_cast<std::size_t>(Int(1000, 50000)), '9');
    return p;
  }
  std::string Once(std::string s) {
    switch (Int(0, 9)) {
      case 0:  // cut
        return s.substr(0, At(s));
      case 1: {  // drop a separator
        // Takes the first separator at or after a random offset. If none follows, the text stays
        // as it is.
        std::size_t at = s.find('/', At(s));
        if (at != std::string::npos) s.erase(at, 1);
        return s;
      }
      case 2: {  // double a separator
        std::size_t at = s.find('/', At(s));
        if (at != std::string::npos) s.insert(at, "/");
        return s;
      }
      case 3:  // junk inserted
        return s.insert(At(s), Piece());
      case 4: {  // a piece replaced
        std::vector<std::string> pieces = Split(s);
        // `Split` returns at least one piece even for an empty text, so the remainder is never
        // taken by zero.
        pieces[random_.NextU64() % pieces.size()] = Piece();
        return JoinPieces(pieces);
      }
      case 5: {  // random bytes flipped
        // The empty check comes before the body because the remainder by the size needs a size
        // above zero; the remainder itself brings an offset of one past the end back to 0.
        for (int i = Int(1, 8); i > 0 && !s.empty(); --i)
          s[At(s) % s.size()] = static_cast<char>(random_.NextU64());
        return s;
      }
      case 6: {  // random bytes altogether
        std::string r(static_cast<std::size_t>(Int(0, 3000)), '\0');
        for (char& c : r) c = static_cast<char>(random_.NextU64());
        return r;
      }
      case 7:  // pieces added past the last
        // The reader ignores extra pieces, so this edit alone leaves a good text acceptable.
        return s + "/" + Piece() + "/" + Piece();
      case 8: {  // a digit changed: mostly still valid
        std::size_t at = At(s);
        while (at < s.size() && (s[at] < '0' || s[at] > '9')) ++at;
        // The new digit can be the same as the old one, and when no digit follows the offset
        // nothing changes.
        if (at < s.size()) s[at] = static_cast<char>('0' + Int(0, 9));
        return s;
      }
      default:  // now and then, far too long
        // Roughly one in a hundred of these draws goes far past the size limit. The rest return
        // the text unedited, which also gives the accepted rounds some share.
        if (random_.Range(0, 100) == 0) s += std::string(10 << 20, '1');
        return s;
    }
  }

  pf::Random random_;
};

// What a valid text must have written: each restored key holds its piece, parsed plainly.
void ExpectWrittenFrom(const std::string& text, Game& g) {
  std::vector<std::string> pieces = Split(text);
  // At least 594 and not exactly, since added pieces are allowed. A failure here returns before
  // any piece is looked up by position.
  ASSERT_GE(pieces.size(), 594u);
  for (int p = 0; p < kCloudPositions; ++p) {
    const tb::CloudPosition& at = CloudPositions()[static_cast<std::size_t>(p)];
    if (at.into != CloudInto::Same) continue;
    const std::string& piece = pieces[static_cast<std::size_t>(p)];
    tb::KeyProperty& k = g.keys.At(static_cast<std::size_t>(at.key));
    // Chosen by the form the position is read in, as the reader does. The parsed values are
    // dereferenced without a check because the reader has accepted the text, so each of these
    // pieces must parse.
    switch (at.read) {
      case Form::Int: ASSERT_EQ(static_cast<tb::IntProperty&>(k).Get(), *tb::ParseInt(piece)); break;
      case Form::Float:
        ASSERT_EQ(static_cast<tb::FloatProperty&>(k).Get(), *tb::ParseFloat(piece));
        break;
      case Form::Double:
        // The store keeps a double in its rounded text form, so the piece is parsed, rounded
        // through that form and parsed again to get the expected value.
        ASSERT_EQ(static_cast<tb::DoubleProperty&>(k).Get(),
                  *tb::ParseDouble(tb::DoubleText(*tb::ParseDouble(piece))));
        break;
      case Form::Long:
        // A long piece can belong to a double key, as at the goal levels from 560 on, and the cast
        // has to follow the key's real type.
        if (k.info().form == Form::Long) {
          ASSERT_EQ(static_cast<tb::LongProperty&>(k).Get(), *tb::ParseLong(piece));
        } else {
          ASSERT_EQ(static_cast<tb::DoubleProperty&>(k).Get(),
                    static_cast<double>(*tb::ParseLong(piece)));
        }
        break;
      case Form::Text: ASSERT_EQ(static_cast<tb::TextProperty&>(k).Get(), piece); break;
    }
  }
}

TEST(CloudSaveTextFuzz, MangledTextsNeverCrashAndWriteAllOrNothing) {
  Game source;
  // One text holds the defaults and the other the edge values. The rounds alternate between them
  // by the remainder of 2.
  std::vector<std::string> seeds{source.Save()};
  PlantEdges(source);
  seeds.push_back(source.Save());

  // One device serves all rounds and keeps what earlier rounds wrote. That does not blur the
  // check, because an accepted text writes every restored key again.
  Game device;
  Mangler mangler(20240229);
  int accepted = 0, refused = 0;
  for (int round = 0; round < 5000; ++round) {
    std::string text = mangler.Mangle(seeds[static_cast<std::size_t>(round) % seeds.size()]);
    // Clears the changes of the previous accepted round, which would otherwise count against a
    // refusal in this one.
    device.store.Flush();
    std::optional<std::string> fault = device.text.Load(text);
    if (fault) {
      ++refused;
      ASSERT_EQ(device.store.PendingChanges(), 0u) << "round " << round << ": " << *fault;
    } else {
      ++accepted;
      ExpectWrittenFrom(text, device);
    }
  }
  // Both outcomes are exercised.
  EXPECT_GT(accepted, 250);
  // Of the 5000 rounds more than half must be refused and more than a twentieth accepted. If an
  // edit to the mangler tipped this balance, one of the two branches would hardly be tested.
  EXPECT_GT(refused, 2500);
}

}  // namespace
