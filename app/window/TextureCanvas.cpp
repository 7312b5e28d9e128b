/*
 * Draws through an SDL renderer into a target texture that keeps its picture between frames.
 * BeginDrawing makes the texture the render target, and EndDrawing gives the target back to the
 * window. The texture covers only the viewport, so drawing needs no shift; Present places it by
 * box_.viewport. The renderer is borrowed and must outlive the canvas, as the texture belongs to
 * it.
 */
#include "app/window/TextureCanvas.h"

namespace tb {

TextureCanvas::~TextureCanvas() {
  if (texture_) SDL_DestroyTexture(texture_);
}

Picture TextureCanvas::Make(SDL_Surface* pixels, bool opaque) {
  // The pixels are copied into the texture, so the caller keeps and frees the surface.
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, pixels);
  if (!t) return {};
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return {nullptr, t, NewPictureSerial(), pixels->w, pixels->h, opaque};
}

void TextureCanvas::Free(Picture& picture) {
  if (picture.texture) SDL_DestroyTexture(picture.texture);
  picture = {};
}

SDL_Point TextureCanvas::PixelSize() const {
  SDL_Point p{kLogicalWidth, kLogicalHeight};
  SDL_GetRendererOutputSize(renderer_, &p.x, &p.y);
  return p;
}

bool TextureCanvas::Open(const Letterbox& box, std::string& error) {
  // A texture of the same size is reused with its contents, as when only the bars grow. This holds
  // only while box_ is still the box the texture was made for.
  if (texture_ && box.viewport.w == box_.viewport.w && box.viewport.h == box_.viewport.h)
    return true;
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               box.viewport.w, box.viewport.h);
  if (!texture_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  // The copy into the window then replaces what is there, whatever alpha the texture holds.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

bool TextureCanvas::BeginDrawing() {
  return texture_ && SDL_SetRenderTarget(renderer_, texture_) == 0;
}

void TextureCanvas::FillBackdrop(const SDL_Rect& r) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
  SDL_RenderFillRect(renderer_, &r);
}

void TextureCanvas::Draw(const DrawItem& item) {
  if (!item.picture) {
    SDL_SetRenderDrawBlendMode(renderer_, item.blend);
    SDL_SetRenderDrawColor(renderer_, item.color.r, item.color.g, item.color.b, item.color.a);
    SDL_RenderFillRectF(renderer_, &item.dst);
    return;
  }
  SDL_Texture* t = item.picture.texture;
  // Blend mode and modulations stay on the texture after a draw, so each draw sets them all;
  // otherwise one item's fade would carry over to the next.
  SDL_SetTextureBlendMode(t, item.blend);
  SDL_SetTextureColorMod(t, item.color.r, item.color.g, item.color.b);
  SDL_SetTextureAlphaMod(t, item.color.a);
  if (item.angle == 0 && item.flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, t, &item.src, &item.dst);
  else
    SDL_RenderCopyExF(renderer_, t, &item.src, &item.dst, item.angle, &item.pivot, item.flip);
}

void TextureCanvas::Present(bool) {
  // The window's back buffer is not kept between frames: the whole canvas is copied each time,
  // over the bars where the window is wider or taller than the screen.
  SDL_SetRenderTarget(renderer_, nullptr);
  const SDL_Rect& v = box_.viewport;
  // True when the viewport leaves part of the output bare: an 800 pixel wide output with a
  // viewport at x 200 has bars. The clear covers the whole window, so it must precede the copy.
  if (v.x > 0 || v.y > 0 || v.w < box_.output.x || v.h < box_.output.y) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    SDL_RenderClear(renderer_);
  }
  if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, &box_.viewport);
  SDL_RenderPresent(renderer_);
}

SDL_Surface* TextureCanvas::ReadPixels() {
  if (!texture_) {
    SDL_SetError("nothing has been drawn");
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, box_.viewport.w, box_.viewport.h, 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  // Reads the texture rather than the window, so the bars are left out and it works after Present
  // too. The target is given back before the result is checked, so a failed read leaves it on the
  // window as well.
  SDL_SetRenderTarget(renderer_, texture_);
  bool ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  if (!ok) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

}  // namespace tb
