// The stopping-error box's message, broken into lines that fit the screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/window/Window.h"

namespace tb {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Characters, not bytes.
int Length(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(MessageBoxText, BreaksAtSpacesThenInsideLongWordsAndKeepsItsOwnBreaks) {
  struct Case {
    std::string message;
    int columns;
    std::string wrapped;
  };
  const Case cases[] = {
      {"short", 40, "short"},
      {"", 40, ""},
      {"the store file is locked; close that one first", 20,
       "the store file is\nlocked; close that\none first"},
      {"first line\nsecond", 40, "first line\nsecond"},
      // A path breaks after a '/' late in the line, else at the line's end.
      {"cannot open /home/player/.local/share/tapbreak/store.db now", 24,
       "cannot open\n/home/player/.local/\nshare/tapbreak/store.db\nnow"},
      {"abcdefghijklmnopqrstuvwxyz", 10, "abcdefghij\nklmnopqrst\nuvwxyz"},
      // Letters of several bytes count as one and are never split.
      {"저장 파일을 열 수 없습니다", 8, "저장 파일을 열\n수 없습니다"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string wrapped = WrapForMessageBox(c.message, c.columns);
    EXPECT_EQ(wrapped, c.wrapped);
    for (const std::string& line : Lines(wrapped)) EXPECT_LE(Length(line), c.columns) << line;
  }
}

}  // namespace
}  // namespace tb
