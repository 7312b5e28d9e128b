#pragma once
// The texture canvas: a texture of the screen's size in window pixels, drawn by the graphics
// card through an SDL renderer and copied into the window for each shown frame. Pictures are
// textures drawn at any size, turn and tint.
#include <SDL.h>

#include "app/window/Canvas.h"

namespace tb {

class TextureCanvas : public Canvas {
 public:
  explicit TextureCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCanvas() override;

  Picture Make(SDL_Surface* pixels, bool opaque) override;
  void Free(Picture& picture) override;
  bool PlainCopiesOnly() const override { return false; }
  Picture Render(const Picture&, const SDL_Rect&, SDL_Point, const SDL_Rect&, double, SDL_Point,
                 SDL_RendererFlip, SDL_Color) override {
    return {};
  }
  void Present(bool all) override;
  SDL_Surface* ReadPixels() override;
  SDL_Point PixelSize() const override;

 protected:
  bool Open(const Letterbox& box, std::string& error) override;
  bool BeginDrawing() override;
  void Clip(const SDL_Rect* r) override { SDL_RenderSetClipRect(renderer_, r); }
  void FillBackdrop(const SDL_Rect& r) override;
  void Draw(const DrawItem& item) override;
  void EndDrawing() override { SDL_SetRenderTarget(renderer_, nullptr); }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace tb
