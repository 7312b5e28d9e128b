#pragma once
// A text's colour tags read as runs: "<color=yellow>..</color>" and "<color=#RRGGBB>" /
// "<color=#RRGGBBAA>" colour the text between them (tags nest); <b>, <i> and <size=N> tags are
// dropped. A malformed or unknown tag stays as literal text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pf {

struct TextRun {
  std::string text;              // UTF-8, may hold '\n'
  std::optional<Color> color;    // none: the text's own colour
};

std::vector<TextRun> ParseColorTags(std::string_view text);

// The length in bytes of the UTF-8 sequence that starts with byte `lead` (1 for a stray byte).
inline std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 6) return 2;
  if ((lead >> 4) == 14) return 3;
  if ((lead >> 3) == 30) return 4;
  return 1;
}

// A colour by its rich-text name ("yellow") or "#RGB", "#RRGGBB", "#RRGGBBAA"; none if unknown.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace pf
