#pragma once
// Small drawing helpers over Cairo for the asset generator.
#include <cairo.h>

#include <cstdint>
#include <string>

namespace art {

struct Rgb {
  double r, g, b;
};
constexpr Rgb Hex(std::uint32_t v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Darker(Rgb c, double f = 0.35) { return Mix(c, {0, 0, 0}, f); }
inline Rgb Lighter(Rgb c, double f = 0.35) { return Mix(c, {1, 1, 1}, f); }

void SetColor(cairo_t* cr, Rgb c, double alpha = 1);
// A transparent ARGB canvas with its drawing context (destroy both).
cairo_surface_t* Canvas(int width, int height, cairo_t*& cr);
// The jagged line a thing splits along when it breaks, from top (y -1) to bottom (y 1) of the
// unit box: the same seed gives the same line. ClipToHalf clips to the left (side -1) or the
// right (side 1) of it.
inline constexpr int kSplitPoints = 9;
void SplitLine(const std::string& seed, double (&xs)[kSplitPoints]);
void ClipToHalf(cairo_t* cr, int side, const double (&xs)[kSplitPoints]);
// The current path filled with a top-left-lit gradient of c over the box, then outlined.
void FillShaded(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1,
                double outline = 0.025);
// The current path filled flat and outlined in a darker tone.
void FillFlat(cairo_t* cr, Rgb c, double outline = 0.025);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turn = 0);
void PolygonPath(cairo_t* cr, const double* xy, int points);
// A soft radial glow of c around a point.
void Glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
// A white gloss highlight in the upper part of a box.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.35);
// Text centred on a point, in the game's font.
void CenteredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                  Rgb fill, Rgb outline, bool bold = true);

// A deterministic generator for the drawings: the same name always gives the same picture.
class Dice {
 public:
  explicit Dice(const std::string& seed);
  double Unit();  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

 private:
  std::uint64_t s_;
};

}  // namespace art
