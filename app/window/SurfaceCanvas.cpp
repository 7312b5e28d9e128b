/*
 * Draws in software straight onto the window's surface, in coordinates relative to the letterbox
 * viewport, which the drawing methods shift by box_.viewport. BeginDrawing fetches the surface
 * that Clip, FillBackdrop and Draw then write to, and Present sends the result to the screen.
 * Surface blits cannot turn a picture, so Render does that on a private software renderer, reads
 * the pixels back and passes them to Make. Textures for that renderer are cached by picture serial
 * until Free.
 */
#include "app/window/SurfaceCanvas.h"

namespace tb {

namespace {

// A colour blended over a rectangle of a 32-bit surface, inside its clip rectangle (SDL blends
// no fills on surfaces). The surface's own alpha bits are kept.
void BlendFill(SDL_Surface* s, const SDL_Rect& r, SDL_Color c) {
  const SDL_PixelFormat* f = s->format;
  if (f->BytesPerPixel != 4) {
    SDL_FillRect(s, &r, SDL_MapRGB(f, c.r, c.g, c.b));
    return;
  }
  SDL_Rect clip, area;
  SDL_GetClipRect(s, &clip);
  // The loop below writes pixels directly, so SDL does not clip for it. SDL keeps a surface's clip
  // rectangle inside the surface, so this intersection also keeps the writes within its memory.
  if (!SDL_IntersectRect(&r, &clip, &area)) return;
  const Uint32 a = c.a, keep = 255 - c.a;
  // Weighted mean of one channel, rounded to nearest by the 127. With value 200, a 128 and old
  // 100: (25600 + 12700 + 127) / 255 = 150. The result never exceeds 255, so it cannot spill into
  // the next channel.
  auto mix = [&](Uint32 p, Uint32 mask, Uint8 shift, Uint8 value) {
    Uint32 old = (p & mask) >> shift;
    return ((value * a + old * keep + 127) / 255) << shift;
  };
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = area.y; y < area.y + area.h; ++y) {
    // The pitch counts bytes and may include padding, so the row is found in bytes before the
    // cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = area.x; x < area.x + area.w; ++x) {
      Uint32 p = row[x];
      row[x] = mix(p, f->Rmask, f->Rshift, c.r) | mix(p, f->Gmask, f->Gshift, c.g) |
               mix(p, f->Bmask, f->Bshift, c.b) | (p & f->Amask);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

SDL_Rect Moved(const SDL_Rect& r, const SDL_Rect& by) { return {r.x + by.x, r.y + by.y, r.w, r.h}; }

}  // namespace

SurfaceCanvas::SurfaceCanvas(SDL_Window* window) : window_(window) {
  // One pixel is enough, since Render draws into target textures of its own. If either creation
  // fails, scratch_ stays null and Render returns empty pictures.
  scratchSurface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scratchSurface_) scratch_ = SDL_CreateSoftwareRenderer(scratchSurface_);
}

SurfaceCanvas::~SurfaceCanvas() {
  // Textures go before their renderer, which would otherwise destroy them first, and the surface
  // goes last because the renderer draws on it. The window's surface belongs to SDL and is not
  // freed.
  for (auto& [serial, t] : scratchTextures_) SDL_DestroyTexture(t);
  if (scratch_) SDL_DestroyRenderer(scratch_);
  if (scratchSurface_) SDL_FreeSurface(scratchSurface_);
}

Picture SurfaceCanvas::Make(SDL_Surface* pixels, bool opaque) {
  // An opaque picture takes the window's pixel format, so its blits need no conversion. The
  // converted surface is a new one, and the caller still owns the one passed in.
  SDL_Surface* s =
      SDL_ConvertSurfaceFormat(pixels, opaque ? format_ : Uint32{SDL_PIXELFORMAT_ARGB8888}, 0);
  if (!s) return {};
  SDL_SetSurfaceBlendMode(s, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // Encoded at its first blit: clear runs are skipped, solid runs copied.
  if (!opaque) SDL_SetSurfaceRLE(s, 1);
  return {s, nullptr, NewPictureSerial(), s->w, s->h, opaque};
}

void SurfaceCanvas::Free(Picture& picture) {
  // The scratch texture made from this picture goes with it, or it would stay in the map until the
  // canvas ends.
  if (auto it = scratchTextures_.find(picture.serial); it != scratchTextures_.end()) {
    SDL_DestroyTexture(it->second);
    scratchTextures_.erase(it);
  }
  if (picture.surface) SDL_FreeSurface(picture.surface);
  picture = {};
}

SDL_Texture* SurfaceCanvas::ScratchTexture(const Picture& from) {
  auto it = scratchTextures_.find(from.serial);
  if (it != scratchTextures_.end()) return it->second;
  SDL_Texture* t =
      scratch_ && from.surface ? SDL_CreateTextureFromSurface(scratch_, from.surface) : nullptr;
  // A failure is not cached, so the next call tries again.
  if (!t) return nullptr;
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return scratchTextures_.emplace(from.serial, t).first->second;
}

Picture SurfaceCanvas::Render(const Picture& from, const SDL_Rect& src, SDL_Point size,
                              const SDL_Rect& dst, double angle, SDL_Point pivot,
                              SDL_RendererFlip flip, SDL_Color tint) {
  SDL_Texture* source = ScratchTexture(from);
  if (!source || size.x <= 0 || size.y <= 0) return {};
  SDL_Texture* target = SDL_CreateTexture(scratch_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!target) return {};
  SDL_SetRenderTarget(scratch_, target);
  SDL_SetRenderDrawBlendMode(scratch_, SDL_BLENDMODE_NONE);
  // Pixels that the copy does not reach, such as the corners around a turned picture, stay fully
  // clear.
  SDL_SetRenderDrawColor(scratch_, 0, 0, 0, 0);
  SDL_RenderClear(scratch_);
  // Copied, not blended, so the new picture keeps straight (not premultiplied) colours.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  // The source texture is cached and keeps its last tint, so both modulations are set on each
  // call.
  SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source, tint.a);
  SDL_RenderCopyEx(scratch_, source, &src, &dst, angle, &pivot, flip);
  Picture made;
  if (SDL_Surface* out =
          SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888)) {
    // This reads the current render target, so it must come before the target is reset below.
    if (SDL_RenderReadPixels(scratch_, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels,
                             out->pitch) == 0) {
      // The result counts as opaque only if the copy reaches each pixel. For a width of 100, x -2
      // with w 104 covers it (-2 <= 0, 102 >= 100), while x 1 leaves the first column clear.
      bool covers = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= size.x && dst.y + dst.h >= size.y;
      made = Make(out, from.opaque && angle == 0 && tint.a == 255 && covers);
    }
    SDL_FreeSurface(out);
  }
  SDL_SetRenderTarget(scratch_, nullptr);
  SDL_DestroyTexture(target);
  return made;
}

