#include "app/window/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/TextRuns.h"

namespace tb {

namespace {

// A text not drawn for half a second is dropped (each size of the pulsing title prompt comes
// back within about 20 frames); while many are kept (amounts that change every frame), those not
// drawn in the last frames go at once. Few kept pictures also keep SDL's bookkeeping of the
// surfaces blitted to the window short (a freed picture is looked up there).
constexpr std::uint64_t kKeepFrames = 30;
constexpr std::size_t kManyTexts = 200;
constexpr std::uint64_t kKeepFramesWhenMany = 2;
constexpr std::uint64_t kSweepFrames = 6;

std::string FindFont(const char* file) {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("TAPBREAK_FONT_DIR")) dirs.push_back(env);
  dirs.push_back("/usr/share/fonts/truetype/nanum");
  dirs.push_back("/usr/share/fonts/nanum");
  for (const auto& d : dirs) {
    std::string p = d + "/" + file;
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}

struct Segment {
  std::string text;
  SDL_Color color;
};
using Line = std::vector<Segment>;

int Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// An outline of `outline` pixels at font size `base`, at font size `size`: at least a pixel.
int OutlineAt(int outline, int size, int base) {
  if (outline <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(outline) * size / base)));
}

int Width(TTF_Font* font, const Line& line) {
  int w = 0;
  for (const auto& s : line) w += Width(font, s.text);
  return w;
}

void Append(Line& line, const std::string& text, SDL_Color c) {
  if (text.empty()) return;
  if (!line.empty() && std::memcmp(&line.back().color, &c, sizeof c) == 0)
    line.back().text += text;
  else
    line.push_back({text, c});
}

// Splits the runs into hard lines at '\n', then into words that end after a space.
std::vector<std::vector<Line>> Words(const std::vector<pf::TextRun>& runs, SDL_Color base) {
  std::vector<std::vector<Line>> lines(1);
  Line word;
  auto endWord = [&] {
    if (!word.empty()) lines.back().push_back(std::move(word));
    word.clear();
  };
  for (const auto& run : runs) {
    SDL_Color c = base;
    if (run.color) c = ToSdlColor(*run.color);
    std::string piece;
    for (char ch : run.text) {
      if (ch == '\n') {
        Append(word, piece, c);
        piece.clear();
        endWord();
        lines.emplace_back();
      } else if (ch == ' ') {
        piece += ch;
        Append(word, piece, c);
        piece.clear();
        endWord();
      } else {
        piece += ch;
      }
    }
    Append(word, piece, c);
  }
  endWord();
  return lines;
}

// Breaks a word wider than the line into pieces that fit, at character boundaries.
std::vector<Line> SplitWord(TTF_Font* font, const Line& word, int maxWidth) {
  std::vector<Line> out(1);
  for (const auto& seg : word) {
    std::size_t i = 0;
    while (i < seg.text.size()) {
      std::size_t n = pf::Utf8Length(static_cast<unsigned char>(seg.text[i]));
      std::string ch = seg.text.substr(i, n);
      Line trial = out.back();
      Append(trial, ch, seg.color);
      if (!out.back().empty() && Width(font, trial) > maxWidth) {
        out.emplace_back();
        Append(out.back(), ch, seg.color);
      } else {
        out.back() = std::move(trial);
      }
      i += n;
    }
  }
  return out;
}

std::vector<Line> Wrap(TTF_Font* font, const std::vector<std::vector<Line>>& words, int maxWidth) {
  std::vector<Line> out;
  for (const auto& hard : words) {
    Line line;
    for (const auto& word : hard) {
      Line trial = line;
      for (const auto& s : word) Append(trial, s.text, s.color);
      if (maxWidth <= 0 || line.empty() || Width(font, trial) <= maxWidth) {
        line = std::move(trial);
      } else {
        out.push_back(std::move(line));
        line.clear();
        for (const auto& s : word) Append(line, s.text, s.color);
      }
      if (maxWidth > 0 && Width(font, line) > maxWidth) {
        auto pieces = SplitWord(font, line, maxWidth);
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) out.push_back(std::move(pieces[i]));
        line = std::move(pieces.back());
      }
    }
    out.push_back(std::move(line));
  }
  return out;
}

// The largest font size up to `size` at which the widest line fits boxWidth, outline included
// (the outline shrinks with the font); fontAt(size) opens the font of a size.
template <class FontAt>
int FittedSize(FontAt fontAt, const std::vector<std::vector<Line>>& words, int size, int outline,
               int boxWidth) {
  auto width = [&](int s) {
    TTF_Font* f = fontAt(s);
    if (!f) return 0;
    int w = 0;
    for (const Line& line : Wrap(f, words, 0)) w = std::max(w, Width(f, line));
    return w + 2 * OutlineAt(outline, s, size);
  };
  int s = size, w = width(s);
  while (s > 1 && w > boxWidth) {
    // The width is nearly proportional to the size: jump close, then step.
    int guess = static_cast<int>(std::floor(s * static_cast<double>(boxWidth) / w));
    s = std::clamp(guess, 1, s - 1);
    w = width(s);
  }
  return s;
}

}  // namespace

