// The window at every size: the picture fills the letterbox, a click lands where the player
// sees it, a scaled-down window shows the picture of the full-size one, a frame drawn in parts
// equals one drawn whole, and an unchanged frame draws nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/window/Letterbox.h"
#include "app/window/SceneRenderer.h"
#include "app/window/TextureCanvas.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "tests/window_draw/WindowWorld.h"

namespace tbtest {
namespace {

std::string Shot(const std::string& name) {
  return ShotPath("window_test_" + name + ".png");
}

const Size kSizes[] = {{576, 1024}, {555, 987}, {346, 614}, {900, 700}, {400, 1000}, {144, 256}};

// Five tappable squares, at the corners and the centre of the logical screen (world units).
const pf::Vec2 kProbes[] = {{-268, 492}, {268, 492}, {0, 0}, {-268, -492}, {268, -492}};

void BuildProbeScene(pf::Scene& scene) {
  for (int i = 0; i < 5; ++i) {
    pf::Object* o = scene.Create("Probe" + std::to_string(i));
    o->SetLocalPosition({kProbes[i].x, kProbes[i].y, 0});
    o->SetSize({40, 40});
    o->Add<pf::Image>()->SetColor({1, 0.5f, 0, 1});
    o->SetAcceptsTaps(true);
    o->Add<pf::Button>()->onClick = {"Probe.Hit" + std::to_string(i)};
  }
}

// A left click at a window position (its own units), pressed and released.
void Click(float x, float y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(std::lround(x));
    e.button.y = static_cast<Sint32>(std::lround(y));
    SDL_PushEvent(&e);
  }
}

TEST(WindowSizes, ThePictureFillsTheLetterboxAtEverySize) {
  WindowWorld w;
  ASSERT_TRUE(w.Open(576, 1024)) << w.error();
  for (Size s : kSizes) {
    SCOPED_TRACE(Name(s));
    w.window().Resize(s.w, s.h);
    w.Frames(2);
    tb::Letterbox box = tb::Letterbox::Fit({s.w, s.h}, {s.w, s.h});
    SDL_Surface* picture = w.Picture(Shot("size"));
    ASSERT_NE(picture, nullptr) << w.error();
    EXPECT_EQ(picture->w, box.viewport.w);
    EXPECT_EQ(picture->h, box.viewport.h);
    SDL_FreeSurface(picture);
  }
}

TEST(WindowSizes, ClicksLandOnTheLogicalScreenAtEverySize) {
  WindowWorld w;
  w.engine().AddSceneBuilder("Probe", BuildProbeScene);
  std::vector<int> hits;
  for (int i = 0; i < 5; ++i)
    w.engine().operations().Add("Probe.Hit" + std::to_string(i), nullptr,
                                [&hits, i] { hits.push_back(i); });
  ASSERT_TRUE(w.Open(576, 1024, "Probe")) << w.error();
  for (Size s : kSizes) {
    SCOPED_TRACE(Name(s));
    w.window().Resize(s.w, s.h);
    w.Frames(1);
    tb::Letterbox box = tb::Letterbox::Fit({s.w, s.h}, {s.w, s.h});
    for (int i = 0; i < 5; ++i) {
      hits.clear();
      // The probe's centre as the player sees it in the window.
      float x = box.viewport.x + (kProbes[i].x + 288) * box.scale;
      float y = box.viewport.y + (512 - kProbes[i].y) * box.scale;
      Click(x, y);
      w.Frames(1);
      EXPECT_EQ(hits, std::vector<int>{i}) << "probe " << i;
    }
    // A click on a bar, beside a corner probe, reaches nothing.
    if (box.viewport.x > 4 || box.viewport.y > 4) {
      hits.clear();
      Click(box.viewport.x > 4 ? box.viewport.x - 3 : box.viewport.x + 5,
            box.viewport.y > 4 ? box.viewport.y - 3 : box.viewport.y + 5);
      w.Frames(1);
      EXPECT_TRUE(hits.empty());
    }
  }
}

// How a full-size picture differs from the smaller one of the same frame, in cells of 4 x 4
// of the smaller one's pixels: each cell's mean colour against the nearest of the full-size
// picture's at the same place, shifted by up to 2 pixels (letters rendered at another size
// move their edges and lines by a pixel or two; a misplaced, missing or wrongly scaled picture
// changes whole cells). The mean difference of the cells' colours, and the share of cells
// whose colour is far apart.
struct Difference {
  double mean = 0, farShare = 0;
};

// A picture's channels averaged down to w x h, as a summed-area table per channel.
struct Sums {
  int w, h;
  std::vector<double> t[3];  // (w + 1) x (h + 1)
  Sums(SDL_Surface* s, int width, int height) : w(width), h(height) {
    const double fx = static_cast<double>(s->w) / w, fy = static_cast<double>(s->h) / h;
    for (auto& v : t) v.assign(static_cast<std::size_t>((w + 1) * (h + 1)), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int x0 = static_cast<int>(x * fx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * fx));
        int y0 = static_cast<int>(y * fy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * fy));
        double sum[3] = {0, 0, 0};
        for (int yy = y0; yy < y1; ++yy) {
          auto* row =
              reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + yy * s->pitch);
          for (int xx = x0; xx < x1; ++xx)
            for (int c = 0; c < 3; ++c) sum[c] += (row[xx] >> (8 * c)) & 0xff;
        }
        for (int c = 0; c < 3; ++c)
          At(c, x + 1, y + 1) =
              sum[c] / ((x1 - x0) * (y1 - y0)) + At(c, x, y + 1) + At(c, x + 1, y) - At(c, x, y);
      }
  }
  double& At(int c, int x, int y) { return t[c][static_cast<std::size_t>(y * (w + 1) + x)]; }
  double Cell(int c, int x, int y, int n) {
    return (At(c, x + n, y + n) - At(c, x, y + n) - At(c, x + n, y) + At(c, x, y)) / (n * n);
  }
};

