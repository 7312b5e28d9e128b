#include "app/window/SceneRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

namespace tb {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, pf::Log& log, std::string spriteDir)
    : renderer_(renderer), log_(log), spriteDir_(std::move(spriteDir)), texts_(renderer) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [name, s] : sprites_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  if (white_) SDL_DestroyTexture(white_);
}

bool SceneRenderer::Open(std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  white_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!white_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  return texts_.OpenFonts(error);
}

const SceneRenderer::Sprite& SceneRenderer::GetSprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  Sprite s;
  std::string path = spriteDir_ + "/" + name + ".png";
  s.texture = IMG_LoadTexture(renderer_, path.c_str());
  if (s.texture) {
    SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    SDL_QueryTexture(s.texture, nullptr, nullptr, &s.width, &s.height);
  } else {
    log_.Write("no picture for sprite \"" + name + "\": " + path + ": " + IMG_GetError());
  }
  return sprites_.emplace(name, s).first->second;
}

void SceneRenderer::DrawTexture(SDL_Texture* tex, int texW, int texH, const SDL_FRect& dst,
                                double angle, SDL_RendererFlip flip, pf::Color color,
                                float fill) {
  if (color.a <= 0 || fill <= 0) return;
  SDL_SetTextureColorMod(tex, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(tex, Byte(color.a));
  fill = std::min(fill, 1.0f);
  SDL_Rect src{0, 0, texW, texH};
  SDL_FRect d = dst;
  SDL_FPoint centre{dst.w / 2, dst.h / 2};
  if (fill < 1) {
    // Cut from the right: the picture's left part stays where it is.
    src.w = std::max(1, static_cast<int>(std::lround(texW * fill)));
    d.w = dst.w * fill;
    if (flip & SDL_FLIP_HORIZONTAL) {
      src.x = texW - src.w;
      d.x = dst.x + dst.w - d.w;
      centre.x = dst.w / 2 - (dst.w - d.w);
    }
  }
  SDL_RenderCopyExF(renderer_, tex, &src, &d, angle, &centre, flip);
}

void SceneRenderer::Draw(pf::Engine& engine) {
  pf::Scene* scene = engine.scene();
  if (scene != lastScene_ || !scene) poses_.clear();
  lastScene_ = scene;
  if (scene) {
    pf::Vec2 camera{};
    if (pf::Object* cam = scene->FindWithTag("MainCamera")) {
      pf::Vec3 p = cam->WorldPosition();
      camera = {p.x, p.y};
    }
    scene->ForEachShownInDrawOrder([&](pf::Object& o) { DrawObject(engine, o, camera); });
  }
  texts_.EndFrame();
}

void SceneRenderer::DrawObject(pf::Engine& engine, pf::Object& o, pf::Vec2 camera) {
  auto* image = o.Get<pf::Image>();
  auto* slider = o.Get<pf::Slider>();
  auto* text = o.Get<pf::Text>();
  auto* animator = o.Get<pf::Animator>();
  auto* field = o.Get<pf::InputField>();
  if (!image && !slider && !text && !animator && !field) return;

  pf::Vec3 p = o.WorldPosition();
  pf::Vec3 s = o.WorldScale();
  float w = o.size().x * std::abs(s.x), h = o.size().y * std::abs(s.y);
  float cx = kLogicalWidth / 2.0f + (p.x - camera.x);
  float cy = kLogicalHeight / 2.0f - (p.y - camera.y);
  SDL_FRect rect{cx - w / 2, cy - h / 2, w, h};
  double angle = -o.WorldRotation();  // the world turns counter-clockwise, the screen clockwise
  int flip = SDL_FLIP_NONE;
  if (s.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (s.y < 0) flip |= SDL_FLIP_VERTICAL;
  auto sdlFlip = static_cast<SDL_RendererFlip>(flip);
  bool sized = w > 0 && h > 0;

  if (animator && sized) {
    const std::string& pose = poses_[o.id()].Observe(*animator, engine.frameCount());
    const Sprite& sp = GetSprite(pose);
    pf::Color c = image ? image->color() : pf::Color{};
    if (sp.texture) DrawTexture(sp.texture, sp.width, sp.height, rect, angle, sdlFlip, c, 1);
  } else if (image && sized) {
    if (image->sprite().empty()) {
      DrawTexture(white_, 4, 4, rect, angle, sdlFlip, image->color(), image->fill());
    } else {
      const Sprite& sp = GetSprite(image->sprite());
      if (sp.texture)
        DrawTexture(sp.texture, sp.width, sp.height, rect, angle, sdlFlip, image->color(),
                    image->fill());
    }
  }
  if (slider && sized) {
    DrawTexture(white_, 4, 4, rect, angle, sdlFlip, slider->backColor, 1);
    DrawTexture(white_, 4, 4, rect, angle, sdlFlip, slider->fillColor, slider->NormalizedValue());
  }

  const pf::Text* shown = text;
  pf::Text editing;
  if (field && o.id() == editingId_) {
    DrawTexture(white_, 4, 4, rect, angle, sdlFlip, {0, 0, 0, 0.55f}, 1);
    bool caretOn = (SDL_GetTicks() / 500) % 2 == 0;
    editing.SetText(editText_ + (caretOn ? "|" : " "));
    editing.SetAlign(pf::TextAlign::Left);
    editing.SetFontSize(text ? text->fontSize() : std::max(16, static_cast<int>(h * 0.6f)));
    shown = &editing;
  }
  if (shown && !shown->text().empty()) {
    int wrap = o.size().x > 0 ? static_cast<int>(o.size().x) : 0;
    const TextCache::Rendered& r = texts_.Get(*shown, wrap);
    if (!r.texture) return;
    float tw = r.width * std::abs(s.x), th = r.height * std::abs(s.y);
    // Placed in the rectangle by its alignment, centred in height.
    float x = cx - tw / 2;
    if (w > 0 && shown->align() == pf::TextAlign::Left) x = rect.x;
    if (w > 0 && shown->align() == pf::TextAlign::Right) x = rect.x + rect.w - tw;
    SDL_FRect dst{x, cy - th / 2, tw, th};
    // Rotation turns the text about the object's centre.
    SDL_FPoint centre{cx - dst.x, cy - dst.y};
    pf::Color c = shown->color();
    SDL_SetTextureColorMod(r.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(r.texture, Byte(c.a));
    if (c.a > 0) SDL_RenderCopyExF(renderer_, r.texture, nullptr, &dst, angle, &centre, sdlFlip);
  }
}

}  // namespace tb
