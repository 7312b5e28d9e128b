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

// Whether every pixel of the picture is fully opaque.
bool IsOpaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) != 0xff) {
        opaque = false;
        break;
      }
  }
  SDL_FreeSurface(argb);
  return opaque;
}

// The smallest rectangle holding every pixel that is not fully transparent ({0, 0, 0, 0}: none).
SDL_Rect ShownPart(SDL_Surface* surface) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {0, 0, surface->w, surface->h};
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  for (int y = 0; y < argb->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  SDL_FreeSurface(argb);
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, pf::Log& log, std::string spriteDir)
    : renderer_(renderer), log_(log), spriteDir_(std::move(spriteDir)), texts_(renderer) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, t] : turnedCache_) SDL_DestroyTexture(t.texture);
  for (auto& [name, s] : sprites_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  if (white_.texture) SDL_DestroyTexture(white_.texture);
}

bool SceneRenderer::Open(std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  white_ = {SDL_CreateTextureFromSurface(renderer_, s), 4, 4, false, {0, 0, 4, 4}};
  SDL_FreeSurface(s);
  if (!white_.texture) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetTextureBlendMode(white_.texture, SDL_BLENDMODE_BLEND);
  // SDL's software renderer turns a picture slowly: there turned pictures are kept.
  SDL_RendererInfo info;
  turned_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  return texts_.OpenFonts(error);
}

const SceneRenderer::Sprite& SceneRenderer::GetSprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  Sprite s;
  std::string path = spriteDir_ + "/" + name + ".png";
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    log_.Write("no picture for sprite \"" + name + "\": " + path + ": " + IMG_GetError());
    return sprites_.emplace(name, s).first->second;
  }
  s.width = surface->w;
  s.height = surface->h;
  s.opaque = IsOpaque(surface);
  // Only the pixels that show are kept: the clear margins of a picture cost drawing time.
  s.crop = s.opaque ? SDL_Rect{0, 0, surface->w, surface->h} : ShownPart(surface);
  if (s.crop.w > 0 && s.crop.h > 0) {
    // An opaque picture is kept in the window's own format, so drawing it is a plain copy.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (s.opaque)
      if (SDL_Window* w = SDL_RenderGetWindow(renderer_)) format = SDL_GetWindowPixelFormat(w);
    if (SDL_BITSPERPIXEL(format) != 24 && SDL_BYTESPERPIXEL(format) != 4) format = SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, s.crop.w, s.crop.h, 32, format);
    if (kept) {
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(surface, &s.crop, kept, nullptr);
      s.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, kept->w, kept->h);
      if (!s.texture) s.texture = SDL_CreateTextureFromSurface(renderer_, kept);
      else SDL_UpdateTexture(s.texture, nullptr, kept->pixels, kept->pitch);
      SDL_FreeSurface(kept);
    }
  }
  SDL_FreeSurface(surface);
  if (s.texture) {
    // An opaque picture (a background) needs no blending: drawing it costs the least.
    SDL_SetTextureBlendMode(s.texture, s.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  } else if (s.crop.w > 0 && s.crop.h > 0) {
    log_.Write("no picture for sprite \"" + name + "\": " + path + ": " + SDL_GetError());
  }
  return sprites_.emplace(name, s).first->second;
}

