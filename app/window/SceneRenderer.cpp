/*
 * Turns a scene into a flat list of draw items, in painting order. Build walks the roots with
 * Visit; DrawObject works out an object's rectangle, turn and clip and hands its parts to
 * DrawFill, DrawSprite or DrawText, whose items all pass through Emit. The scale, object id and
 * clip travel as members, so Build and DrawObject set them before anything is emitted. Sprites are
 * cached by name, prepared pictures by how they are drawn, and texts in the text cache. Open has
 * to run before the first Build, as it makes the white picture and loads the fonts.
 */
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

constexpr int kMaxPrepared = 4096;          // pixels per side of a picture kept ready
constexpr std::uint64_t kKeepFrames = 180;  // a ready picture not drawn for 3 s is dropped

int Whole(float v) { return static_cast<int>(std::lround(v)); }

// What a picture's alpha shows: whether every pixel is fully opaque, and the smallest rectangle
// holding every pixel that is not fully transparent ({0, 0, 0, 0}: none).
struct Coverage {
  bool opaque = false;
  SDL_Rect shown{};
};

// Reads alpha from a 32-bit copy, so one loop serves different pixel formats. A surface without an
// alpha mask counts as opaque without a scan; if the copy cannot be made, the whole picture is
// kept and treated as not opaque.
Coverage CoverageOf(SDL_Surface* surface) {
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  if (!surface->format->Amask) return {true, whole};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return {false, whole};
  bool opaque = true;
  // The box starts inside out, so the first visible pixel sets all four sides; an x1 still at -1
  // afterwards means no pixel shows.
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  for (int y = 0; y < argb->h; ++y) {
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      const Uint32 alpha = row[x] >> 24;
      if (alpha != 0xff) opaque = false;
      if (alpha) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  }
  SDL_FreeSurface(argb);
  if (opaque) return {true, whole};
  if (x1 < 0) return {false, {0, 0, 0, 0}};
  // Both ends are inclusive: visible columns 3 to 7 give a width of 5.
  return {false, {x0, y0, x1 - x0 + 1, y1 - y0 + 1}};
}

}  // namespace

SceneRenderer::SceneRenderer(Canvas& canvas, pf::Log& log, std::string spriteDir)
    : canvas_(canvas), log_(log), spriteDir_(std::move(spriteDir)), texts_(canvas) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, p] : prepared_) canvas_.Free(p.sprite.picture);
  for (auto& [name, s] : sprites_) canvas_.Free(s.picture);
  canvas_.Free(white_.picture);
}

bool SceneRenderer::Open(std::string& error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  // Plain white, because DrawFill passes the wanted colour as the tint.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  white_ = {canvas_.Make(s, false), 4, 4, {0, 0, 4, 4}};
  SDL_FreeSurface(s);
  if (!white_.picture) {
    error = SDL_GetError();
    return false;
  }
  prepare_ = canvas_.PlainCopiesOnly();
  return texts_.OpenFonts(error);
}

