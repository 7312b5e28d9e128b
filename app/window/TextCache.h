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

#include "platform/Math.h"
#include "platform/Ui.h"

namespace tb {

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Opens the regular and bold font files; false with the reason when one is missing.
  bool OpenFonts(std::string& error);

  struct Rendered {
    SDL_Texture* texture = nullptr;  // null for an empty text
    int width = 0, height = 0;       // pixels at the text's font size
  };
  // The text rendered with its colour's red, green and blue (the caller applies alpha), lines
  // wrapped at wrapWidth pixels (0: no wrapping) and aligned as the text says.
  const Rendered& Get(const pf::Text& text, int wrapWidth);
  // Drops what was not drawn in the last few seconds; call once per frame.
  void EndFrame();

  std::size_t renderCount() const { return renders_; }  // texts rendered so far

 private:
  TTF_Font* Font(int size, bool bold);
  Rendered Render(const pf::Text& text, int wrapWidth);

  SDL_Renderer* renderer_;
  std::string regularPath_, boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  struct Entry {
    Rendered rendered;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t renders_ = 0;
};

}  // namespace tb
