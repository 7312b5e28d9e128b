// Colour tags of texts read as coloured runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextRuns.h"

namespace pf {
namespace {

// Each run written as "text" or "text@rrggbbaa" (colours as bytes in hex).
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const auto& r : runs) {
    if (!out.empty()) out += '|';
    out += r.text;
    if (r.color) {
      char buf[16];
      auto b = [](float v) { return static_cast<unsigned>(v * 255 + 0.5f); };
      std::snprintf(buf, sizeof buf, "@%02x%02x%02x%02x", b(r.color->r), b(r.color->g), b(r.color->b), b(r.color->a));
      out += buf;
    }
  }
  return out;
}

TEST(TextRuns, ColourTagsBecomeRuns) {
  struct Case {
    const char* text;
    const char* runs;
  } cases[] = {
      {"plain", "plain"},
      {"X <color=yellow>1,234</color>개 격파", "X |1,234@ffff00ff|개 격파"},
      {"<color=#FF000080>half</color>", "half@ff000080"},
      {"<color=#00ff00>green</color> after", "green@00ff00ff| after"},
      {"<color=#abc>short</color>", "short@aabbccff"},
      {"<color=red>a<color=blue>b</color>c</color>d", "a@ff0000ff|b@0000ffff|c@ff0000ff|d"},
      {"<b>bold</b> <size=40>big</size>", "bold big"},
      // Malformed or unknown tags stay as text; a stray closing tag too.
      {"<color=nope>x</color>", "<color=nope>x</color>"},
      {"a </color> b", "a </color> b"},
      {"<color=#12345>x", "<color=#12345>x"},
      {"unclosed <color=red", "unclosed <color=red"},
      {"<color=red>open to the end", "open to the end@ff0000ff"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(ParseColorTags(c.text)), c.runs) << c.text;
}

}  // namespace
}  // namespace pf