// Loads a sprite on first request and keeps the result, failures included, so a missing file is
// logged once. A wholly transparent picture is kept with its size but no picture, and nothing is
// logged. The returned reference survives later insertions, since unordered_map does not move its
// elements.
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
  // Only the pixels that show are kept: the clear margins of a picture cost drawing time.
  const auto [opaque, shown] = CoverageOf(surface);
  s.crop = shown;
  if (s.crop.w > 0 && s.crop.h > 0) {
    if (SDL_Surface* kept =
            SDL_CreateRGBSurfaceWithFormat(0, s.crop.w, s.crop.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      // Without this the blit would blend the picture onto the empty surface instead of copying
      // its alpha values as they are.
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(surface, &s.crop, kept, nullptr);
      s.picture = canvas_.Make(kept, opaque);
      SDL_FreeSurface(kept);
    }
    if (!s.picture)
      log_.Write("no picture for sprite \"" + name + "\": " + path + ": " + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return sprites_.emplace(name, s).first->second;
}

// Measures in the whole picture's pixels, so the kept part lands where it would with its margins
// still there. A 100 x 50 picture with crop {10, 0, 80, 50}, drawn 200 x 100 at fill 0.5, ends at
// min(90, 50) = 50: the source is {10, 0, 40, 50}, the offset (-80, -50) and the size 80 x 100.
SceneRenderer::Placed SceneRenderer::Place(const Sprite& sp, const SDL_FRect& dst,
                                           SDL_RendererFlip flip, float fill) const {
  Placed p;
  // The drawn part in the whole picture's pixels: the kept pixels, cut from the right by fill.
  float fx0 = static_cast<float>(sp.crop.x), fy0 = static_cast<float>(sp.crop.y);
  float fx1 = std::min(static_cast<float>(sp.crop.x + sp.crop.w), sp.width * std::min(fill, 1.0f));
  float fy1 = static_cast<float>(sp.crop.y + sp.crop.h);
  // A fill that ends within the clear left margin leaves nothing to draw, and a zero size would be
  // divided by below.
  if (fx1 <= fx0 || fy1 <= fy0 || sp.width <= 0 || sp.height <= 0) return p;
  p.src = {sp.crop.x, sp.crop.y, std::max(1, Whole(fx1 - fx0)), sp.crop.h};
  float sx = dst.w / sp.width, sy = dst.h / sp.height;
  // Relative to the rectangle's centre, mirrored with the picture.
  float x0 = fx0 * sx - dst.w / 2, x1 = fx1 * sx - dst.w / 2;
  float y0 = fy0 * sy - dst.h / 2, y1 = fy1 * sy - dst.h / 2;
  // Mirroring about the centre negates both edges and swaps them, so x0 stays the left one: -80 ..
  // 0 becomes 0 .. 80.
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

// Finds the picture by its key and renders it on a miss. Size and offset are rounded to whole
// pixels and the angle to 4-degree steps, so nearly equal requests share one picture. Returns null
// when a side would pass kMaxPrepared or the rendering fails; DrawSprite then emits the unprepared
// picture instead. The pointer holds until DropUnused erases the entry.
const SceneRenderer::Sprite* SceneRenderer::Prepared(const Sprite& sp, const Placed& p,
                                                     double angle, SDL_RendererFlip flip,
                                                     SDL_Color tint, SDL_Point& at) {
  constexpr double kStep = 4;  // degrees between the kept turns of a picture
  constexpr int kTurns = static_cast<int>(360 / kStep);
  // Turns wrap into 0 .. 89: -10 degrees rounds to step -3, which becomes 87, drawn at 348
  // degrees.
  int bucket = static_cast<int>(std::lround(angle / kStep)) % kTurns;
  if (bucket < 0) bucket += kTurns;
  int w = std::max(1, Whole(p.size.x)), h = std::max(1, Whole(p.size.y));
  if (w > kMaxPrepared || h > kMaxPrepared) return nullptr;
  const int rgba = tint.r << 24 | tint.g << 16 | tint.b << 8 | tint.a;
  // Rendered texts come through here too and have no name, so the picture's serial identifies the
  // source. The source width separates two cuts by fill that round to the same drawn size.
  PreparedKey key{sp.picture.serial, p.src.w, w, h, Whole(p.offset.x), Whole(p.offset.y), bucket,
                  static_cast<int>(flip), rgba};
  auto it = prepared_.find(key);
  if (it == prepared_.end()) {
    // Upright, the picture fills its own rectangle; turned, the bounding box of the turned part
    // about the rectangle's centre (the screen turns clockwise).
    SDL_Rect box{key.ox, key.oy, w, h};
    if (bucket != 0) {
      const SDL_FRect part{static_cast<float>(key.ox), static_cast<float>(key.oy),
                           static_cast<float>(w), static_cast<float>(h)};
      // The pivot is the rectangle's centre seen from the part's top-left, hence the negated
      // offset: (-80, -50) gives (80, 50).
      box = TurnedBounds(part, bucket * kStep,
                         {static_cast<float>(-key.ox), static_cast<float>(-key.oy)});
    }
    // Place counts from the whole picture's corner but the stored picture begins at the crop, so
    // the crop's corner is subtracted.
    SDL_Rect src{p.src.x - sp.crop.x, p.src.y - sp.crop.y, p.src.w, p.src.h};
    SDL_Rect d{key.ox - box.x, key.oy - box.y, w, h};
    Picture made = canvas_.Render(sp.picture, src, {box.w, box.h}, d, bucket * kStep,
                                  {-key.ox, -key.oy}, flip, tint);
    if (!made) return nullptr;
    Sprite ready{made, box.w, box.h, {0, 0, box.w, box.h}};
    it = prepared_.emplace(key, PreparedPicture{ready, 0, {box.x, box.y}}).first;
  }
  // Stamped on hits and new entries alike; DropUnused measures a picture's age from this.
  it->second.lastUsed = frame_;
  // For a turned picture this is the corner of its bounding box, not the offset Place gave.
  at = it->second.offset;
  return &it->second.sprite;
}

// Adds the object and clip that DrawObject set. Only the bounds are cut to the clip; dst stays
// whole and the clip rectangle goes along with the item.
void SceneRenderer::Emit(DrawItem item) {
  item.object = object_;
  if (clipped_) {
    item.clipped = true;
    item.clip = clip_;
    if (!SDL_IntersectRect(&item.bounds, &clip_, &item.bounds)) return;  // wholly outside its view
  }
  list_.push_back(item);
}

// Starts at the parent, so an object's own clipping flag affects its descendants and not itself.
// World y points up and window y down, which is why the vertical edges are subtracted.
bool SceneRenderer::ClipOf(const pf::Object& o, pf::Vec2 camera, SDL_Rect& clip) const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const pf::Object* a = o.parent(); a; a = a->parent()) {
    if (!a->clipsChildren()) continue;
    pf::Object::Bounds b = a->WorldBounds();
    float l = kLogicalWidth / 2.0f + (b.left - camera.x),
          r = kLogicalWidth / 2.0f + (b.right - camera.x);
    float t = kLogicalHeight / 2.0f - (b.top - camera.y),
          u = kLogicalHeight / 2.0f - (b.bottom - camera.y);
    if (!any)
      x0 = l, y0 = t, x1 = r, y1 = u;
    else
      x0 = std::max(x0, l), y0 = std::max(y0, t), x1 = std::min(x1, r), y1 = std::min(y1, u);
    any = true;
  }
  if (!any) return false;
  // Rectangles that do not meet leave x1 below x0 or y1 below y0; the size is then held at 0,
  // which DrawObject takes as nothing to draw.
  int left = Whole(x0 * scale_), top = Whole(y0 * scale_);
  clip = {left, top, std::max(0, Whole(x1 * scale_) - left), std::max(0, Whole(y1 * scale_) - top)};
  return true;
}

void SceneRenderer::DrawFill(const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                             pf::Color color, float fill) {
  if (color.a <= 0 || fill <= 0) return;
  // A turned fill goes out as the white picture, tinted; an upright one needs no picture, only a
  // colour.
  if (angle != 0) {
    DrawSprite(white_, dst, angle, flip, color, fill);
    return;
  }
  // Upright: whole pixels, cut to fill from the left (from the right when mirrored).
  float w = dst.w * std::min(fill, 1.0f);
  float x = (flip & SDL_FLIP_HORIZONTAL) ? dst.x + dst.w - w : dst.x;
  // The edges are rounded, not the width, so fills that share an edge meet without a gap: x = 10.4
  // with width 10.3 covers 10 to 21.
  int x0 = Whole(x), x1 = Whole(x + w), y0 = Whole(dst.y), y1 = Whole(dst.y + dst.h);
  if (x1 <= x0 || y1 <= y0) return;
  DrawItem item;
  item.dst = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
              static_cast<float>(y1 - y0)};
  item.color = ToSdlColor(color);
  item.blend = item.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  item.bounds = {x0, y0, x1 - x0, y1 - y0};
  Emit(item);
}

