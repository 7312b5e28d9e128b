// Backgrounds, planet layers, cracks, the player's poses, the title art and the shared
// interface pictures.
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <regex>

#include "Figures.h"
#include "Paint.h"
#include "Sprites.h"

namespace art {

namespace {

// The size of backgrounds and planet layers, and the width of the fever strip. The painters below
// also use literal pixel positions, such as a ground line at 800, which do not follow a change
// made here.
constexpr int kW = 576, kH = 1024;

// Opaque down to h, so it has to come first in a painter: it hides whatever was drawn there
// before.
void VerticalSky(cairo_t* cr, Rgb top, Rgb bottom, double h = kH) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, kW, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Stars(cairo_t* cr, Dice& d, int count, double maxY = kH) {
  for (int i = 0; i < count; ++i) {
    // Separate declarators run left to right, so each star takes x, y, radius and then opacity
    // from the dice. An extra draw in this loop would move every star after it.
    double x = d.Range(0, kW), y = d.Range(0, maxY), r = d.Range(0.6, 2.2);
    SetColor(cr, Hex(0xFFFFFF), d.Range(0.4, 1));
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // Radii spread evenly over 0.6 to 2.2, so about one star in eight passes 2.0 and gains a
    // four-pointed sparkle in the colour already set.
    if (r > 2.0) {
      StarPath(cr, x, y, r * 3.5, r * 0.6, 4);
      cairo_fill(cr);
    }
  }
}

void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  SetColor(cr, Hex(0xFFFFFF), alpha);
  // Offsets and radii are in units of s, so the cloud reaches 1.65 s to the left and 1.7 s to the
  // right of x. Each puff is filled by itself, which makes overlaps denser when alpha is below 1:
  // two layers at 0.85 cover about 0.98.
  for (auto [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {0.9, 0.2, 0.8}, {-0.9, 0.25, 0.75}, {0.4, -0.4, 0.7}}) {
    cairo_arc(cr, x + dx * s, y + dy * s, r * s, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// Fills a ridge and everything under it down to the bottom edge, so a farther range must be drawn
// before a nearer one. Peaks stand between half and the whole of height above base, and the dips
// stay within a fifth of it.
void Mountains(cairo_t* cr, Dice& d, double base, double height, Rgb c) {
  cairo_move_to(cr, 0, kH);
  cairo_line_to(cr, 0, base);
  double x = 0;
  // Each peak is 90 to 180 wide, which gives four to seven of them. The last one runs past the
  // right edge, so the ridge has no gap there.
  while (x < kW) {
    double w = d.Range(90, 180);
    cairo_line_to(cr, x + w / 2, base - d.Range(height * 0.5, height));
    cairo_line_to(cr, x + w, base - d.Range(0, height * 0.2));
    x += w;
  }
  cairo_line_to(cr, kW, kH);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
}

void Nebula(cairo_t* cr, Dice& d, Rgb a, Rgb b) {
  // Seven faint glows that overlap and add up, four in colour b and three in a, as the even turns
  // take b.
  for (int i = 0; i < 7; ++i)
    Glow(cr, d.Range(0, kW), d.Range(0, kH), d.Range(180, 380), i % 2 ? a : b, 0.22);
}

// Covers everything below y, so a painter can let buildings, posts or beams run down to or past
// that line and hide their ends by calling this afterwards.
void Floor(cairo_t* cr, double y, Rgb c) {
  cairo_rectangle(cr, 0, y, kW, kH - y);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, kH);
  cairo_pattern_add_color_stop_rgb(p, 0, c.r, c.g, c.b);
  Rgb dk = Darker(c, 0.5);
  cairo_pattern_add_color_stop_rgb(p, 1, dk.r, dk.g, dk.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Darkens what is already on the canvas, so it must come last. The first gradient is clear down to
// 55% of the height and reaches 0.6 black at the bottom. The second starts 307 pixels from the
// centre and would reach 0.45 at 768; a corner lies about 587 away, so it gets roughly 0.27.
void Vignette(cairo_t* cr) {
  cairo_pattern_t* low = cairo_pattern_create_linear(0, kH * 0.55, 0, kH);
  cairo_pattern_add_color_stop_rgba(low, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(low, 1, 0, 0, 0, 0.6);
  cairo_set_source(cr, low);
  cairo_paint(cr);
  cairo_pattern_destroy(low);
  cairo_pattern_t* p = cairo_pattern_create_radial(kW / 2.0, kH / 2.0, kH * 0.3, kW / 2.0, kH / 2.0, kH * 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void PaintMountain(cairo_t* cr, Dice& d, bool platform) {
  VerticalSky(cr, Hex(0x5FA8E8), Hex(0xCDEBFF));
  Glow(cr, 440, 170, 120, Hex(0xFFF6C0), 0.9);
  for (int i = 0; i < 4; ++i) Cloud(cr, d.Range(40, 540), d.Range(90, 330), d.Range(22, 40), 0.85);
  Mountains(cr, d, 640, 260, Hex(0x8FA9C8));
  Mountains(cr, d, 720, 200, Hex(0x5E8A6A));
  Floor(cr, 800, Hex(0x6FB04A));
  // The platform uses no dice, so leaving it out does not change the rest of the scene.
  if (!platform) return;
  // A wooden practice platform.
  cairo_rectangle(cr, 60, 850, 456, 30);
  FillShaded(cr, Hex(0xA06A3A), 60, 850, 60, 880, 2);
}

void PaintCrossway(cairo_t* cr, Dice& d) {
  VerticalSky(cr, Hex(0x2B2F6B), Hex(0xF08A5D));
  for (int i = 0; i < 9; ++i) {
    // Buildings start 66 pixels apart but are 60 to 110 wide, so most cover part of the one
    // before. A later building paints over the windows of an earlier one.
    double w = d.Range(60, 110), h = d.Range(260, 560), x = i * 66 - 20;
    cairo_rectangle(cr, x, 800 - h, w, h);
    SetColor(cr, Mix(Hex(0x24283E), Hex(0x3C4466), d.Unit()));
    cairo_fill(cr);
    // Windows are 9 wide and 18 apart. Stopping 12 short of the right wall leaves at least 3
    // pixels beside the last one, and stopping at 780 ends the lowest row above the ground at 800.
    // Each position draws from the dice whether it is lit or not, and a little over half are lit.
    for (double wy = 800 - h + 16; wy < 780; wy += 28)
      for (double wx = x + 8; wx < x + w - 12; wx += 18)
        if (d.Unit() < 0.55) {
          cairo_rectangle(cr, wx, wy, 9, 13);
          SetColor(cr, Hex(0xFFD98A), 0.85);
          cairo_fill(cr);
        }
  }
  Floor(cr, 800, Hex(0x3A3D45));
  SetColor(cr, Hex(0xF2F2F2), 0.9);
  for (int i = 0; i < 7; ++i) {
    cairo_rectangle(cr, 30 + i * 75, 880, 44, 110);
    cairo_fill(cr);
  }
}

void PaintTowercrane(cairo_t* cr, Dice& d) {
  VerticalSky(cr, Hex(0x7FB6E6), Hex(0xF3E3C3));
  Mountains(cr, d, 760, 120, Hex(0xA8B5C2));
  // The building frame under construction.
  SetColor(cr, Hex(0x8C6A4A));
  cairo_set_line_width(cr, 8);
  for (int c = 0; c < 4; ++c) {
    cairo_move_to(cr, 300 + c * 60, 800);
    cairo_line_to(cr, 300 + c * 60, 450);
  }
  // Six beams 70 apart run from the ground at 800 up to 450, which is where the four posts end.
  for (int r = 0; r < 6; ++r) {
    cairo_move_to(cr, 300, 800 - r * 70);
    cairo_line_to(cr, 480, 800 - r * 70);
  }
  cairo_stroke(cr);
  // The tower crane.
  SetColor(cr, Hex(0xF2B705));
  cairo_set_line_width(cr, 14);
  cairo_move_to(cr, 130, 800);
  cairo_line_to(cr, 130, 180);
  cairo_move_to(cr, 30, 200);
  cairo_line_to(cr, 540, 200);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3);
  // Fifteen slanted braces climb the mast; the last starts at 240 and ends at 200, level with the
  // jib. The next loop braces the jib in the same way and ends at its tip, x 540.
  for (double y = 800; y > 200; y -= 40) {
    cairo_move_to(cr, 123, y);
    cairo_line_to(cr, 137, y - 40);
  }
  for (double x = 140; x < 540; x += 40) {
    cairo_move_to(cr, x, 194);
    cairo_line_to(cr, x + 40, 206);
  }
  cairo_stroke(cr);
  SetColor(cr, Hex(0x333333));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 430, 206);
  cairo_line_to(cr, 430, 360);
  cairo_stroke(cr);
  cairo_rectangle(cr, 30, 206, 50, 40);
  FillFlat(cr, Hex(0x666666), 2);
  Floor(cr, 800, Hex(0xB08A5A));
}

void PaintMoon(cairo_t* cr, Dice& d) {
  VerticalSky(cr, Hex(0x02030A), Hex(0x151A30));
  // Stars stop at 780, near the horizon, as the ground is painted over anything lower.
  Stars(cr, d, 180, 780);
  // The earth in the sky.
  cairo_arc(cr, 430, 200, 70, 0, 2 * M_PI);
  // The inner circle sits up and to the left of the disc's centre, which places the bright spot
  // there. The outer radius is 72 against a disc of 70, so the darkest tone falls just outside the
  // edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(405, 175, 10, 430, 200, 72);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.8, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.25, 0.6);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  SetColor(cr, Hex(0x4FB35A), 0.9);
  Ellipse(cr, 410, 190, 25, 16);
  Ellipse(cr, 450, 225, 18, 12);
  cairo_fill(cr);
  // The grey surface with craters.
  cairo_move_to(cr, 0, 790);
  cairo_curve_to(cr, 150, 760, 420, 770, kW, 800);
  cairo_line_to(cr, kW, kH);
  cairo_line_to(cr, 0, kH);
  cairo_close_path(cr);
  FillShaded(cr, Hex(0xA4A4AC), 0, 760, 0, kH, 0);
  for (int i = 0; i < 12; ++i) {
    double x = d.Range(20, 556), y = d.Range(830, 1000), r = d.Range(12, 40);
    Ellipse(cr, x, y, r, r * 0.35);
    // The gradient runs upward, from y + r to y - r, so the near rim is light and the far one
    // dark, and the crater looks sunken. No outline, to keep the rims soft.
    FillShaded(cr, Hex(0x808088), x, y + r, x, y - r, 0);
  }
}

void PaintGod(cairo_t* cr, Dice& d) {
  VerticalSky(cr, Hex(0xFFD7A0), Hex(0xFFF4E0));
  // Rays from above.
  for (int i = 0; i < 12; ++i) {
    double a = -M_PI / 2 + (i - 5.5) * 0.14;
    cairo_move_to(cr, kW / 2.0, -40);
    cairo_line_to(cr, kW / 2.0 + 1400 * std::cos(a - 0.03), -40 - 1400 * std::sin(a - 0.03) * -1);
    cairo_line_to(cr, kW / 2.0 + 1400 * std::cos(a + 0.03), -40 - 1400 * std::sin(a + 0.03) * -1);
    cairo_close_path(cr);
  }
  SetColor(cr, Hex(0xFFFFFF), 0.25);
  cairo_fill(cr);
  // A temple on the clouds.
  double tx = 88, tw = 400, ty = 420;
  double roof[] = {tx - 20, ty, tx + tw / 2, ty - 110, tx + tw + 20, ty};
  PolygonPath(cr, roof, 3);
  FillShaded(cr, Hex(0xF5EEDC), tx, ty - 110, tx, ty, 3);
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, tx + 10 + i * 72, ty + 10, 34, 300);
    // Shaded from left to right instead of downward, which makes the flat rectangle read as a
    // round column.
    FillShaded(cr, Hex(0xF2EADA), tx + 10 + i * 72, 0, tx + 44 + i * 72, 0, 2);
  }
  cairo_rectangle(cr, tx - 20, ty + 310, tw + 40, 30);
  FillShaded(cr, Hex(0xE8DEC8), 0, ty + 310, 0, ty + 340, 2);
  // Painted after the temple so that the clouds can drift over its base, which ends at 760. The
  // three small ones that follow stay high in the sky.
  for (int i = 0; i < 10; ++i) Cloud(cr, d.Range(-20, 600), d.Range(760, 1000), d.Range(40, 70), 0.95);
  for (int i = 0; i < 3; ++i) Cloud(cr, d.Range(0, 576), d.Range(80, 250), d.Range(20, 35), 0.7);
}

void PaintChallenge(cairo_t* cr, Dice& d) {
  VerticalSky(cr, Hex(0x2A0508), Hex(0x5A0F14));
  // Mirrored beams: the left one starts at x 28 on the top edge and widens to 88 to 248 at y 900,
  // and the right one starts at 548. The floor at 780 later covers their lower ends.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, kW / 2.0 + s * 260, 0);
    cairo_line_to(cr, kW / 2.0 + s * 40, 900);
    cairo_line_to(cr, kW / 2.0 + s * 200, 900);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFE0A0), 0.12);
    cairo_fill(cr);
  }
  // Half-transparent heads pile up into a darker crowd where they overlap. They too must precede
  // the floor, which cuts off the lower ones.
  for (int i = 0; i < 40; ++i) {
    SetColor(cr, Hex(0x000000), 0.5);
    cairo_arc(cr, d.Range(0, kW), d.Range(640, 760), d.Range(14, 24), 0, 2 * M_PI);
    cairo_fill(cr);
  }
  Floor(cr, 780, Hex(0x7A2A1A));
  Ellipse(cr, kW / 2.0, 880, 240, 50);
  SetColor(cr, Hex(0xF2C14E), 0.5);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

void PaintSpace(cairo_t* cr, Dice& d, Rgb a, Rgb b) {
  VerticalSky(cr, Hex(0x03040C), Hex(0x0A0F24));
  Nebula(cr, d, a, b);
  Stars(cr, d, 260);
}

void PaintAir(cairo_t* cr, Dice& d, Rgb sky) {
  VerticalSky(cr, Darker(sky, 0.2), Lighter(sky, 0.5));
  for (int i = 0; i < 6; ++i) Cloud(cr, d.Range(0, 576), d.Range(120, 700), d.Range(25, 45), 0.75);
}

using Painter = std::function<void(cairo_t*, Dice&)>;

// Finds a painter by exact, case-sensitive name, so universeBG and universebg are two different
// pictures. The table is built on the first call and lives until the program ends, so the
// reference and iterators into it stay valid. A spelling in a key is part of the name callers ask
// for and cannot be changed here alone.
const std::map<std::string, Painter>& Backgrounds() {
  static const std::map<std::string, Painter> m = {
      {"BgBasicMountain", [](cairo_t* cr, Dice& d) { PaintMountain(cr, d, true); }},
      {"BgCrossway", PaintCrossway},
      {"BgTowercrane", PaintTowercrane},
      {"BgMoon", PaintMoon},
      {"BgGod", PaintGod},
      {"BgChallange02", PaintChallenge},
      {"universeBG", [](cairo_t* cr, Dice& d) { PaintSpace(cr, d, Hex(0x7A2CBF), Hex(0x1F6FD1)); }},
      {"universebg", [](cairo_t* cr, Dice& d) { PaintSpace(cr, d, Hex(0x2C7ABF), Hex(0x3A1F91)); }},
      {"universebg02", [](cairo_t* cr, Dice& d) { PaintSpace(cr, d, Hex(0xBF2C6A), Hex(0x5A1FA1)); }},
      {"planet03zoominair", [](cairo_t* cr, Dice& d) { PaintAir(cr, d, Hex(0x4A8FD8)); }},
      {"planet04zoominair", [](cairo_t* cr, Dice& d) { PaintAir(cr, d, Hex(0xD88A4A)); }},
      {"titleBG02", [](cairo_t* cr, Dice& d) { PaintMountain(cr, d, false); Vignette(cr); }},
      {"titleBG03", [](cairo_t* cr, Dice& d) { PaintSpace(cr, d, Hex(0x7A2CBF), Hex(0x1F6FD1)); Vignette(cr); }},
      {"titleBG04", [](cairo_t* cr, Dice& d) { PaintGod(cr, d); Vignette(cr); }},
  };
  return m;
}

// ---- Planet layers and cracks --------------------------------------------------------------

void PlanetBody(cairo_t* cr, const std::string& kind, int level, double cx, double cy, double r, Dice& d) {
  // The sun and the black hole return early and use no dice. The other kinds share the shaded ball
  // below and differ in base colour and patches. The kind must be in lower case to match.
  if (kind == "sun") {
    Glow(cr, cx, cy, r * 1.35, Hex(0xFFA020), 0.8);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.8);
    // The green share drops by 0.08 per level, so the sun reddens: 0.72 at level 1 and 0.48 at
    // level 4.
    cairo_pattern_add_color_stop_rgb(p, 0.6, 1, 0.8 - 0.08 * level, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.4, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    return;
  }
  if (kind == "blackhall") {
    Glow(cr, cx, cy, r * 1.6, Hex(0xA050FF), 0.5);
    // Three flattened rings, each smaller and thinner than the last. The black disc drawn next is
    // taller than they are, so it hides their middles and lets just the ends show at the sides.
    for (int i = 0; i < 3; ++i) {
      SetColor(cr, i == 0 ? Hex(0xFFB347) : (i == 1 ? Hex(0xFF6A3D) : Hex(0xC04CFF)), 0.85);
      cairo_set_line_width(cr, r * (0.16 - i * 0.03));
      Ellipse(cr, cx, cy, r * (1.5 - i * 0.15), r * (0.45 - i * 0.04));
      cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
    SetColor(cr, Hex(0x000000));
    cairo_fill(cr);
    return;
  }
  // A planet shifts from blue to rust with its level: level 1 is pure blue, level 2 a third of the
  // way, level 4 pure rust. Levels outside 1 to 4 go beyond those two colours.
  Rgb base = kind == "astroid" ? Hex(0x8A7F74) : Mix(Hex(0x2E7BD6), Hex(0xC76A3A), (level - 1) / 3.0);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  Rgb hi = Lighter(base, 0.35), lo = Darker(base, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Patches are placed in the square around the ball and may overrun its edge, so they are clipped
  // to the disc. The clip has to be undone before the glow below, which reaches outside the disc.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_clip(cr);
  for (int i = 0; i < 14; ++i) {
    double x = cx + d.Range(-r, r), y = cy + d.Range(-r, r), rr = r * d.Range(0.05, 0.22);
    if (kind == "astroid") {
      Ellipse(cr, x, y, rr, rr * 0.8);
      // Lit from the lower right, opposite to the ball, so the patches look like pits.
      FillShaded(cr, Darker(base, 0.25), x + rr, y + rr, x - rr, y - rr, 0);
    } else {
      Ellipse(cr, x, y, rr * 1.6, rr);
      // Green land up to level 2, sand-coloured above that.
      SetColor(cr, level <= 2 ? Hex(0x4FB35A) : Hex(0xE8C08A), 0.8);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  if (kind == "planet") {
    Glow(cr, cx, cy, r * 1.12, Hex(0x9AD8FF), 0.25);
  }
}

// Draws one body on a transparent full-size canvas that the caller must destroy. The name seeds
// the dice, so two names with the same kind and level get different patches. From afar the body is
// centred at y 470, with radius 150 or, for an astroid, 90 plus 15 per level: 135 at level 3.
// Close up, a radius of 1000 around y 1500 puts the top of the surface at y 500, and it falls only
// to about 542 at the sides.
cairo_surface_t* PlanetLayer(const std::string& kind, int level, const std::string& view, const std::string& name) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(kW, kH, cr);
  Dice d(name);
  if (view == "zoomout")
    PlanetBody(cr, kind, level, kW / 2.0, 470, kind == "astroid" ? 90 + 15 * level : 150, d);
  else
    PlanetBody(cr, kind, level, kW / 2.0, 1500, 1000, d);  // the close-up: the surface below
  cairo_destroy(cr);
  return s;
}

// Cracks growing from the centre; `amount` from 0 (a hairline) to 1 (shattered).
cairo_surface_t* Cracks(double amount, const std::string& name, Rgb glow) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(512, 512, cr);
  Dice d(name.substr(0, 6));  // every stage of a family grows the same cracks
  // Amount 0 shows 2 branches, 0.5 shows 7 and 1 shows all 12. Beyond 1 no more appear, though the
  // visible ones still grow longer.
  int branches = 2 + static_cast<int>(amount * 10);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Runs through all 12 branches at every stage so that the dice give each branch the same angle
  // and bends each time. As damage grows, existing cracks lengthen and new ones join them.
  for (int b = 0; b < 12; ++b) {
    // Amount 0.5 gives a length of 80 to 160 pixels, split into six equal steps that each turn by
    // up to half a radian.
    double a = d.Range(0, 2 * M_PI), len = d.Range(0.5, 1.0) * (60 + 200 * amount);
    double x = 256, y = 256;
    std::vector<std::pair<double, double>> pts{{x, y}};
    int segs = 6;
    for (int i = 0; i < segs; ++i) {
      a += d.Range(-0.5, 0.5);
      x += std::cos(a) * len / segs;
      y += std::sin(a) * len / segs;
      pts.push_back({x, y});
    }
    // Skips only the painting. Leaving before the points are computed would save draws on hidden
    // branches but must not be done in a way that changes the draws of visible ones.
    if (b >= branches) continue;
    // The wide glow goes down first, and the narrow dark line on top leaves it showing along both
    // sides.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, pts[0].first, pts[0].second);
      for (auto& p : pts) cairo_line_to(cr, p.first, p.second);
      if (pass == 0) {
        SetColor(cr, glow, 0.5);
        cairo_set_line_width(cr, 9);
      } else {
        SetColor(cr, Hex(0x140C08), 0.95);
        cairo_set_line_width(cr, 3.5);
      }
      cairo_stroke(cr);
    }
  }
  cairo_destroy(cr);
  return s;
}

// ---- The player's figure ----------------------------------------------------------------------

void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c) {
  // The round cap gives the limb its rounded ends, and it stays set on the context for strokes
  // made afterwards.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Darker(c, 0.5));
  // The dark stroke is 5 wider than the limb, so a rim of 2.5 shows on each side once the limb is
  // drawn over it.
  cairo_set_line_width(cr, w + 5);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  SetColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

void Fist(cairo_t* cr, double x, double y, double r, Rgb skin) {
  Ellipse(cr, x, y, r, r * 0.85);
  FillShaded(cr, skin, x - r, y - r, x + r, y + r, 3);
}

// Builds the figure from back to front: glow, legs, body, arms, head, helmet. The pose name picks
// the variations, and a name that matches none of them yields the plain standing figure, so a
// misspelt pose still returns a picture. The caller owns the surface.
cairo_surface_t* Player(const std::string& pose) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(320, 400, cr);
  bool fever = pose.find("fever") != std::string::npos;
  // Includes player_break, so the arm code must test for that pose before it tests strike.
  bool strike = pose == "player_hit" || pose == "player_fever_hit" || pose == "player_break";
  Rgb gi = Hex(0xF4F4F0), skin = Hex(0xF2C29A), belt = Hex(0x1A1A1A);
  if (pose == "player_hurt") skin = Hex(0xE89A8A);
  if (fever) {
    for (int i = 0; i < 3; ++i) Glow(cr, 160, 220, 170 - i * 30, i % 2 ? Hex(0xFFD040) : Hex(0xFF4A20), 0.45);
  }
  if (pose == "player_skill") Glow(cr, 160, 220, 170, Hex(0x40B0FF), 0.55);
  // A shift in x, applied in full at the shoulders and head, by about half at the waist and by 0.3
  // at the hips, while the feet stay put. The body tilts instead of sliding.
  double lean = pose == "player_hurt" ? 18 : (strike ? -8 : 0);
  double hy = pose == "player_hurt" ? 110 : 90;
  // Legs.
  Limb(cr, 140 + lean * 0.3, 270, 105, 375, 30, gi);
  Limb(cr, 180 + lean * 0.3, 270, 220, 375, 30, gi);
  // Body.
  cairo_move_to(cr, 118 + lean, hy + 50);
  cairo_line_to(cr, 202 + lean, hy + 50);
  cairo_line_to(cr, 196 + lean * 0.5, 285);
  cairo_line_to(cr, 124 + lean * 0.5, 285);
  cairo_close_path(cr);
  FillShaded(cr, gi, 118, hy + 50, 202, 285, 4);
  SetColor(cr, Hex(0xD8D8D0));
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 145 + lean, hy + 52);
  cairo_line_to(cr, 172 + lean * 0.7, 230);
  cairo_stroke(cr);
  cairo_rectangle(cr, 122 + lean * 0.55, 232, 76, 16);
  SetColor(cr, belt);
  cairo_fill(cr);
  // Arms.
  double sx = 196 + lean, sy = hy + 62;
  if (pose == "player_break") {
    Limb(cr, sx, sy, 290, 205, 24, gi);
    Fist(cr, 298, 214, 20, skin);
    for (int i = 0; i < 4; ++i) {
      SetColor(cr, Hex(0xFFFFFF), 0.8);
      cairo_set_line_width(cr, 4);
      cairo_move_to(cr, 250 - i * 12, 120 + i * 14);
      cairo_line_to(cr, 300 - i * 6, 170 + i * 10);
      cairo_stroke(cr);
    }
    StarPath(cr, 300, 220, 44, 16, 8);
    SetColor(cr, Hex(0xFFE680), 0.8);
    cairo_fill(cr);
  } else if (strike) {
    Limb(cr, sx, sy, 295, sy + 10, 24, gi);
    Fist(cr, 300, sy + 10, 20, skin);
    SetColor(cr, Hex(0xFFFFFF), 0.7);
    cairo_set_line_width(cr, 4);
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, 235, sy - 14 + i * 14);
      cairo_line_to(cr, 270, sy - 14 + i * 14);
    }
    cairo_stroke(cr);
  } else if (pose == "player_hurt") {
    Limb(cr, sx, sy, 215, sy + 70, 24, gi);
    Fist(cr, 218, sy + 80, 20, skin);
    RoundRect(cr, 204, sy + 66, 28, 16, 4);
    FillFlat(cr, Hex(0xFFFFFF), 2);
  } else if (pose == "player_skill") {
    Limb(cr, sx, sy, 240, sy - 60, 24, gi);
    Fist(cr, 244, sy - 68, 20, skin);
    // Comes after the fist so that the light lies over it, unlike the large glows, which are drawn
    // first and stay behind the figure.
    Glow(cr, 244, sy - 68, 50, Hex(0x9FE0FF), 0.9);
  } else {
    Limb(cr, sx, sy, 232, sy + 40, 24, gi);
    Fist(cr, 238, sy + 30, 19, skin);
  }
  // The other arm is the same in every pose and is drawn after the body, so it lies across the
  // chest.
  Limb(cr, 124 + lean, sy, 100 + lean, sy + 60, 24, gi);
  Fist(cr, 112 + lean, sy + 62, 19, skin);
  // Head with a headband.
  double hx = 160 + lean;
  Ellipse(cr, hx, hy, 40, 44);
  FillShaded(cr, skin, hx - 40, hy - 44, hx + 40, hy + 44, 4);
  // With y pointing down, these angles trace the upper half of the head. Filling joins the two
  // ends with a straight line, and the headband drawn next covers that hairline.
  cairo_arc(cr, hx, hy - 8, 41, M_PI * 1.02, M_PI * 1.98);
  SetColor(cr, Hex(0x2A1A10));
  cairo_fill(cr);
  cairo_rectangle(cr, hx - 41, hy - 18, 82, 12);
  SetColor(cr, fever ? Hex(0xFFD000) : Hex(0xD62828));
  cairo_fill(cr);
  cairo_move_to(cr, hx - 40, hy - 12);
  cairo_line_to(cr, hx - 72, hy + 4);
  cairo_line_to(cr, hx - 66, hy - 16);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Sets the colour for both faces below: the crossed eyes of the hurt pose and the open eyes with
  // brows.
  SetColor(cr, Hex(0x1A1A1A));
  if (pose == "player_hurt") {
    for (int sgn : {-1, 1}) {
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, hx + sgn * 14 - 6, hy + 2);
      cairo_line_to(cr, hx + sgn * 14 + 6, hy + 12);
      cairo_move_to(cr, hx + sgn * 14 + 6, hy + 2);
      cairo_line_to(cr, hx + sgn * 14 - 6, hy + 12);
      cairo_stroke(cr);
    }
  } else {
    // Both eyes sit to the right of the head's centre, which turns the face toward the striking
    // arm.
    Ellipse(cr, hx + 6, hy + 6, 4, 6);
    Ellipse(cr, hx + 24, hy + 6, 4, 6);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, hx, hy - 4);
    cairo_line_to(cr, hx + 12, hy);
    cairo_move_to(cr, hx + 30, hy - 4);
    cairo_line_to(cr, hx + 18, hy);
    cairo_stroke(cr);
  }
  if (pose == "player_moon_idle") {
    // The visor goes over the finished head. Its path is kept after the tinted fill so that the
    // rim follows the same curve.
    Ellipse(cr, hx, hy, 58, 60);
    SetColor(cr, Hex(0xBFE6FF), 0.35);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF), 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  return s;
}

