/*
 * Turns colours, paths, gradients and text into Cairo calls, and supplies the repeatable random
 * numbers that drawings are built from. The path helpers append a closed shape to the context's
 * current path, and a fill helper then paints that path and clears it, so a shape is always
 * followed by its paint. Colours pass through Mix for their light and dark tones. Dice has no
 * state beyond one 64-bit word, so the order of its calls is part of the picture.
 */
#include "Paint.h"

#include <cmath>

namespace art {

// t is not clamped: 0 gives a, 1 gives b, and a value outside that range extrapolates past them.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

namespace {

// Strokes the current path in a darker tone of c (when outline > 0), then clears it.
void OutlineAndClear(cairo_t* cr, Rgb c, double outline) {
  if (outline > 0) {
    SetColor(cr, Darker(c, 0.6));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

}  // namespace

void FillShaded(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, double outline) {
  // The gradient goes from a lighter tone through c itself at 55% to a darker one. Swapping the
  // two end points lights a shape from the other side, which makes it look hollow.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  Rgb hi = Lighter(c, 0.3), lo = Darker(c, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  OutlineAndClear(cr, c, outline);
}

void FillFlat(cairo_t* cr, Rgb c, double outline) {
  SetColor(cr, c);
  cairo_fill_preserve(cr);
  OutlineAndClear(cr, c, outline);
}

cairo_surface_t* Canvas(int width, int height, cairo_t*& cr) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  return s;
}

void SplitLine(const std::string& seed, double (&xs)[kSplitPoints]) {
  // The added suffix keeps these draws apart from those of a Dice seeded with the bare name.
  Dice cut(seed + "cut");
  for (double& x : xs) x = cut.Range(-0.12, 0.12);
}

void ClipToHalf(cairo_t* cr, int side, const double (&xs)[kSplitPoints]) {
  // The clip only narrows whatever clip is already set, so the caller must save the context before
  // and restore it after, or the second half would come out empty.
  cairo_new_path(cr);
  cairo_move_to(cr, side * 1.2, -1.2);
  for (int i = 0; i < kSplitPoints; ++i) cairo_line_to(cr, xs[i], -1.0 + i * 2.0 / (kSplitPoints - 1));
  cairo_line_to(cr, side * 1.2, 1.2);
  cairo_close_path(cr);
  cairo_clip(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the corner arcs overlap, so a box 10 high gets
  // at most 5.
  r = std::fmin(r, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restoring before the caller strokes keeps the pen round; the path itself stays stretched.
  // Neither radius may be zero, since Cairo rejects a scale of zero.
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double a = turn - M_PI / 2 + i * M_PI / points;
    double r = i % 2 ? inner : outer;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, const double* xy, int points) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, xy[0], xy[1]);
  for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  RoundRect(cr, x + w * 0.06, y + h * 0.05, w * 0.88, h * 0.45, h * 0.2);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                  Rgb outline, bool bold) {
  cairo_select_font_face(cr, "NanumGothic", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Centres the ink, not the advance: with width 10, left bearing 1 and cx 50 the origin is 44,
  // and the ink spans 45 to 55.
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  SetColor(cr, outline);
  cairo_set_line_width(cr, size * 0.14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Stroked before the fill, which then covers the inner half of the line and leaves the letter
  // shapes at full weight.
  cairo_stroke_preserve(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
}

Dice::Dice(const std::string& seed) : s_(1469598103934665603ull) {
  // Unsigned bytes keep non-ASCII seeds the same whether or not plain char is signed.
  for (unsigned char c : seed) s_ = (s_ ^ c) * 1099511628211ull;
}

double Dice::Unit() {
  // splitmix64
  std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // Keeps the top 53 bits, as many as a double holds exactly, so the result cannot round up to 1.
  return (z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace art
