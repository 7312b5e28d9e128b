// A kit panel drawn by the window's scene renderer into a picture in memory (SDL's software
// renderer, no display needed): the frame shows, and a list's rows show only inside its view.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "app/window/SceneRenderer.h"
#include "app/window/TextureCanvas.h"
#include "platform/PanelKit.h"

namespace tb {
namespace {

struct Rgb {
  int r, g, b;
};

class KitDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    engine_.log().SetEcho(false);
  }
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    TTF_Quit();
  }
  // Draws the engine's scene on a canvas of the logical size over its backdrop, and keeps the
  // picture.
  void Draw() {
    TextureCanvas canvas(renderer_);
    SceneRenderer scene(canvas, engine_.log(), "");
    std::string error;
    const SDL_Point size{kLogicalWidth, kLogicalHeight};
    ASSERT_TRUE(canvas.Resize(Letterbox::Fit(size, size), error)) << error;
    ASSERT_TRUE(scene.Open(error)) << error;
    canvas.Update(scene.Build(engine_, 1));
    SDL_Surface* shown = canvas.ReadPixels();
    ASSERT_NE(shown, nullptr) << SDL_GetError();
    SDL_BlitSurface(shown, nullptr, surface_, nullptr);
    SDL_FreeSurface(shown);
  }
  // The pixel at a world point (origin at the screen's centre, y up).
  Rgb At(float x, float y) const {
    int px = static_cast<int>(kLogicalWidth / 2 + x), py = static_cast<int>(kLogicalHeight / 2 - y);
    auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[px];
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
  }

  pf::Store store_;
  pf::Engine engine_{store_};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(KitDrawing, APanelDrawsItsFrameAndClipsItsListToTheView) {
  pf::PanelKit::List list{};
  pf::Object* row = nullptr;
  engine_.AddSceneBuilder("Main", [&](pf::Scene& s) {
    pf::PanelKit kit(s);
    pf::PanelKit::Panel p = kit.AddPanel({.name = "ShopPanel",
                                          .size = {500, 800},
                                          .caption = "상점",
                                          .closeOperation = "Shop.Close",
                                          .modal = true,
                                          .hidden = false});
    list = kit.AddScrollView(
        {.name = "shopScrollRect", .parent = p.root, .at = p.bodyAt, .size = p.bodySize});
    for (int i = 0; i < 10; ++i)
      if (pf::Object* o =
              kit.AddRow(list.content, {.name = "Item" + std::to_string(i),
                                        .buttonName = "Item" + std::to_string(i) + "Btn",
                                        .buttonLabel = "구매"})
                  .object;
          i == 4)
        row = o;
  });
  engine_.LoadScene("Main");
  engine_.Frame();
  // The view spans y -384 .. 312 (the frame's body under its caption band). Scrolled so that
  // the fifth row straddles the view's top edge.
  pf::Object::Bounds view = list.object->WorldBounds();
  ASSERT_FLOAT_EQ(view.top, 312);
  float rowTop = row->WorldBounds().top, scroll = (view.top + 40) - rowTop;
  list.view->ScrollBy(scroll);
  ASSERT_FLOAT_EQ(row->WorldBounds().top, view.top + 40);
  Draw();

  Rgb layer = At(0, -480);  // the dim layer over the backdrop
  EXPECT_LT(layer.r + layer.g + layer.b, kBackdrop.r + kBackdrop.g + kBackdrop.b);
  Rgb frame = At(-200, 340);  // the caption band: the dark blue frame
  EXPECT_GT(frame.b, frame.r);
  EXPECT_GT(frame.b, 30);
  // The row's button at the right: blue inside the view, cut off above its top edge.
  const float buttonX = 141;
  Rgb inside = At(buttonX, view.top - 10), above = At(buttonX, view.top + 10);
  EXPECT_GT(inside.b, 150) << "the button inside the view";
  EXPECT_EQ(above.r, frame.r);
  EXPECT_EQ(above.g, frame.g);
  EXPECT_EQ(above.b, frame.b) << "the button above the view is clipped";
}

}  // namespace
}  // namespace tb
