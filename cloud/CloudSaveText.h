#pragma once
// The cloud save text: the player's progress as 594 values joined by "/", in a fixed order,
// with no header, count or checksum. Every number is written and read in the store's one
// number format (state/NumberText.h): "." point, "-" sign, no group separators; white space
// around a number is allowed on reading.
//
// The order is one table of runs (CloudSaveText.cpp): named keys and per-thing families of
// the key table, the reserved positions that carry `TrashData`, and the text "1" at 0, 1 and
// 403. Of the positions, 375 are restored into their own key, 216 into `TrashData` (the 214
// reserved ones, and `MarbleDamage` and `TitaniumReward`, whose own keys a load leaves alone),
// and 3 nowhere.
//
// The full reader is all or nothing: it parses every piece into a staging record first and
// writes only when all 594 parse, in one go (so in one store flush). A text that is empty, over
// kCloudTextLimit bytes, not UTF-8, short of pieces or holding a piece that does not parse in
// its position's form (NaN and infinity included) writes nothing. The writer makes only texts
// the reader takes: a double at a position read as a whole number is written cut toward zero
// and clamped to that range, and a stored value the reader would refuse refuses the save.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/StateKeys.h"

namespace tb {

inline constexpr int kCloudPositions = 594;
// The most bytes a cloud text may hold: a real one holds some 2 KB.
inline constexpr std::size_t kCloudTextLimit = std::size_t{1} << 20;

// Where the full reader puts the value of a position.
enum class CloudInto : std::uint8_t { Same, Trash, Nowhere };

// One position of the text.
struct CloudPosition {
  std::int16_t key;  // index in kKeys of the key written there; -1: the text "1"
  Form written;      // the form of the value written (the key's own form)
  Form read;         // the form the full reader parses there
  CloudInto into;
};
// Every position, 0 to 593.
const std::array<CloudPosition, kCloudPositions>& CloudPositions();

// The ten blocks the writer builds, each the values of a run of positions joined by "/"; the
// text is the blocks joined by "/".
struct CloudBlock {
  std::string_view field;  // the field of CloudSaveLoadBtn that holds it
  int first, last;         // positions, both included
};
inline constexpr std::array<CloudBlock, 10> kCloudBlocks{{{"value", 0, 43},
                                                         {"condition", 44, 75},
                                                         {"thingInfo01", 76, 160},
                                                         {"thingInfo02", 161, 245},
                                                         {"thingInfo03", 246, 323},
                                                         {"thingInfo04", 324, 408},
                                                         {"thingInfo05", 409, 468},
                                                         {"thingInfo06", 469, 518},
                                                         {"thingInfo07", 519, 563},
                                                         {"thingInfo08", 564, 593}}};
using CloudBlocks = std::array<std::string, kCloudBlocks.size()>;

std::string_view FormName(Form form);  // "int", "float", "double", "long", "text"

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF); `badByte` gets the offset of the first byte that is not.
bool IsUtf8(std::string_view bytes, std::size_t* badByte = nullptr);

// The pieces of `text` between its "/" separators, at most `count` of them from the first.
// Empty pieces are kept, nothing is trimmed.
template <class Fn>
void ForEachPiece(std::string_view text, int count, Fn&& fn) {
  std::size_t start = 0;
  for (int i = 0; i < count; ++i) {
    std::size_t slash = text.find('/', start);
    fn(i, text.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) return;
    start = slash + 1;
  }
}

// The writer and the full reader, bound to one set of keys.
class CloudSaveText {
 public:
  explicit CloudSaveText(StateKeys& keys) : keys_(keys) {}

  // Builds the ten blocks from the current stored values. Returns the fault instead (the
  // blocks then hold what was built) when the text would not read back: a stored value the
  // reader refuses (a non-finite float, a `savedThingKind` holding "/" or bytes that are not
  // UTF-8, a double that rounds past the largest double).
  std::optional<std::string> Write(CloudBlocks& blocks) const;
  static std::string Join(const CloudBlocks& blocks);

  // The full reader: writes every value of `text` where its position says, or nothing at all.
  // Returns the fault (the position and the form expected there) when it writes nothing.
  std::optional<std::string> Load(std::string_view text) const;
  // Only the parse: the fault the full reader would report, or none.
  static std::optional<std::string> Check(std::string_view text);

 private:
  void AppendValue(std::string& out, const CloudPosition& at) const;

  StateKeys& keys_;
};

}  // namespace tb
