/*
 * Splits rich text into coloured runs in one pass from left to right. A stack holds the colours of
 * the open tags, and plain characters gather in a buffer that is flushed into a run just before
 * the stack changes, so each run gets the colour in force while its text was read. Anything not
 * recognised as a tag takes the plain-character path and stays in the output.
 */
#include "platform/TextRuns.h"

#include <cctype>

namespace pf {

namespace {

struct NamedColor {
  std::string_view name;
  unsigned rgba;
};

// The colour names of rich text.
constexpr NamedColor kNamed[] = {
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},     {"blue", 0x0000ffff},
    {"brown", 0xa52a2aff},     {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff},
    {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},     {"grey", 0x808080ff},
    {"gray", 0x808080ff},      {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff},   {"maroon", 0x800000ff},    {"navy", 0x000080ff},
    {"olive", 0x808000ff},     {"orange", 0xffa500ff},    {"purple", 0x800080ff},
    {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},    {"teal", 0x008080ff},
    {"white", 0xffffffff},     {"yellow", 0xffff00ff},
};

// Red is the top byte and alpha the lowest: 0xffa500ff gives 1, 165/255, 0 and 1.
Color FromRgba(unsigned v) {
  return {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
          (v & 0xff) / 255.0f};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDroppedTag(std::string_view tag) {
  if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size") return true;
  // A bare "size=" is refused here because the digit loop below would accept an empty number.
  if (tag.substr(0, 5) != "size=" || tag.size() == 5) return false;
  for (char c : tag.substr(5))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::optional<Color> ParseTagColor(std::string_view v) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    std::string_view hex = v.substr(1);
    // With at most eight digits the value fits in 32 bits, so the loop below cannot overflow.
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    for (char c : hex) {
      int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(d);
    }
    if (hex.size() == 3) {
      // Times 17 repeats a hex digit: "#f80" becomes ff, 88, 00, with full alpha.
      unsigned r = (value >> 8) & 0xf, g = (value >> 4) & 0xf, b = value & 0xf;
      return FromRgba((r * 17u) << 24 | (g * 17u) << 16 | (b * 17u) << 8 | 0xffu);
    }
    if (hex.size() == 6) return FromRgba(value << 8 | 0xffu);
    return FromRgba(value);
  }
  for (const auto& n : kNamed)
    if (n.name == v) return FromRgba(n.rgba);
  return std::nullopt;
}

std::vector<TextRun> ParseColorTags(std::string_view text) {
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    std::optional<Color> c;
    if (!stack.empty()) c = stack.back();
    // A nested tag of the same colour extends the last run instead of starting another.
    if (!runs.empty() && runs.back().color == c)
      runs.back().text += current;
    else
      runs.push_back({current, c});
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        if (tag.substr(0, 6) == "color=") {
          if (auto c = ParseTagColor(tag.substr(6))) {
            flush();
            stack.push_back(*c);
            i = close + 1;
            continue;
          }
        } else if (tag == "/color" && !stack.empty()) {
          flush();
          stack.pop_back();
          i = close + 1;
          continue;
        } else if (IsDroppedTag(tag)) {
          i = close + 1;
          continue;
        }
      }
    }
    // Only the '<' is copied, not the whole unknown tag, so a tag inside it is still found:
    // "<x<b>" gives "<x".
    current += text[i++];
  }
  flush();
  return runs;
}

}  // namespace pf