Difference Compare(SDL_Surface* full, SDL_Surface* small) {
  constexpr int kCell = 4, kShift = 2;
  Sums big(full, small->w, small->h), mine(small, small->w, small->h);
  Difference d;
  int cells = 0, far = 0;
  for (int y = 0; y + kCell <= small->h; y += kCell)
    for (int x = 0; x + kCell <= small->w; x += kCell) {
      double nearest = 1e9, meanOfNearest = 0;
      for (int dy = -kShift; dy <= kShift; ++dy)
        for (int dx = -kShift; dx <= kShift; ++dx) {
          if (x + dx < 0 || y + dy < 0 || x + dx + kCell > small->w || y + dy + kCell > small->h)
            continue;
          double worst = 0, sum = 0;
          for (int c = 0; c < 3; ++c) {
            double diff = std::abs(big.Cell(c, x + dx, y + dy, kCell) - mine.Cell(c, x, y, kCell));
            worst = std::max(worst, diff);
            sum += diff / 3;
          }
          if (worst < nearest) nearest = worst, meanOfNearest = sum;
        }
      d.mean += meanOfNearest;
      far += nearest > 32;
      ++cells;
    }
  d.mean /= cells;
  d.farShare = static_cast<double>(far) / cells;
  return d;
}

// The same frame of a scene at two window sizes.
void ExpectSamePicture(const std::string& scene, pf::Language language, int frames, Size small) {
  SDL_Surface* pictures[2] = {nullptr, nullptr};
  const Size sizes[2] = {{576, 1024}, small};
  for (int i = 0; i < 2; ++i) {
    WindowWorld w(language);
    ASSERT_TRUE(w.Open(sizes[i].w, sizes[i].h, scene)) << w.error();
    w.Frames(frames);
    pictures[i] =
        w.Picture(Shot(scene + (language == pf::Language::Korean ? "Ko" : "En") + Name(sizes[i])));
    ASSERT_NE(pictures[i], nullptr) << w.error();
  }
  Difference d = Compare(pictures[0], pictures[1]);
  EXPECT_LT(d.mean, 2.0) << scene << " at " << Name(small);
  EXPECT_LT(d.farShare, 0.01) << scene << " at " << Name(small);
  for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
}

TEST(WindowPicture, AScaledWindowShowsTheFullSizePicture) {
  ExpectSamePicture("Title", pf::Language::Korean, 30, {346, 614});
  ExpectSamePicture("Title", pf::Language::English, 30, {555, 987});
  ExpectSamePicture("Main", pf::Language::Korean, 30, {346, 614});
}

