#pragma once
// Draws the shown objects of a scene onto the logical 576 x 1024 screen: each object's
// rectangle is its world position, its size times its world scale and its world rotation;
// images by sprite (tinted by colour and alpha, cut by fill), sliders as a bar, texts through
// the text cache, the player's figure by its pose. A "MainCamera" object's position offsets
// everything.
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
  // The field being edited: drawn with the typed text and a caret instead of its own text.
  void SetEditing(std::uint64_t objectId, const std::string& typed) {
    editingId_ = objectId;
    editText_ = typed;
  }
  TextCache& texts() { return texts_; }

 private:
  struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  const Sprite& GetSprite(const std::string& name);
  void DrawObject(pf::Engine& engine, pf::Object& o, pf::Vec2 camera);
  void DrawTexture(SDL_Texture* tex, int texW, int texH, const SDL_FRect& dst, double angle,
                   SDL_RendererFlip flip, pf::Color color, float fill);

  SDL_Renderer* renderer_;
  pf::Log& log_;
  std::string spriteDir_;
  SDL_Texture* white_ = nullptr;
  TextCache texts_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_map<std::uint64_t, PlayerPose> poses_;
  std::uint64_t editingId_ = 0;
  std::string editText_;
  const pf::Scene* lastScene_ = nullptr;
};

}  // namespace tb
