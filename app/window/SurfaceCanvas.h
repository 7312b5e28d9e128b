#pragma once
// The software canvas: the window's own surface, drawn by SDL's surface blits, and only its
// changed parts sent to the screen. Pictures with transparent parts are run-length encoded, so
// a blit skips their clear pixels and copies their solid ones; a picture drawn scaled, turned,
// tinted or faded is made once at that size, turn and tint (Render) and then copied.
#include <SDL.h>

#include <unordered_map>

#include "app/window/Canvas.h"

namespace tb {

class SurfaceCanvas : public Canvas {
 public:
  explicit SurfaceCanvas(SDL_Window* window);
  ~SurfaceCanvas() override;

  Picture Make(SDL_Surface* pixels, bool opaque) override;
  void Free(Picture& picture) override;
  bool PlainCopiesOnly() const override { return true; }
  Picture Render(const Picture& from, const SDL_Rect& src, SDL_Point size, const SDL_Rect& dst,
                 double angle, SDL_Point pivot, SDL_RendererFlip flip, SDL_Color tint) override;
  void Present(bool all) override;
  SDL_Surface* ReadPixels() override;
  SDL_Point PixelSize() const override;

 protected:
  bool Open(const Letterbox& box, std::string& error) override;
  bool BeginDrawing() override;
  void Clip(const SDL_Rect* r) override;
  void FillBackdrop(const SDL_Rect& r) override;
  void Draw(const DrawItem& item) override;
  void EndDrawing() override {}

 private:
  SDL_Texture* ScratchTexture(const Picture& from);

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;  // the window's, while it lasts (SDL replaces it on resizing)
  Uint32 format_ = SDL_PIXELFORMAT_RGB888;  // the window's pixel format
  bool barsPending_ = true;
  // Renders turned and scaled pictures: SDL's software renderer, on a picture of its own.
  SDL_Surface* scratchSurface_ = nullptr;
  SDL_Renderer* scratch_ = nullptr;
  std::unordered_map<std::uint64_t, SDL_Texture*> scratchTextures_;  // by picture serial
};

}  // namespace tb