// ---- Interface pictures -----------------------------------------------------------------------

cairo_surface_t* Button(Rgb c) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(256, 96, cr);
  // The dark plate reaches down to y 92 and the face drawn over it ends at 84, which leaves a lip
  // of 8 pixels that looks like thickness.
  RoundRect(cr, 4, 8, 248, 84, 30);
  SetColor(cr, Darker(c, 0.55));
  cairo_fill(cr);
  RoundRect(cr, 4, 4, 248, 80, 30);
  FillShaded(cr, c, 4, 4, 4, 84, 3);
  Gloss(cr, 4, 4, 248, 80, 0.4);
  cairo_destroy(cr);
  return s;
}

// Alpha applies to the filling alone; the outer border is opaque. That border is 8 wide and
// centred 6 from the edge, so it begins 2 pixels inside the picture and is not cut off.
cairo_surface_t* Panel(Rgb fill, Rgb border, double alpha) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(512, 512, cr);
  RoundRect(cr, 6, 6, 500, 500, 36);
  SetColor(cr, fill, alpha);
  cairo_fill_preserve(cr);
  SetColor(cr, border);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  RoundRect(cr, 22, 22, 468, 468, 26);
  SetColor(cr, Lighter(border, 0.4), 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

// Both variants trace the same outline on the same canvas size, so a frame laid over a back lines
// up with it. The frame alone leaves its middle transparent.
cairo_surface_t* Bar(bool frameOnly) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(512, 48, cr);
  RoundRect(cr, 3, 3, 506, 42, 20);
  if (!frameOnly) {
    SetColor(cr, Hex(0x1A1C24), 0.85);
    cairo_fill_preserve(cr);
  }
  SetColor(cr, Hex(0xE8E8F0));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* Coin(int count) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(128, 128, cr);
  const double pos[][2] = {{64, 64}, {46, 78}, {82, 78}, {64, 46}};
  // Only a count of 1 gives the single large coin; any other value draws the pile of four.
  int n = count == 1 ? 1 : 4;
  // Goes from last to first, so the first position ends up on top of the pile.
  for (int i = n - 1; i >= 0; --i) {
    double x = n == 1 ? 64 : pos[i][0], y = n == 1 ? 64 : pos[i][1], r = n == 1 ? 54 : 34;
    Ellipse(cr, x, y, r, r);
    FillShaded(cr, Hex(0xF5C431), x - r, y - r, x + r, y + r, 4);
    Ellipse(cr, x, y, r * 0.75, r * 0.75);
    SetColor(cr, Hex(0xC8931A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    CenteredText(cr, "G", x, y, r * 0.95, Hex(0xFFE890), Hex(0x9A6A00));
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* Gem(int count) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(128, 128, cr);
  const double pos[][2] = {{64, 52}, {40, 80}, {88, 80}};
  // As with coins, any count but 1 draws the pile, here of three, painted from last to first.
  int n = count == 1 ? 1 : 3;
  for (int i = n - 1; i >= 0; --i) {
    double x = n == 1 ? 64 : pos[i][0], y = n == 1 ? 64 : pos[i][1], r = n == 1 ? 52 : 32;
    double xy[] = {x - r * 0.6, y - r * 0.55, x + r * 0.6, y - r * 0.55, x + r, y - r * 0.1, x, y + r, x - r, y - r * 0.1};
    PolygonPath(cr, xy, 5);
    FillShaded(cr, Hex(0x3FD5E8), x - r, y - r, x + r, y + r, 3);
    // The upper four corners of the outline again, tinted white to look like the top facet.
    double f[] = {x - r * 0.6, y - r * 0.55, x + r * 0.6, y - r * 0.55, x + r, y - r * 0.1, x - r, y - r * 0.1};
    PolygonPath(cr, f, 4);
    SetColor(cr, Hex(0xFFFFFF), 0.5);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* RandomBox(bool open) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(160, 160, cr);
  Glow(cr, 80, 90, 80, Hex(0xFFE27A), open ? 0.9 : 0.4);
  RoundRect(cr, 22, 70, 116, 80, 8);
  FillShaded(cr, Hex(0x9B4DE0), 22, 70, 138, 150, 4);
  cairo_rectangle(cr, 72, 70, 16, 80);
  SetColor(cr, Hex(0xFFD23F));
  cairo_fill(cr);
  // The lid is drawn by the same code whether open or shut. When open, it is first turned about
  // the point (30, 40) near its left end; the negative angle lifts the right end. The restore puts
  // the question mark back in untilted coordinates.
  cairo_save(cr);
  if (open) {
    cairo_translate(cr, 30, 40);
    cairo_rotate(cr, -0.5);
    cairo_translate(cr, -30, -40);
  }
  RoundRect(cr, 14, 46, 132, 30, 6);
  FillShaded(cr, Hex(0xB06CFF), 14, 46, 146, 76, 4);
  cairo_rectangle(cr, 72, 46, 16, 30);
  SetColor(cr, Hex(0xFFD23F));
  cairo_fill(cr);
  cairo_restore(cr);
  if (!open) CenteredText(cr, "?", 80, 112, 46, Hex(0xFFFFFF), Hex(0x4A1A80));
  cairo_destroy(cr);
  return s;
}

// Calls glyph with the origin at the badge's centre and 40 pixels to the unit, so the round badge
// has a radius of 1.45 and a line width of 0.05 is 2 pixels. Glyphs give all sizes, including
// outlines and text, in these units. The scaling is never undone, because the context is destroyed
// right after.
cairo_surface_t* IconBadge(Rgb c, const std::function<void(cairo_t*)>& glyph) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(128, 128, cr);
  Ellipse(cr, 64, 64, 58, 58);
  FillShaded(cr, c, 6, 6, 122, 122, 4);
  Gloss(cr, 6, 6, 116, 116, 0.3);
  cairo_translate(cr, 64, 64);
  cairo_scale(cr, 40, 40);
  glyph(cr);
  cairo_destroy(cr);
  return s;
}

void Letter(cairo_t* cr, const char* t) { CenteredText(cr, t, 0, 0, 1.2, Hex(0xFFFFFF), Hex(0x202020)); }

void GearGlyph(cairo_t* cr) {
  StarPath(cr, 0, 0, 0.85, 0.62, 8);
  FillFlat(cr, Hex(0xF0F0F0), 0.05);
  Ellipse(cr, 0, 0, 0.28, 0.28);
  FillFlat(cr, Hex(0x555555), 0.03);
}

// Shrinks the figure's unit box to 0.85 so that it stays clear of the badge's rim. An unknown key
// draws nothing and leaves a bare badge. Seeding with the key itself gives the same details on
// each run.
void GenericFigure(cairo_t* cr, const char* key) {
  Dice d(key);
  if (const Figure* f = FigureByKey(key)) {
    cairo_scale(cr, 0.85, 0.85);
    DrawFigure(cr, *f, 1, d);
  }
}

// The hand beside the hand-HP gauge: a fist on a badge whose colour runs from healthy green to
// knocked-out grey; hurt hands carry plasters, a knocked-out one a bandage and dizzy stars.
cairo_surface_t* HandIcon(const std::string& name) {
  // A name outside these three counts as healthy, so the lookup cannot fail. The state also
  // indexes the badge colours below.
  int state = name == "hand_hurt" ? 1 : name == "hand_badlyhurt" ? 2 : name == "hand_knockedout" ? 3 : 0;
  const Rgb badge[] = {Hex(0x3CC46A), Hex(0xF2C14E), Hex(0xF28A1E), Hex(0x6A6F7A)};
  Rgb skin = state == 3 ? Hex(0xC9A48A) : Hex(0xF2C29A);
  return IconBadge(badge[state], [state, skin](cairo_t* cr) {
    RoundRect(cr, -0.7, -0.55, 1.4, 1.1, 0.35);
    FillShaded(cr, skin, -0.7, -0.55, 0.7, 0.55, 0.05);
    SetColor(cr, Darker(skin, 0.4));
    cairo_set_line_width(cr, 0.07);
    for (int k = 1; k < 4; ++k) {
      cairo_move_to(cr, -0.7 + k * 0.35, -0.55);
      cairo_line_to(cr, -0.7 + k * 0.35, -0.15);
    }
    cairo_stroke(cr);
    // One plaster for state 1, two for state 2 and none for state 3, which has the bandage
    // instead. The second is mirrored: shifted to the right and tilted the other way.
    for (int k = 0; k < (state == 3 ? 0 : state); ++k) {
      cairo_save(cr);
      cairo_translate(cr, -0.3 + k * 0.6, 0.2);
      cairo_rotate(cr, k ? -0.6 : 0.6);
      RoundRect(cr, -0.3, -0.1, 0.6, 0.2, 0.06);
      FillFlat(cr, Hex(0xFFF0DC), 0.03);
      cairo_restore(cr);
    }
    if (state == 3) {
      RoundRect(cr, -0.78, -0.12, 1.56, 0.32, 0.05);
      FillFlat(cr, Hex(0xFFFFFF), 0.03);
      for (int k = 0; k < 3; ++k) {
        StarPath(cr, -0.6 + k * 0.6, -0.95 + (k % 2) * 0.15, 0.22, 0.09, 5);
        FillFlat(cr, Hex(0xFFE066), 0.02);
      }
    }
  });
}

// Maps an exact name to a function that draws a fresh surface on each call, so nothing is cached
// and the caller destroys what it gets. The table itself is built once, on first use.
const std::map<std::string, std::function<cairo_surface_t*()>>& Interface() {
  static const std::map<std::string, std::function<cairo_surface_t*()>> m = {
      {"ui_button", [] { return Button(Hex(0x3A8EF0)); }},
      {"ui_button_green", [] { return Button(Hex(0x3CC46A)); }},
      {"ui_button_red", [] { return Button(Hex(0xE8473C)); }},
      {"ui_button_gray", [] { return Button(Hex(0x8A8F99)); }},
      {"ui_panel", [] { return Panel(Hex(0xFFF6E4), Hex(0xA0703A), 0.97); }},
      {"ui_panel_dark", [] { return Panel(Hex(0x141824), Hex(0x5A6A8A), 0.88); }},
      {"ui_bar_back", [] { return Bar(false); }},
      {"ui_bar_frame", [] { return Bar(true); }},
      {"coin", [] { return Coin(1); }},
      {"coins", [] { return Coin(4); }},
      {"gem", [] { return Gem(1); }},
      {"gems", [] { return Gem(3); }},
      {"randombox", [] { return RandomBox(false); }},
      {"randombox_open", [] { return RandomBox(true); }},
      {"ui_close", [] { return IconBadge(Hex(0xE8473C), [](cairo_t* cr) { Letter(cr, "X"); }); }},
      {"ui_lock", [] {
         return IconBadge(Hex(0x5A5F6A), [](cairo_t* cr) {
           SetColor(cr, Hex(0xE0E0E0));
           cairo_set_line_width(cr, 0.16);
           cairo_arc(cr, 0, -0.2, 0.35, M_PI, 2 * M_PI);
           cairo_stroke(cr);
           // The body starts at the height where the shackle's arc ends, and being drawn second it
           // covers the lower ends of the stroke.
           RoundRect(cr, -0.55, -0.2, 1.1, 0.85, 0.12);
           FillShaded(cr, Hex(0xF2C14E), -0.55, -0.2, 0.55, 0.65, 0.05);
         });
       }},
      {"ui_star", [] {
         return IconBadge(Hex(0x3A5FD0), [](cairo_t* cr) {
           StarPath(cr, 0, 0.05, 0.9, 0.4, 5);
           FillShaded(cr, Hex(0xFFD23F), -0.9, -0.9, 0.9, 0.9, 0.05);
         });
       }},
      {"goldbar_icon", [] { return IconBadge(Hex(0x7A4A1A), [](cairo_t* cr) { GenericFigure(cr, "goldbar"); }); }},
      {"icon_power", [] { return IconBadge(Hex(0xE8473C), [](cairo_t* cr) { Letter(cr, "P"); }); }},
      {"icon_critical", [] {
         return IconBadge(Hex(0xF28A1E), [](cairo_t* cr) {
           StarPath(cr, 0, 0, 0.9, 0.35, 8);
           FillFlat(cr, Hex(0xFFF2A0), 0.05);
         });
       }},
      {"icon_hand", [] { return IconBadge(Hex(0xD9A070), [](cairo_t* cr) { Letter(cr, "H"); }); }},
      {"icon_heal", [] {
         return IconBadge(Hex(0x3CC46A), [](cairo_t* cr) {
           // The two bars go into one path and run in the same direction, so their overlap stays
           // filled. The outline is 0 because a stroke would draw the bars' edges across the
           // middle of the cross.
           cairo_rectangle(cr, -0.22, -0.7, 0.44, 1.4);
           cairo_rectangle(cr, -0.7, -0.22, 1.4, 0.44);
           FillFlat(cr, Hex(0xFFFFFF), 0);
         });
       }},
      {"icon_speed", [] { return IconBadge(Hex(0x3A8EF0), [](cairo_t* cr) { GenericFigure(cr, "lightning-of-zeus"); }); }},
      {"icon_skill", [] { return IconBadge(Hex(0x7A4AE0), [](cairo_t* cr) { Letter(cr, "S"); }); }},
      {"icon_auto", [] { return IconBadge(Hex(0x2AB0A0), [](cairo_t* cr) { Letter(cr, "A"); }); }},
      {"icon_shop", [] { return IconBadge(Hex(0xF2B705), [](cairo_t* cr) { Letter(cr, "$"); }); }},
      {"icon_options", [] { return IconBadge(Hex(0x5A5F6A), GearGlyph); }},
      {"icon_trophy", [] { return IconBadge(Hex(0xC89A2A), [](cairo_t* cr) { GenericFigure(cr, "dionysus's-cup"); }); }},
      {"icon_things", [] { return IconBadge(Hex(0x8A5A34), [](cairo_t* cr) { GenericFigure(cr, "brick"); }); }},
      {"icon_challenge", [] { return IconBadge(Hex(0xB02A2A), [](cairo_t* cr) { GenericFigure(cr, "weapon"); }); }},
      {"icon_sound", [] { return IconBadge(Hex(0x3A8EF0), [](cairo_t* cr) { Letter(cr, "♪"); }); }},
      {"icon_music", [] { return IconBadge(Hex(0x7A4AE0), [](cairo_t* cr) { Letter(cr, "♫"); }); }},
      {"icon_cloud", [] {
         return IconBadge(Hex(0x5AA0E0), [](cairo_t* cr) {
           // Brings the cloud, which is laid out in pixels, into badge units: its size of 30
           // becomes 0.36.
           cairo_scale(cr, 0.012, 0.012);
           Cloud(cr, 0, 10, 30, 1);
         });
       }},
      {"icon_exit", [] { return IconBadge(Hex(0x8A8F99), [](cairo_t* cr) { Letter(cr, "⏻"); }); }},
      {"icon_ranking", [] {
         // A podium: the middle step highest, a star over it.
         return IconBadge(Hex(0x2A8A5A), [](cairo_t* cr) {
           // The three steps differ in top and height but all end at 0.65. Filling them as one
           // path shades them as a single block.
           cairo_rectangle(cr, -0.75, 0.05, 0.5, 0.6);
           cairo_rectangle(cr, -0.25, -0.3, 0.5, 0.95);
           cairo_rectangle(cr, 0.25, 0.25, 0.5, 0.4);
           FillShaded(cr, Hex(0xF0F0F0), -0.75, -0.3, 0.75, 0.65, 0.04);
           StarPath(cr, 0, -0.6, 0.28, 0.12, 5);
           FillFlat(cr, Hex(0xFFD23F), 0.03);
         });
       }},
      {"icon_medal", [] {
         // A medal on its ribbon.
         return IconBadge(Hex(0x3A5FD0), [](cairo_t* cr) {
           cairo_move_to(cr, -0.45, -0.8);
           cairo_line_to(cr, -0.1, -0.8);
           cairo_line_to(cr, 0.15, -0.1);
           cairo_line_to(cr, -0.2, -0.1);
           cairo_close_path(cr);
           cairo_move_to(cr, 0.45, -0.8);
           cairo_line_to(cr, 0.1, -0.8);
           cairo_line_to(cr, -0.15, -0.1);
           cairo_line_to(cr, 0.2, -0.1);
           cairo_close_path(cr);
           FillFlat(cr, Hex(0xE8473C), 0.03);
           // The disc's top, at -0.2, lies above the ribbon's lower ends at -0.1, so drawing it
           // second hides them.
           Ellipse(cr, 0, 0.25, 0.45, 0.45);
           FillShaded(cr, Hex(0xF2C14E), -0.45, -0.2, 0.45, 0.7, 0.05);
           StarPath(cr, 0, 0.25, 0.25, 0.11, 5);
           FillFlat(cr, Hex(0xFFF2A0), 0.02);
         });
       }},
      {"icon_info", [] { return IconBadge(Hex(0x3A8EF0), [](cairo_t* cr) { Letter(cr, "i"); }); }},
      // The call icon on a menu button: something can be claimed or bought.
      {"icon_call", [] { return IconBadge(Hex(0xFF2D2D), [](cairo_t* cr) { Letter(cr, "!"); }); }},
      {"icon_background", [] {
         // A mountain under a sun.
         return IconBadge(Hex(0x2AB0A0), [](cairo_t* cr) {
           Ellipse(cr, 0.35, -0.35, 0.22, 0.22);
           FillFlat(cr, Hex(0xFFE066), 0.03);
           cairo_move_to(cr, -0.85, 0.55);
           cairo_line_to(cr, -0.25, -0.3);
           cairo_line_to(cr, 0.1, 0.15);
           cairo_line_to(cr, 0.35, -0.05);
           cairo_line_to(cr, 0.85, 0.55);
           cairo_close_path(cr);
           FillFlat(cr, Hex(0xF0F0F0), 0.05);
         });
       }},
      {"btn_icon_expand", [] {
         return IconBadge(Hex(0x2A3A6A), [](cairo_t* cr) {
           SetColor(cr, Hex(0xFFFFFF));
           cairo_set_line_width(cr, 0.14);
           // The sign pairs mirror one arrow into the four corners. Its head sits at the outer
           // end, 0.7; the reduce icon below puts it at the inner end, 0.25, so those arrows point
           // to the centre.
           for (int sx : {-1, 1})
             for (int sy : {-1, 1}) {
               cairo_move_to(cr, sx * 0.2, sy * 0.2);
               cairo_line_to(cr, sx * 0.7, sy * 0.7);
               cairo_move_to(cr, sx * 0.7, sy * 0.35);
               cairo_line_to(cr, sx * 0.7, sy * 0.7);
               cairo_line_to(cr, sx * 0.35, sy * 0.7);
             }
           cairo_stroke(cr);
         });
       }},
      {"btn_icon_reduce", [] {
         return IconBadge(Hex(0x2A3A6A), [](cairo_t* cr) {
           SetColor(cr, Hex(0xFFFFFF));
           cairo_set_line_width(cr, 0.14);
           for (int sx : {-1, 1})
             for (int sy : {-1, 1}) {
               cairo_move_to(cr, sx * 0.7, sy * 0.7);
               cairo_line_to(cr, sx * 0.25, sy * 0.25);
               cairo_move_to(cr, sx * 0.25, sy * 0.6);
               cairo_line_to(cr, sx * 0.25, sy * 0.25);
               cairo_line_to(cr, sx * 0.6, sy * 0.25);
             }
           cairo_stroke(cr);
         });
       }},
  };
  return m;
}

cairo_surface_t* FeverLine(int variant) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(kW, 200, cr);
  // The two variants differ only in the seed, and so in the heights of their flames.
  Dice d(variant == 1 ? "fever-a" : "fever-b");
  // Runs from the bottom edge up, so the flames are dense red at their base and fade to clear
  // yellow at the top.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 200, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.3, 0.05, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.75, 0.1, 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.4, 0);
  cairo_set_source(cr, p);
  cairo_move_to(cr, 0, 200);
  // Each step draws one flame 24 wide, rising to a tip h above the bottom edge and falling back to
  // y 170, where the next begins. As kW is 24 steps, the loop runs 25 times and the last flame
  // lies past the right edge.
  for (double x = 0; x <= kW; x += 24) {
    double h = d.Range(60, 190);
    cairo_curve_to(cr, x + 4, 200 - h * 0.6, x + 8, 200 - h, x + 12, 200 - h);
    cairo_curve_to(cr, x + 16, 200 - h * 0.5, x + 20, 160, x + 24, 170);
  }
  cairo_line_to(cr, kW, 200);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_destroy(cr);
  return s;
}

// The title emblem: a fist smashing a brick in a burst, over a ribbon that the title scene
// writes the game's name on (the Korean and English art differ in the ribbon's colour).
cairo_surface_t* TitleArt(bool korean) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(500, 260, cr);
  cairo_save(cr);
  // Shrinks the emblem to 0.82 about (250, 80) and moves that point to y 100. The burst's topmost
  // reach, near y -25, then lands at about 14, inside the picture.
  cairo_translate(cr, 250, 100);
  cairo_scale(cr, 0.82, 0.82);
  cairo_translate(cr, -250, -80);
  Glow(cr, 250, 95, 130, Hex(0xFFB040), 0.45);  // fades out inside the picture
  StarPath(cr, 250, 95, 120, 55, 14, 0.1);
  FillShaded(cr, Hex(0xFFD23F), 130, -20, 370, 215, 3);
  // The brick, split.
  for (int side : {-1, 1}) {
    // Each half gets its own shift and tilt, undone before the next, so the halves move apart
    // evenly and their outer ends drop. The gradient spans -92 to 92 for both, so they are shaded
    // as parts of one brick.
    cairo_save(cr);
    cairo_translate(cr, 250 + side * 16, 120);
    cairo_rotate(cr, side * 0.22);
    RoundRect(cr, side < 0 ? -92 : 4, -24, 88, 48, 6);
    FillShaded(cr, Hex(0xC0502F), -92, -24, 92, 24, 3);
    cairo_restore(cr);
  }
  // The fist coming down on it.
  RoundRect(cr, 214, 10, 72, 70, 22);
  FillShaded(cr, Hex(0xF2C29A), 214, 10, 286, 80, 3);
  for (int k = 0; k < 3; ++k) {
    SetColor(cr, Hex(0xB07850));
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 232 + k * 18, 30);
    cairo_line_to(cr, 232 + k * 18, 52);
    cairo_stroke(cr);
  }
  RoundRect(cr, 222, -20, 56, 34, 8);
  FillShaded(cr, Hex(0xF4F4F0), 222, -20, 278, 14, 3);
  for (int k = 0; k < 4; ++k) {
    SetColor(cr, Hex(0xFFFFFF), 0.85);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 180 + k * 46, 0);
    cairo_line_to(cr, 196 + k * 36, 36);
    cairo_stroke(cr);
  }
  // From here on, coordinates are plain pixels again. The ribbon is drawn after the emblem and
  // covers its lower part.
  cairo_restore(cr);
  // The ribbon under the name.
  Rgb ribbon = korean ? Hex(0xB3202A) : Hex(0x2A3FB3);
  for (double side : {-1.0, 1.0}) {
    // A notched tail, mirrored by side: the right one runs from 455 to 500 with its notch at 480.
    // It starts 5 pixels under the ribbon's end at 460, so no seam shows.
    double tail[] = {250 + side * 205, 168, 250 + side * 250, 168, 250 + side * 230, 200, 250 + side * 250, 232, 250 + side * 205, 232};
    PolygonPath(cr, tail, 5);
    FillFlat(cr, Darker(ribbon, 0.3), 3);
  }
  RoundRect(cr, 40, 158, 420, 84, 14);
  FillShaded(cr, ribbon, 40, 158, 40, 242, 4);
  Gloss(cr, 40, 158, 420, 84, 0.25);
  cairo_destroy(cr);
  return s;
}

