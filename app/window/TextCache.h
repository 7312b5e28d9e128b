#pragma once
// Texts drawn with SDL_ttf in NanumGothic (Korean and English in one font), colour tags as
// coloured runs, wrapped to a width or, for a best-fit text, kept on one line in a font small
// enough to fit it, with an outline where the text has one. A rendered text is kept while it
// is drawn, so an unchanged text costs no rendering; a text not drawn for a while is dropped.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "app/window/Canvas.h"
#include "platform/Math.h"
#include "platform/Ui.h"

namespace tb {

class TextCache {
 public:
  explicit TextCache(Canvas& canvas);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Opens the regular and bold font files; false with the reason when one is missing.
  bool OpenFonts(std::string& error);

  // How a text is laid out, in window pixels.
  struct Layout {
    int pixelSize = 32;  // the font's size (the text's own size is the caller's to scale)
    int boxWidth = 0;    // lines wrap at this width, or a best-fit text shrinks to it; 0: none
    int outline = 0;     // the outline's width, where the text has one
  };
  // The text rendered with its colour's red, green and blue (the caller applies alpha) and
  // aligned as the text says. An empty picture for an empty text.
  const Picture& Get(const pf::Text& text, const Layout& layout);
  // Drops what was not drawn in the last half second (the last frames while many texts are
  // kept); call once per frame.
  void EndFrame();

  std::size_t renderCount() const { return renders_; }  // texts rendered so far

 private:
  TTF_Font* Font(int size, bool bold, int outline = 0);
  Picture Render(const pf::Text& text, const Layout& layout);

  Canvas& canvas_;
  std::string regularPath_, boldPath_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;  // by size, bold, outline
  struct Entry {
    Picture picture;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t renders_ = 0;
};

}  // namespace tb