// Pictures drawn frame by frame in changed parts only, and the same frame drawn whole (after a
// resize there and back), are the same to the pixel.
TEST(WindowPicture, AFrameDrawnInPartsEqualsOneDrawnWhole) {
  for (const char* scene : {"Title", "Main"}) {
    SCOPED_TRACE(scene);
    WindowWorld w;
    ASSERT_TRUE(w.Open(555, 987, scene)) << w.error();
    for (int i = 0; i < 40; ++i) {
      if (i % 3 == 0 && std::string(scene) == "Main") {
        w.engine().PostPointerDown({0, 0});
        w.engine().PostPointerUp({0, 0});
      }
      w.Frames(1);
    }
    SDL_Surface* parts = w.Picture(Shot("parts"));
    w.window().Resize(300, 500);
    w.window().Resize(555, 987);
    SDL_Surface* whole = w.Picture(Shot("whole"));
    ASSERT_TRUE(parts && whole) << w.error();
    ASSERT_EQ(parts->w, whole->w);
    ASSERT_EQ(parts->h, whole->h);
    int differing = 0;
    for (int y = 0; y < parts->h; ++y)
      differing +=
          std::memcmp(static_cast<Uint8*>(parts->pixels) + y * parts->pitch,
                      static_cast<Uint8*>(whole->pixels) + y * whole->pitch, parts->w * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows that differ";
    SDL_FreeSurface(parts);
    SDL_FreeSurface(whole);
  }
}

TEST(WindowPicture, AnUnchangedFrameDrawsNothingAndTheIdleTitleLittle) {
  WindowWorld probe;
  probe.engine().AddSceneBuilder("Probe", BuildProbeScene);
  ASSERT_TRUE(probe.Open(555, 987, "Probe")) << probe.error();
  probe.Frames(2);
  for (int i = 0; i < 5; ++i) {
    probe.Frames(1);
    EXPECT_EQ(probe.window().redrawnPixels(), 0u);
  }
  WindowWorld title;
  ASSERT_TRUE(title.Open(555, 987, "Title")) << title.error();
  title.Frames(30);
  std::size_t most = 0;
  for (int i = 0; i < 30; ++i) {
    title.Frames(1);
    most = std::max(most, title.window().redrawnPixels());
  }
  EXPECT_GT(most, 0u);                // the prompt pulses
  EXPECT_LT(most, 555u * 987u / 10);  // and nothing else is drawn again
}

// The texture canvas (what a graphics card draws) and the software canvas lay out and draw the
// same picture, at full size and scaled, frame after frame (here SDL's software renderer stands
// in for the graphics card).
TEST(WindowPicture, TheTextureCanvasDrawsWhatTheSoftwareCanvasDraws) {
  WindowWorld w;
  ASSERT_TRUE(w.Open(576, 1024, "Title")) << w.error();
  SDL_Window* other = SDL_CreateWindow("texture canvas", 0, 0, 576, 1024, 0);
  ASSERT_NE(other, nullptr) << SDL_GetError();
  SDL_Renderer* renderer =
      SDL_CreateRenderer(other, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  for (Size s : {Size{576, 1024}, Size{346, 614}}) {
    SCOPED_TRACE(Name(s));
    w.window().Resize(s.w, s.h);
    tb::Letterbox box = tb::Letterbox::Fit({s.w, s.h}, {s.w, s.h});
    SDL_Surface* pictures[2] = {nullptr, nullptr};
    {
      tb::TextureCanvas canvas(renderer);
      tb::SceneRenderer scene(canvas, w.engine().log(),
                              std::string(TAPBREAK_BINARY_DIR) + "/assets/sprites");
      std::string error;
      ASSERT_TRUE(canvas.Resize(box, error)) << error;
      ASSERT_TRUE(scene.Open(error)) << error;
      for (int i = 0; i < 20; ++i) {
        w.Frames(1);
        canvas.Update(scene.Build(w.engine(), box.scale));
      }
      pictures[0] = canvas.ReadPixels();
    }
    pictures[1] = w.Picture(Shot("software"));
    ASSERT_TRUE(pictures[0] && pictures[1]) << SDL_GetError();
    Difference d = Compare(pictures[0], pictures[1]);
    EXPECT_LT(d.mean, 2.0);
    EXPECT_LT(d.farShare, 0.01);
    for (SDL_Surface* p : pictures) SDL_FreeSurface(p);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(other);
}

}  // namespace
}  // namespace tbtest
