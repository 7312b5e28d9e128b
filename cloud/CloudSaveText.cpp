/*
 * Turns the stored game state into one slash-separated text and back, driven by a single position
 * table. BuildPositions expands the runs in kRuns into 594 entries and checks them against the key
 * table, and both directions walk that result, so saving and loading share one order. Writing
 * formats the values block by block, then puts the joined blocks through the reader's own parse.
 * Loading parses into a Staging record and touches the keys after the whole text has passed.
 * Faults in the data come back as a message, with nullopt meaning success, while a mistake in the
 * table throws.
 */
#include "cloud/CloudSaveText.h"

#include <cmath>
#include <stdexcept>

#include "state/IntMath.h"
#include "state/NumberText.h"

namespace tb {

namespace {

// ---- The order of the text, as runs ----

enum class RunKind : std::uint8_t { Keys, Things, Reserved, Ones };

// A stretch of neighbouring positions that follow one rule; `kind` decides which of the other
// fields BuildPositions looks at. Inserting, removing or moving a run shifts the positions behind
// it, and texts saved under the old order would then load into the wrong keys or be refused.
struct Run {
  RunKind kind;
  std::string_view keys{};  // Keys: property names, one space apart
  ThingFamily family{};     // Things: the family's keys of things first..last
  int first = 0, last = 0;
  int count = 0;            // Reserved, Ones
  // The builders below rely on these defaults: Things, IntoTrash and Ones leave the forms at Int,
  // and a run goes back into its own key unless its builder says otherwise.
  Form written = Form::Int;
  Form read = Form::Int;
  CloudInto into = CloudInto::Same;
};

// Named keys read back in their own form, into themselves.
constexpr Run Keys(std::string_view names, Form form) {
  return {.kind = RunKind::Keys, .keys = names, .written = form, .read = form};
}
// Named keys of one form read back in another, into themselves.
constexpr Run KeysReadAs(std::string_view names, Form written, Form read) {
  // The written form still has to be the key's own. Used for double keys whose text is a whole
  // number: 2.7 is written as "2" and comes back as 2.0.
  return {.kind = RunKind::Keys, .keys = names, .written = written, .read = read};
}
// A key written as int and read into `TrashData`.
constexpr Run IntoTrash(std::string_view name) {
  // The save still takes the value from the named key; the redirection applies to loading alone.
  return {.kind = RunKind::Keys, .keys = name, .into = CloudInto::Trash};
}
// An int family of things first..last (thing numbers).
constexpr Run Things(ThingFamily family, int first, int last) {
  return {.kind = RunKind::Things, .family = family, .first = first, .last = last};
}
// Reserved positions: `TrashData` written, read in `read` into `TrashData`.
constexpr Run Reserved(int count, Form read) {
  // The written form is Double because Checked demands the form of the key itself, here TrashData.
  // With `read` Int the writer cuts the same value to a whole number.
  return {.kind = RunKind::Reserved, .count = count, .written = Form::Double, .read = read,
          .into = CloudInto::Trash};
}
// Reserved positions holding the text "1", read as int and kept nowhere.
constexpr Run Ones(int count) {
  return {.kind = RunKind::Ones, .count = count, .into = CloudInto::Nowhere};
}

using F = ThingFamily;
constexpr Form I = Form::Int, L = Form::Long, R = Form::Float, D = Form::Double, T = Form::Text;

// Positions 0 to 593, in order (first positions in the comments).
constexpr Run kRuns[] = {
    Ones(2),                                                                        // 0
    Keys("BuffPower buffPowerTime buffAutoTime buffAutoKind gem", I),               // 2
    Keys("gold power", D),                                                          // 7
    Keys("addPowerLv", I),                                                          // 9
    Keys("addPowerCost", D),                                                        // 10
    Keys("addPowerCostPow", I),                                                     // 11
    Keys("speed", R),                                                               // 12
    Keys("speedLv speedCost", I),                                                   // 13
    Keys("handHpRestore", R),                                                       // 15
    Keys("handHpRestoreCost", I),                                                   // 16
    Keys("handHpRestoreCostLong", D),                                               // 17
    Keys("handHpRestoreCostPow handHpRestorLv", I),                                 // 18
    Keys("handHp", R),                                                              // 20
    Keys("handHpCost", I),                                                          // 21
    Keys("handHpCostLong", D),                                                      // 22
    Keys("handHpCostPow handHpLv", I),                                              // 23
    Keys("maxHandHp criticalPower", R),                                             // 25
    Keys("criticalPowerLv criticalPercentage criticalPercentageLv criticalPowerCost", I),  // 27
    Keys("criticalPowerCostLong", D),                                               // 31
    Keys("criticalPowerCostPow", I),                                                // 32
    Keys("criticalPercentageCost", D),                                              // 33
    Keys("criticalPercentageCostPow BgLv BG Bg02Purchased Bg03Purchased Bg04Purchased "
         "Bg02Cost Bg03Cost randomBoxProbability", I),                              // 34
    Keys("RestoreHpBgBuff", R),                                                     // 43
    Keys("UpdateInfo177 isCritical isBGM isEffectSound isFever", I),                // 44
    Keys("shakingClick shakingDestroy", R),                                         // 49
    Keys("foldNum goldBarMode", I),                                                 // 51
    Keys("goldBarHp", R),                                                           // 53
    Keys("goldBarActivateCount", I),                                                // 54
    Keys("feverHp", R),                                                             // 55
    Keys("isBrokenPartsRemain brokenPartsRemainTime isChallange ChallangeCoolTime "
         "MeditationCoolTime thingCondition thingStage", I),                        // 56
    Keys("savedThingKind", T),                                                      // 63
    Keys("savedThingNum", I),                                                       // 64
    Keys("savedHandHp savedFeverHp savedThingHp", R),                               // 65
    Keys("DestroyerLv DestroyerPow AchivePowerLv AchiveHandHpLv AchiveRestoreHpLv zoomOut "
         "isPlanet goldbardelay ThingLv goldBarLv", I),                             // 68
    Things(F::Lv, 1, 26),                                                           // 78
    Keys("damage goldBarDamage", I),                                                // 104
    Reserved(5, I),                                                                 // 106
    IntoTrash("MarbleDamage"),                                                      // 111
    Reserved(20, I),                                                                // 112
    Keys("maxHp", R),                                                               // 132
    Keys("thingHp goldBarMaxHp", D),                                                // 133
    Reserved(13, I),                                                                // 135
    Reserved(13, D),                                                                // 148
    Keys("reward goldBarReward goldBarTouchReward", D),                             // 161
    Keys("goldBarRewardActive", I),                                                 // 164
    Reserved(10, I),                                                                // 165
    IntoTrash("TitaniumReward"),                                                    // 175
    Reserved(2, I),                                                                 // 176
    Reserved(13, D),                                                                // 178
    Keys("isGoldBar", I),                                                           // 191
    Things(F::Is, 1, 26),                                                           // 192
    Keys("ThingCount goldBarCount", I),                                             // 218
    Things(F::Count, 1, 26),                                                        // 220
    Things(F::CountLv, 1, 26),                                                      // 246
    Things(F::AddCount, 1, 26),                                                     // 272
    Things(F::SavedLv, 1, 26),                                                      // 298
    Reserved(26, I),                                                                // 324
    Keys("savedGoldBarMaxHp", I),                                                   // 350
    Reserved(13, I),                                                                // 351
    Reserved(13, D),                                                                // 364
    Reserved(13, I),                                                                // 377
    Reserved(13, D),                                                                // 390
    Ones(1),                                                                        // 403
    Keys("comboCountSum skillLv skillUpgradeCost isSkillPurchased isSkillReset", I),  // 404
    Things(F::Lv, 27, 36),                                                          // 409
    Things(F::Count, 27, 36),                                                       // 419
    Things(F::CountLv, 27, 36),                                                     // 429
    Reserved(10, I),                                                                // 439
    Reserved(20, D),                                                                // 449
    Things(F::Is, 27, 36),                                                          // 469
    Things(F::SavedLv, 27, 36),                                                     // 479
    Reserved(10, I),                                                                // 489
    Reserved(20, D),                                                                // 499
    Keys("handHpCostPowLong addPowerCostPowLong handHpRestoreCostPowLong "
         "criticalPowerCostPowLong criticalPercentageCostPowLong", D),              // 519
    Keys("CodeApply177 AchiveCriticalPowerLv", I),                                  // 524
    Things(F::Count, 37, 46),                                                       // 526
    Things(F::CountLv, 37, 46),                                                     // 536
    Things(F::Is, 37, 46),                                                          // 546
    Keys("addPowerLvLong handHpLvLong handHpRestorLvLong criticalPowerLvLong", L),  // 556
    KeysReadAs("AchivePowerLvLong AchiveHandHpLvLong AchiveRestoreHpLvLong "
               "AchiveCriticalPowerLvLong", D, L),                                  // 560
    Things(F::Count, 47, 56),                                                       // 564
    Things(F::CountLv, 47, 56),                                                     // 574
    Things(F::Is, 47, 56),                                                          // 584
};

// Reports a mistake in the tables, not in a player's text. It is thrown while CloudPositions
// initialises its static, which leaves that static unbuilt, so the next call builds again and
// throws again.
[[noreturn]] void LayoutFault(const std::string& what) {
  throw std::logic_error("cloud text layout: " + what);
}

// Pointer subtraction, so `info` must point into kKeys itself; the address of a copied entry would
// give a meaningless index.
std::int16_t KeyIndex(const KeyInfo* info) { return static_cast<std::int16_t>(info - kKeys); }

std::int16_t NamedKey(std::string_view name) {
  const KeyInfo* info = FindKeyInfo(name);
  if (!info) LayoutFault("no key " + std::string(name));
  return KeyIndex(info);
}

// Linear search for the entry with this family and thing number. The loop variable is a reference
// because KeyIndex needs the address of the entry within kKeys. LayoutFault does not return, so
// the function needs no value after it.
std::int16_t ThingKey(ThingFamily family, int thing) {
  for (const KeyInfo& info : kKeys)
    if (info.family == static_cast<std::int8_t>(family) && info.thing == thing)
      return KeyIndex(&info);
  LayoutFault("no " + std::string(FamilyName(family)) + " key of thing " + std::to_string(thing));
}

// A position whose written form is its key's, and whose read form can be written where it goes.
CloudPosition Checked(CloudPosition at) {
  const KeyInfo& key = kKeys[at.key];
  // AppendValue casts the property by the written form without looking at the key again, so a
  // mismatch has to be caught here.
  if (key.form != at.written)
    LayoutFault(std::string(key.property) + " is not of its written form");
  // A double key may be read as a long because SetParsed converts the whole number to double;
  // positions 560 to 563 depend on this.
  const bool widened = key.form == Form::Double && at.read == Form::Long;
  // ParsePiece fills `whole` or `real` by the read form, while SetParsed picks its source mostly
  // by the target's form. A pairing outside this list would store the member that was never
  // filled, which is 0. For TrashData, a double, that leaves Int and Double: a Float read would
  // fill `real` while SetParsed took `whole`.
  const bool fits = at.into == CloudInto::Trash ? at.read == Form::Int || at.read == Form::Double
                                                : at.read == key.form || widened;
  if (!fits) LayoutFault(std::string(key.property) + " cannot take its read form");
  return at;
}

// Expands the runs into one entry per position, in table order. The count must come out at exactly
// 594.
std::array<CloudPosition, kCloudPositions> BuildPositions() {
  std::array<CloudPosition, kCloudPositions> out{};
  int n = 0;
  auto add = [&](CloudPosition at) {
    // Tested before the write, because index 594 would lie past the end of the array.
    if (n == kCloudPositions) LayoutFault("more than 594 positions");
    // Key -1 has no entry in kKeys, so it must not reach Checked, which indexes that table.
    out[static_cast<std::size_t>(n++)] = at.key < 0 ? at : Checked(at);
  };
  const std::int16_t trash = NamedKey("TrashData");
  for (const Run& run : kRuns) {
    switch (run.kind) {
      case RunKind::Keys:
        // Splits at single spaces. For "speedLv speedCost", b=0 finds e=7 and gives "speedLv"; b=8
        // finds no space, so e becomes 17 and gives "speedCost"; b=18 ends the loop. Where a list
        // spans two string literals, the space at the join is needed, or two names would merge
        // into one.
        for (std::size_t b = 0; b < run.keys.size();) {
          std::size_t e = run.keys.find(' ', b);
          if (e == std::string_view::npos) e = run.keys.size();
          add({NamedKey(run.keys.substr(b, e - b)), run.written, run.read, run.into});
          b = e + 1;
        }
        break;
      case RunKind::Things:
        // Both ends are included: things 1 to 26 of the first Lv run fill positions 78 to 103.
        for (int t = run.first; t <= run.last; ++t)
          add({ThingKey(run.family, t), Form::Int, Form::Int, CloudInto::Same});
        break;
      case RunKind::Reserved:
        for (int i = 0; i < run.count; ++i) add({trash, run.written, run.read, run.into});
        break;
      case RunKind::Ones:
        for (int i = 0; i < run.count; ++i) add({-1, Form::Int, Form::Int, CloudInto::Nowhere});
        break;
    }
  }
  // Catches a table that is too short. Its leftover entries would be zeroed, and so would name key
  // 0 instead of nothing.
  if (n != kCloudPositions) LayoutFault(std::to_string(n) + " positions, not 594");
  return out;
}

// ---- Reading ----

// What a piece parsed to: whole numbers in `whole`, floats and doubles in `real`.
struct Parsed {
  // The member that the position's read form does not use stays 0.
  std::int64_t whole = 0;
  double real = 0;
};
// Holds the parse result of a whole text, so that a fault at the last position still leaves the
// keys untouched. One `text` member is enough because savedThingKind, at position 63, is the
// table's one Text key. It is a view into the parsed text, which must outlive this record.
struct Staging {
  std::array<Parsed, kCloudPositions> values{};
  std::string_view text;  // the one text piece
};

// Parses one piece by its form, returning false when it does not fit. A number goes to `out` and a
// text to `text`; on failure neither is changed.
bool ParsePiece(Form form, std::string_view piece, Parsed& out, std::string_view& text) {
  switch (form) {
    case Form::Int:
      // The comma expression stores the value first and then returns true.
      if (auto v = ParseInt(piece)) return out.whole = *v, true;
      return false;
    case Form::Long:
      if (auto v = ParseLong(piece)) return out.whole = *v, true;
      return false;
    case Form::Float:
      if (auto v = ParseFloat(piece)) return out.real = *v, true;
      return false;
    // For example, 1.7976931348623157E+308 is a valid double, but in 15 digits it becomes
    // 1.79769313486232E+308, which is past the largest one. The comparison with 1e308 spares
    // ordinary values the extra formatting and parsing.
    case Form::Double:
      // A double the store could not read back once written (one that rounds past the
      // largest double in its 15 digits) is refused like any other bad number.
      if (auto v = ParseDouble(piece); v && (std::fabs(*v) < 1e308 || ParseDouble(DoubleText(*v))))
        return out.real = *v, true;
      return false;
    // Accepts whatever the piece holds, the empty piece included. No copy is made.
    case Form::Text:
      text = piece;
      return true;
  }
  return false;
}

// What the fault line shows of a piece: the piece itself when short and printable.
std::string Shown(std::string_view piece) {
  // The limit of 32 bytes keeps the fault line short. Bytes from 0x80 up count as printable, so
  // short non-ASCII text is shown as it is; the cast to unsigned char is what keeps them from
  // comparing as negative where char is signed.
  bool printable = piece.size() <= 32;
  for (char c : piece) printable = printable && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
  if (printable) return "found \"" + std::string(piece) + "\"";
  return "found a piece of " + std::to_string(piece.size()) + " bytes";
}

// Builds lines such as: cloud text: position 6 (gem): expected int, found "abc". The name
// "reserved" appears for the positions without a key; those that carry TrashData show that name.
std::string PositionFault(int position, const std::string& found) {
  const CloudPosition& at = CloudPositions()[static_cast<std::size_t>(position)];
  std::string key = at.key < 0 ? "reserved" : std::string(kKeys[at.key].property);
  return "cloud text: position " + std::to_string(position) + " (" + key + "): expected " +
         std::string(FormName(at.read)) + ", " + found;
}

// Fills `s` from the text and returns the first fault, or nullopt when all positions parsed. After
// a fault `s` may be partly filled and must not be used. The size and encoding checks come first,
// so the pieces quoted in a fault line are known to be UTF-8.
std::optional<std::string> Parse(std::string_view text, Staging& s) {
  if (text.empty()) return "cloud text: empty";
  if (text.size() > kCloudTextLimit)
    return "cloud text: " + std::to_string(text.size()) + " bytes, more than the " +
           std::to_string(kCloudTextLimit) + " a cloud text may hold";
  if (std::size_t bad = 0; !IsUtf8(text, &bad))
    return "cloud text: not UTF-8 at byte " + std::to_string(bad);
  const auto& positions = CloudPositions();
  int pieces = 0;
  std::optional<std::string> fault;
  ForEachPiece(text, kCloudPositions, [&](int i, std::string_view piece) {
    ++pieces;
    // ForEachPiece has no way to stop early, so the pieces after a fault are passed over, which
    // keeps the first fault as the one reported.
    if (fault) return;
    const CloudPosition& at = positions[static_cast<std::size_t>(i)];
    if (!ParsePiece(at.read, piece, s.values[static_cast<std::size_t>(i)], s.text))
      fault = PositionFault(i, Shown(piece));
  });
  if (fault) return fault;
  // The pieces count from 0, so their number is also the first missing position. A text of 10 good
  // values reports position 10 (addPowerCost), expected double. An empty piece after a final slash
  // counts as a piece and fails by its form instead.
  if (pieces < kCloudPositions)
    return PositionFault(pieces, "found the end of the text after " + std::to_string(pieces) +
                                     " values");
  return std::nullopt;
}

// Writes a parsed value into `p`, by its form.
void SetParsed(KeyProperty& p, Form read, const Parsed& v, std::string_view text) {
  // The form comes from the target, not from the position, since the cast must match the
  // property's real type: MarbleDamage is an int key, but its value lands in TrashData, a double.
  switch (p.info().form) {
    case Form::Int: static_cast<IntProperty&>(p).Set(static_cast<std::int32_t>(v.whole)); break;
    case Form::Float: static_cast<FloatProperty&>(p).Set(static_cast<float>(v.real)); break;
    case Form::Double:
      // `read` tells which member was filled: a reserved position read as int has its number in
      // `whole`.
      static_cast<DoubleProperty&>(p).Set(read == Form::Double ? v.real
                                                                : static_cast<double>(v.whole));
      break;
    case Form::Long: static_cast<LongProperty&>(p).Set(v.whole); break;
    case Form::Text: static_cast<TextProperty&>(p).Set(text); break;
  }
}

// ---- Writing ----

void AppendNumber(std::string& out, std::size_t n, const char (&buf)[kNumberTextMax]) {
  out.append(buf, n);
}
// A non-finite value under the invariant number-format names; the reader refuses them.
void AppendNonFinite(std::string& out, double value) {
  // NaN is the one value that differs from itself, so it is tested first; it would also fail the
  // comparison with 0 and pass for Infinity.
  out += value != value ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

const std::array<CloudPosition, kCloudPositions>& CloudPositions() {
  // Built on the first call and shared from then on; the language makes this initialisation happen
  // once even when threads arrive together.
  static const std::array<CloudPosition, kCloudPositions> positions = BuildPositions();
  return positions;
}

std::string_view FormName(Form form) {
  switch (form) {
    case Form::Int: return "int";
    case Form::Float: return "float";
    case Form::Double: return "double";
    case Form::Long: return "long";
    case Form::Text: return "text";
  }
  return "?";
}

// Checks one sequence at a time. On failure `badByte` gets the start of the faulty sequence, not
// the byte within it that broke the rule: for the bytes 61 C3 28 it is 1. On success it is left
// unchanged.
bool IsUtf8(std::string_view bytes, std::size_t* badByte) {
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  while (i < n) {
    const unsigned char c = at(i);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The length of the sequence and the range of its second byte (which rules out overlong
    // forms, surrogates and values past U+10FFFF).
    std::size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    // Lead bytes that match no branch keep len 0 and fail below: stray continuation bytes 80 to
    // BF, C0, C1, and F5 upwards.
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c == 0xE0) len = 3, lo = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) len = 3;
    else if (c == 0xED) len = 3, hi = 0x9F;
    else if (c == 0xF0) len = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) len = 4;
    else if (c == 0xF4) len = 4, hi = 0x8F;
    // The length test must stand before the reads of the second byte, so that a sequence cut off
    // by the end of the text, such as a final E2 82, fails without reading past it.
    bool ok = len > 0 && i + len <= n && at(i + 1) >= lo && at(i + 1) <= hi;
    // From the third byte on, the plain continuation pattern 10xxxxxx is enough; the special
    // ranges concern the second byte alone.
    for (std::size_t k = 2; ok && k < len; ++k) ok = (at(i + k) & 0xC0) == 0x80;
    if (!ok) {
      if (badByte) *badByte = i;
      return false;
    }
    i += len;
  }
  return true;
}

// Formats the blocks from the current key values, then checks the joined text with the parse that
// Load uses. Old block contents are cleared first, so the same array can be reused.
std::optional<std::string> CloudSaveText::Write(CloudBlocks& blocks) const {
  const auto& positions = CloudPositions();
  for (std::size_t b = 0; b < kCloudBlocks.size(); ++b) {
    std::string& out = blocks[b];
    out.clear();
    for (int i = kCloudBlocks[b].first; i <= kCloudBlocks[b].last; ++i) {
      // Separators inside a block are written here and those between blocks by Join, so a block
      // neither starts nor ends with a separator of its own.
      if (i != kCloudBlocks[b].first) out += '/';
      AppendValue(out, positions[static_cast<std::size_t>(i)]);
    }
  }
  return Check(Join(blocks));
}

std::string CloudSaveText::Join(const CloudBlocks& blocks) {
  // Starts at the number of blocks to leave room for the separators: ten blocks need nine, so the
  // text fits in one allocation.
  std::size_t size = blocks.size();
  for (const std::string& b : blocks) size += b.size();
  std::string text;
  text.reserve(size);
  for (const std::string& b : blocks) {
    // Emptiness stands for "before the first block". That works for blocks from Write, since the
    // first one begins with the "1" of position 0 and is never empty.
    if (!text.empty()) text += '/';
    text += b;
  }
  return text;
}

void CloudSaveText::AppendValue(std::string& out, const CloudPosition& at) const {
  if (at.key < 0) {
    out += '1';
    return;
  }
  // The casts below hold because Checked has matched `written` to the form of this key.
  KeyProperty& p = keys_.At(static_cast<std::size_t>(at.key));
  char buf[kNumberTextMax];
  switch (at.written) {
    case Form::Int:
      AppendNumber(out, FormatLong(static_cast<IntProperty&>(p).Get(), buf), buf);
      return;
    case Form::Long:
      AppendNumber(out, FormatLong(static_cast<LongProperty&>(p).Get(), buf), buf);
      return;
    case Form::Float: {
      const float f = static_cast<FloatProperty&>(p).Get();
      // A length of 0 means that no number was produced; the value then goes out by name, and
      // Check refuses the text.
      if (std::size_t n = FormatFloat(f, buf)) return AppendNumber(out, n, buf);
      return AppendNonFinite(out, f);
    }
    case Form::Double: {
      // Where the reader takes a whole number, the double is cut toward zero and clamped.
      const double d = static_cast<DoubleProperty&>(p).Get();
      // Without the cut, the parse for whole numbers would meet a fraction or an exponent. At an
      // int position 3.9 becomes "3", -2.5 becomes "-2" and 1e12 becomes "2147483647"; at a double
      // position the value keeps its fraction.
      std::size_t n = at.read == Form::Int    ? FormatLong(TruncateToInt32(d), buf)
                      : at.read == Form::Long ? FormatLong(TruncateToInt64(d), buf)
                                              : FormatDouble(d, buf);
      if (n) return AppendNumber(out, n, buf);
      return AppendNonFinite(out, d);
    }
    case Form::Text:
      // Appended as it is, with no escaping, since the format has none.
      out += static_cast<TextProperty&>(p).Get();
      return;
  }
}

// Runs the full parse and discards the values, so it needs no keys and can be static.
std::optional<std::string> CloudSaveText::Check(std::string_view text) {
  Staging s;
  return Parse(text, s);
}

// Works in two passes: Parse may fail but writes nothing, and the loop writes but has no failure
// path of its own. Keep new checks in the first pass, or a refused text could leave the state half
// loaded.
std::optional<std::string> CloudSaveText::Load(std::string_view text) const {
  Staging s;
  if (auto fault = Parse(text, s)) return fault;
  const auto& positions = CloudPositions();
  // Goes in position order, so the many writes to TrashData replace one another and the last,
  // position 518, remains. That one is read as a double: a TrashData of 3.7 is saved as "3" at
  // position 106 but as "3.7" at 518, and ends as 3.7.
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const CloudPosition& at = positions[i];
    if (at.into == CloudInto::Nowhere) continue;
    KeyProperty& target =
        at.into == CloudInto::Trash ? keys_.TrashData : keys_.At(static_cast<std::size_t>(at.key));
    SetParsed(target, at.read, s.values[i], s.text);
  }
  return std::nullopt;
}

}  // namespace tb
