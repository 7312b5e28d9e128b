/*
 * Repaints only what differs between two frames. Update compares the new list with the one shown
 * last, collects the bounds of the differing pictures in a DirtyRegion, then clips to each
 * resulting rectangle and draws the pictures that reach it from bottom to top. The drawing itself
 * goes through the derived canvas's virtual calls, between BeginDrawing and EndDrawing. The
 * comparison trusts picture serials, so changed pixels need a picture with a new serial.
 */
#include "app/window/Canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tb {

namespace {

constexpr std::size_t kMaxRects = 16;  // more pieces are drawn as one
constexpr double kWholeShare = 0.6;    // pieces covering this share: draw it all

// FNV-1a over the bytes of a value.
struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  template <class T>
  void Add(const T& v) {
    // Reads the raw bytes of the value, padding included, which is why DrawingHash adds plain
    // members one by one and not whole structs.
    auto* b = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof v; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
};

// Only narrows the search; SameDrawing has the last word. Anything hashed here must also be
// compared there, or items that draw alike would land under different hashes and be redrawn.
std::uint64_t DrawingHash(const DrawItem& d) {
  Digest g;
  g.Add(d.picture.serial);
  for (int v :
       {d.src.x, d.src.y, d.src.w, d.src.h, static_cast<int>(d.flip), static_cast<int>(d.blend)})
    g.Add(v);
  for (float v : {d.dst.x, d.dst.y, d.dst.w, d.dst.h, d.pivot.x, d.pivot.y}) g.Add(v);
  g.Add(d.angle);
  if (d.clipped)
    for (int v : {d.clip.x, d.clip.y, d.clip.w, d.clip.h}) g.Add(v);
  for (Uint8 v : {d.color.r, d.color.g, d.color.b, d.color.a}) g.Add(v);
  return g.h;
}

bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
  // Edges that merely meet count as touching: in the same row, a piece at x 0 of width 10 touches
  // one starting at x 10.
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

SDL_Color ToSdlColor(pf::Color c) {
  auto byte = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

std::uint64_t NewPictureSerial() {
  // Counting starts at 1 because serial 0 means no picture.
  static std::uint64_t serial = 0;
  return ++serial;
}

bool DrawItem::SameDrawing(const DrawItem& o) const {
  return picture.serial == o.picture.serial && SDL_RectEquals(&src, &o.src) && dst.x == o.dst.x &&
         dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && angle == o.angle &&
         pivot.x == o.pivot.x && pivot.y == o.pivot.y && flip == o.flip && color.r == o.color.r &&
         color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && blend == o.blend &&
         clipped == o.clipped && (!clipped || SDL_RectEquals(&clip, &o.clip));
}

bool DrawItem::Covers(const SDL_Rect& r) const {
  // A needless "no" costs only some extra drawing underneath, but a wrong "yes" would leave old
  // pixels showing, so every condition has to hold.
  return blend == SDL_BLENDMODE_NONE && color.a == 255 && angle == 0 && !clipped && dst.x <= r.x &&
         dst.y <= r.y && dst.x + dst.w >= r.x + r.w && dst.y + dst.h >= r.y + r.h;
}

SDL_Rect TurnedBounds(const SDL_FRect& dst, double angle, SDL_FPoint pivot) {
  double minX = dst.x, minY = dst.y, maxX = dst.x + dst.w, maxY = dst.y + dst.h;
  if (angle != 0) {
    double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    double cx = dst.x + pivot.x, cy = dst.y + pivot.y;
    minX = minY = 1e30, maxX = maxY = -1e30;
    for (double x : {double(dst.x), double(dst.x + dst.w)})
      for (double y : {double(dst.y), double(dst.y + dst.h)}) {
        // With y pointing down, this rotation turns clockwise for a positive angle.
        double rx = cx + (x - cx) * c - (y - cy) * s, ry = cy + (x - cx) * s + (y - cy) * c;
        minX = std::min(minX, rx), maxX = std::max(maxX, rx);
        minY = std::min(minY, ry), maxY = std::max(maxY, ry);
      }
  }
  // Far-off pictures are clamped well outside any canvas rather than overflowing.
  auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
  // Rounds outward and then adds the spare pixel: an upright picture at (0.5, 2) of size 10 by 4
  // gives x -1, y 1, width 13 and height 6.
  int x0 = whole(std::floor(minX)) - 1, y0 = whole(std::floor(minY)) - 1;
  int x1 = whole(std::ceil(maxX)) + 1, y1 = whole(std::ceil(maxY)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

void DirtyRegion::Add(const SDL_Rect& r) {
  SDL_Rect all{0, 0, size_.x, size_.y}, piece;
  if (!SDL_IntersectRect(&r, &all, &piece)) return;
  // Merging one piece may make it touch another: repeat until it touches none.
  for (std::size_t i = 0; i < rects_.size();) {
    if (Touch(rects_[i], piece)) {
      piece = Union(piece, rects_[i]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  // No two stored rectangles touch at this point, so Rects can add up their areas without counting
  // a pixel twice.
  rects_.push_back(piece);
  if (rects_.size() > kMaxRects) {
    SDL_Rect u = rects_[0];
    for (const SDL_Rect& q : rects_) u = Union(u, q);
    rects_ = {u};
  }
}

std::vector<SDL_Rect> DirtyRegion::Rects() const {
  double area = 0;
  for (const SDL_Rect& r : rects_) area += static_cast<double>(r.w) * r.h;
  // On a canvas of 100 by 100, more than 6000 changed pixels lead to a full redraw.
  if (area > kWholeShare * size_.x * size_.y) return {{0, 0, size_.x, size_.y}};
  return rects_;
}

void MarkChanges(const DrawList& before, const DrawList& now, DirtyRegion& region) {
  // The pictures of the last frame by their drawing, in order; each may be matched once, and
  // only after the one matched last, so a change of order counts as a change.
  struct Candidates {
    std::vector<std::size_t> indices;
    std::size_t next = 0;
  };
  std::unordered_map<std::uint64_t, Candidates> byDrawing;
  byDrawing.reserve(before.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    byDrawing[DrawingHash(before[i])].indices.push_back(i);
  std::vector<bool> kept(before.size(), false);
  std::size_t last = 0;
  bool any = false;
  // Example: before A B C, now B A C. B matches index 1, A at index 0 comes too early and is
  // marked, and C matches index 2; the old A was not kept, so its bounds are marked as well.
  for (const DrawItem& item : now) {
    auto it = byDrawing.find(DrawingHash(item));
    bool matched = false;
    if (it != byDrawing.end()) {
      Candidates& c = it->second;
      while (c.next < c.indices.size() && !matched) {
        // A candidate passed over is not tried again. One that lies before `last` could not serve
        // a later item anyway, since `last` only grows.
        std::size_t j = c.indices[c.next++];
        // `any` tells "nothing matched yet" from "index 0 matched", as `last` is 0 in both cases.
        if ((!any || j > last) && before[j].SameDrawing(item)) {
          kept[j] = matched = any = true;
          last = j;
        }
      }
    }
    if (!matched) region.Add(item.bounds);
  }
  // The old places need marking too, or a picture that moved or vanished would leave its former
  // pixels behind.
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!kept[i]) region.Add(before[i].bounds);
}

bool Canvas::Resize(const Letterbox& box, std::string& error) {
  if (!Open(box, error)) return false;
  // Set only after Open succeeds, so a failed resize leaves the recorded size as it was.
  box_ = box;
  full_ = true;
  return true;
}

bool Canvas::Update(const DrawList& now) {
  redrawn_ = 0;
  drawn_.clear();
  // Leaves `shown_` and `full_` untouched on failure, so the next Update still finds these
  // changes.
  if (!BeginDrawing()) return false;
  DirtyRegion region(size());
  if (full_)
    region.AddAll();
  else
    MarkChanges(shown_, now, region);
  full_ = false;
  shown_ = now;
  drawn_ = region.Rects();
  for (const SDL_Rect& r : drawn_) {
    // What lies under the topmost picture that covers the piece does not show.
    std::size_t first = now.size();
    while (first > 0 && !now[first - 1].Covers(r)) --first;
    Clip(&r);
    // `first` is one past the topmost covering picture: if index 2 covers the piece, `first` is 3
    // and drawing starts at 2. Zero means that none covers it, so the backdrop has to replace the
    // old pixels.
    if (first == 0) FillBackdrop(r);
    for (std::size_t i = first > 0 ? first - 1 : 0; i < now.size(); ++i) {
      const DrawItem& item = now[i];
      if (!SDL_HasIntersection(&item.bounds, &r)) continue;
      SDL_Rect inside;
      if (item.clipped) {
        if (!SDL_IntersectRect(&item.clip, &r, &inside)) continue;
        Clip(&inside);
      }
      Draw(item);
      // Goes back to the piece's own clip, or the next picture would be cut to this one's
      // rectangle.
      if (item.clipped) Clip(&r);
    }
    redrawn_ += static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h);
  }
  Clip(nullptr);
  EndDrawing();
  return !drawn_.empty();
}

}  // namespace tb