// Emits one item for a sprite. With prepare_ set it is a plain copy at whole pixels; otherwise, or
// when Prepared returns null, the item carries the turn, flip and tint for the canvas to apply.
void SceneRenderer::DrawSprite(const Sprite& sp, const SDL_FRect& dst, double angle,
                               SDL_RendererFlip flip, pf::Color color, float fill) {
  if (color.a <= 0 || fill <= 0 || !sp.picture) return;
  Placed p = Place(sp, dst, flip, fill);
  if (!p.ok) return;
  const SDL_FPoint centre{dst.x + dst.w / 2, dst.y + dst.h / 2};
  SDL_Color c = ToSdlColor(color);
  DrawItem item;
  if (prepare_) {
    // A plain copy of the picture as it is, or of the one kept ready at this size, turn and
    // tint. A fading picture is kept at 16 steps of alpha.
    c.a = static_cast<Uint8>((c.a * 15 + 127) / 255 * 17);
    // Alpha 128 has become 8 * 17 = 136 and 255 stays 255, while 8 and below fall to step 0 and
    // are not drawn. The steps limit how many pictures a fade adds to the cache.
    if (c.a == 0) return;
    const Sprite* shown = &sp;
    SDL_Rect src{p.src.x - sp.crop.x, p.src.y - sp.crop.y, p.src.w, p.src.h};
    SDL_Point at{Whole(p.offset.x), Whole(p.offset.y)};
    bool resized = Whole(p.size.x) != p.src.w || Whole(p.size.y) != p.src.h;
    bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    if (angle != 0 || flip != SDL_FLIP_NONE || resized || tinted) {
      shown = Prepared(sp, p, angle, flip, c, at);
      if (shown) src = shown->crop;
    }
    if (shown) {
      // Centre and offset are rounded apart. The offset does not depend on where the object is, so
      // a moving picture keeps its key and is not rendered again.
      int x = Whole(centre.x) + at.x, y = Whole(centre.y) + at.y;
      item.picture = shown->picture;
      item.src = src;
      item.dst = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(src.w),
                  static_cast<float>(src.h)};
      item.blend = shown->picture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      item.bounds = {x, y, src.w, src.h};
      Emit(item);
      return;
    }
  }
  item.picture = sp.picture;
  item.src = {p.src.x - sp.crop.x, p.src.y - sp.crop.y, p.src.w, p.src.h};
  item.dst = {centre.x + p.offset.x, centre.y + p.offset.y, p.size.x, p.size.y};
  item.angle = angle;
  // The turn is about the rectangle's centre, given here from the item's own top-left.
  item.pivot = {-p.offset.x, -p.offset.y};
  item.flip = flip;
  item.color = c;
  item.blend = sp.picture.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  item.bounds = TurnedBounds(item.dst, angle, item.pivot);
  Emit(item);
}