SDL_Point SurfaceCanvas::PixelSize() const {
  SDL_Point p{kLogicalWidth, kLogicalHeight};
  SDL_GetWindowSizeInPixels(window_, &p.x, &p.y);
  return p;
}

bool SurfaceCanvas::Open(const Letterbox&, std::string& error) {
  surface_ = SDL_GetWindowSurface(window_);
  if (!surface_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  format_ = surface_->format->format;
  barsPending_ = true;
  return true;
}

bool SurfaceCanvas::BeginDrawing() {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return false;
  // A different pointer means SDL has replaced the surface, and the new one holds nothing drawn
  // earlier. The bars must be painted again too.
  if (s != surface_) {
    surface_ = s;
    full_ = true;
    barsPending_ = true;
  }
  return true;
}

void SurfaceCanvas::Clip(const SDL_Rect* r) {
  if (!r) {
    SDL_SetClipRect(surface_, nullptr);
    return;
  }
  SDL_Rect area = Moved(*r, box_.viewport);
  SDL_SetClipRect(surface_, &area);
}

void SurfaceCanvas::FillBackdrop(const SDL_Rect& r) {
  SDL_Rect area = Moved(r, box_.viewport);
  SDL_FillRect(surface_, &area,
               SDL_MapRGB(surface_->format, kBackdrop.r, kBackdrop.g, kBackdrop.b));
}

void SurfaceCanvas::Draw(const DrawItem& item) {
  // The casts cut toward zero: x 10.9 becomes 10, and with a viewport at 40 the item lands at 50.
  SDL_Rect d = Moved({static_cast<int>(item.dst.x), static_cast<int>(item.dst.y),
                      static_cast<int>(item.dst.w), static_cast<int>(item.dst.h)},
                     box_.viewport);
  const SDL_Color& c = item.color;
  if (!item.picture) {
    if (c.a == 255 || item.blend == SDL_BLENDMODE_NONE)
      SDL_FillRect(surface_, &d, SDL_MapRGB(surface_->format, c.r, c.g, c.b));
    else
      BlendFill(surface_, d, c);
    return;
  }
  // Angle and flip are not read here. A turned picture has to come through Render first.
  SDL_Surface* p = item.picture.surface;
  // The renderer asks for plain copies; a modulation is honoured all the same, at a cost.
  SDL_SetSurfaceColorMod(p, c.r, c.g, c.b);
  SDL_SetSurfaceAlphaMod(p, c.a);
  SDL_SetSurfaceBlendMode(p, item.blend);
  SDL_Rect src = item.src;
  if (d.w == src.w && d.h == src.h)
    SDL_BlitSurface(p, &src, surface_, &d);
  else
    SDL_BlitScaled(p, &src, surface_, &d);
}

void SurfaceCanvas::Present(bool all) {
  if (!surface_) return;
  if (barsPending_) {
    const SDL_Rect& v = box_.viewport;
    Uint32 colour = SDL_MapRGB(surface_->format, kBackdrop.r, kBackdrop.g, kBackdrop.b);
    // Top and bottom bars span the full width, side bars only the viewport's height, so none
    // overlap. An 800x600 surface with viewport {200, 0, 400, 600} gives side bars at x 0 and 600,
    // each 200 wide, and two of zero height that are skipped.
    const SDL_Rect bars[] = {{0, 0, surface_->w, v.y},
                             {0, v.y + v.h, surface_->w, surface_->h - v.y - v.h},
                             {0, v.y, v.x, v.h},
                             {v.x + v.w, v.y, surface_->w - v.x - v.w, v.h}};
    for (const SDL_Rect& bar : bars)
      if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface_, &bar, colour);
    barsPending_ = false;
    // The bars lie outside the rectangles in drawn_, so the whole window has to be sent.
    all = true;
  }
  if (all) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  std::vector<SDL_Rect> rects;
  for (const SDL_Rect& r : drawn_) rects.push_back(Moved(r, box_.viewport));
  if (!rects.empty())
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

// Copies just the viewport, without the bars, into a new surface that the caller must free.
// Returns null with SDL's error set on failure.
SDL_Surface* SurfaceCanvas::ReadPixels() {
  if (!surface_) {
    SDL_SetError("nothing has been drawn");
    return nullptr;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, box_.viewport.w, box_.viewport.h, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_Rect v = box_.viewport;
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(surface_, &v, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

}  // namespace tb