cairo_surface_t* BugPicture() {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(400, 400, cr);
  cairo_translate(cr, 200, 200);
  cairo_scale(cr, 150, 150);
  Dice d("bug");
  // Calls the figure's own draw function instead of DrawFigure, so no group finish is added. At
  // 150 pixels to the unit the box is 300 wide, with a margin of 50. If the key is not found, the
  // canvas stays transparent.
  if (const Figure* f = FigureByKey("bugthing")) f->draw(cr, 1, d);
  cairo_destroy(cr);
  return s;
}

}  // namespace

// Resolves a picture name in order: fixed names, the two prefixes, the two tables, then the planet
// and crack patterns. The first match wins, so a table entry starting with player_ or hand_ would
// never be reached. The caller owns the returned surface and gets null when nothing matches, which
// it must check.
cairo_surface_t* DrawScenery(const std::string& name) {
  // A new image surface starts fully transparent, so it needs no drawing.
  if (name == "empty") return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  if (name == "bug") return BugPicture();
  if (name == "fever01" || name == "fever02") return FeverLine(name == "fever01" ? 1 : 2);
  if (name == "TitleKor" || name == "TitleEng") return TitleArt(name == "TitleKor");
  if (name.rfind("player_", 0) == 0) return Player(name);
  if (name.rfind("hand_", 0) == 0) return HandIcon(name);
  if (auto it = Backgrounds().find(name); it != Backgrounds().end()) {
    cairo_t* cr;
    cairo_surface_t* s = Canvas(kW, kH, cr);
    Dice d(name);
    it->second(cr, d);
    cairo_destroy(cr);
    return s;
  }
  if (auto it = Interface().find(name); it != Interface().end()) return it->second();
  std::smatch m;
  static const std::regex planet("(astroid|planet|sun|blackhall)(\\d\\d)(zoomin|zoomout)", std::regex::icase);
  // The whole name has to match, so planet03zoominair does not pass as a planet layer. The two
  // digits are the level.
  if (std::regex_match(name, m, planet)) {
    std::string kind = m[1].str();
    // The pattern ignores case, but the drawing code compares the kind with lower-case words. The
    // unchanged name is still passed on as the seed.
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return PlanetLayer(kind, std::stoi(m[2].str()), m[3].str() == "zoomin" || m[3].str() == "Zoomin" ? "zoomin" : "zoomout", name);
  }
  static const std::regex crack("(zoomin|zoomout|blackhallcrack)(\\d+)");
  if (std::regex_match(name, m, crack)) {
    int n = std::stoi(m[2].str());
    std::string family = m[1].str();
    // The families count on different scales: zoomin10 and zoomout45 both give 0.5.
    double amount = family == "zoomin" ? n / 20.0 : n / 90.0;
    Rgb glow = family == "blackhallcrack" ? Hex(0xC070FF) : Hex(0xFFB060);
    // The family leads the seed text, as Cracks reads just its first six characters: zoomin,
    // zoomou or blackh. These differ, so each family has its own pattern, whatever the stage
    // number.
    return Cracks(amount, family + "|" + name, glow);
  }
  return nullptr;
}

}  // namespace art
