// The desktop's link opener: an https address goes to xdg-open as its one argument, and only
// while the settings allow it; anything else is written to the log.
#include "app/driver/LinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/driver/Program.h"
#include "platform/Log.h"

namespace {

using Args = std::vector<std::string>;

// Stands in for the process starter: each call's argument list is kept in `calls`, and `starts` is
// the answer given back. The function from Spawn() captures `this`, so an Opened must stay in
// place and outlive the opener that holds it.
struct Opened {
  std::vector<Args> calls;
  bool starts = true;
  tb::LinkOpener::Spawn Spawn() {
    return [this](const Args& argv) {
      calls.push_back(argv);
      return starts;
    };
  }
};

TEST(LinkOpener, OpensAnHttpsAddressOnlyWhileAllowed) {
  pf::Log log;
  log.SetEcho(false);
  Opened allowed, refused;
  tb::LinkOpener on(true, log, allowed.Spawn()), off(false, log, refused.Spawn());
  // Characters a shell would act on, with no space among them; the address has to arrive unchanged
  // as the second element of the argument list.
  const std::string odd = "https://tapbreak.example/rating?x=1&y=$(id);`id`|id";
  on(odd);
  off("https://tapbreak.example/rating");
  EXPECT_EQ(allowed.calls, (std::vector<Args>{{"xdg-open", odd}}))
      << "one argument, no shell: the address is never interpreted";
  EXPECT_TRUE(refused.calls.empty());
  EXPECT_EQ(log.Lines(), Args{"link not opened (the settings do not allow opening links): "
                              "https://tapbreak.example/rating"});
}

TEST(LinkOpener, AnythingButAnHttpsAddressIsOnlyLogged) {
  // Near misses matter most here: a scheme with nothing after it, a space or line break inside,
  // bytes beyond ASCII, and the scheme in capitals are all refused.
  for (const char* url : {"http://tapbreak.example", "file:///etc/passwd", "https://", "--help",
                          "javascript:alert(1)", "https://a.example/ b", "https://a.example/\n-x",
                          "https://a.example/\xED\x95\x9C", "HTTPS://a.example", ""}) {
    SCOPED_TRACE(url);
    pf::Log log;
    log.SetEcho(false);
    Opened opened;
    tb::LinkOpener(true, log, opened.Spawn())(url);
    EXPECT_TRUE(opened.calls.empty());
    // Exactly one entry, with the address as it came, even when it is empty or holds a line break.
    EXPECT_EQ(log.Lines(),
              Args{std::string("link not opened (only an https address is opened): ") + url});
  }
}

TEST(LinkOpener, AnOpenerThatCannotStartIsLogged) {
  pf::Log log;
  log.SetEcho(false);
  Opened opened;
  opened.starts = false;
  tb::LinkOpener(true, log, opened.Spawn())("https://a.example");
  EXPECT_EQ(log.Lines(), Args{"link not opened (xdg-open cannot be started): https://a.example"});
}

TEST(LinkOpener, StartsTheProgramItselfWithoutAShell) {
  EXPECT_TRUE(tb::LinkOpener::SpawnDetached({"true"}));
  EXPECT_FALSE(tb::LinkOpener::SpawnDetached({"tapbreak-no-such-program"}));
  // The whole string is taken as one program name, so the start fails; a shell would have run
  // `true` and then `echo`.
  EXPECT_FALSE(tb::LinkOpener::SpawnDetached({"true; echo shell"}));
}

// Headless, the program only logs a link, whatever the settings say.
TEST(LinkOpener, TheHeadlessProgramLogsTheLink) {
  pf::Store store;
  tb::Options options;
  options.headless = true;
  auto engine = tb::MakeGameEngine(store, options);
  engine->log().SetEcho(false);
  engine->app().OpenUrl("https://a.example");
  const Args lines = engine->log().Lines();
  // Only the last line is compared, so lines logged earlier by the engine do not matter.
  EXPECT_EQ(lines.back(),
            "link not opened (the settings do not allow opening links): https://a.example");
}

}  // namespace