SceneRenderer::Placed SceneRenderer::Place(const Sprite& sp, const SDL_FRect& dst,
                                           SDL_RendererFlip flip, float fill) const {
  Placed p;
  // The drawn part in the whole picture's pixels: the kept pixels, cut from the right by fill.
  float fx0 = static_cast<float>(sp.crop.x), fy0 = static_cast<float>(sp.crop.y);
  float fx1 = std::min(static_cast<float>(sp.crop.x + sp.crop.w), sp.width * std::min(fill, 1.0f));
  float fy1 = static_cast<float>(sp.crop.y + sp.crop.h);
  if (fx1 <= fx0 || fy1 <= fy0 || sp.width <= 0 || sp.height <= 0) return p;
  p.src = {sp.crop.x, sp.crop.y, std::max(1, static_cast<int>(std::lround(fx1 - fx0))), sp.crop.h};
  float sx = dst.w / sp.width, sy = dst.h / sp.height;
  // Relative to the rectangle's centre, mirrored with the picture.
  float x0 = fx0 * sx - dst.w / 2, x1 = fx1 * sx - dst.w / 2;
  float y0 = fy0 * sy - dst.h / 2, y1 = fy1 * sy - dst.h / 2;
  if (flip & SDL_FLIP_HORIZONTAL) {
    float a = -x1, b = -x0;
    x0 = a, x1 = b;
  }
  if (flip & SDL_FLIP_VERTICAL) {
    float a = -y1, b = -y0;
    y0 = a, y1 = b;
  }
  p.offset = {x0, y0};
  p.size = {x1 - x0, y1 - y0};
  p.ok = p.size.x > 0 && p.size.y > 0;
  return p;
}