const DrawList& SceneRenderer::Build(pf::Engine& engine, float scale) {
  list_.clear();
  scale_ = scale;
  pf::Scene* scene = engine.scene();
  // Poses are kept by object id for one scene, so a change of scene starts them afresh. lastScene_
  // is only compared, never followed.
  if (scene != lastScene_ || !scene) poses_.clear();
  lastScene_ = scene;
  if (scene) {
    // Without a "MainCamera" object the view is centred on the world's origin.
    pf::Vec2 camera{};
    if (pf::Object* cam = scene->FindWithTag("MainCamera")) {
      pf::Vec3 p = cam->WorldPosition();
      camera = {p.x, p.y};
    }
    for (auto& root : scene->roots()) Visit(engine, *root, camera, false);
  }
  texts_.EndFrame();
  // Runs with the list already complete: a prepared picture in it was stamped this frame, so its
  // age is 1 and it stays.
  DropUnused();
  return list_;
}

void SceneRenderer::DropUnused() {
  // A sweep every 60th frame means a picture goes 181 to 240 frames after its last use.
  if (++frame_ % 60 != 0) return;
  for (auto it = prepared_.begin(); it != prepared_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      canvas_.Free(it->second.sprite.picture);
      it = prepared_.erase(it);
    } else {
      ++it;
    }
  }
}

// Parents before children, siblings in order: the last drawn is on top. The camera's position
// offsets what lies in its view; the interface stays where it is.
void SceneRenderer::Visit(pf::Engine& engine, pf::Object& o, pf::Vec2 camera, bool inView) {
  // An inactive object hides everything below it too.
  if (!o.activeSelf()) return;
  // Once set, this holds for the whole subtree.
  inView = inView || o.Get<pf::CameraView>();
  DrawObject(engine, o, inView ? camera : pf::Vec2{});
  for (auto& child : o.children()) Visit(engine, *child, camera, inView);
}

