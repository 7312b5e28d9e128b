#pragma once
// Lays the shown objects of a scene out as pictures in window pixels: each object's rectangle
// is its world position, its size times its world scale and its world rotation, times the
// window's scale; images by sprite (tinted by colour and alpha, cut by fill), sliders as a bar,
// texts through the text cache at the window's own pixel size, the player's figure by its
// pose. A "MainCamera" object's position offsets what lies in its view (pf::CameraView).
// What lies below a clipping object (a scroll view) is drawn only inside its rectangle
// (rotation ignored).
//
// Where the canvas draws plain copies only (the software canvas), every picture that is not
// drawn at its own size, upright, untinted and unfaded is kept ready as it is drawn (made again
// when the window's size changes): a frame then costs plain copies, whatever the scale.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/window/Canvas.h"
#include "app/window/Letterbox.h"
#include "app/window/TextCache.h"
#include "platform/Engine.h"
#include "play/PlayerPoses.h"

namespace tb {

class SceneRenderer {
 public:
  // The canvas outlives the renderer; its pictures are the renderer's to free.
  SceneRenderer(Canvas& canvas, pf::Log& log, std::string spriteDir);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Open(std::string& error);  // fonts
  // The engine's scene as pictures at `scale` window pixels per logical pixel, the logical
  // screen's top-left at (0, 0). The pictures live until the next Build.
  const DrawList& Build(pf::Engine& engine, float scale);
  // The field being edited: drawn with the typed text, then the text the input method is
  // still composing (highlighted), then a caret, instead of its own text.
  void SetEditing(std::uint64_t objectId, const std::string& typed,
                  const std::string& composing = "") {
    editingId_ = objectId;
    editText_ = typed;
    composingText_ = composing;
  }
  TextCache& texts() { return texts_; }
  std::size_t preparedCount() const { return prepared_.size(); }  // pictures kept ready

 private:
  struct Sprite {
    Picture picture;            // the kept part only (crop); none for a missing or blank picture
    int width = 0, height = 0;  // the whole picture's pixels
    SDL_Rect crop{0, 0, 0, 0};  // the part of the picture that shows
  };
  // Where the kept part of a sprite lands in a rectangle: its source pixels and its place
  // relative to the rectangle's centre.
  struct Placed {
    bool ok = false;
    SDL_Rect src{};       // in the whole picture's pixels
    SDL_FPoint offset{};  // top-left, from the rectangle's centre
    SDL_FPoint size{};
  };
  Placed Place(const Sprite& sp, const SDL_FRect& dst, SDL_RendererFlip flip, float fill) const;
  // A sprite in a rectangle (window pixels), turned by angle degrees (clockwise on screen)
  // about its centre, tinted by colour, cut to fill from the left.
  void DrawSprite(const Sprite& sp, const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                  pf::Color color, float fill);
  void DrawFill(const SDL_FRect& dst, double angle, SDL_RendererFlip flip, pf::Color color,
                float fill);
  void DrawText(const pf::Object& o, const pf::Text& text, float cx, float cy,
                const SDL_FRect& rect, double angle, SDL_RendererFlip flip);
  const Sprite& GetSprite(const std::string& name);
  void Visit(pf::Engine& engine, pf::Object& o, pf::Vec2 camera, bool inView);
  void DrawObject(pf::Engine& engine, pf::Object& o, pf::Vec2 camera);
  // The window rectangle an object may draw in: the meet of its clipping ancestors' rectangles
  // (false when it has none).
  bool ClipOf(const pf::Object& o, pf::Vec2 camera, SDL_Rect& clip) const;
  void Emit(DrawItem item);
  void DropUnused();

  // A placed sprite scaled, turned, flipped and tinted, drawn once and kept (where the canvas
  // draws plain copies only); `at` is its top-left from the rectangle's centre.
  const Sprite* Prepared(const Sprite& sp, const Placed& p, double angle, SDL_RendererFlip flip,
                         SDL_Color tint, SDL_Point& at);
  struct PreparedKey {
    std::uint64_t sprite;
    int srcW, w, h, ox, oy, bucket, flip, tint;
    bool operator==(const PreparedKey&) const = default;
  };
  struct PreparedKeyHash {
    std::size_t operator()(const PreparedKey& k) const {
      std::size_t h = std::hash<std::uint64_t>()(k.sprite);
      for (int v : {k.srcW, k.w, k.h, k.ox, k.oy, k.bucket, k.flip, k.tint})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
      return h;
    }
  };
  struct PreparedPicture {
    Sprite sprite;
    std::uint64_t lastUsed;
    SDL_Point offset;
  };

  Canvas& canvas_;
  pf::Log& log_;
  std::string spriteDir_;
  Sprite white_;  // a plain white picture for turned fills
  TextCache texts_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_map<std::uint64_t, PlayerPose> poses_;
  std::uint64_t editingId_ = 0;
  std::string editText_;
  std::string composingText_;
  const pf::Scene* lastScene_ = nullptr;
  bool prepare_ = false;  // keep pictures ready as they are drawn
  std::unordered_map<PreparedKey, PreparedPicture, PreparedKeyHash> prepared_;
  std::uint64_t frame_ = 0;
  float scale_ = 1;
  std::uint64_t object_ = 0;  // the object being laid out
  bool clipped_ = false;      // and the rectangle it is drawn in
  SDL_Rect clip_{};
  DrawList list_;
};

}  // namespace tb