SDL_Texture* SceneRenderer::Turned(const Sprite& sp, const Placed& p, double angle,
                                   SDL_RendererFlip flip, pf::Color tint, SDL_FPoint& at) {
  constexpr double kStep = 4;  // degrees between the kept turns of a picture
  constexpr int kTurns = static_cast<int>(360 / kStep);
  int bucket = static_cast<int>(std::lround(angle / kStep)) % kTurns;
  if (bucket < 0) bucket += kTurns;
  int w = std::max(1, static_cast<int>(std::lround(p.size.x))), h = std::max(1, static_cast<int>(std::lround(p.size.y)));
  if (w > 1024 || h > 1024) return nullptr;
  TurnKey key{sp.texture, p.src.w, w, h, static_cast<int>(std::lround(p.offset.x)),
              static_cast<int>(std::lround(p.offset.y)), bucket, static_cast<int>(flip),
              static_cast<int>(Byte(tint.r) << 24 | Byte(tint.g) << 16 | Byte(tint.b) << 8 | Byte(tint.a))};
  auto it = turnedCache_.find(key);
  if (it == turnedCache_.end()) {
    // The bounding box of the turned part about the rectangle's centre (the screen turns clockwise).
    double a = bucket * kStep * M_PI / 180, c = std::cos(a), s = std::sin(a);
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (double x : {double(key.ox), double(key.ox + w)})
      for (double y : {double(key.oy), double(key.oy + h)}) {
        double rx = x * c - y * s, ry = x * s + y * c;
        minX = std::min(minX, rx), maxX = std::max(maxX, rx);
        minY = std::min(minY, ry), maxY = std::max(maxY, ry);
      }
    int bx = static_cast<int>(std::floor(minX)) - 1, by = static_cast<int>(std::floor(minY)) - 1;
    int bw = static_cast<int>(std::ceil(maxX)) + 1 - bx, bh = static_cast<int>(std::ceil(maxY)) + 1 - by;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
    if (!t) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The tint is drawn in, so the kept picture draws without modulation (the fast copy).
    SDL_SetTextureColorMod(sp.texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(sp.texture, Byte(tint.a));
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(sp.texture, &mode);
    SDL_SetTextureBlendMode(sp.texture, SDL_BLENDMODE_NONE);
    SDL_Rect src{p.src.x - sp.crop.x, p.src.y - sp.crop.y, p.src.w, p.src.h};
    SDL_Rect d{key.ox - bx, key.oy - by, w, h};
    SDL_Point pivot{-key.ox, -key.oy};
    SDL_RenderCopyEx(renderer_, sp.texture, &src, &d, bucket * kStep, &pivot, flip);
    SDL_SetTextureBlendMode(sp.texture, mode);
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip();  // a change of target drops the clip rectangle
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it = turnedCache_.emplace(key, TurnedPicture{t, 0, {static_cast<float>(bx), static_cast<float>(by)}}).first;
  }
  it->second.lastUsed = frame_;
  at = it->second.offset;
  return it->second.texture;
}

void SceneRenderer::DrawSprite(const Sprite& sp, const SDL_FRect& dst, double angle,
                               SDL_RendererFlip flip, pf::Color color, float fill) {
  if (color.a <= 0 || fill <= 0 || !sp.texture) return;
  if (sp.texture == white_.texture && angle == 0) {
    // A solid fill needs no picture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_FRect r{dst.x, dst.y, dst.w * std::min(fill, 1.0f), dst.h};
    if (flip & SDL_FLIP_HORIZONTAL) r.x = dst.x + dst.w - r.w;
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  Placed p = Place(sp, dst, flip, fill);
  if (!p.ok) return;
  SDL_FPoint centre{dst.x + dst.w / 2, dst.y + dst.h / 2};
  bool resized = std::lround(p.size.x) != p.src.w || std::lround(p.size.y) != p.src.h;
  bool tinted = Byte(color.r) != 255 || Byte(color.g) != 255 || Byte(color.b) != 255 || Byte(color.a) != 255;
  if (turned_ && (angle != 0 || flip != SDL_FLIP_NONE || resized || tinted) && sp.texture != white_.texture) {
    SDL_FPoint at;
    if (SDL_Texture* t = Turned(sp, p, angle, flip, color, at)) {
      int tw = 0, th = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
      SDL_FRect to{centre.x + at.x, centre.y + at.y, static_cast<float>(tw), static_cast<float>(th)};
      SDL_RenderCopyF(renderer_, t, nullptr, &to);
      return;
    }
  }
  SDL_SetTextureColorMod(sp.texture, Byte(color.r), Byte(color.g), Byte(color.b));
  SDL_SetTextureAlphaMod(sp.texture, Byte(color.a));
  if (sp.opaque) SDL_SetTextureBlendMode(sp.texture, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_Rect src{p.src.x - sp.crop.x, p.src.y - sp.crop.y, p.src.w, p.src.h};
  SDL_FRect d{centre.x + p.offset.x, centre.y + p.offset.y, p.size.x, p.size.y};
  if (angle == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, sp.texture, &src, &d);  // the plain copy is the cheapest path
  } else {
    SDL_FPoint pivot{-p.offset.x, -p.offset.y};
    SDL_RenderCopyExF(renderer_, sp.texture, &src, &d, angle, &pivot, flip);
  }
}

namespace {

// FNV-1a over the bytes of values.
struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  void Add(const std::string& s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
};

}  // namespace

std::uint64_t SceneRenderer::Signature(pf::Engine& engine) {
  Digest d;
  pf::Scene* scene = engine.scene();
  d.Add(reinterpret_cast<std::uintptr_t>(scene));
  if (!scene) return d.h;
  if (pf::Object* cam = scene->FindWithTag("MainCamera")) d.Add(cam->WorldPosition());
  scene->ForEachShownInDrawOrder([&](pf::Object& o) {
    auto* image = o.Get<pf::Image>();
    auto* slider = o.Get<pf::Slider>();
    auto* text = o.Get<pf::Text>();
    auto* animator = o.Get<pf::Animator>();
    if (!image && !slider && !text && !animator && !o.Get<pf::InputField>()) return;
    d.Add(o.id());
    d.Add(o.WorldPosition());
    d.Add(o.WorldScale());
    d.Add(o.WorldRotation());
    d.Add(o.size());
    if (image) {
      d.Add(image->sprite());
      d.Add(image->color());
      d.Add(image->fill());
    }
    if (slider) {
      d.Add(slider->NormalizedValue());
      d.Add(slider->backColor);
      d.Add(slider->fillColor);
    }
    if (text) {
      d.Add(text->text());
      d.Add(text->color());
      d.Add(text->fontSize());
      d.Add(text->align());
      d.Add(text->bold());
    }
    if (animator) d.Add(poses_[o.id()].Observe(*animator, engine.frameCount()));
    if (auto* field = o.Get<pf::InputField>()) d.Add(field->text());
  });
  d.Add(editingId_);
  d.Add(editText_);
  d.Add(composingText_);
  return d.h;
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
  if (clipped_) {
    clipped_ = false;
    ApplyClip();
  }
  texts_.EndFrame();
  // Turned pictures not drawn for 3 s are dropped.
  if (++frame_ % 60 == 0)
    for (auto it = turnedCache_.begin(); it != turnedCache_.end();) {
      if (frame_ - it->second.lastUsed > 180) {
        SDL_DestroyTexture(it->second.texture);
        it = turnedCache_.erase(it);
      } else {
        ++it;
      }
    }
}

bool SceneRenderer::ClipOf(const pf::Object& o, pf::Vec2 camera, SDL_Rect& clip) {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const pf::Object* a = o.parent(); a; a = a->parent()) {
    if (!a->clipsChildren()) continue;
    pf::Object::Bounds b = a->WorldBounds();
    float l = kLogicalWidth / 2.0f + (b.left - camera.x), r = kLogicalWidth / 2.0f + (b.right - camera.x);
    float t = kLogicalHeight / 2.0f - (b.top - camera.y), u = kLogicalHeight / 2.0f - (b.bottom - camera.y);
    if (!any) x0 = l, y0 = t, x1 = r, y1 = u;
    else x0 = std::max(x0, l), y0 = std::max(y0, t), x1 = std::min(x1, r), y1 = std::min(y1, u);
    any = true;
  }
  if (!any) return false;
  int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
  clip = {left, top, std::max(0, static_cast<int>(std::ceil(x1)) - left),
          std::max(0, static_cast<int>(std::ceil(y1)) - top)};
  return true;
}

void SceneRenderer::ApplyClip() { SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr); }

