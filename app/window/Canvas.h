#pragma once
// The window's picture, kept between frames: each frame it changes only where its drawn
// pictures differ from the last frame's (the idle title, whose only motion is the pulsing
// prompt, redraws just the prompt's strip), and only that part is sent to the screen where the
// screen allows it. Two kinds: a software canvas in the window's own pixels (SurfaceCanvas),
// and a texture canvas drawn by the graphics card through an SDL renderer (TextureCanvas).
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/window/Letterbox.h"
#include "platform/Math.h"

namespace tb {

// A picture as a canvas draws it. It is never changed once made, so its serial number tells
// two pictures apart (an address may be reused by a later one).
struct Picture {
  SDL_Surface* surface = nullptr;  // on the software canvas
  SDL_Texture* texture = nullptr;  // on the texture canvas
  std::uint64_t serial = 0;        // 0: no picture
  int width = 0, height = 0;
  bool opaque = false;  // drawn without blending
  explicit operator bool() const { return serial != 0; }
};

inline constexpr SDL_Color kBackdrop{16, 18, 28, 255};  // under every picture and in the bars

// A colour of the game (each channel 0 to 1, clamped) in SDL's bytes.
SDL_Color ToSdlColor(pf::Color c);

// A serial number for a new picture, unique for the program's run.
std::uint64_t NewPictureSerial();

// One picture drawn on the canvas, in canvas pixels.
struct DrawItem {
  Picture picture;  // none: a solid fill of `color`
  SDL_Rect src{};
  SDL_FRect dst{};
  double angle = 0;  // degrees, clockwise, about `pivot` (relative to dst)
  SDL_FPoint pivot{};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};  // the picture's modulation, or the fill's colour
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect bounds{};     // every pixel it may touch
  bool clipped = false;  // drawn only inside `clip` (a scroll view's rectangle)
  SDL_Rect clip{};
  std::uint64_t object = 0;  // the scene object it shows

  bool SameDrawing(const DrawItem& o) const;  // draws the same pixels (all but `object`)
  // Whether it paints every pixel of `r` over whatever lies below (opaque, upright, no blending).
  bool Covers(const SDL_Rect& r) const;
};
using DrawList = std::vector<DrawItem>;

// The bounds of a rectangle turned by `angle` degrees about `pivot`, one pixel wider all round
// (a filtered edge may spill into it).
SDL_Rect TurnedBounds(const SDL_FRect& dst, double angle, SDL_FPoint pivot);

// The changed parts of the canvas: a few rectangles, merged where they touch.
class DirtyRegion {
 public:
  explicit DirtyRegion(SDL_Point size) : size_(size) {}
  void Add(const SDL_Rect& r);
  void AddAll() { Add({0, 0, size_.x, size_.y}); }
  // The rectangles to redraw: one covering everything once the pieces cover most of it.
  std::vector<SDL_Rect> Rects() const;
  bool empty() const { return rects_.empty(); }

 private:
  SDL_Point size_;
  std::vector<SDL_Rect> rects_;
};

// The parts of the canvas that differ between two frames' lists, drawn in order: a picture
// that is in one list and not in the other, or that moved in the order, marks its bounds.
void MarkChanges(const DrawList& before, const DrawList& now, DirtyRegion& region);

class Canvas {
 public:
  virtual ~Canvas() = default;

  // A picture of the pixels (the surface stays the caller's); an empty one when it cannot be
  // made. Freed by Free, by the canvas's owner, before the canvas goes.
  virtual Picture Make(SDL_Surface* pixels, bool opaque) = 0;
  virtual void Free(Picture& picture) = 0;
  // Whether every picture must be drawn as a plain copy: at its own size, upright, unflipped
  // and untinted (the software canvas, where anything else costs several times as much). The
  // renderer then draws such pictures through Render.
  virtual bool PlainCopiesOnly() const = 0;
  // A new picture of `size`: the `src` part of `from` drawn into `dst`, turned by `angle`
  // degrees about `pivot` (relative to dst), flipped, its colour and alpha multiplied by tint.
  virtual Picture Render(const Picture& from, const SDL_Rect& src, SDL_Point size,
                         const SDL_Rect& dst, double angle, SDL_Point pivot, SDL_RendererFlip flip,
                         SDL_Color tint) = 0;

  // Makes the canvas the letterbox's screen size; everything is drawn anew at the next Update.
  // False with the reason when the canvas cannot be made.
  bool Resize(const Letterbox& box, std::string& error);
  // Draws where `now` differs from the last list (everything after a resize or Invalidate);
  // true when a pixel may have changed. The list's pictures must live until the next Update.
  bool Update(const DrawList& now);
  void Invalidate() { full_ = true; }
  // Shows the canvas in the window between the letterbox's bars: the parts the last Update
  // drew, or all of it (after the window was uncovered, say).
  virtual void Present(bool all) = 0;
  // The canvas's pixels (ARGB8888, its own size) as a new surface; null with SDL's error.
  virtual SDL_Surface* ReadPixels() = 0;
  // The window's drawable size in pixels, for the letterbox.
  virtual SDL_Point PixelSize() const = 0;
  SDL_Point size() const { return {box_.viewport.w, box_.viewport.h}; }
  std::size_t redrawnPixels() const { return redrawn_; }  // by the last Update

 protected:
  virtual bool Open(const Letterbox& box, std::string& error) = 0;  // for Resize
  virtual bool BeginDrawing() = 0;           // false: nothing can be drawn now
  virtual void Clip(const SDL_Rect* r) = 0;  // canvas pixels; null: none
  virtual void FillBackdrop(const SDL_Rect& r) = 0;
  virtual void Draw(const DrawItem& item) = 0;
  virtual void EndDrawing() = 0;

  Letterbox box_{0, {0, 0, 0, 0}, {0, 0}, 0};
  std::vector<SDL_Rect> drawn_;  // by the last Update, in canvas pixels
  bool full_ = true;

 private:
  DrawList shown_;
  std::size_t redrawn_ = 0;
};

}  // namespace tb