TextCache::TextCache(Canvas& canvas) : canvas_(canvas) {}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) canvas_.Free(e.picture);
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

bool TextCache::OpenFonts(std::string& error) {
  regularPath_ = FindFont("NanumGothic.ttf");
  boldPath_ = FindFont("NanumGothicBold.ttf");
  if (boldPath_.empty()) boldPath_ = regularPath_;
  if (regularPath_.empty()) {
    error = "the font NanumGothic.ttf was not found (install the package fonts-nanum)";
    return false;
  }
  if (!Font(32, false)) {
    error = "the font " + regularPath_ + " cannot be opened: " + TTF_GetError();
    return false;
  }
  return true;
}

TTF_Font* TextCache::Font(int size, bool bold, int outline) {
  size = std::clamp(size, 1, 400);
  auto key = std::make_tuple(size, bold, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), size);
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

const Picture& TextCache::Get(const pf::Text& text, const Layout& layout) {
  const SDL_Color c = ToSdlColor(text.color()), o = ToSdlColor(text.outlineColor());
  std::string key = text.text();
  key += '\x1f';
  for (int v : {int{c.r}, int{c.g}, int{c.b}, layout.pixelSize, int{text.bold()},
                static_cast<int>(text.align()), layout.boxWidth, int{text.bestFit()},
                layout.outline})
    key += std::to_string(v) + ',';
  if (layout.outline > 0)
    for (int v : {o.r, o.g, o.b, o.a}) key += std::to_string(v) + ',';
  auto it = entries_.find(key);
  if (it == entries_.end())
    it = entries_.emplace(std::move(key), Entry{Render(text, layout), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.picture;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % kSweepFrames != 0) return;
  const std::uint64_t keep = entries_.size() > kManyTexts ? kKeepFramesWhenMany : kKeepFrames;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      canvas_.Free(it->second.picture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

Picture TextCache::Render(const pf::Text& text, const Layout& layout) {
  Picture out;
  if (text.text().empty()) return out;
  SDL_Color base = ToSdlColor(text.color());
  base.a = 255;  // a text's alpha is the caller's to apply
  std::string source = text.text();
  auto words = Words(pf::ParseColorTags(source), base);
  int size = layout.pixelSize;
  if (text.bestFit() && layout.boxWidth > 0)
    size = FittedSize([&](int s) { return Font(s, text.bold()); }, words, size, layout.outline,
                      layout.boxWidth);
  const int outline = OutlineAt(layout.outline, size, layout.pixelSize);
  TTF_Font* font = Font(size, text.bold());
  TTF_Font* outlined = outline > 0 ? Font(size, text.bold(), outline) : nullptr;
  if (!font || (outline > 0 && !outlined)) return out;
  ++renders_;
  // A best-fit text breaks only where its own text does; its widest line fits the box.
  auto lines = Wrap(font, words, text.bestFit() ? 0 : layout.boxWidth);
  // A line break at the very end ends the last line; it adds no empty line below it.
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  int skip = TTF_FontLineSkip(font);
  int inner = 0;
  for (const auto& l : lines) inner = std::max(inner, Width(font, l));
  int width = inner + 2 * outline;
  int height = skip * static_cast<int>(lines.size()) + 2 * outline;
  if (inner <= 0 || height <= 0) return out;
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) return out;
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
  const SDL_Color outlineColor = ToSdlColor(text.outlineColor());
  // Each line's outline first, then its letters over it: the letters of one run may overlap
  // the outline of the next.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int lineWidth = Width(font, lines[i]);
    int left = text.align() == pf::TextAlign::Left    ? 0
               : text.align() == pf::TextAlign::Right ? inner - lineWidth
                                                      : (inner - lineWidth) / 2;
    int top = static_cast<int>(i) * skip;
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
      int x = left;
      for (const auto& seg : lines[i]) {
        std::string visible = seg.text;
        while (!visible.empty() && visible.back() == ' ') visible.pop_back();
        SDL_Surface* s = visible.empty() ? nullptr
                         : pass == 0
                             ? TTF_RenderUTF8_Blended(outlined, visible.c_str(), outlineColor)
                             : TTF_RenderUTF8_Blended(font, visible.c_str(), seg.color);
        if (s) {
          SDL_SetSurfaceBlendMode(s, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
          SDL_Rect dst{pass == 0 ? x : x + outline, pass == 0 ? top : top + outline, s->w, s->h};
          SDL_BlitSurface(s, nullptr, sheet, &dst);
          SDL_FreeSurface(s);
        }
        x += Width(font, seg.text);
      }
    }
  }
  out = canvas_.Make(sheet, false);
  SDL_FreeSurface(sheet);
  return out;
}

}  // namespace tb
