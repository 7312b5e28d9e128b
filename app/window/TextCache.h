#pragma once
// Texts drawn with SDL_ttf in NanumGothic (Korean and English in one font), colour tags as
// coloured runs, wrapped to a width. A rendered text is kept while it is drawn, so an
// unchanged text costs no rendering; a text not drawn for a while is dropped.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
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

  // The text rendered with its colour's red, green and blue (the caller applies alpha) in a
  // font of `pixelSize` pixels (the text's own font size is the caller's to scale), lines
  // wrapped at wrapWidth pixels (0: no wrapping) and aligned as the text says.
  // An empty picture for an empty text.
  const Picture& Get(const pf::Text& text, int pixelSize, int wrapWidth);
  // Drops what was not drawn in the last half second; call once per frame.
  void EndFrame();

  std::size_t renderCount() const { return renders_; }  // texts rendered so far

 private:
  TTF_Font* Font(int size, bool bold);
  Picture Render(const pf::Text& text, int pixelSize, int wrapWidth);

  Canvas& canvas_;
  std::string regularPath_, boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  struct Entry {
    Picture picture;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t renders_ = 0;
};

}  // namespace tb
