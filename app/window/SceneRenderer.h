#pragma once
// Draws the shown objects of a scene onto the logical 576 x 1024 screen: each object's
// rectangle is its world position, its size times its world scale and its world rotation;
// images by sprite (tinted by colour and alpha, cut by fill), sliders as a bar, texts through
// the text cache, the player's figure by its pose. A "MainCamera" object's position offsets
// everything. What lies below a clipping object (a scroll view) is drawn only inside its
// rectangle (rotation ignored).
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "app/window/TextCache.h"
#include "platform/Engine.h"
#include "play/PlayerPoses.h"

namespace tb {

inline constexpr int kLogicalWidth = 576;
inline constexpr int kLogicalHeight = 1024;

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, pf::Log& log, std::string spriteDir);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Open(std::string& error);  // fonts
  // Draws the engine's scene onto the current render target (which is the logical screen).
  void Draw(pf::Engine& engine);
  // A digest of everything Draw would show now: equal digests draw the same picture.
  std::uint64_t Signature(pf::Engine& engine);
  // The field being edited: drawn with the typed text, then the text the input method is
  // still composing (highlighted), then a caret, instead of its own text.
  void SetEditing(std::uint64_t objectId, const std::string& typed, const std::string& composing = "") {
    editingId_ = objectId;
    editText_ = typed;
    composingText_ = composing;
  }
  TextCache& texts() { return texts_; }

 private:
  struct Sprite {
    SDL_Texture* texture = nullptr;  // the kept part only (crop); null for a missing or blank picture
    int width = 0, height = 0;       // the whole picture's pixels
    bool opaque = false;
    SDL_Rect crop{0, 0, 0, 0};       // the part of the picture that shows
  };
  // Where the kept part of a sprite lands in a rectangle: its source pixels and its place
  // relative to the rectangle's centre.
  struct Placed {
    bool ok = false;
    SDL_Rect src{};        // in the whole picture's pixels
    SDL_FPoint offset{};   // top-left, from the rectangle's centre
    SDL_FPoint size{};
  };
  Placed Place(const Sprite& sp, const SDL_FRect& dst, SDL_RendererFlip flip, float fill) const;
  // A sprite in a rectangle, turned by angle degrees (clockwise on screen) about its centre,
  // tinted by colour, cut to fill from the left.
  void DrawSprite(const Sprite& sp, const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                  pf::Color color, float fill);
  const Sprite& GetSprite(const std::string& name);
  void DrawObject(pf::Engine& engine, pf::Object& o, pf::Vec2 camera);
  // The screen rectangle an object may draw in: the meet of its clipping ancestors' rectangles
  // (false when it has none).
  static bool ClipOf(const pf::Object& o, pf::Vec2 camera, SDL_Rect& clip);
  // Sets the renderer's clip rectangle to `clip_` (none when !clipped_).
  void ApplyClip();

  // A placed sprite turned, flipped, scaled and tinted, drawn once and kept (software renderer
  // only); `at` is its top-left from the rectangle's centre.
  SDL_Texture* Turned(const Sprite& sp, const Placed& p, double angle, SDL_RendererFlip flip,
                      pf::Color tint, SDL_FPoint& at);
  struct TurnKey {
    SDL_Texture* texture;
    int srcW, w, h, ox, oy, bucket, flip, tint;
    bool operator==(const TurnKey&) const = default;
  };
  struct TurnKeyHash {
    std::size_t operator()(const TurnKey& k) const {
      std::size_t h = std::hash<const void*>()(k.texture);
      for (int v : {k.srcW, k.w, k.h, k.ox, k.oy, k.bucket, k.flip, k.tint}) h = h * 1000003u ^ static_cast<std::size_t>(v);
      return h;
    }
  };
  struct TurnedPicture {
    SDL_Texture* texture;
    std::uint64_t lastUsed;
    SDL_FPoint offset;
  };

  SDL_Renderer* renderer_;
  pf::Log& log_;
  std::string spriteDir_;
  Sprite white_;  // a plain white picture for solid fills
  TextCache texts_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_map<std::uint64_t, PlayerPose> poses_;
  std::uint64_t editingId_ = 0;
  std::string editText_;
  std::string composingText_;
  const pf::Scene* lastScene_ = nullptr;
  bool turned_ = false;  // keep turned pictures
  std::unordered_map<TurnKey, TurnedPicture, TurnKeyHash> turnedCache_;
  std::uint64_t frame_ = 0;
  bool clipped_ = false;  // the clip rectangle in force while an object is drawn
  SDL_Rect clip_{};
};

}  // namespace tb