// Draws an object's parts from back to front: figure or image, slider, then text. Size uses the
// absolute scale, and a negative scale becomes a flip instead.
void SceneRenderer::DrawObject(pf::Engine& engine, pf::Object& o, pf::Vec2 camera) {
  auto* image = o.Get<pf::Image>();
  auto* slider = o.Get<pf::Slider>();
  auto* text = o.Get<pf::Text>();
  auto* animator = o.Get<pf::Animator>();
  auto* field = o.Get<pf::InputField>();
  if (!image && !slider && !text && !animator && !field) return;
  object_ = o.id();
  clipped_ = ClipOf(o, camera, clip_);
  if (clipped_ && (clip_.w <= 0 || clip_.h <= 0)) return;  // wholly outside its view

  const float k = scale_;
  pf::Vec3 p = o.WorldPosition();
  pf::Vec3 s = o.WorldScale();
  float w = o.size().x * std::abs(s.x) * k, h = o.size().y * std::abs(s.y) * k;
  // The camera's point falls on the middle of the screen: an object 100 above it, at scale 2, has
  // its centre at (576, 824).
  float cx = (kLogicalWidth / 2.0f + (p.x - camera.x)) * k;
  float cy = (kLogicalHeight / 2.0f - (p.y - camera.y)) * k;
  SDL_FRect rect{cx - w / 2, cy - h / 2, w, h};
  double angle = -o.WorldRotation();  // the world turns counter-clockwise, the screen clockwise
  int flip = SDL_FLIP_NONE;
  if (s.x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (s.y < 0) flip |= SDL_FLIP_VERTICAL;
  auto sdlFlip = static_cast<SDL_RendererFlip>(flip);
  // Text is not held to this: an object without a size still shows its text, centred on its
  // position.
  bool sized = w > 0 && h > 0;

  if (animator && sized) {
    // An image on the same object lends the figure its colour; its own sprite is not drawn.
    const std::string& pose = poses_[o.id()].Observe(*animator, engine.frameCount());
    pf::Color c = image ? image->color() : pf::Color{};
    DrawSprite(GetSprite(pose), rect, angle, sdlFlip, c, 1);
  } else if (image && sized) {
    if (image->sprite().empty())
      DrawFill(rect, angle, sdlFlip, image->color(), image->fill());
    else
      DrawSprite(GetSprite(image->sprite()), rect, angle, sdlFlip, image->color(), image->fill());
  }
  if (slider && sized) {
    DrawFill(rect, angle, sdlFlip, slider->backColor, 1);
    DrawFill(rect, angle, sdlFlip, slider->fillColor, slider->NormalizedValue());
  }

  const pf::Text* shown = text;
  // A local copy, so neither the caret nor the typed text reaches the scene's own objects.
  pf::Text editing;
  if (field && o.id() == editingId_) {
    DrawFill(rect, angle, sdlFlip, {0, 0, 0, 0.55f}, 1);
    // The caret shows for half a second and a space replaces it for the next.
    bool caretOn = (SDL_GetTicks() / 500) % 2 == 0;
    std::string composing =
        composingText_.empty() ? "" : "<color=#FFE066FF>" + composingText_ + "</color>";
    editing.SetText(editText_ + composing + (caretOn ? "|" : " "));
    editing.SetAlign(pf::TextAlign::Left);
    // With no text to take the size from, a field 40 high gets 24; 16 is the smallest.
    editing.SetFontSize(text ? text->fontSize()
                             : std::max(16, static_cast<int>(o.size().y * 0.6f)));
    shown = &editing;
  } else if (field && !field->text().empty()) {
    // The field's text in the look of the object's own text.
    if (text) editing = *text;
    // Has to follow the copy, which would otherwise bring back the object's own wording.
    editing.SetText(field->text());
    shown = &editing;
  }
  if (shown && !shown->text().empty()) DrawText(o, *shown, cx, cy, rect, angle, sdlFlip);
}

void SceneRenderer::DrawText(const pf::Object& o, const pf::Text& text, float cx, float cy,
                             const SDL_FRect& rect, double angle, SDL_RendererFlip flip) {
  pf::Vec3 s = o.WorldScale();
  float sx = std::abs(s.x), sy = std::abs(s.y);
  if (sx <= 0 || sy <= 0) return;
  // Rendered at the size it shows in the window, so a scaled-down window keeps sharp letters.
  TextCache::Layout layout;
  // The vertical scale sets the letter size; the width is stretched by sx / sy below, so scales of
  // 2 and 1 draw a 100-pixel text 200 wide.
  layout.pixelSize = std::max(1, Whole(text.fontSize() * sy * scale_));
  // An object without a width gives 0, which also turns off the best-fit shrinking below.
  layout.boxWidth = o.size().x > 0 ? std::max(1, static_cast<int>(o.size().x * sx * scale_)) : 0;
  if (text.outlineWidth() > 0)
    layout.outline = std::max(1, Whole(text.outlineWidth() * sy * scale_));
  const Picture& r = texts_.Get(text, layout);
  if (!r) return;
  float tw = r.width * (sx / sy), th = static_cast<float>(r.height);
  // A best-fit text too long even for the smallest font is drawn smaller still.
  if (text.bestFit() && layout.boxWidth > 0 && tw > layout.boxWidth) {
    // Height first, as it needs the old width: 300 x 30 in a box of 200 becomes 200 x 20.
    th *= layout.boxWidth / tw;
    tw = static_cast<float>(layout.boxWidth);
  }
  // Placed in the rectangle by its alignment, centred in height.
  float x = cx - tw / 2;
  // Centred text wider than its rectangle spills evenly over both sides, left-aligned text only to
  // the right.
  if (rect.w > 0 && text.align() == pf::TextAlign::Left) x = rect.x;
  if (rect.w > 0 && text.align() == pf::TextAlign::Right) x = rect.x + rect.w - tw;
  SDL_FRect dst{x, cy - th / 2, tw, th};
  // The runs carry their colours; the text's alpha applies to all of them.
  Sprite rendered{r, r.width, r.height, {0, 0, r.width, r.height}};
  // White keeps the colours of the runs. A text takes the same path as a sprite, so prepared
  // copies, alpha steps and clipping apply to it too.
  DrawSprite(rendered, dst, angle, flip, {1, 1, 1, text.color().a}, 1);
}

}  // namespace tb
