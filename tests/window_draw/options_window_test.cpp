// The options in the window: labels rewritten every frame with the same text draw nothing
// again, a language change redraws them; the gift-code field takes typing through the input
// method, shows the syllable being composed and keeps 20 characters.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WindowWorld.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "state/StateKeys.h"

namespace {

using tbtest::WindowWorld;

void Push(SDL_Event e) { SDL_PushEvent(&e); }

// A click at a world point of the full-size window (576 x 1024, no bars).
void ClickAt(pf::Vec3 world) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(std::lround(world.x + 288));
    e.button.y = static_cast<Sint32>(std::lround(512 - world.y));
    Push(e);
  }
}

void Composing(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  SDL_strlcpy(e.edit.text, text, sizeof e.edit.text);
  Push(e);
}

void Typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  Push(e);
}

void Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  Push(e);
}

// Pixels of the composing highlight's yellow inside an object's box in the window's picture.
int YellowPixels(WindowWorld& w, const pf::Object& o) {
  SDL_Surface* s = w.Picture(testing::TempDir() + "options_window.png");
  if (!s) return -1;
  pf::Object::Bounds b = o.WorldBounds();
  int n = 0;
  for (int y = static_cast<int>(512 - b.top); y < static_cast<int>(512 - b.bottom); ++y)
    for (int x = static_cast<int>(b.left + 288); x < static_cast<int>(b.right + 288); ++x) {
      Uint32 v =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
      int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, bl = v & 0xff;
      if (r > 200 && g > 180 && bl < 150) ++n;
    }
  SDL_FreeSurface(s);
  return n;
}

struct OptionsWindow {
  OptionsWindow() {
    tb::StateKeys(w.store()).UpdateInfo177.Set(0);
    ok = w.Open(576, 1024, "Main");
    w.Frames(2);
  }
  pf::Object* Find(const std::string& name) { return w.engine().scene()->Find(name); }
  WindowWorld w;
  bool ok = false;
};

TEST(OptionsWindow, UnchangedLabelsDrawNothingAgainAndALanguageChangeRedrawsThem) {
  OptionsWindow t;
  ASSERT_TRUE(t.ok) << t.w.error();
  t.w.engine().CallOperation("OptionCntl.OptionPanelOnOff");
  t.w.Frames(3);
  for (int i = 0; i < 5; ++i) {
    t.w.Frames(1);
    EXPECT_EQ(t.w.window().redrawnPixels(), 0u) << "every label was written again, with its text";
  }
  t.w.engine().CallOperation("OptionCntl.EnglishLanguage");
  t.w.Frames(1);
  EXPECT_GT(t.w.window().redrawnPixels(), 0u);
  EXPECT_EQ(t.Find("OptionText")->Get<pf::Text>()->text(), "Option");
}

TEST(OptionsWindow, TheCodeFieldShowsTheSyllableBeingComposedAndKeepsTwentyCharacters) {
  OptionsWindow t;
  ASSERT_TRUE(t.ok) << t.w.error();
  t.w.engine().CallOperation("OptionCntl.CodeWindowOpen");
  t.w.Frames(2);
  pf::Object* field = t.Find("CodeText");
  ClickAt(field->WorldPosition());
  t.w.Frames(2);
  EXPECT_EQ(YellowPixels(t.w, *field), 0);
  Composing("코");
  t.w.Frames(1);
  EXPECT_GT(YellowPixels(t.w, *field), 20) << "the syllable being composed shows, highlighted";
  Key(SDLK_RETURN);  // the input method's own key while it composes: the typing goes on
  Typed("코");
  t.w.Frames(1);
  EXPECT_EQ(YellowPixels(t.w, *field), 0) << "typed, it reads as the rest";
  Typed("드quemtaxir3016abcdefgh");
  Key(SDLK_RETURN);
  t.w.Frames(2);
  EXPECT_EQ(field->Get<pf::InputField>()->text(), "코드quemtaxir3016abcde");
}

}  // namespace
