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

constexpr std::uint64_t kKeepFrames = 180;  // a text not drawn for 3 s is dropped

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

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

// Length of the UTF-8 sequence that starts with byte c.
std::size_t Utf8Length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 6) return 2;
  if ((c >> 4) == 14) return 3;
  if ((c >> 3) == 30) return 4;
  return 1;
}

int Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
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
    if (run.color) c = {Byte(run.color->r), Byte(run.color->g), Byte(run.color->b), Byte(run.color->a)};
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
      std::size_t n = Utf8Length(static_cast<unsigned char>(seg.text[i]));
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

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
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

TTF_Font* TextCache::Font(int size, bool bold) {
  size = std::clamp(size, 1, 400);
  auto key = std::make_pair(size, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), size);
  fonts_[key] = f;
  return f;
}

const TextCache::Rendered& TextCache::Get(const pf::Text& text, int wrapWidth) {
  pf::Color c = text.color();
  std::string key = text.text();
  key += '\x1f';
  key += std::to_string(Byte(c.r)) + ',' + std::to_string(Byte(c.g)) + ',' +
         std::to_string(Byte(c.b)) + ',' + std::to_string(text.fontSize()) + ',' +
         std::to_string(text.bold()) + ',' + std::to_string(static_cast<int>(text.align())) +
         ',' + std::to_string(wrapWidth);
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::move(key), Entry{Render(text, wrapWidth), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.rendered;
}

void TextCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

TextCache::Rendered TextCache::Render(const pf::Text& text, int wrapWidth) {
  Rendered out;
  TTF_Font* font = Font(text.fontSize(), text.bold());
  if (!font || text.text().empty()) return out;
  ++renders_;
  pf::Color c = text.color();
  SDL_Color base{Byte(c.r), Byte(c.g), Byte(c.b), 255};
  auto lines = Wrap(font, Words(pf::ParseColorTags(text.text()), base), wrapWidth);
  // A line break at the very end ends the last line; it adds no empty line below it.
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  int skip = TTF_FontLineSkip(font);
  int width = 0;
  for (const auto& l : lines) width = std::max(width, Width(font, l));
  int height = skip * static_cast<int>(lines.size());
  if (width <= 0 || height <= 0) return out;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return out;
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int lineWidth = Width(font, lines[i]);
    int x = text.align() == pf::TextAlign::Left    ? 0
            : text.align() == pf::TextAlign::Right ? width - lineWidth
                                                   : (width - lineWidth) / 2;
    for (const auto& seg : lines[i]) {
      std::string visible = seg.text;
      while (!visible.empty() && visible.back() == ' ') visible.pop_back();
      if (!visible.empty()) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, visible.c_str(), seg.color)) {
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
          SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
          SDL_BlitSurface(s, nullptr, canvas, &dst);
          SDL_FreeSurface(s);
        }
      }
      x += Width(font, seg.text);
    }
  }
  out.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
  SDL_FreeSurface(canvas);
  if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  out.width = width;
  out.height = height;
  return out;
}

}  // namespace tb
