/*
 * Draws the thing pictures with cairo, in a space centred on the origin that reaches roughly 1
 * unit each way, with y growing downward. A figure is looked up in one constant table, by name
 * prefix or by exact key, and the pointer found is handed to DrawFigure, which lays down a
 * backdrop and scale chosen by group and then calls the table's draw function. Earth functions,
 * apart from the gold bar, go through Stack, which repeats one piece by count, while the others
 * paint a single picture and either read the amount as a step or ignore it. Irregular details come
 * from the Dice passed along by reference, so the order and number of its draws is part of how a
 * picture looks. Painting is back to front throughout, which makes statement order matter.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace art {

namespace {

using ItemFn = void (*)(cairo_t*, double x, double y, double w, double h, Dice&);

// ---- Earth things: one piece each, stacked by count -------------------------------------

void WoodGrain(cairo_t* cr, double x, double y, double w, double h, Rgb c, Dice& d, bool vertical) {
  // The grain is a translucent darker tone of the wood, so the shading underneath still shows. The
  // pen width comes from the shorter side, which gives the same line weight whether the piece
  // stands or lies.
  SetColor(cr, Darker(c, 0.3), 0.55);
  cairo_set_line_width(cr, std::min(w, h) * 0.05);
  int lines = 3;
  for (int i = 1; i <= lines; ++i) {
    // With three lines the base positions are 1/4, 2/4 and 3/4 of the width, and the jitter of
    // 0.05 is small enough that neighbouring lines keep their order.
    double t = i / double(lines + 1) + d.Range(-0.05, 0.05);
    if (vertical) {
      cairo_move_to(cr, x + w * t, y + h * 0.05);
      // The two control points lean to opposite sides of the line, which bends it into a shallow
      // S. The ends stop 5% short of the piece so the grain does not run over the outline.
      cairo_curve_to(cr, x + w * (t + 0.08), y + h * 0.4, x + w * (t - 0.08), y + h * 0.6, x + w * t, y + h * 0.95);
    } else {
      cairo_move_to(cr, x + w * 0.04, y + h * t);
      cairo_curve_to(cr, x + w * 0.4, y + h * (t + 0.15), x + w * 0.6, y + h * (t - 0.15), x + w * 0.96, y + h * t);
    }
    cairo_stroke(cr);
  }
}

// One tapered stick inside the box whose top left corner is x, y. The tip inset of 0.28 on both
// sides leaves the lower end 0.44 of the full width.
void Chopstick(cairo_t* cr, double x, double y, double w, double h, Dice& d) {
  Rgb wood = Hex(0xE2B878);
  double tip = w * 0.28;
  // Polygon corners are flat x, y pairs and the count given to PolygonPath is in points, not
  // doubles: eight values here, so 4. Change both together when adding a corner.
  double xy[] = {x, y, x + w, y, x + w - tip, y + h, x + tip, y + h};
  PolygonPath(cr, xy, 4);
  FillShaded(cr, wood, x, y, x + w, y, w * 0.12);
  // The grain box is narrowed so the lines stay on the wood where it tapers. Their lower ends fall
  // between about 0.30w and 0.70w, while the tip spans 0.28w to 0.72w.
  WoodGrain(cr, x + tip * 0.6, y, w - tip * 1.2, h, wood, d, true);
  SetColor(cr, Darker(wood, 0.25));
  cairo_rectangle(cr, x, y + h * 0.12, w, h * 0.03);
  cairo_fill(cr);
}

// A lying board with a paler end face on the right. Stack makes boards thinner as the count rises,
// so the end face is measured in h rather than w and keeps its proportions.
void Plank(cairo_t* cr, double x, double y, double w, double h, Dice& d) {
  Rgb wood = Hex(0xB9793E);
  cairo_rectangle(cr, x, y, w, h);
  FillShaded(cr, wood, x, y, x, y + h, h * 0.06);
  WoodGrain(cr, x, y, w, h, wood, d, false);
  // End grain rings at the right end.
  SetColor(cr, Lighter(wood, 0.25));
  cairo_rectangle(cr, x + w - h * 0.35, y + h * 0.06, h * 0.3, h * 0.88);
  cairo_fill(cr);
  SetColor(cr, Darker(wood, 0.2));
  cairo_set_line_width(cr, h * 0.04);
  // The ring is centred on the pale strip: that strip runs from 0.35h to 0.05h before the right
  // edge, which puts its middle at 0.2h.
  Ellipse(cr, x + w - h * 0.2, y + h * 0.5, h * 0.08, h * 0.25);
  cairo_stroke(cr);
}

// A stalk of four segments with a darker, slightly wider ring at the foot of each. The leaf
// reaches 3.1w from the left edge, well outside the box, so in a row of stalks a later neighbour
// is painted over it.
void Bamboo(cairo_t* cr, double x, double y, double w, double h, Dice& d) {
  Rgb g = Hex(0x6DBE45);
  int nodes = 4;
  for (int i = 0; i < nodes; ++i) {
    double sy = y + h * i / nodes, sh = h / nodes;
    RoundRect(cr, x, sy + sh * 0.04, w, sh * 0.92, w * 0.25);
    FillShaded(cr, g, x, sy, x + w, sy, w * 0.08);
    SetColor(cr, Darker(g, 0.35));
    // The ring covers 0.92 to 1.02 of the segment height, bridging the gap left by the shortened
    // segment. The next segment starts at 1.04, so it does not paint over the ring.
    RoundRect(cr, x - w * 0.06, sy + sh * 0.92, w * 1.12, sh * 0.1, w * 0.05);
    cairo_fill(cr);
  }
  // A leaf near the top.
  SetColor(cr, Hex(0x3F9A2A));
  double ly = y + h * d.Range(0.2, 0.3);
  cairo_move_to(cr, x + w, ly);
  cairo_curve_to(cr, x + w * 2.2, ly - h * 0.1, x + w * 2.8, ly + h * 0.02, x + w * 3.1, ly + h * 0.04);
  cairo_curve_to(cr, x + w * 2.4, ly + h * 0.06, x + w * 1.6, ly + h * 0.06, x + w, ly);
  cairo_fill(cr);
}

void RoofTile(cairo_t* cr, double x, double y, double w, double h, Dice&) {
  Rgb c = Hex(0x5E6B7A);
  cairo_move_to(cr, x, y + h);
  // The control points lie above the box, yet the curve does not leave it: at its middle it
  // reaches y + 0.1h. The inner curve returns at about y + 0.36h, which gives the arch its
  // thickness at the crown.
  cairo_curve_to(cr, x, y - h * 0.2, x + w, y - h * 0.2, x + w, y + h);
  cairo_line_to(cr, x + w * 0.85, y + h);
  cairo_curve_to(cr, x + w * 0.85, y + h * 0.15, x + w * 0.15, y + h * 0.15, x + w * 0.15, y + h);
  cairo_close_path(cr);
  FillShaded(cr, c, x, y, x + w, y + h, h * 0.07);
  // The tile's face band.
  RoundRect(cr, x + w * 0.02, y + h * 0.78, w * 0.96, h * 0.22, h * 0.08);
  FillShaded(cr, Darker(c, 0.1), x, y + h * 0.78, x, y + h, h * 0.05);
}

void Brick(cairo_t* cr, double x, double y, double w, double h, Dice& d) {
  // The tone is rolled once per brick, before the specks, so the bricks of one wall differ a
  // little from each other.
  Rgb c = Mix(Hex(0xB5482F), Hex(0xC9613F), d.Unit());
  RoundRect(cr, x, y, w, h, h * 0.08);
  FillShaded(cr, c, x, y, x, y + h, h * 0.07);
  SetColor(cr, Darker(c, 0.3), 0.6);
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, x + w * d.Range(0.1, 0.9), y + h * d.Range(0.25, 0.75), h * 0.04, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void Marble(cairo_t* cr, double x, double y, double w, double h, Dice& d) {
  Rgb c = Hex(0xEDEBE6);
  RoundRect(cr, x, y, w, h, h * 0.06);
  FillShaded(cr, c, x, y, x + w, y + h, h * 0.06);
  SetColor(cr, Hex(0x8C8A94), 0.7);
  cairo_set_line_width(cr, h * 0.04);
  for (int i = 0; i < 3; ++i) {
    double sx = x + w * d.Range(0.05, 0.5);
    cairo_move_to(cr, sx, y + h * 0.1);
    // A vein starts no further right than 0.5w and drifts at most 0.45w, so it ends by 0.95w and
    // stays on the slab.
    cairo_curve_to(cr, sx + w * 0.15, y + h * 0.4, sx + w * 0.05, y + h * 0.6, sx + w * d.Range(0.2, 0.45), y + h * 0.9);
    cairo_stroke(cr);
  }
}

void Granite(cairo_t* cr, double x, double y, double w, double h, Dice& d) {
  Rgb c = Hex(0x8E8C8A);
  RoundRect(cr, x, y, w, h, h * 0.12);
  FillShaded(cr, c, x, y, x + w, y + h, h * 0.07);
  for (int i = 0; i < 40; ++i) {
    // The second roll happens only when the first is 0.5 or more. Half the specks come out dark
    // and the rest split evenly between the pale and the reddish tone, and the number of dice
    // draws varies from speck to speck.
    Rgb s = d.Unit() < 0.5 ? Hex(0x3D3B3A) : (d.Unit() < 0.5 ? Hex(0xD9D3CB) : Hex(0xB38A7A));
    SetColor(cr, s, 0.8);
    cairo_arc(cr, x + w * d.Range(0.05, 0.95), y + h * d.Range(0.1, 0.9), h * d.Range(0.02, 0.05), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Puts a rivet near each corner. Both radii use h so the rivets stay round on a wide plate, and
// the call has to follow MetalPlate, whose fill would otherwise cover them.
void Rivets(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  for (double fx : {0.07, 0.93})
    for (double fy : {0.25, 0.75}) {
      Ellipse(cr, x + w * fx, y + h * fy, h * 0.07, h * 0.07);
      FillShaded(cr, Lighter(c, 0.2), x, y, x, y + h, h * 0.02);
    }
}

// Shared body of the steel and titanium slabs. The gradient axis leans, moving 0.3w across while
// going down the full height, so the bright band at 0.45 crosses the plate at a slant.
void MetalPlate(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  RoundRect(cr, x, y, w, h, h * 0.1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
  Rgb hi = Lighter(c, 0.55), lo = Darker(c, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  // Preserving the path lets the same outline be stroked below without building it again.
  cairo_fill_preserve(cr);
  // This drops only our own reference. The context took one in cairo_set_source and keeps the
  // pattern alive as long as it is the source, so destroying it here is correct and leaving it out
  // would leak.
  cairo_pattern_destroy(p);
  SetColor(cr, Darker(c, 0.6));
  cairo_set_line_width(cr, h * 0.06);
  cairo_stroke(cr);
}

void Steel(cairo_t* cr, double x, double y, double w, double h, Dice&) {
  Rgb c = Hex(0x7D8B99);
  MetalPlate(cr, x, y, w, h, c);
  Rivets(cr, x, y, w, h, c);
}

void Alloy(cairo_t* cr, double x, double y, double w, double h, Dice&) {
  Rgb c = Hex(0xC08A3E);
  double inset = w * 0.1;
  double top[] = {x + inset, y, x + w - inset, y, x + w, y + h, x, y + h};
  PolygonPath(cr, top, 4);
  FillShaded(cr, c, x, y, x, y + h, h * 0.06);
  // The lighter strip shares the ingot's upper edge and narrows downward, from an inset of 0.1w to
  // 0.16w over the top 30%, so it reads as a face seen at an angle.
  double face[] = {x + inset, y, x + w - inset, y, x + w - inset * 1.6, y + h * 0.3, x + inset * 1.6, y + h * 0.3};
  PolygonPath(cr, face, 4);
  SetColor(cr, Lighter(c, 0.35), 0.8);
  cairo_fill(cr);
}

void DiamondGem(cairo_t* cr, double x, double y, double w, double h, Dice&) {
  Rgb c = Hex(0x7FE3F5);
  double cx = x + w / 2;
  double outline[] = {x + w * 0.2, y, x + w * 0.8, y, x + w, y + h * 0.3, cx, y + h, x, y + h * 0.3};
  PolygonPath(cr, outline, 5);
  FillShaded(cr, c, x, y, x + w, y + h, w * 0.03);
  SetColor(cr, Hex(0xFFFFFF), 0.75);
  // Three facets are laid over the shaded outline: a light one at the upper left, a darker one at
  // the upper right and a dark lower right half. The upper middle and lower left are left as the
  // base colour, which completes the cut without more polygons.
  double f1[] = {x + w * 0.2, y, cx, y + h * 0.3, x, y + h * 0.3};
  PolygonPath(cr, f1, 3);
  cairo_fill(cr);
  SetColor(cr, Hex(0x3FA9C9), 0.7);
  double f2[] = {x + w * 0.8, y, x + w, y + h * 0.3, cx, y + h * 0.3};
  PolygonPath(cr, f2, 3);
  cairo_fill(cr);
  double f3[] = {cx, y + h * 0.3, x + w, y + h * 0.3, cx, y + h};
  PolygonPath(cr, f3, 3);
  SetColor(cr, Hex(0x2C8FB0), 0.45);
  cairo_fill(cr);
  SetColor(cr, Hex(0x1E6F8C), 0.8);
  cairo_set_line_width(cr, w * 0.02);
  cairo_move_to(cr, x, y + h * 0.3);
  cairo_line_to(cr, x + w, y + h * 0.3);
  cairo_stroke(cr);
  StarPath(cr, x + w * 0.3, y + h * 0.12, w * 0.09, w * 0.025, 4);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
}

void Titanium(cairo_t* cr, double x, double y, double w, double h, Dice&) {
  Rgb c = Hex(0x9AA3B5);
  MetalPlate(cr, x, y, w, h, c);
  SetColor(cr, Darker(c, 0.3), 0.5);
  cairo_set_line_width(cr, h * 0.04);
  // Gives five scratches, at 0.2, 0.35, 0.5, 0.65 and 0.8. The limit sits between 0.8 and the next
  // value, 0.95, so rounding in the repeated addition cannot change how many are drawn.
  for (double fx = 0.2; fx < 0.85; fx += 0.15) {
    cairo_move_to(cr, x + w * fx, y + h * 0.2);
    cairo_line_to(cr, x + w * (fx + 0.06), y + h * 0.8);
    cairo_stroke(cr);
  }
}

void ChromBar(cairo_t* cr, double x, double y, double w, double h, Dice&) {
  RoundRect(cr, x, y, w, h, h * 0.45);
  // The axis is vertical, so its x does not matter and the bands run along the whole bar. Light,
  // dark, light, dark from top to bottom is what makes it look polished.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.97, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.55, 0.6, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0.55, 0.98, 0.99, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.3, 0.33, 0.4);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0x2A2F3A));
  cairo_set_line_width(cr, h * 0.06);
  cairo_stroke(cr);
}

void Enemitanium(cairo_t* cr, double x, double y, double w, double h, Dice&) {
  Rgb c = Hex(0x9B4DE0);
  Glow(cr, x + w / 2, y + h / 2, w * 0.75, Hex(0xD08CFF), 0.55);
  double hex[] = {x + w * 0.5, y, x + w, y + h * 0.28, x + w, y + h * 0.72, x + w * 0.5, y + h, x, y + h * 0.72, x, y + h * 0.28};
  PolygonPath(cr, hex, 6);
  FillShaded(cr, c, x, y, x + w, y + h, w * 0.03);
  // The lighter rhombus joins the top corner, the two shoulders and the centre. Together with the
  // line dropped from the centre to the bottom corner it turns the flat hexagon into a cube seen
  // from a corner.
  double face[] = {x + w * 0.5, y, x + w, y + h * 0.28, x + w * 0.5, y + h * 0.5, x, y + h * 0.28};
  PolygonPath(cr, face, 4);
  SetColor(cr, Hex(0xE7C7FF), 0.7);
  cairo_fill(cr);
  SetColor(cr, Hex(0xFFFFFF), 0.9);
  cairo_set_line_width(cr, w * 0.025);
  cairo_move_to(cr, x + w * 0.5, y + h * 0.5);
  cairo_line_to(cr, x + w * 0.5, y + h);
  cairo_stroke(cr);
}

// How Stack arranges the copies: upright side by side, piled flat, two to a row, or in a single
// line. The switch in Stack has no default, so a new value needs its own case there or nothing is
// drawn.
enum class Layout { Sticks, Slabs, Bricks, Gems };

// Places count copies of one piece around the origin, calling item with a box given as top left
// corner, width and height. Zero or negative counts draw one piece and counts above 12 look the
// same as 12.
void Stack(cairo_t* cr, int count, ItemFn item, Layout layout, Dice& d) {
  count = std::clamp(count, 1, 12);
  switch (layout) {
    case Layout::Sticks: {
      // Both sizes are capped for small counts and shrink for large ones. Three sticks get width
      // 0.2 and pitch 0.28; twelve get 0.0875 and 0.125. The factor 0.7 keeps the width below the
      // pitch so neighbours do not merge.
      double w = std::min(0.2, 1.5 / count * 0.7), gap = std::min(0.28, 1.5 / count);
      double x0 = -gap * (count - 1) / 2;
      for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, x0 + gap * i, 0);
        // Fans the sticks out around the upright middle: three are turned by -0.04, 0 and 0.04
        // radians. The division by 2.0 keeps the half steps, so two sticks lean by -0.02 and 0.02
        // and the fan stays symmetrical.
        cairo_rotate(cr, (i - (count - 1) / 2.0) * 0.04);
        item(cr, -w / 2, -0.85, w, 1.7, d);
        cairo_restore(cr);
      }
      break;
    }
    case Layout::Slabs: {
      // Four slabs give h = min(0.42, 0.4) = 0.4 and a bottom at 0.8, so their tops land at 0.4,
      // 0, -0.4 and -0.8. Drawing 0.94 of the height leaves a thin seam between them.
      double h = std::min(0.42, 1.6 / count), w = 1.5;
      double bottom = h * count / 2;  // the stack is centred
      for (int i = 0; i < count; ++i) {
        // Alternate slabs are nudged left and right for an uneven pile. Multiplying by the
        // comparison makes the shift zero for a lone slab, which therefore stays centred.
        double shift = (i % 2 ? 0.05 : -0.05) * (count > 1);
        item(cr, -w / 2 + shift, bottom - h * (i + 1), w, h * 0.94, d);
      }
      break;
    }
    case Layout::Bricks: {
      // A brick-bond wall, two bricks a row.
      int rows = (count + 1) / 2;
      double h = std::min(0.38, 1.5 / rows), w = count == 1 ? 1.2 : 0.8;
      double bottom = h * rows / 2;
      int left = count;
      for (int r = 0; r < rows; ++r) {
        int inRow = std::min(2, left);
        left -= inRow;
        // Centring uses the bricks really in this row, so a single brick on top sits in the middle
        // of the wall instead of at the left.
        double rowW = inRow * w;
        // Odd rows move right by 0.1, which keeps the joints of neighbouring rows from lining up.
        double off = (r % 2) * 0.1;
        for (int i = 0; i < inRow; ++i) item(cr, -rowW / 2 + i * w + off, bottom - h * (r + 1), w * 0.96, h * 0.92, d);
      }
      break;
    }
    case Layout::Gems: {
      // A lone gem is drawn larger. Otherwise the pitch of 0.98 is just above the width of 0.95,
      // so two gems sit side by side at -0.49 and 0.49 without touching.
      double w = count == 1 ? 1.3 : 0.95, gap = 0.98;
      double x0 = -gap * (count - 1) / 2;
      for (int i = 0; i < count; ++i) item(cr, x0 + gap * i - w / 2, -w * 0.45, w, w * 0.9, d);
      break;
    }
  }
}

// Makes a function with the signature the figure table stores, binding one piece and one layout to
// Stack. The Draw names used by the table exist only through these expansions, so a search for an
// ordinary definition finds none.
#define EARTH(name, item, layout) \
  void name(cairo_t* cr, int n, Dice& d) { Stack(cr, n, item, layout, d); }
EARTH(DrawChopstick, Chopstick, Layout::Sticks)
EARTH(DrawLumber, Plank, Layout::Slabs)
EARTH(DrawBamboo, Bamboo, Layout::Sticks)
EARTH(DrawTile, RoofTile, Layout::Slabs)
EARTH(DrawBrick, Brick, Layout::Bricks)
EARTH(DrawMarble, Marble, Layout::Slabs)
EARTH(DrawGranite, Granite, Layout::Bricks)
EARTH(DrawSteel, Steel, Layout::Slabs)
EARTH(DrawAlloy, Alloy, Layout::Bricks)
EARTH(DrawDiamond, DiamondGem, Layout::Gems)
EARTH(DrawTitanium, Titanium, Layout::Slabs)
EARTH(DrawChrom, ChromBar, Layout::Slabs)
EARTH(DrawEnemitanium, Enemitanium, Layout::Gems)
#undef EARTH

// ---- Universe things ----------------------------------------------------------------------

void Meteor(cairo_t* cr, int, Dice& d) {
  // Flame trail, then a lumpy glowing rock.
  cairo_pattern_t* p = cairo_pattern_create_linear(0.9, -0.9, 0, 0);
  // The trail is fully transparent at its far end and nearly opaque near the rock. It is painted
  // first so the rock hides where it ends.
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.3, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.45, 0.1, 0.9);
  cairo_set_source(cr, p);
  cairo_move_to(cr, 0.95, -0.95);
  cairo_line_to(cr, 0.25, -0.55);
  cairo_line_to(cr, -0.45, 0.2);
  cairo_line_to(cr, 0.1, 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_new_sub_path(cr);
  for (int i = 0; i < 11; ++i) {
    // Eleven corners at equal angles with a radius between 0.4 and 0.55 make the rock lumpy.
    // Because the angles are fixed and only the radius varies, the outline cannot cross itself.
    double a = i * 2 * M_PI / 11, r = 0.5 * d.Range(0.8, 1.1);
    double x = -0.1 + r * std::cos(a), y = 0.15 + r * std::sin(a);
    // The first corner starts the outline and the others extend it; cairo_close_path then joins
    // the last back to the first.
    i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
  }
  cairo_close_path(cr);
  FillShaded(cr, Hex(0x6B5146), -0.6, -0.4, 0.4, 0.7);
  SetColor(cr, Hex(0xFFB347));
  cairo_set_line_width(cr, 0.04);
  cairo_move_to(cr, -0.35, 0.0);
  cairo_line_to(cr, -0.1, 0.18);
  cairo_line_to(cr, 0.05, 0.05);
  cairo_line_to(cr, 0.22, 0.3);
  cairo_stroke(cr);
}

void AlienSkull(cairo_t* cr, int, Dice&) {
  Rgb bone = Hex(0xCFE8C0);
  cairo_move_to(cr, 0, -0.85);
  cairo_curve_to(cr, 0.85, -0.85, 0.8, 0.1, 0.35, 0.45);
  cairo_curve_to(cr, 0.2, 0.8, -0.2, 0.8, -0.35, 0.45);
  cairo_curve_to(cr, -0.8, 0.1, -0.85, -0.85, 0, -0.85);
  cairo_close_path(cr);
  FillShaded(cr, bone, -0.8, -0.8, 0.8, 0.8, 0.035);
  SetColor(cr, Hex(0x10161A));
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, s * 0.27, 0.05);
    cairo_rotate(cr, s * 0.5);
    Ellipse(cr, 0, 0, 0.14, 0.24);
    // The current path is not part of what cairo saves and restores, so the tilted eye survives
    // this call and is filled in the normal coordinates.
    cairo_restore(cr);
    cairo_fill(cr);
  }
  SetColor(cr, Hex(0x10161A));
  Ellipse(cr, -0.05, 0.45, 0.03, 0.05);
  Ellipse(cr, 0.05, 0.45, 0.03, 0.05);
  cairo_fill(cr);
  SetColor(cr, Darker(bone, 0.3));
  cairo_set_line_width(cr, 0.025);
  // Four tooth lines, at -0.15, -0.05, 0.05 and 0.15. The limit is a little above 0.15 so that
  // accumulated rounding does not drop the last one.
  for (double x = -0.15; x <= 0.16; x += 0.1) {
    cairo_move_to(cr, x, 0.6);
    cairo_line_to(cr, x, 0.72);
  }
  cairo_stroke(cr);
}

void CrystalCluster(cairo_t* cr, int, Dice&) {
  const Rgb colors[] = {Hex(0xFF5E7E), Hex(0xFFC94A), Hex(0x56E39F), Hex(0x55A8FF), Hex(0xB06CFF)};
  // A row holds the base position, the height and the lean, the last scaled by 0.3. Later rows are
  // painted in front of earlier ones. The loop runs to 5, so this table and the colours must keep
  // at least that many entries.
  const double spikes[][3] = {{-0.5, 0.55, -0.35}, {-0.2, 0.9, -0.12}, {0.15, 1.0, 0.05}, {0.45, 0.75, 0.3}, {0.0, 0.6, 0.5}};
  for (int i = 0; i < 5; ++i) {
    double x = spikes[i][0], h = spikes[i][1], lean = spikes[i][2] * 0.3;
    double xy[] = {x - 0.14, 0.7, x + lean - 0.1, 0.7 - h, x + lean, 0.7 - h - 0.18, x + lean + 0.1, 0.7 - h, x + 0.14, 0.7};
    PolygonPath(cr, xy, 5);
    FillShaded(cr, colors[i], x - 0.14, 0, x + 0.14, 0, 0.025);
    SetColor(cr, Hex(0xFFFFFF), 0.45);
    double f[] = {x - 0.14, 0.7, x + lean - 0.1, 0.7 - h, x + lean, 0.7 - h - 0.18, x, 0.7};
    PolygonPath(cr, f, 4);
    cairo_fill(cr);
  }
  // The base comes last because it hides the flat feet of the crystals, which all stand at y =
  // 0.7.
  Ellipse(cr, 0, 0.72, 0.75, 0.12);
  FillShaded(cr, Hex(0x4E4A5C), -0.7, 0.6, 0.7, 0.85);
}

void DragonSkull(cairo_t* cr, int, Dice&) {
  Rgb bone = Hex(0xE8DCC0);
  // Horns.
  for (int s : {-1, 1}) {
    // Multiplying x by s mirrors one horn to the other side. The horns are painted before the head
    // so that it covers their roots.
    cairo_move_to(cr, s * 0.2, -0.3);
    cairo_curve_to(cr, s * 0.5, -0.7, s * 0.75, -0.8, s * 0.9, -0.95);
    cairo_curve_to(cr, s * 0.7, -0.55, s * 0.55, -0.35, s * 0.4, -0.15);
    cairo_close_path(cr);
    FillShaded(cr, Darker(bone, 0.15), -0.9, -0.9, 0.9, 0);
  }
  // Head and long snout.
  cairo_move_to(cr, -0.45, -0.35);
  cairo_curve_to(cr, -0.1, -0.55, 0.1, -0.55, 0.45, -0.35);
  cairo_line_to(cr, 0.3, 0.2);
  cairo_line_to(cr, 0.18, 0.85);
  cairo_line_to(cr, -0.18, 0.85);
  cairo_line_to(cr, -0.3, 0.2);
  cairo_close_path(cr);
  FillShaded(cr, bone, -0.5, -0.5, 0.5, 0.9);
  SetColor(cr, Hex(0x2A1E14));
  for (int s : {-1, 1}) {
    double xy[] = {s * 0.1, -0.2, s * 0.33, -0.25, s * 0.22, 0.02};
    PolygonPath(cr, xy, 3);
    cairo_fill(cr);
  }
  Ellipse(cr, -0.07, 0.72, 0.035, 0.06);
  Ellipse(cr, 0.07, 0.72, 0.035, 0.06);
  cairo_fill(cr);
  SetColor(cr, Hex(0xFFFFFF));
  for (int i = 0; i < 4; ++i) {
    double y = 0.3 + i * 0.13;
    for (int s : {-1, 1}) {
      // The factor shrinks from 1 to 0.7 over the four rows, so the teeth move inward as the snout
      // narrows.
      double t[] = {s * 0.24 * (1 - i * 0.1), y, s * 0.2 * (1 - i * 0.1), y + 0.1, s * 0.28 * (1 - i * 0.1), y + 0.05};
      PolygonPath(cr, t, 3);
      cairo_fill(cr);
    }
  }
}

void Sword(cairo_t* cr, int step, Dice&) {
  // The step changes the look twice: from 3 upward the blade turns blue, and the glow below
  // strengthens by 0.15 per step, for example 0.15 at step 1 and 0.45 at step 3.
  Rgb blade = step >= 3 ? Hex(0x9FE8FF) : Hex(0xD6DEE8);
  Glow(cr, 0, -0.2, 0.8, Hex(0x7FD8FF), 0.15 * step);
  double b[] = {-0.11, 0.35, -0.11, -0.75, 0, -0.95, 0.11, -0.75, 0.11, 0.35};
  PolygonPath(cr, b, 5);
  FillShaded(cr, blade, -0.11, 0, 0.11, 0, 0.025);
  SetColor(cr, Hex(0xFFFFFF), 0.8);
  cairo_rectangle(cr, -0.015, -0.78, 0.03, 1.1);
  cairo_fill(cr);
  RoundRect(cr, -0.42, 0.33, 0.84, 0.12, 0.05);
  FillShaded(cr, Hex(0xE0B040), -0.4, 0.3, 0.4, 0.45);
  RoundRect(cr, -0.06, 0.45, 0.12, 0.35, 0.04);
  FillShaded(cr, Hex(0x5A3A8C), -0.06, 0.4, 0.06, 0.8);
  Ellipse(cr, 0, 0.86, 0.1, 0.1);
  FillShaded(cr, Hex(0xE24A4A), -0.1, 0.76, 0.1, 0.96);
}

void DragonBall(cairo_t* cr, int step, Dice&) {
  // This figure brings its own glow because DrawFigure leaves it out of the backdrop and scaling
  // it gives the rest of its group.
  Glow(cr, 0, 0, 0.95, Hex(0xFFB13B), 0.5);
  Ellipse(cr, 0, 0, 0.72, 0.72);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.25, -0.3, 0.05, 0, 0, 0.75);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0.4, 1, 0.62, 0.12);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.35, 0.02);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0x8A3A00));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  // The step becomes the number of stars. The upper limit of 4 matches the positions listed below,
  // so a larger amount cannot read past the end of that table.
  int stars = std::clamp(step, 1, 4);
  const double pos[][2] = {{0, 0}, {-0.22, 0.12}, {0.22, 0.12}, {0, -0.22}};
  for (int i = 0; i < stars; ++i) {
    double x = stars == 1 ? 0 : pos[i][0], y = stars == 1 ? 0 : pos[i][1];
    StarPath(cr, x, y, 0.14, 0.06, 5);
    SetColor(cr, Hex(0xD42A1A));
    cairo_fill(cr);
  }
  SetColor(cr, Hex(0xFFFFFF), 0.7);
  Ellipse(cr, -0.3, -0.35, 0.14, 0.08);
  cairo_fill(cr);
}

void Helmet(cairo_t* cr, int step, Dice&) {
  Rgb shell = step >= 3 ? Hex(0xE8E0FF) : Hex(0xDCE3EA);
  cairo_move_to(cr, -0.7, 0.5);
  cairo_curve_to(cr, -0.8, -0.9, 0.8, -0.9, 0.7, 0.5);
  cairo_line_to(cr, 0.45, 0.75);
  cairo_line_to(cr, -0.45, 0.75);
  cairo_close_path(cr);
  FillShaded(cr, shell, -0.7, -0.7, 0.7, 0.75);
  RoundRect(cr, -0.5, -0.25, 1.0, 0.5, 0.22);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -0.25, 0, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.3, 0.85, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.2, 0.45);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0xFFFFFF), 0.6);
  Ellipse(cr, -0.22, -0.1, 0.15, 0.06);
  cairo_fill(cr);
  // The crest meets the shell exactly: the top curve peaks at y = -0.55, which is where this piece
  // ends.
  RoundRect(cr, -0.08, -0.85, 0.16, 0.3, 0.05);
  FillShaded(cr, Hex(0xF0503C), -0.08, -0.85, 0.08, -0.55);
}

void Monolith(cairo_t* cr, int, Dice&) {
  double xy[] = {-0.32, -0.9, 0.32, -0.9, 0.36, 0.85, -0.36, 0.85};
  PolygonPath(cr, xy, 4);
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.36, 0, 0.36, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.05, 0.05, 0.07);
  cairo_pattern_add_color_stop_rgb(p, 0.3, 0.22, 0.22, 0.28);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.02, 0.03);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0x6A6A88));
  cairo_set_line_width(cr, 0.02);
  cairo_stroke(cr);
  // The contact shadow is painted after the slab, and being translucent it darkens the foot as
  // well as the ground around it.
  Ellipse(cr, 0, 0.88, 0.6, 0.08);
  SetColor(cr, Hex(0x000000), 0.35);
  cairo_fill(cr);
}

void StarThing(cairo_t* cr, int step, Dice&) {
  Glow(cr, 0, 0, 0.95, Hex(0xFFE680), 0.5);
  SetColor(cr, Hex(0x8FD3FF));
  cairo_set_line_width(cr, 0.07);
  // The full ring is drawn first, the star then covers its middle, and the near half is drawn
  // again at the end. That order makes the ring appear to pass around the star.
  Ellipse(cr, 0, 0, 0.78, 0.3);
  cairo_stroke(cr);
  // The comparison adds one, so the star has five points up to step 2 and six from step 3.
  StarPath(cr, 0, 0, 0.6, 0.26, 5 + (step > 2));
  FillShaded(cr, Hex(0xFFD23F), -0.6, -0.6, 0.6, 0.6, 0.03);
  SetColor(cr, Hex(0x8FD3FF));
  cairo_set_line_width(cr, 0.07);
  cairo_arc(cr, 0, 0, 0.78, 0, M_PI);  // the ring's front half
  cairo_save(cr);
  // Flattens a circle of radius 0.78 to a half height of 0.3, matching the ring drawn earlier. The
  // state is restored before the stroke because the pen would otherwise be squashed too, giving a
  // line of uneven thickness.
  cairo_scale(cr, 1, 0.3 / 0.78);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 0.78, 0.05, M_PI - 0.05);
  cairo_restore(cr);
  cairo_stroke(cr);
}

void Asteroid(cairo_t* cr, int, Dice& d) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 14; ++i) {
    // Fourteen corners with a radius from about 0.59 to 0.76, and y is squashed by 0.85 to make
    // the rock wider than tall.
    double a = i * 2 * M_PI / 14, r = 0.72 * d.Range(0.82, 1.05);
    i ? cairo_line_to(cr, r * std::cos(a), r * std::sin(a) * 0.85) : cairo_move_to(cr, r * std::cos(a), r * std::sin(a) * 0.85);
  }
  cairo_close_path(cr);
  FillShaded(cr, Hex(0x8A7F74), -0.7, -0.7, 0.7, 0.7);
  for (int i = 0; i < 6; ++i) {
    double x = d.Range(-0.45, 0.45), y = d.Range(-0.4, 0.4), r = d.Range(0.06, 0.16);
    Ellipse(cr, x, y, r, r * 0.8);
    // The shading points run from lower right to upper left, the reverse of the body's, so a
    // crater reads as a dent rather than a bump.
    FillShaded(cr, Hex(0x62584F), x + r, y + r, x - r, y - r, 0.015);
  }
}

void Planet(cairo_t* cr, int, Dice& d) {
  Ellipse(cr, 0, 0, 0.72, 0.72);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.3, -0.3, 0.1, 0, 0, 0.8);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.5, 0.8, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.25, 0.6);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  // The disc has to be traced again because cairo_fill consumed the path. Clipping to it cuts off
  // land that would spill over the rim, and the surrounding save and restore is what lifts the
  // clip before the highlight is drawn.
  Ellipse(cr, 0, 0, 0.72, 0.72);
  cairo_clip(cr);
  SetColor(cr, Hex(0x4FB35A));
  for (int i = 0; i < 4; ++i) {
    Ellipse(cr, d.Range(-0.5, 0.5), d.Range(-0.5, 0.5), d.Range(0.15, 0.3), d.Range(0.1, 0.2));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  SetColor(cr, Hex(0xFFFFFF), 0.25);
  Ellipse(cr, -0.25, -0.3, 0.25, 0.15);
  cairo_fill(cr);
}

void Sun(cairo_t* cr, int, Dice&) {
  Glow(cr, 0, 0, 1.0, Hex(0xFFB020), 0.7);
  StarPath(cr, 0, 0, 0.95, 0.62, 12);
  SetColor(cr, Hex(0xFFC83A), 0.85);
  cairo_fill(cr);
  // The disc radius equals the inner radius of the rays, so it covers their middle and leaves just
  // the points showing.
  Ellipse(cr, 0, 0, 0.62, 0.62);
  cairo_pattern_t* p = cairo_pattern_create_radial(-0.15, -0.15, 0.05, 0, 0, 0.65);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 1, 0.85, 0.2);
  cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.55, 0.05);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void BlackHole(cairo_t* cr, int, Dice&) {
  Glow(cr, 0, 0, 1.0, Hex(0xB05CFF), 0.5);
  for (int i = 0; i < 3; ++i) {
    SetColor(cr, i == 0 ? Hex(0xFFB347) : (i == 1 ? Hex(0xFF6A3D) : Hex(0xC04CFF)), 0.85);
    // The rings get thinner as they get smaller, with widths 0.09, 0.07 and 0.05 at half widths
    // 0.9, 0.8 and 0.7. The black disc is painted afterwards and hides their centre parts.
    cairo_set_line_width(cr, 0.09 - i * 0.02);
    Ellipse(cr, 0, 0, 0.9 - i * 0.1, 0.32 - i * 0.03);
    cairo_stroke(cr);
  }
  Ellipse(cr, 0, 0, 0.42, 0.42);
  SetColor(cr, Hex(0x000000));
  cairo_fill(cr);
  SetColor(cr, Hex(0xFFD080));
  cairo_set_line_width(cr, 0.03);
  Ellipse(cr, 0, 0, 0.43, 0.43);
  cairo_stroke(cr);
}

// ---- God things ---------------------------------------------------------------------------

void Boot(cairo_t* cr, Rgb c, bool blade) {
  // One silhouette serves both the football boot and the skate. The blade flag only decides what
  // hangs below the sole at y = 0.45: a blade on two posts, or four tapered studs.
  cairo_move_to(cr, -0.55, -0.7);
  cairo_line_to(cr, -0.1, -0.7);
  cairo_line_to(cr, -0.05, -0.1);
  cairo_curve_to(cr, 0.3, -0.05, 0.75, 0.05, 0.8, 0.3);
  cairo_line_to(cr, 0.8, 0.45);
  cairo_line_to(cr, -0.6, 0.45);
  cairo_close_path(cr);
  FillShaded(cr, c, -0.6, -0.7, 0.8, 0.45);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_set_line_width(cr, 0.04);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -0.45, -0.55 + i * 0.13);
    cairo_line_to(cr, -0.2, -0.55 + i * 0.13);
  }
  cairo_stroke(cr);
  if (blade) {
    RoundRect(cr, -0.75, 0.62, 1.65, 0.09, 0.04);
    FillShaded(cr, Hex(0xD8E0EA), -0.7, 0.6, 0.9, 0.7, 0.02);
    for (double x : {-0.4, 0.45}) {
      // The posts run from 0.45 to 0.63, slightly into the blade that starts at 0.62, so no gap
      // shows between them.
      cairo_rectangle(cr, x, 0.45, 0.08, 0.18);
      FillFlat(cr, Hex(0xB0B8C4), 0.015);
    }
  } else {
    for (double x : {-0.45, -0.15, 0.2, 0.55}) {
      double xy[] = {x - 0.06, 0.45, x + 0.06, 0.45, x + 0.03, 0.62, x - 0.03, 0.62};
      PolygonPath(cr, xy, 4);
      FillFlat(cr, Hex(0xF2F2F2), 0.015);
    }
  }
}

void FootballBoot(cairo_t* cr, int, Dice&) { Boot(cr, Hex(0xE6382F), false); }
void FigureSkate(cairo_t* cr, int, Dice&) { Boot(cr, Hex(0xF4F1EC), true); }

void TopHat(cairo_t* cr, int, Dice&) {
  Ellipse(cr, 0, 0.55, 0.85, 0.2);
  FillShaded(cr, Hex(0x2B2B35), -0.8, 0.4, 0.8, 0.7);
  double xy[] = {-0.45, 0.55, -0.5, -0.7, 0.5, -0.7, 0.45, 0.55};
  PolygonPath(cr, xy, 4);
  FillShaded(cr, Hex(0x34343F), -0.5, -0.7, 0.5, 0.55);
  Ellipse(cr, 0, -0.7, 0.5, 0.12);
  FillShaded(cr, Hex(0x4A4A58), -0.5, -0.8, 0.5, -0.6);
  // The band is about 0.01 wider than the crown at both heights, so it follows the taper while
  // appearing to wrap around it.
  double band[] = {-0.47, 0.2, -0.48, 0.0, 0.48, 0.0, 0.47, 0.2};
  PolygonPath(cr, band, 4);
  FillFlat(cr, Hex(0xD93A5C), 0.02);
}

void Teeth(cairo_t* cr, int, Dice&) {
  RoundRect(cr, -0.85, -0.45, 1.7, 0.9, 0.42);
  FillShaded(cr, Hex(0xE86A84), -0.8, -0.45, 0.8, 0.45);
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 6; ++i) {
      // Teeth are 0.2 wide on a pitch of 0.24, and the rows span -0.3 to -0.02 and 0.02 to 0.3,
      // which leaves the same 0.04 gap between neighbours and between the jaws.
      double x = -0.6 + i * 0.24, y = row ? 0.02 : -0.3;
      RoundRect(cr, x - 0.1, y, 0.2, 0.28, 0.07);
      FillShaded(cr, Hex(0xFFFDF5), x - 0.1, y, x + 0.1, y + 0.28, 0.015);
    }
}

void Tongue(cairo_t* cr, int, Dice&) {
  cairo_move_to(cr, -0.5, -0.7);
  cairo_line_to(cr, 0.5, -0.7);
  cairo_curve_to(cr, 0.6, 0.1, 0.55, 0.8, 0, 0.85);
  cairo_curve_to(cr, -0.55, 0.8, -0.6, 0.1, -0.5, -0.7);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xF0627A), -0.5, -0.7, 0.5, 0.85);
  SetColor(cr, Hex(0xB8354D));
  cairo_set_line_width(cr, 0.05);
  cairo_move_to(cr, 0, -0.6);
  cairo_curve_to(cr, 0.03, -0.1, -0.03, 0.2, 0, 0.5);
  cairo_stroke(cr);
}

void Glove(cairo_t* cr, int, Dice&) {
  Rgb c = Hex(0xA8642E);
  cairo_move_to(cr, -0.55, 0.75);
  cairo_curve_to(cr, -0.9, 0.2, -0.8, -0.6, -0.35, -0.8);
  cairo_curve_to(cr, 0.1, -0.95, 0.6, -0.8, 0.75, -0.4);
  cairo_curve_to(cr, 0.9, 0.0, 0.7, 0.5, 0.45, 0.75);
  cairo_close_path(cr);
  FillShaded(cr, c, -0.8, -0.9, 0.8, 0.8);
  SetColor(cr, Darker(c, 0.4));
  cairo_set_line_width(cr, 0.035);
  for (double x : {-0.3, 0.0, 0.3}) {
    cairo_move_to(cr, x, -0.75);
    cairo_line_to(cr, x * 0.8, 0.1);
  }
  cairo_stroke(cr);
  RoundRect(cr, -0.55, 0.55, 1.0, 0.25, 0.08);
  FillShaded(cr, Darker(c, 0.2), -0.5, 0.5, 0.5, 0.8);
}

void GoStones(cairo_t* cr, int, Dice&) {
  RoundRect(cr, -0.85, -0.5, 1.7, 1.3, 0.06);
  FillShaded(cr, Hex(0xDDB46A), -0.8, -0.5, 0.8, 0.8);
  SetColor(cr, Hex(0x6B4A1E));
  cairo_set_line_width(cr, 0.02);
  // Six lines each way are gathered into one path and stroked once. Verticals run from -0.75 to
  // 0.75 and horizontals from -0.35 to 0.75.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, -0.75 + i * 0.3, -0.45);
    cairo_line_to(cr, -0.75 + i * 0.3, 0.75);
    cairo_move_to(cr, -0.8, -0.35 + i * 0.22);
    cairo_line_to(cr, 0.8, -0.35 + i * 0.22);
  }
  cairo_stroke(cr);
  Ellipse(cr, -0.15, -0.05, 0.32, 0.24);
  FillShaded(cr, Hex(0x202028), -0.4, -0.3, 0.2, 0.2);
  Ellipse(cr, 0.35, 0.35, 0.28, 0.21);
  FillShaded(cr, Hex(0xF6F6F0), 0.1, 0.1, 0.6, 0.6);
  SetColor(cr, Hex(0xFFFFFF), 0.5);
  Ellipse(cr, -0.25, -0.15, 0.1, 0.05);
  cairo_fill(cr);
}

void Shaver(cairo_t* cr, int, Dice&) {
  RoundRect(cr, -0.3, -0.3, 0.6, 1.15, 0.25);
  FillShaded(cr, Hex(0x2E3A4A), -0.3, -0.3, 0.3, 0.85);
  RoundRect(cr, -0.45, -0.8, 0.9, 0.55, 0.18);
  FillShaded(cr, Hex(0xC9D2DC), -0.45, -0.8, 0.45, -0.25);
  SetColor(cr, Hex(0x7A8694));
  cairo_set_line_width(cr, 0.02);
  // Eleven slots from -0.35 to 0.35; the limit of 0.36 leaves room for rounding so the last one is
  // kept.
  for (double x = -0.35; x <= 0.36; x += 0.07) {
    cairo_move_to(cr, x, -0.72);
    cairo_line_to(cr, x, -0.35);
  }
  cairo_stroke(cr);
  Ellipse(cr, 0, 0.25, 0.09, 0.09);
  FillFlat(cr, Hex(0x3BD16F), 0.015);
}

void Glasses(cairo_t* cr, int, Dice&) {
  for (int s : {-1, 1}) {
    Ellipse(cr, s * 0.42, 0, 0.33, 0.28);
    SetColor(cr, Hex(0x9ED8FF), 0.55);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x1A1A1A));
    cairo_set_line_width(cr, 0.08);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xFFFFFF), 0.7);
    Ellipse(cr, s * 0.42 - 0.1, -0.1, 0.08, 0.05);
    cairo_fill(cr);
  }
  SetColor(cr, Hex(0x1A1A1A));
  cairo_set_line_width(cr, 0.07);
  // The bridge and both arms are separate pieces of a single path, since a move starts a new piece
  // without joining it to the last. The arms begin at 0.75, the outer edge of the lenses.
  cairo_move_to(cr, -0.1, -0.02);
  cairo_curve_to(cr, -0.05, -0.12, 0.05, -0.12, 0.1, -0.02);
  cairo_move_to(cr, -0.75, -0.05);
  cairo_line_to(cr, -0.95, -0.2);
  cairo_move_to(cr, 0.75, -0.05);
  cairo_line_to(cr, 0.95, -0.2);
  cairo_stroke(cr);
}

void ChickenWing(cairo_t* cr, int, Dice& d) {
  Rgb c = Hex(0xD98A2B);
  cairo_move_to(cr, -0.7, 0.3);
  cairo_curve_to(cr, -0.8, -0.5, 0.2, -0.8, 0.6, -0.4);
  cairo_curve_to(cr, 0.8, -0.1, 0.6, 0.4, 0.2, 0.45);
  cairo_curve_to(cr, -0.1, 0.5, -0.4, 0.6, -0.7, 0.3);
  cairo_close_path(cr);
  FillShaded(cr, c, -0.7, -0.7, 0.7, 0.6);
  SetColor(cr, Hex(0xF2B65A), 0.8);
  for (int i = 0; i < 14; ++i) {
    // The ranges keep the flecks on the meat, away from its outline.
    Ellipse(cr, d.Range(-0.5, 0.5), d.Range(-0.4, 0.3), 0.05, 0.035);
    cairo_fill(cr);
  }
  RoundRect(cr, 0.45, 0.3, 0.14, 0.45, 0.06);
  FillShaded(cr, Hex(0xF7EFE0), 0.45, 0.3, 0.6, 0.75, 0.02);
}

void Goblet(cairo_t* cr, int, Dice&) {
  Rgb gold = Hex(0xE8B830);
  cairo_move_to(cr, -0.55, -0.75);
  cairo_line_to(cr, 0.55, -0.75);
  cairo_curve_to(cr, 0.55, -0.05, 0.25, 0.1, 0.06, 0.15);
  cairo_line_to(cr, 0.06, 0.6);
  cairo_line_to(cr, 0.35, 0.75);
  cairo_line_to(cr, -0.35, 0.75);
  cairo_line_to(cr, -0.06, 0.6);
  cairo_line_to(cr, -0.06, 0.15);
  cairo_curve_to(cr, -0.25, 0.1, -0.55, -0.05, -0.55, -0.75);
  cairo_close_path(cr);
  FillShaded(cr, gold, -0.55, -0.75, 0.55, 0.75);
  Ellipse(cr, 0, -0.72, 0.5, 0.08);
  FillFlat(cr, Hex(0x8E1B3A), 0.02);
  for (double x : {-0.25, 0.0, 0.25}) {
    Ellipse(cr, x, -0.4, 0.06, 0.06);
    FillFlat(cr, Hex(0x4FC3F7), 0.01);
  }
}

void HeartArrow(cairo_t* cr, int, Dice&) {
  cairo_save(cr);
  // After this turn the x axis points to the upper right, so the shaft and feathers can be laid
  // out as if the arrow were horizontal.
  cairo_rotate(cr, -M_PI / 4);
  cairo_rectangle(cr, -0.95, -0.03, 1.5, 0.06);
  FillShaded(cr, Hex(0xC9A060), -0.9, -0.05, 0.6, 0.05, 0.015);
  for (int s : {-1, 1}) {
    double f[] = {-0.95, 0, -0.75, s * 0.18, -0.6, s * 0.18, -0.75, 0};
    PolygonPath(cr, f, 4);
    FillFlat(cr, Hex(0xFFFFFF), 0.015);
  }
  cairo_translate(cr, 0.65, 0);
  // Moves to the front of the shaft and turns a quarter circle, so the heart's lower point faces
  // back along the arrow and the heart covers the shaft's end.
  cairo_rotate(cr, M_PI / 2);
  cairo_move_to(cr, 0, 0.3);
  cairo_curve_to(cr, -0.45, 0.0, -0.3, -0.35, 0, -0.15);
  cairo_curve_to(cr, 0.3, -0.35, 0.45, 0.0, 0, 0.3);
  cairo_close_path(cr);
  // The heart outline outlives the restore, so the shading below is given in untilted coordinates.
  // The heart's centre sits near 0.46, -0.46 there, which is why the shading box lies in the upper
  // right.
  cairo_restore(cr);
  FillShaded(cr, Hex(0xFF3D6E), -0.2, -0.9, 0.9, 0.2);
}

void WingedShoe(cairo_t* cr, int, Dice&) {
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, -0.35, -0.1);
    // The three feathers share one pivot and differ by 0.3 radians. The shoe is painted afterwards
    // and covers the place where they meet.
    cairo_rotate(cr, -0.6 - i * 0.3);
    Ellipse(cr, -0.3, 0, 0.35, 0.09);
    cairo_restore(cr);
    FillShaded(cr, Hex(0xFFFFFF), -0.9, -0.6, -0.2, 0.1, 0.02);
  }
  cairo_move_to(cr, -0.4, -0.3);
  cairo_line_to(cr, 0.0, -0.3);
  cairo_curve_to(cr, 0.1, 0.1, 0.6, 0.1, 0.8, 0.35);
  cairo_line_to(cr, 0.8, 0.5);
  cairo_line_to(cr, -0.45, 0.5);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xE2A640), -0.45, -0.3, 0.8, 0.5);
}

void Amphora(cairo_t* cr, int, Dice&) {
  Rgb c = Hex(0x3B7FD1);
  cairo_move_to(cr, -0.2, -0.8);
  cairo_line_to(cr, 0.2, -0.8);
  cairo_line_to(cr, 0.15, -0.5);
  cairo_curve_to(cr, 0.75, -0.4, 0.65, 0.5, 0.2, 0.8);
  cairo_line_to(cr, -0.2, 0.8);
  cairo_curve_to(cr, -0.65, 0.5, -0.75, -0.4, -0.15, -0.5);
  cairo_close_path(cr);
  FillShaded(cr, c, -0.7, -0.8, 0.7, 0.8);
  SetColor(cr, Hex(0xF2D06B));
  cairo_set_line_width(cr, 0.05);
  cairo_move_to(cr, -0.52, 0.0);
  cairo_line_to(cr, 0.52, 0.0);
  cairo_move_to(cr, -0.48, 0.2);
  cairo_line_to(cr, 0.48, 0.2);
  cairo_stroke(cr);
  SetColor(cr, Hex(0x8FE3FF), 0.9);
  cairo_set_line_width(cr, 0.08);
  cairo_move_to(cr, 0.15, -0.8);
  cairo_curve_to(cr, 0.6, -0.95, 0.8, -0.6, 0.85, -0.1);
  cairo_stroke(cr);
}

void Bow(cairo_t* cr, int, Dice&) {
  SetColor(cr, Hex(0x7A4A22));
  cairo_set_line_width(cr, 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -0.2, -0.9);
  cairo_curve_to(cr, 0.8, -0.5, 0.8, 0.5, -0.2, 0.9);
  cairo_stroke(cr);
  SetColor(cr, Hex(0xE8B830));
  cairo_set_line_width(cr, 0.06);
  cairo_move_to(cr, 0.4, -0.15);
  cairo_line_to(cr, 0.4, 0.15);
  cairo_stroke(cr);
  SetColor(cr, Hex(0xF0F0F0));
  cairo_set_line_width(cr, 0.02);
  cairo_move_to(cr, -0.2, -0.9);
  cairo_line_to(cr, -0.2, 0.9);
  cairo_stroke(cr);
  // Puts back cairo's default cap so the rounded ends do not carry over to strokes made later in
  // the same state. The restore in DrawFigure undoes it too, but this keeps the function neutral
  // when called on its own.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void Helm(cairo_t* cr, int, Dice&) {
  Rgb c = Hex(0x3A3450);
  cairo_move_to(cr, -0.6, 0.7);
  cairo_curve_to(cr, -0.75, -0.6, 0.75, -0.6, 0.6, 0.7);
  // From here the outline climbs into the helmet and back out, leaving the face open so the
  // backdrop shows through. The two glowing eyes sit inside that opening.
  cairo_line_to(cr, 0.25, 0.7);
  cairo_line_to(cr, 0.2, 0.1);
  cairo_line_to(cr, -0.2, 0.1);
  cairo_line_to(cr, -0.25, 0.7);
  cairo_close_path(cr);
  FillShaded(cr, c, -0.6, -0.6, 0.6, 0.7);
  cairo_move_to(cr, -0.1, -0.45);
  cairo_curve_to(cr, 0.0, -1.0, 0.6, -1.0, 0.75, -0.6);
  cairo_curve_to(cr, 0.4, -0.75, 0.2, -0.55, 0.1, -0.4);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0x6A1FB0), -0.1, -1, 0.7, -0.4);
  Glow(cr, -0.12, 0.25, 0.15, Hex(0x9CFF6A), 0.9);
  Glow(cr, 0.12, 0.25, 0.15, Hex(0x9CFF6A), 0.9);
}

void Shield(cairo_t* cr, int, Dice&) {
  Ellipse(cr, 0, 0, 0.82, 0.82);
  FillShaded(cr, Hex(0xC9A24A), -0.8, -0.8, 0.8, 0.8, 0.04);
  Ellipse(cr, 0, 0, 0.66, 0.66);
  FillShaded(cr, Hex(0x3364B8), -0.6, -0.6, 0.6, 0.6, 0.03);
  // An owl's face.
  for (int s : {-1, 1}) {
    Ellipse(cr, s * 0.2, -0.08, 0.16, 0.16);
    FillFlat(cr, Hex(0xF4E3A1), 0.02);
    Ellipse(cr, s * 0.2, -0.08, 0.06, 0.06);
    FillFlat(cr, Hex(0x1A1A1A), 0);
  }
  double beak[] = {-0.06, 0.08, 0.06, 0.08, 0, 0.25};
  PolygonPath(cr, beak, 3);
  FillFlat(cr, Hex(0xE8A030), 0.015);
}

void Trident(cairo_t* cr, int, Dice&) {
  Rgb c = Hex(0x2FBFA8);
  cairo_rectangle(cr, -0.05, -0.35, 0.1, 1.25);
  FillShaded(cr, Hex(0xC9A24A), -0.05, 0, 0.05, 0, 0.015);
  cairo_move_to(cr, -0.5, -0.85);
  cairo_line_to(cr, -0.42, -0.85);
  cairo_curve_to(cr, -0.42, -0.45, -0.3, -0.35, 0, -0.35);
  cairo_curve_to(cr, 0.3, -0.35, 0.42, -0.45, 0.42, -0.85);
  cairo_line_to(cr, 0.5, -0.85);
  cairo_curve_to(cr, 0.5, -0.3, 0.35, -0.22, 0, -0.22);
  cairo_curve_to(cr, -0.35, -0.22, -0.5, -0.3, -0.5, -0.85);
  cairo_close_path(cr);
  FillShaded(cr, c, -0.5, -0.9, 0.5, -0.2, 0.02);
  // The outer tips are centred at 0.46 because the side prongs run from 0.42 to 0.5. The middle
  // prong is added last and ties its tip to the crossbar.
  for (double x : {-0.46, 0.0, 0.46}) {
    double tip[] = {x - 0.1, -0.8, x, -1.0, x + 0.1, -0.8};
    PolygonPath(cr, tip, 3);
    FillShaded(cr, c, x - 0.1, -1, x + 0.1, -0.8, 0.02);
  }
  cairo_rectangle(cr, -0.05, -0.85, 0.1, 0.6);
  FillShaded(cr, c, -0.05, 0, 0.05, 0, 0.015);
}

void Hammer(cairo_t* cr, int, Dice&) {
  RoundRect(cr, -0.08, -0.15, 0.16, 1.05, 0.05);
  FillShaded(cr, Hex(0x7A4A22), -0.08, 0, 0.08, 0, 0.02);
  // The head is painted over the handle, which starts at -0.15 while the head ends at -0.1, so the
  // joint is hidden.
  RoundRect(cr, -0.6, -0.75, 1.2, 0.65, 0.08);
  FillShaded(cr, Hex(0x9AA5B4), -0.6, -0.75, 0.6, -0.1);
  SetColor(cr, Hex(0x5C6878));
  cairo_set_line_width(cr, 0.03);
  cairo_move_to(cr, -0.6, -0.42);
  cairo_line_to(cr, 0.6, -0.42);
  cairo_stroke(cr);
  SetColor(cr, Hex(0x6ACFFF), 0.9);
  cairo_set_line_width(cr, 0.035);
  cairo_move_to(cr, -0.75, -0.95);
  cairo_line_to(cr, -0.62, -0.8);
  cairo_line_to(cr, -0.7, -0.7);
  cairo_line_to(cr, -0.55, -0.5);
  cairo_stroke(cr);
}

void Lightning(cairo_t* cr, int, Dice&) {
  Glow(cr, 0, 0, 0.95, Hex(0xFFF28A), 0.55);
  double xy[] = {0.15, -0.95, -0.45, 0.1, -0.05, 0.1, -0.25, 0.95, 0.5, -0.2, 0.08, -0.2, 0.35, -0.95};
  PolygonPath(cr, xy, 7);
  FillShaded(cr, Hex(0xFFD93A), -0.45, -0.95, 0.5, 0.95, 0.035);
}

void Bug(cairo_t* cr, int, Dice&) {
  // Legs and feelers go into one path that is stroked first, and the head and body then cover
  // their inner ends.
  SetColor(cr, Hex(0x1A1A1A));
  cairo_set_line_width(cr, 0.05);
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, s * 0.3, -0.1 + i * 0.3);
      cairo_line_to(cr, s * 0.7, -0.25 + i * 0.35);
      cairo_line_to(cr, s * 0.82, -0.1 + i * 0.4);
    }
  cairo_move_to(cr, -0.1, -0.6);
  cairo_line_to(cr, -0.3, -0.9);
  cairo_move_to(cr, 0.1, -0.6);
  cairo_line_to(cr, 0.3, -0.9);
  cairo_stroke(cr);
  Ellipse(cr, 0, -0.5, 0.22, 0.18);
  FillShaded(cr, Hex(0x2C2C2C), -0.2, -0.7, 0.2, -0.3);
  Ellipse(cr, 0, 0.2, 0.45, 0.58);
  FillShaded(cr, Hex(0x2FA84F), -0.45, -0.4, 0.45, 0.8);
  SetColor(cr, Hex(0x145A28));
  cairo_set_line_width(cr, 0.03);
  cairo_move_to(cr, 0, -0.35);
  cairo_line_to(cr, 0, 0.78);
  cairo_stroke(cr);
  for (int s : {-1, 1}) {
    Ellipse(cr, s * 0.2, 0.1, 0.07, 0.07);
    FillFlat(cr, Hex(0x0E3A1A), 0);
  }
}

void Headphones(cairo_t* cr, int, Dice&) {
  SetColor(cr, Hex(0x2B2B35));
  cairo_set_line_width(cr, 0.12);
  // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. Its ends,
  // at 0.65 to either side, are hidden by the ear cups painted next.
  cairo_arc(cr, 0, 0.1, 0.65, M_PI, 2 * M_PI);
  cairo_stroke(cr);
  for (int s : {-1, 1}) {
    RoundRect(cr, s * 0.65 - 0.2, 0.0, 0.4, 0.65, 0.15);
    FillShaded(cr, Hex(0xE84C3D), s * 0.65 - 0.2, 0, s * 0.65 + 0.2, 0.65);
  }
}

void Mouse(cairo_t* cr, int, Dice&) {
  SetColor(cr, Hex(0x444444));
  cairo_set_line_width(cr, 0.04);
  cairo_move_to(cr, 0, -0.55);
  cairo_curve_to(cr, 0, -0.85, 0.4, -0.8, 0.5, -0.95);
  cairo_stroke(cr);
  Ellipse(cr, 0, 0.15, 0.45, 0.7);
  FillShaded(cr, Hex(0xE6E8EC), -0.45, -0.55, 0.45, 0.85);
  SetColor(cr, Hex(0x8A909A));
  cairo_set_line_width(cr, 0.03);
  cairo_move_to(cr, 0, -0.55);
  cairo_line_to(cr, 0, -0.05);
  // The cross line stops at 0.43 because that is the half width of the body ellipse at this
  // height, so it just meets the outline.
  cairo_move_to(cr, -0.43, -0.05);
  cairo_line_to(cr, 0.43, -0.05);
  cairo_stroke(cr);
  RoundRect(cr, -0.05, -0.45, 0.1, 0.22, 0.05);
  FillFlat(cr, Hex(0x3D7DFF), 0.01);
}

void Keyboard(cairo_t* cr, int, Dice&) {
  RoundRect(cr, -0.92, -0.4, 1.84, 0.8, 0.08);
  FillShaded(cr, Hex(0x3A3F4A), -0.9, -0.4, 0.9, 0.4);
  for (int r = 0; r < 3; ++r)
    for (int i = 0; i < 9; ++i) {
      // Nine keys on a pitch of 0.187 reach from -0.84 to about 0.82, inside the case edge at
      // 0.92. The third row ends at 0.24, which leaves room for the long key at 0.28.
      RoundRect(cr, -0.84 + i * 0.187, -0.32 + r * 0.2, 0.16, 0.16, 0.03);
      FillFlat(cr, Hex(0xE8EAEE), 0.01);
    }
  RoundRect(cr, -0.5, 0.28, 1.0, 0.08, 0.03);
  FillFlat(cr, Hex(0xE8EAEE), 0.01);
}

void Monitor(cairo_t* cr, int, Dice&) {
  RoundRect(cr, -0.85, -0.75, 1.7, 1.15, 0.06);
  FillShaded(cr, Hex(0x2B2F38), -0.85, -0.75, 0.85, 0.4);
  cairo_rectangle(cr, -0.75, -0.65, 1.5, 0.95);
  cairo_pattern_t* p = cairo_pattern_create_linear(-0.75, -0.65, 0.75, 0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.25, 0.7, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.55, 0.25, 0.9);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The stand begins at 0.4, the lower edge of the case, and the foot overlaps its last 0.02 so
  // the parts join up.
  cairo_rectangle(cr, -0.1, 0.4, 0.2, 0.3);
  FillFlat(cr, Hex(0x555B66), 0.015);
  RoundRect(cr, -0.45, 0.68, 0.9, 0.12, 0.04);
  FillFlat(cr, Hex(0x555B66), 0.015);
}

void Tablet(cairo_t* cr, int, Dice&) {
  RoundRect(cr, -0.6, -0.85, 1.2, 1.7, 0.12);
  FillShaded(cr, Hex(0x1F2229), -0.6, -0.85, 0.6, 0.85);
  cairo_rectangle(cr, -0.5, -0.72, 1.0, 1.38);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -0.72, 0, 0.66);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.3, 0.85, 0.75);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.15, 0.35, 0.8);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0xFFFFFF), 0.9);
  cairo_set_line_width(cr, 0.05);
  cairo_move_to(cr, -0.3, 0.3);
  cairo_curve_to(cr, -0.1, -0.4, 0.1, 0.4, 0.3, -0.3);
  cairo_stroke(cr);
  SetColor(cr, Hex(0x666A72));
  cairo_arc(cr, 0, 0.76, 0.04, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Computer(cairo_t* cr, int, Dice&) {
  RoundRect(cr, -0.45, -0.85, 0.9, 1.7, 0.06);
  FillShaded(cr, Hex(0x3A3F4A), -0.45, -0.85, 0.45, 0.85);
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, -0.32, -0.7 + i * 0.2, 0.64, 0.12, 0.03);
    FillFlat(cr, Hex(0x23262D), 0.01);
  }
  Ellipse(cr, 0, 0.45, 0.1, 0.1);
  FillFlat(cr, Hex(0x3BD16F), 0.015);
  Glow(cr, 0, 0.45, 0.25, Hex(0x3BD16F), 0.5);
}

// Common drawing for the gold and gem figures. The gem flag selects a faceted stone or a coin with
// a letter; the glow and the four sparkles around it are the same for both.
void Essence(cairo_t* cr, Rgb c, bool gem) {
  Glow(cr, 0, 0, 1.0, Lighter(c, 0.3), 0.7);
  if (gem) {
    double xy[] = {0, -0.75, 0.6, -0.1, 0, 0.8, -0.6, -0.1};
    PolygonPath(cr, xy, 4);
    FillShaded(cr, c, -0.6, -0.75, 0.6, 0.8, 0.03);
    double f[] = {0, -0.75, 0.6, -0.1, 0, 0.05, -0.6, -0.1};
    PolygonPath(cr, f, 4);
    SetColor(cr, Hex(0xFFFFFF), 0.45);
    cairo_fill(cr);
  } else {
    Ellipse(cr, 0, 0, 0.6, 0.6);
    FillShaded(cr, c, -0.6, -0.6, 0.6, 0.6, 0.04);
    Ellipse(cr, 0, 0, 0.45, 0.45);
    SetColor(cr, Darker(c, 0.25));
    cairo_set_line_width(cr, 0.04);
    cairo_stroke(cr);
    CenteredText(cr, "G", 0, 0, 0.55, Lighter(c, 0.4), Darker(c, 0.4));
  }
  for (int i = 0; i < 4; ++i) {
    // A quarter turn between sparkles, and the offset of 0.4 radians keeps them off the axes,
    // where the stone's corners point.
    double a = i * M_PI / 2 + 0.4;
    StarPath(cr, 0.82 * std::cos(a), 0.82 * std::sin(a), 0.12, 0.035, 4);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
}
void GoldEssence(cairo_t* cr, int, Dice&) { Essence(cr, Hex(0xF5C431), false); }
void GemEssence(cairo_t* cr, int, Dice&) { Essence(cr, Hex(0x3FD5E8), true); }

void Zelkova(cairo_t* cr, int, Dice& d) {
  double trunk[] = {-0.12, 0.9, -0.08, 0.1, 0.08, 0.1, 0.12, 0.9};
  PolygonPath(cr, trunk, 4);
  FillShaded(cr, Hex(0x7A5230), -0.12, 0, 0.12, 0);
  for (int i = 0; i < 9; ++i) {
    double x = d.Range(-0.55, 0.55), y = d.Range(-0.75, 0.05), r = d.Range(0.25, 0.38);
    Ellipse(cr, x, y, r, r * 0.85);
    // The last roll is scaled by 0.6, so a clump takes at most 60% of the yellow and the crown
    // stays mostly green.
    FillShaded(cr, Mix(Hex(0x3FAF4F), Hex(0xE8C840), d.Unit() * 0.6), x - r, y - r, x + r, y + r, 0.02);
  }
  for (int i = 0; i < 8; ++i) {
    StarPath(cr, d.Range(-0.7, 0.7), d.Range(-0.85, 0.1), 0.06, 0.02, 4);
    SetColor(cr, Hex(0xFFF6B0));
    cairo_fill(cr);
  }
}

void GoldBar(cairo_t* cr, int, Dice&) {
  // The bar ignores its amount and adds its own glow: it belongs to the Earth group, which gets no
  // backdrop from DrawFigure, and it does not go through Stack.
  Glow(cr, 0, 0.1, 0.95, Hex(0xFFE27A), 0.45);
  double body[] = {-0.75, 0.45, -0.5, -0.25, 0.5, -0.25, 0.75, 0.45};
  PolygonPath(cr, body, 4);
  FillShaded(cr, Hex(0xE8B020), -0.75, -0.25, 0.75, 0.45, 0.035);
  double top[] = {-0.5, -0.25, 0.5, -0.25, 0.4, -0.05, -0.4, -0.05};
  PolygonPath(cr, top, 4);
  SetColor(cr, Hex(0xFFF0A0), 0.8);
  cairo_fill(cr);
  CenteredText(cr, "GOLD", 0, 0.22, 0.26, Hex(0xFFE890), Hex(0x9A6A00));
}

// Ties a key to its group and draw function. Keys must be lower case, as the lookups compare them
// unchanged. Row order does not matter to FindFigure, which prefers the longest match, so "dragon"
// may stand before "dragonball". Several keys share a drawing. The group decides the backdrop, so
// moving a row to another group changes its look and the meaning of its amount.
const Figure kFigures[] = {
    {"chopstick", Group::Earth, DrawChopstick},   {"lumber", Group::Earth, DrawLumber},
    {"bamboo", Group::Earth, DrawBamboo},         {"tile", Group::Earth, DrawTile},
    {"brick", Group::Earth, DrawBrick},           {"marble", Group::Earth, DrawMarble},
    {"granite", Group::Earth, DrawGranite},       {"steel", Group::Earth, DrawSteel},
    {"alloy", Group::Earth, DrawAlloy},           {"diamond", Group::Earth, DrawDiamond},
    {"titanium", Group::Earth, DrawTitanium},     {"chromsteel", Group::Earth, DrawChrom},
    {"enemitanium", Group::Earth, DrawEnemitanium},
    {"begastone", Group::Universe, Meteor},       {"alienskull", Group::Universe, AlienSkull},
    {"colorstone", Group::Universe, CrystalCluster}, {"dragon", Group::Universe, DragonSkull},
    {"weapon", Group::Universe, Sword},           {"dragonball", Group::Universe, DragonBall},
    {"unimarble", Group::Universe, Helmet},       {"monoris", Group::Universe, Monolith},
    {"plimvato", Group::Universe, StarThing},     {"astroid", Group::Universe, Asteroid},
    {"planet", Group::Universe, Planet},          {"sun", Group::Universe, Sun},
    {"blackhall", Group::Universe, BlackHole},
    {"dorvikshose", Group::God, FootballBoot},    {"pelmarhat", Group::God, TopHat},
    {"ruskadteeth", Group::God, Teeth},           {"falwicktongu", Group::God, Tongue},
    {"tesmonglove", Group::God, Glove},           {"wirrelgo", Group::God, GoStones},
    {"tesmonshave", Group::God, Shaver},          {"brentaglass", Group::God, Glasses},
    {"holvanshose", Group::God, FigureSkate},     {"chicken", Group::God, ChickenWing},
    {"dionysus's-cup", Group::God, Goblet},       {"cupid's-arrow", Group::God, HeartArrow},
    {"hermes-shoes", Group::God, WingedShoe},     {"aquarius-jar", Group::God, Amphora},
    {"hercules's-bow", Group::God, Bow},          {"hades's-helm", Group::God, Helm},
    {"athena's-shield", Group::God, Shield},      {"poseidon-trident", Group::God, Trident},
    {"thor's-hammer", Group::God, Hammer},        {"lightning-of-zeus", Group::God, Lightning},
    {"godthing21", Group::God, Bug},              {"bugthing", Group::God, Bug},
    {"godthing22", Group::God, Headphones},       {"godthing23", Group::God, Mouse},
    {"godthing24", Group::God, Keyboard},         {"godthing25", Group::God, Monitor},
    {"godthing26", Group::God, Tablet},           {"godthing27", Group::God, Computer},
    {"godthing28", Group::God, GoldEssence},      {"icon_gold", Group::God, GoldEssence},
    {"godthing29", Group::God, GemEssence},       {"icon_gem", Group::God, GemEssence},
    {"godthing30", Group::God, Zelkova},          {"goldbar", Group::Earth, GoldBar},
};

}  // namespace

// Returns the figure whose key is the longest prefix of the name, or null if none fits. For
// "dragonball3" both "dragon" and "dragonball" match and the longer wins, while "dragon2" yields
// "dragon". The name must already be lower case. The result points into the constant table, so the
// caller must not free it.
const Figure* FindFigure(const std::string& lowerName) {
  const Figure* best = nullptr;
  std::size_t bestLen = 0;
  for (const auto& f : kFigures) {
    std::size_t n = std::strlen(f.key);
    // Comparing the first n characters tests for a prefix. A name shorter than the key compares
    // unequal instead of failing, so an empty name matches nothing.
    if (n > bestLen && lowerName.compare(0, n, f.key) == 0) {
      best = &f;
      bestLen = n;
    }
  }
  return best;
}

// Exact, case-sensitive lookup that accepts no trailing text: "dragonball3" gives null here
// although FindFigure resolves it. Callers must handle null.
const Figure* FigureByKey(const std::string& key) {
  for (const auto& f : kFigures)
    if (key == f.key) return &f;
  return nullptr;
}

// Paints one figure around the current origin; the caller positions and scales the context first.
// The meaning of amount depends on the group: a count of pieces for stacked Earth things, a step
// for Universe things, and a plain or radiant look for God things. Backdrops go down before the
// scale is applied, so they keep full size around the reduced figure.
void DrawFigure(cairo_t* cr, const Figure& f, int amount, Dice& dice) {
  cairo_save(cr);
  if (f.group == Group::God) {
    // A golden halo behind every god thing; the second step shines with rays.
    if (amount >= 2) {
      // Sixteen wedges of 0.14 radians, one every pi/8, are gathered in one path. Filling them
      // together keeps the opacity even at the centre, where separate translucent fills would
      // build up.
      for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 1.0, a - 0.07, a + 0.07);
        cairo_close_path(cr);
      }
      SetColor(cr, Hex(0xFFE27A), 0.35);
      cairo_fill(cr);
    }
    Glow(cr, 0, 0, 0.98, Hex(0xFFE9A0), 0.55);
    // The plain figure is smaller, which leaves more of the halo visible; from amount 2 it grows
    // from 0.8 to 0.92.
    double s = amount >= 2 ? 0.92 : 0.8;
    cairo_scale(cr, s, s);
  } else if (f.group == Group::Universe && std::strcmp(f.key, "dragonball") != 0) {
    // The clamp covers just the backdrop and scale. Step 1 gives glow 0.22 and scale 0.78, and
    // step 4 gives 0.52 and 0.96, so a larger amount cannot push the figure past full size.
    int step = std::clamp(amount, 1, 4);
    Glow(cr, 0, 0, 0.95, step >= 3 ? Hex(0xC08CFF) : Hex(0x7FC8FF), 0.12 + 0.1 * step);
    double s = 0.72 + 0.06 * step;
    cairo_scale(cr, s, s);
  }
  // The amount is passed on as received, so a draw function that needs a bounded value has to
  // limit it itself, as Stack and DragonBall do.
  f.draw(cr, amount, dice);
  if (f.group == Group::Universe && amount >= 3) {
    // Sparkles go over the finished figure, five at amount 3 and six at amount 4. They are placed
    // under the figure's scale and take their dice draws after the figure has taken its own.
    for (int i = 0; i < amount + 2; ++i) {
      StarPath(cr, dice.Range(-0.9, 0.9), dice.Range(-0.9, 0.9), 0.07, 0.02, 4);
      SetColor(cr, Hex(0xFFFFFF), 0.9);
      cairo_fill(cr);
    }
  }
  // Matches the save at the top and undoes the scale along with any colour, pen or cap the figure
  // left set, so figures can be drawn one after another on the same context.
  cairo_restore(cr);
}

}  // namespace art