void SceneRenderer::DrawObject(pf::Engine& engine, pf::Object& o, pf::Vec2 camera) {
  auto* image = o.Get<pf::Image>();
  auto* slider = o.Get<pf::Slider>();
  auto* text = o.Get<pf::Text>();
  auto* animator = o.Get<pf::Animator>();
  auto* field = o.Get<pf::InputField>();
  if (!image && !slider && !text && !animator && !field) return;
  SDL_Rect clip{};
  bool clipped = ClipOf(o, camera, clip);
  if (clipped && (clip.w <= 0 || clip.h <= 0)) return;  // wholly outside its view
  if (clipped != clipped_ || (clipped && !SDL_RectEquals(&clip, &clip_))) {
    clipped_ = clipped;
    clip_ = clip;
    ApplyClip();
  }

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
    DrawSprite(sp, rect, angle, sdlFlip, c, 1);
  } else if (image && sized) {
    if (image->sprite().empty()) {
      DrawSprite(white_, rect, angle, sdlFlip, image->color(), image->fill());
    } else {
      DrawSprite(GetSprite(image->sprite()), rect, angle, sdlFlip, image->color(), image->fill());
    }
  }
  if (slider && sized) {
    DrawSprite(white_, rect, angle, sdlFlip, slider->backColor, 1);
    DrawSprite(white_, rect, angle, sdlFlip, slider->fillColor, slider->NormalizedValue());
  }

  const pf::Text* shown = text;
  pf::Text editing;
  if (field && o.id() == editingId_) {
    DrawSprite(white_, rect, angle, sdlFlip, {0, 0, 0, 0.55f}, 1);
    bool caretOn = (SDL_GetTicks() / 500) % 2 == 0;
    std::string composing = composingText_.empty() ? "" : "<color=#FFE066FF>" + composingText_ + "</color>";
    editing.SetText(editText_ + composing + (caretOn ? "|" : " "));
    editing.SetAlign(pf::TextAlign::Left);
    editing.SetFontSize(text ? text->fontSize() : std::max(16, static_cast<int>(h * 0.6f)));
    shown = &editing;
  } else if (field && !field->text().empty()) {
    // The field's text in the look of the object's own text.
    if (text) editing = *text;
    editing.SetText(field->text());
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
    // The runs carry their colours; the text's alpha applies to all of them.
    Sprite rendered{r.texture, r.width, r.height, false, {0, 0, r.width, r.height}};
    DrawSprite(rendered, dst, angle, sdlFlip, {1, 1, 1, shown->color().a}, 1);
  }
}

}  // namespace tb
