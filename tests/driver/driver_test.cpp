/*
 * Runs short text scripts through the driver against a small scene and compares the exit status,
 * the output and the error text exactly. The scene's components turn engine events and service
 * answers into counters, text and sounds that a test or a script can read back. In the fixture,
 * one store and one engine last for a whole test while every run gets a new driver, so a later
 * script finds the scene, keys and services as the earlier one left them. Objects can be named
 * only after a scene has been loaded. A status of 0 means the script ran through, 1 that an expect
 * failed, and 2 that a line was in error.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/driver/Driver.h"
#include "app/driver/GameSetup.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "tests/platform/TempDir.h"

namespace tb {
namespace {

// "Bell.Ring" plays the object's sound.
class Bell : public pf::Component {
 public:
  void Awake() override {
    // The audio source is looked up when the operation is called, not when the component wakes, so
    // it must be on the object by then.
    Expose("Bell.Ring", [this] { object().Get<pf::AudioSource>()->Play(); });
  }
};

// Counts what the engine did to its object.
class Probe : public pf::Component {
 public:
  // The counts are not reset, so the tests compare running totals over several scripts on the same
  // scene.
  int starts = 0, updates = 0, downs = 0, ups = 0, clicks = 0, backs = 0;
  void Start() override { ++starts; }
  void Update() override {
    ++updates;
    // The key is polled once per update. A press therefore counts once only while the engine shows
    // it for a single frame: one "back" followed by two frames must give 1.
    if (engine().backKeyDown()) ++backs;
  }
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
  void OnClick() override { ++clicks; }
};

// Moves and labels its object by random draws every frame.
class Wanderer : public pf::Component {
 public:
  void Update() override {
    auto& r = engine().random();
    // The draws come from the engine's generator, so the seed fixes them. The braces evaluate x
    // before y, which keeps the order of the draws fixed as well.
    object().SetLocalPosition({r.Range(-100.0f, 100.0f), r.Range(-100.0f, 100.0f), 0});
    object().Get<pf::Text>()->SetText("roll " + std::to_string(r.Range(0, 1000)));
  }
};

// Calls the phone services from its operations and appends each answer, when it arrives, as a
// line of its own text.
class Phone : public pf::Component {
 public:
  // Answers may come frames after the call, so the callbacks that hold `this` go through
  // pf::WhileAlive, tied to this component. The operations themselves return before such an answer
  // is noted.
  void Awake() override {
    Expose("Phone.SignIn", [this] {
      services().games().SignIn(
          pf::WhileAlive(*this, [this](bool in) { Note("signIn " + std::to_string(in)); }));
    });
    // Reading needs an open handle, so this takes two answers in a row, the open and then the
    // read. At a latency of one frame a script must run two frames to see both notes.
    Expose("Phone.Read", [this] { Open([this](pf::SavedGameHandle game) { Read(game); }); });
    Expose("Phone.Commit", [this] { Open([this](pf::SavedGameHandle game) { Commit(game); }); });
    Expose("Phone.Check", [this] {
      services().analytics().CheckDependencies(
          pf::WhileAlive(*this, [this](pf::DependencyStatus status) {
            Note(std::string("dependency ") + pf::DependencyStatusName(status));
          }));
    });
    // This answer comes back from the call itself, so the note is there without running a frame.
    Expose("Phone.Review",
           [this] { Note("mayShow " + std::to_string(services().review().MayShow())); });
    // Builds one handler for each kind of notification. `where` is kept as a bare pointer, so it
    // must outlive the subscription; the string literals passed below do.
    auto opened = [this](const char* where) {
      return pf::WhileAlive(*this, [this, where](const pf::OpenedNotification& n) {
        // An empty action id is written as "-", so the note keeps three words, as in "remote -
        // background".
        Note(std::string(where) + " " + (n.actionId.empty() ? "-" : n.actionId) +
             (n.inForeground ? " foreground" : " background"));
      });
    };
    services().notifications().Subscribe(opened("local"), opened("remote"));
  }

 private:
  pf::Services& services() { return engine().services(); }
  // Opens the saved game "game_save_data"; `then` follows a successful open.
  void Open(std::function<void(pf::SavedGameHandle)> then) {
    // `then` is copied into the callback because the answer arrives after Open has returned. A
    // signed-out open notes "open AuthenticationError" and goes no further, so no read or commit
    // follows it.
    services().savedGames().Open(
        "game_save_data",
        pf::WhileAlive(*this, [this, then](pf::ServiceStatus status, pf::SavedGameHandle game) {
          Note(std::string("open ") + pf::ServiceStatusName(status));
          if (status == pf::ServiceStatus::Success) then(game);
        }));
  }
  void Read(const pf::SavedGameHandle& game) {
    services().savedGames().Read(
        game, pf::WhileAlive(*this, [this](pf::ServiceStatus status, pf::Bytes bytes) {
          // The bytes are noted even when the read fails, and empty ones leave bare parentheses: a
          // planned timeout gives "read TimeoutError ()".
          Note(std::string("read ") + pf::ServiceStatusName(status) + " (" +
               std::string(bytes.begin(), bytes.end()) + ")");
        }));
  }
  // Commits a backslash and a line break among its bytes.
  void Commit(const pf::SavedGameHandle& game) {
    // The "saved" query later prints these five bytes as a\\b\nc, with the backslash doubled and
    // the break written as a backslash and an n.
    services().savedGames().Commit(game, {'a', '\\', 'b', '\n', 'c'},
                                   pf::WhileAlive(*this, [this](pf::ServiceStatus status) {
                                     Note(std::string("commit ") + pf::ServiceStatusName(status));
                                   }));
  }
  void Note(const std::string& line) {
    pf::Text* text = object().Get<pf::Text>();
    // The break goes between notes and not before the first. The driver prints breaks escaped, so
    // a script can compare the whole history as a single line.
    text->SetText(text->text().empty() ? line : text->text() + "\n" + line);
  }
};

// A small scene with one of every kind of object the queries read.
void BuildTestScene(pf::Scene& s) {
  pf::Object* back = s.Create("Back");  // below Front, catching taps where Front is not
  back->SetSize({400, 400});
  back->SetAcceptsTaps(true);
  back->Add<Probe>();
  pf::Object* front = s.Create("Front");
  front->SetSize({100, 100});
  front->SetAcceptsTaps(true);
  front->Add<Probe>();
  front->Add<pf::AudioSource>("bell");
  front->Add<Bell>();

  pf::Object* panel = s.Create("Panel");
  panel->SetLocalPosition({10, 20, 0});
  panel->SetLocalScale({2, 2, 1});
  pf::Object* label = s.Create("Label", panel);
  // With the panel at 10, 20, 0 and its scale of 2, 2, 1, the world position is 10 + 2*5 = 20, 20
  // + 2*(-5) = 10 and 0 + 1 = 1.
  label->SetLocalPosition({5, -5, 1});
  auto* text = label->Add<pf::Text>();
  // The colour tags belong to the text that queries return, so an expect of plain "1,000 gold"
  // fails. The comma also shows that the value is not taken for a number.
  text->SetText("<color=yellow>1,000</color> gold");
  text->SetColor({1, 0.5f, 0.25f, 0.75f});
  pf::Object* button = s.Create("Button", panel);
  button->Add<pf::Image>()->SetSprite("btnOk");
  // The button has an image but no text of its own, so "text Button" has to find the "OK" on this
  // child.
  pf::Object* caption = s.Create("Caption", button);
  caption->Add<pf::Text>()->SetText("OK");
  // An image without a sprite: the sprite query prints an empty value here, where an object
  // without an image would be an error.
  s.Create("Empty", panel)->Add<pf::Image>();

  pf::Object* gauge = s.Create("Gauge");  // on Back, away from Front
  // Back reaches 200 from its centre and Front 50, so 150, 150 is inside the first and outside the
  // second. Gauge is not set to accept taps, so a tap on it lands on Back.
  gauge->SetLocalPosition({150, 150, 0});
  auto* slider = gauge->Add<pf::Slider>();
  slider->SetMax(10);
  slider->SetValue(2.5f);

  pf::Object* hand = s.Create("Hand");
  hand->Add<pf::Animator>();

  pf::Object* hidden = s.Create("Hidden");
  s.Create("Inner", hidden);
  // Inner is not switched off itself; the query must give 0 for it because its parent is hidden.
  hidden->SetActive(false);

  // A hidden template and two shown copies keeping its name; a second "Label" elsewhere.
  pf::Object* coin = s.Create("Coin");
  // The template is hidden before it is copied, and "count Coin" must give 2, so a hidden object
  // does not count.
  coin->SetActive(false);
  s.Instantiate(*coin, nullptr);
  s.Instantiate(*coin, nullptr);
  // The bare name "Label" reads the one under Panel, made earlier, while "Other/Label" picks this
  // one and "count Label" sees both.
  pf::Object* other = s.Create("Other");
  s.Create("Label", other)->Add<pf::Text>()->SetText("second");

  pf::Object* field = s.Create("Field");
  field->Add<pf::InputField>();

  s.Create("Poem")->Add<pf::Text>()->SetText("two\nlines \\ here");
  s.Create("List")->Add<pf::ScrollView>()->SetVerticalPosition(0.25f);
  pf::Object* phone = s.Create("Phone");
  // Phone appends its notes to the text on its own object without checking for it, so the text
  // must be there before the first note.
  phone->Add<pf::Text>();
  phone->Add<Phone>();

  pf::Object* roller = s.Create("Roller");
  roller->Add<pf::Text>();
  roller->Add<Wanderer>();
}

// A key table of its own: "gold" (a double), "handHp" (a float), "stage" (an int), "name" (text).
DriverKeys FakeKeys() {
  // Both lambdas share ownership of the map, which keeps it alive after this function returns.
  // std::less<> lets find take a string_view without building a string first.
  auto forms = std::make_shared<std::map<std::string, char, std::less<>>>(
      std::map<std::string, char, std::less<>>{{"gold", 'd'}, {"handHp", 'f'}, {"stage", 'i'}, {"name", 't'}});
  DriverKeys keys;
  // A name outside the table gives nullopt, which the driver reports as an unknown key. A known
  // key that was never stored gives its default instead, so "get gold" prints 0 while "raw gold"
  // prints absent.
  keys.read = [forms](pf::Store& store, std::string_view key) -> std::optional<std::string> {
    auto it = forms->find(key);
    if (it == forms->end()) return std::nullopt;
    pf::KeyId id = store.Intern(key);
    char buf[64];
    switch (it->second) {
      case 'i': return std::to_string(store.GetInt(id, 1));
      // Nine significant digits are enough to tell any two floats apart, and seventeen do the same
      // for doubles below. The float nearest 0.1 therefore prints as 0.100000001.
      case 'f': std::snprintf(buf, sizeof buf, "%.9g", store.GetFloat(id, 100)); return buf;
      case 'd':
        // The store holds this number as text, so it is parsed here and printed again; text that
        // does not start with a number would read as 0.
        std::snprintf(buf, sizeof buf, "%.17g", std::strtod(store.GetText(id, "0").c_str(), nullptr));
        return buf;
      default: return store.GetText(id);
    }
  };
  keys.write = [forms](pf::Store& store, std::string_view key, std::string_view value) {
    auto it = forms->find(key);
    if (it == forms->end()) return KeyWrite::UnknownKey;
    pf::KeyId id = store.Intern(key);
    // The C parsers need a terminated string, which a view need not be. `end` points into this
    // copy, so the copy must live until the check is done.
    std::string v(value);
    char* end = nullptr;
    switch (it->second) {
      case 'i': {
        long n = std::strtol(v.c_str(), &end, 10);
        // On empty input the parser stops at the terminator, which would look like a full parse,
        // so that case is tested apart. For "many" it stops at the m, and the value is refused.
        if (v.empty() || *end) return KeyWrite::BadValue;
        store.SetInt(id, static_cast<std::int32_t>(n));
        break;
      }
      case 'f': {
        float f = std::strtof(v.c_str(), &end);
        if (v.empty() || *end) return KeyWrite::BadValue;
        store.SetFloat(id, f);
        break;
      }
      case 'd': {
        // Parsed just to check the form. The text is stored as it was typed, so 12345.678901234567
        // keeps all its digits.
        std::strtod(v.c_str(), &end);
        if (v.empty() || *end) return KeyWrite::BadValue;
        store.SetText(id, v);
        break;
      }
      // Plain text has no form to check, so any value is accepted, an empty one and inner blanks
      // included.
      default: store.SetText(id, v);
    }
    return KeyWrite::Ok;
  };
  // `kind` is not set here, so the driver has to judge a number from its printed value;
  // AKeysFormChoosesItsTolerance sets it on its own copy.
  return keys;
}

// Stands in for a window without drawing or writing files. An empty string from SaveScreenshot
// means success, and any other text becomes the driver's error message.
class FakeWindow : public WindowHooks {
 public:
  int frames = 0;
  std::vector<std::string> shots;
  void AfterFrame() override { ++frames; }
  std::string SaveScreenshot(const std::string& file) override {
    if (file == "/nowhere/x.png") return "cannot write /nowhere/x.png";
    shots.push_back(file);
    return {};
  }
};

struct Outcome {
  int status;
  std::string out, err;
};

class DriverTest : public ::testing::Test {
 protected:
  // The store must be declared before the engine, which is built on it: members are built in this
  // order and destroyed in reverse.
  pf::Store store;
  pf::Engine engine{store, 7};
  DriverTest() {
    engine.log().SetEcho(false);
    // This only registers the builder. There is no scene until a script runs "load Test".
    engine.AddSceneBuilder("Test", BuildTestScene);
  }
  // Line numbers in messages start again at 1 with each call, since each makes a new driver.
  // Without a window, a screenshot command is an error.
  Outcome Run(const std::string& script, WindowHooks* window = nullptr) {
    std::istringstream in(script);
    std::ostringstream out, err;
    int status = Driver(engine, out, err, window, FakeKeys()).Run(in);
    return {status, out.str(), err.str()};
  }
  // Nothing is checked on the way, so a scene must be loaded and the object must carry a Probe, as
  // Front and Back do. The reference holds as long as that object lives.
  Probe& ProbeOf(const char* name) { return *engine.scene()->Find(name)->Get<Probe>(); }
};

// This is a macro because adjacent string literals join at compile time; a constant could not be
// pasted into the rows below.
#define EXPECT_USAGE "expect QUERY = VALUE, expect QUERY != VALUE, or expect QUERY in LO..HI"

TEST_F(DriverTest, EveryErrorNamesItsLineAndStopsTheScript) {
  struct Case {
    const char* line;
    const char* why;
  };
  // Each row holds one bad line and the exact message after the line number. Limits are tried one
  // step outside: 2147483648 is one more than a 32-bit int holds, and a latency of 0 is one below
  // the least allowed. A doubled backslash before n reaches the script as a backslash and an n,
  // not as a line end.
  const Case cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"frames x", "malformed number \"x\" (a whole number from 0 is needed)"},
      {"frames -1", "malformed number \"-1\" (a whole number from 0 is needed)"},
      {"seconds 1,5", "malformed number \"1,5\" (seconds from 0 are needed)"},
      {"store k int 1.5", "malformed number \"1.5\" (a 32-bit int is needed)"},
      {"store k int 2147483648", "malformed number \"2147483648\" (a 32-bit int is needed)"},
      {"store k float 1.5x", "malformed number \"1.5x\" (a float is needed)"},
      {"store k bool 1", "unknown entry kind \"bool\"; usage: store KEY int|float|text VALUE"},
      {"expect count Coin in 1..x", "malformed number \"x\""},
      {"expect count Coin in 1-2", "malformed range; usage: " EXPECT_USAGE},
      {"expect count Coin in 1..2\\n", "malformed number \"2\\n\""},
      {"expect count Coin", "missing \" = \", \" != \" or \" in \"; usage: " EXPECT_USAGE},
      {"expect count Coin ! 2", "missing \" = \", \" != \" or \" in \"; usage: " EXPECT_USAGE},
      {"expect  != 2", "missing query; usage: " EXPECT_USAGE},
      {"expect jump = 1", "unknown query \"jump\""},
      {"get nope", "unknown key \"nope\""},
      {"set nope 1", "unknown key \"nope\""},
      {"set stage many", "bad value \"many\" for key \"stage\""},
      {"text Nobody", "unknown object \"Nobody\""},
      {"tap Panel/Nobody", "unknown object \"Panel/Nobody\""},
      {"call Bell.Nothing", "unknown operation \"Bell.Nothing\""},
      {"load Nowhere", "unknown scene \"Nowhere\""},
      {"slider Label", "object \"Label\" has no slider"},
      {"sprite Label", "object \"Label\" has no image"},
      {"color Gauge", "object \"Gauge\" has no image or text"},
      {"text Gauge", "object \"Gauge\" has no text"},
      {"triggers Label", "object \"Label\" has no animator"},
      {"flag Label run_b", "object \"Label\" has no animator"},
      {"type Label hello", "object \"Label\" has no input field"},
      {"screenshot shot.png", "screenshot is a window command, and there is no window"},
      {"frames", "wrong number of words; usage: frames N"},
      {"back now", "wrong number of words; usage: back"},
      {"flag Hand", "wrong number of words; usage: flag NAME FLAG"},
      {"expect sounds now =", "wrong number of words; usage: sounds"},
      {"scroll Label", "object \"Label\" has no scroll view"},
      {"expect scroll != 0 1", "wrong number of words; usage: scroll NAME"},
      {"saved", "wrong number of words; usage: saved NAME"},
      {"service", "wrong number of words; usage: service signedin|signin|latency|fail|saved|unsaved|"
                  "review|dependency|open ..."},
      {"service jump", "unknown service command \"jump\" (signedin, signin, latency, fail, saved, "
                       "unsaved, review, dependency or open)"},
      {"service signedin yes", "bad value \"yes\"; usage: service signedin 0|1"},
      {"service signedin", "wrong number of words; usage: service signedin 0|1"},
      {"service review 2", "bad value \"2\"; usage: service review 0|1"},
      {"service signin maybe", "bad value \"maybe\"; usage: service signin succeeds|fails"},
      {"service latency 0", "malformed number \"0\" (a whole number from 1 to 2147483647 is needed)"},
      {"service latency 2147483648", "malformed number \"2147483648\" (a whole number from 1 to 2147483647 is needed)"},
      {"service latency soon", "malformed number \"soon\" (a whole number from 1 to 2147483647 is needed)"},
      {"service fail SavedGames.delete", "unknown operation \"SavedGames.delete\" (no call of it can fail)"},
      {"service fail Review.show", "unknown operation \"Review.show\" (no call of it can fail)"},
      {"service fail SavedGames.read Success",
       "unknown status \"Success\" (InternalError, AuthenticationError, TimeoutError or BadInputError)"},
      {"service fail SavedGames.read timeout",
       "unknown status \"timeout\" (InternalError, AuthenticationError, TimeoutError or BadInputError)"},
      {"service fail SavedGames.read TimeoutError now", "wrong number of words; usage: service fail OPERATION [STATUS]"},
      {"service saved", "wrong number of words; usage: service saved NAME TEXT"},
      {"service unsaved a b", "wrong number of words; usage: service unsaved NAME"},
      {"service dependency Gone",
       "unknown status \"Gone\" (Available, UnavailableDisabled, UnavailableMissing, "
       "UnavailableUpdateRequired or UnavailableOther)"},
      {"service open local act",
       "wrong number of words; usage: service open local|remote ACTION foreground|background"},
      {"service open nearby - foreground",
       "bad value \"nearby\"; usage: service open local|remote ACTION foreground|background"},
      {"service open local - front",
       "bad value \"front\"; usage: service open local|remote ACTION foreground|background"},
  };
  for (const auto& c : cases) {
    // A new store and engine for each row keep the entries, plans and settings of one row from
    // changing the message of the next.
    pf::Store freshStore;
    pf::Engine fresh(freshStore);
    fresh.log().SetEcho(false);
    fresh.AddSceneBuilder("Test", BuildTestScene);
    std::istringstream in("load Test\n# a comment\n\n" + std::string(c.line) + "\nstore after int 1\n");
    std::ostringstream out, err;
    int status = Driver(fresh, out, err, nullptr, FakeKeys()).Run(in);
    EXPECT_EQ(status, 2) << c.line;
    EXPECT_EQ(err.str(), "error: line 4: " + std::string(c.why) + "\n") << c.line;
    EXPECT_FALSE(freshStore.Has("after")) << c.line;
  }
}

TEST_F(DriverTest, ObjectsBeforeTheFirstLoadAreUnknown) {
  // A tap without a name means TapArea. The script has no final line break, yet its last line must
  // still run, and what was printed before the error stays in the output.
  auto r = Run("store a int 1\nraw a\ntap");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "raw a = int 1\n");
  EXPECT_EQ(r.err, "error: line 3: unknown object \"TapArea\" (no scene is loaded)\n");
}

TEST_F(DriverTest, ReadsScriptsSavedByOtherEditors) {
  // The first three bytes are the UTF-8 byte order mark, and the last escape ends at the s because
  // that is not a hex digit. The mark, the carriage returns and the blanks around a command must
  // not reach the parser.
  auto r = Run("\xEF\xBB\xBFstore a int 1\r\n   # an indented comment\r\n\r\n  raw a  \r\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "raw a = int 1\n");
}

TEST_F(DriverTest, AFailedExpectExitsOneWithBothValues) {
  auto r = Run("load Test\nexpect count Coin = 2\nexpect text Label = 1,000 gold\nstore after int 1\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line 3: expected 1,000 gold, got <color=yellow>1,000</color> gold\n");
  EXPECT_FALSE(store.Has("after"));

  // The scene from the first run is still loaded, so no load is needed. The slider's 2.5 lies
  // below the range.
  r = Run("expect slider Gauge in 3..10\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line 1: expected in 3..10, got 2.5\n");
}

TEST_F(DriverTest, ObjectQueries) {
  // A bare query prints its name and value, while an expect that holds prints nothing. The range
  // 1..20 must hold for all three parts of 20 10 1, two of them exactly on a bound, and nothing
  // after the equals sign means an empty value.
  auto r = Run(
      "load Test\n"
      "text Label\n"
      "text Button\n"
      "text Other/Label\n"
      "slider Gauge\n"
      "shown Label\n"
      "shown Inner\n"
      "count Coin\n"
      "count Label\n"
      "count Other/Label\n"
      "count Nobody\n"
      "sprite Button\n"
      "sprite Empty\n"
      "color Label\n"
      "color Button\n"
      "position Label\n"
      "world Label\n"
      "scale Panel\n"
      "flag Hand run_b\n"
      "expect   text Label = <color=yellow>1,000</color> gold\n"
      "expect color Label = 1 0.5 0.25 0.75\n"
      "expect world Label in 1..20\n"
      "expect sounds =\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "text Label = <color=yellow>1,000</color> gold\n"
            "text Button = OK\n"
            "text Other/Label = second\n"
            "slider Gauge = 2.5\n"
            "shown Label = 1\n"
            "shown Inner = 0\n"
            "count Coin = 2\n"
            "count Label = 2\n"
            "count Other/Label = 1\n"
            "count Nobody = 0\n"
            "sprite Button = btnOk\n"
            "sprite Empty = \n"
            "color Label = 1 0.5 0.25 0.75\n"
            "color Button = 1 1 1 1\n"
            "position Label = 5 -5 1\n"
            "world Label = 20 10 1\n"
            "scale Panel = 2 2 1\n"
            "flag Hand run_b = 0\n");
}

TEST_F(DriverTest, TriggersAndSoundsEmptyWhenRead) {
  // Reading these lists empties them, so the second run begins with nothing pending from the load.
  auto r = Run("load Test\ntriggers Hand\nsounds\n");
  // A fatal check, because the line below would follow a null pointer if the scene had not loaded.
  ASSERT_EQ(r.status, 0) << r.err;
  auto* animator = engine.scene()->Find("Hand")->Get<pf::Animator>();
  animator->SetTrigger("hit_t");
  animator->SetTrigger("break_t");
  animator->SetBool("run_b", true);
  // The second read of the triggers must be empty, while the flag keeps its value. Sounds are
  // listed per call, so two rings give two entries.
  r = Run("triggers Hand\ntriggers Hand\nflag Hand run_b\ncall Bell.Ring\ncall Bell.Ring\nsounds\nsounds\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "triggers Hand = hit_t, break_t\n"
            "triggers Hand = \n"
            "flag Hand run_b = 1\n"
            "sounds = Front play, Front play\n"
            "sounds = \n");
}

TEST_F(DriverTest, ServicesEmptyWhenRead) {
  // Calls made from C++ before any scene is loaded are recorded too, and they are listed in call
  // order. The expect then finds the list emptied by the query before it.
  engine.services().review().Show();
  engine.services().games().ShowAchievements();
  auto r = Run("services\nexpect services =\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "services = Review.show, GameServices.showAchievements\n");
}

TEST_F(DriverTest, LineBreaksAndBackslashesAreWrittenEscaped) {
  // Values are compared in their written form. The last line has a space for the break and a
  // single backslash, so it fails, and the message shows both sides as written.
  auto r = Run(
      "load Test\n"
      "text Poem\n"
      "expect text Poem = two\\nlines \\\\ here\n"
      "expect text Poem != two\\\\nlines \\\\ here\n"  // a backslash and an n, not a line break
      "expect text Poem = two lines \\ here\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "text Poem = two\\nlines \\\\ here\n");
  EXPECT_EQ(r.err, "line 5: expected two lines \\ here, got two\\nlines \\\\ here\n");
}

TEST_F(DriverTest, NotEqualFailsWhereTheMatchingRulesFindAMatch) {
  auto r = Run(
      "load Test\n"
      "expect count Coin != 3\n"
      "expect count Coin != 2.5\n"
      "expect slider Gauge != 2.6\n"
      "expect color Label != 1 0.5 0.25 0.7\n"
      "expect text Other/Label != second = x\n"  // the first separator counts
      "expect text Other/Label = second != x\n"
      "expect sprite Button !=\n"
      "expect sprite Empty != btnOk\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "line 7: expected second != x, got second\n");

  // These fail because the values count as equal: 2.5000001 is within the tolerance of 2.5, 2.0
  // and 2 are the same number, and an empty value equals an empty one. They read the scene still
  // loaded from the run above.
  const std::pair<const char*, const char*> failing[] = {
      {"expect slider Gauge != 2.5000001", "line 1: expected != 2.5000001, got 2.5\n"},
      {"expect count Coin != 2.0", "line 1: expected != 2.0, got 2\n"},
      {"expect sprite Empty != ", "line 1: expected != , got \n"},
      {"expect text Poem != two\\nlines \\\\ here", "line 1: expected != two\\nlines \\\\ here, got two\\nlines \\\\ here\n"},
  };
  for (auto [line, err] : failing) {
    r = Run(line);
    EXPECT_EQ(r.status, 1) << line;
    EXPECT_EQ(r.err, err) << line;
  }
}

TEST_F(DriverTest, ScrollReadsTheViewsNormalisedPosition) {
  // The horizontal part is printed before the vertical one, which the scene set to 0.25.
  auto r = Run("load Test\nscroll List\nexpect scroll List = 0 0.25\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "scroll List = 0 0.25\n");
  engine.scene()->Find("List")->Get<pf::ScrollView>()->SetVerticalPosition(1);
  EXPECT_EQ(Run("scroll List").out, "scroll List = 0 1\n");  // the top
}

TEST_F(DriverTest, ServiceCommandsScriptSignInAndSavedGames) {
  // The first open is refused while signed out, so one frame is enough for it; after the sign-in,
  // open and read take two. The saved text keeps its double and trailing blanks. Saving with no
  // text leaves an empty game, which must differ from an absent one.
  auto r = Run(
      "load Test\n"
      "call Phone.Read\n"
      "frames 1\n"
      "service signedin 1\n"
      "service saved game_save_data hello  world \n"
      "saved game_save_data\n"
      "call Phone.Read\n"
      "frames 2\n"
      "expect text Phone = open AuthenticationError\\nopen Success\\nread Success (hello  world )\n"
      "service unsaved game_save_data\n"
      "saved game_save_data\n"
      "service saved game_save_data\n"
      "saved game_save_data\n"
      "call Phone.Commit\n"
      "frames 2\n"
      "saved game_save_data\n"
      "expect saved game_save_data = a\\\\b\\nc\n"
      "saved other\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "saved game_save_data = hello  world \n"
            "saved game_save_data = absent\n"
            "saved game_save_data = \n"
            "saved game_save_data = a\\\\b\\nc\n"
            "saved other = absent\n");

  // The sign-in's answer, and how long every answer takes.
  r = Run(
      "service signedin 0\n"
      "service signin fails\n"
      "call Phone.SignIn\n"
      "frames 1\n"
      "service signin succeeds\n"
      "service latency 3\n"
      "call Phone.SignIn\n"
      "frames 2\n"
      "text Phone\n"
      "frames 1\n"
      "text Phone\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // The text left by the first run, including the two notes of the commit. The scene is not loaded
  // again, so new notes are added after these.
  const std::string before = "open AuthenticationError\\nopen Success\\nread Success (hello  world )\\n"
                             "open Success\\ncommit Success\\n";
  // At a latency of 3 the second sign-in is still unanswered after two frames; the third brings
  // "signIn 1". The first sign-in was answered within one frame, at the old latency.
  EXPECT_EQ(r.out, "text Phone = " + before + "signIn 0\n" +
                   "text Phone = " + before + "signIn 0\\nsignIn 1\n");
  EXPECT_TRUE(engine.services().games().IsSignedIn());
}

TEST_F(DriverTest, ServiceFailPlansOneFailureOfTheNamedOperation) {
  // A plan is used up by one call, so the first read times out and the second succeeds, with empty
  // parentheses because nothing was saved. In the last two frames the open, the sign-in and the
  // check are answered first and the read last, since it starts only after its open.
  auto r = Run(
      "load Test\n"
      "service signedin 1\n"
      "service fail SavedGames.read TimeoutError\n"
      "service fail GameServices.signIn\n"
      "service fail Analytics.checkDependencies BadInputError\n"
      "call Phone.Read\n"
      "frames 2\n"
      "call Phone.Read\n"
      "call Phone.SignIn\n"
      "call Phone.Check\n"
      "frames 2\n"
      "expect text Phone = open Success\\nread TimeoutError ()\\nopen Success\\nsignIn 0\\n"
      "dependency UnavailableOther\\nread Success ()\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(engine.services().games().IsSignedIn());  // a failed sign-in signs no one out
}

TEST_F(DriverTest, ServiceCommandsScriptReviewDependencyAndOpenedNotifications) {
  // The dependency check is called before the latency becomes 2, so its answer comes after one
  // frame. The notifications are posted afterwards and need both frames. A "-" in the command
  // stands for no action.
  auto r = Run(
      "load Test\n"
      "call Phone.Review\n"
      "service review 0\n"
      "call Phone.Review\n"
      "service dependency UnavailableMissing\n"
      "call Phone.Check\n"
      "service latency 2\n"
      "service open local act foreground\n"
      "service open remote - background\n"
      "frames 1\n"
      "text Phone\n"
      "frames 1\n"
      "text Phone\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "text Phone = mayShow 1\\nmayShow 0\\ndependency UnavailableMissing\n"
            "text Phone = mayShow 1\\nmayShow 0\\ndependency UnavailableMissing\\n"
            "local act foreground\\nremote - background\n");
}

TEST_F(DriverTest, ServiceCommandsNeedTheRecordingFakes) {
  // The desktop's services answer from the platform, not from a script.
  testutil::TempDir dir;
  engine.SetServices(pf::MakeDesktopServices(engine, dir.path().string()));
  FakeWindow window;
  // One command and one query are tried, since both depend on the fakes.
  for (const char* line : {"service signedin 1", "saved game_save_data"}) {
    auto r = Run(std::string(line) + "\nstore after int 1\n", &window);
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.err, "error: line 1: the service commands script the phone-service fakes, and this "
                     "run's services are not the fakes\n") << line;
  }
  EXPECT_FALSE(store.Has("after"));
}

TEST_F(DriverTest, InputArrivesInTheNextFrameRun) {
  ASSERT_EQ(Run("load Test").status, 0);
  // These references stay good for the whole test because no later script loads a scene.
  Probe& front = ProbeOf("Front");
  Probe& back = ProbeOf("Back");
  EXPECT_EQ(front.starts, 1);
  EXPECT_EQ(front.updates, 1);  // the load's own frame

  ASSERT_EQ(Run("tap Front").status, 0);
  EXPECT_EQ(front.clicks, 0);  // posted, not yet delivered
  ASSERT_EQ(Run("frames 1").status, 0);
  // One frame delivers the press, the release and the click of a tap together.
  EXPECT_EQ(std::tie(front.downs, front.ups, front.clicks), std::tuple(1, 1, 1));

  // The centre of Back lies under Front: the topmost target there takes the tap.
  ASSERT_EQ(Run("tap Back\nframes 1").status, 0);
  EXPECT_EQ(front.clicks, 2);
  EXPECT_EQ(back.clicks, 0);
  ASSERT_EQ(Run("tap Gauge\nframes 1").status, 0);  // Gauge's centre is on Back alone
  EXPECT_EQ(back.clicks, 1);

  // A release away from the pressed object releases it without a click.
  ASSERT_EQ(Run("down Front\nup Gauge\nframes 1").status, 0);
  // The taps on Front and on Back's centre gave two of each, and the press here adds a down and an
  // up but no click. The tap on Gauge went to Back and adds nothing to Front.
  EXPECT_EQ(std::tie(front.downs, front.ups, front.clicks), std::tuple(3, 3, 2));
  EXPECT_EQ(back.ups, 1);  // from the tap on Gauge only

  ASSERT_EQ(Run("back\nframes 2\ntype Field hello  world \nframes 1").status, 0);
  EXPECT_EQ(front.backs, 1);
  EXPECT_EQ(Run("text Field").out, "text Field = hello  world \n");
}

TEST_F(DriverTest, FramesAndSecondsCountWholeFrames) {
  ASSERT_EQ(Run("load Test\nframes 0\nframes 3\nseconds 0.5\nseconds 0.01\nseconds 0").status, 0);
  // The load runs one frame, half a second is 30 at 60 frames per second, 0.01 seconds is 0.6 of a
  // frame and becomes one whole frame, and the zeros add none: 35 in all.
  EXPECT_EQ(engine.frameCount(), 1u + 3 + 30 + 1);
  EXPECT_EQ(ProbeOf("Front").updates, 35);
}

TEST_F(DriverTest, StoreCommandsWorkBeforeAnyScene) {
  // "get" and "set" go through the key table, while "raw" and "store" reach the entry itself. That
  // is why stage can be given text although its form is an int. A raw value still compares by its
  // number, so "text 12" meets "text 12.0".
  auto r = Run(
      "raw gold\n"
      "get gold\n"
      "set gold 12345.678901234567\n"
      "get gold\n"
      "raw gold\n"
      "set name Kim  Min \n"
      "get name\n"
      "store handHp float nan\n"
      "raw handHp\n"
      "store handHp float 0.1\n"
      "get handHp\n"
      "expect get handHp = 0.1\n"
      "expect raw handHp = float 0.1000001\n"
      "store stage text 12\n"
      "raw stage\n"
      "expect raw stage = text 12.0\n"
      "store note text\n"
      "raw note\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "raw gold = absent\n"
            "get gold = 0\n"
            "get gold = 12345.678901234567\n"
            "raw gold = text 12345.678901234567\n"
            "get name = Kim  Min \n"
            "raw handHp = float nan\n"
            "get handHp = 0.100000001\n"
            "raw stage = text 12\n"
            "raw note = text \n");
  EXPECT_EQ(engine.scene(), nullptr);
}

TEST_F(DriverTest, AKeysFormChoosesItsTolerance) {
  const std::string script = "set handHp 100\nset gold 100\nexpect get handHp = 100.00001\n"
                             "expect get gold = 100.00001\n";
  // The driver is made directly because Run has no way to pass other keys.
  std::istringstream judged(script);
  std::ostringstream out, err;
  // By the printed value alone "100" reads as a whole number.
  EXPECT_EQ(Driver(engine, out, err, nullptr, FakeKeys()).Run(judged), 1);
  EXPECT_EQ(err.str(), "line 3: expected 100.00001, got 100\n");

  DriverKeys keys = FakeKeys();
  keys.kind = [](std::string_view key) { return key == "handHp" ? NumberKind::Float : NumberKind::Double; };
  std::istringstream typed(script);
  // Both runs write to the same stream, so the first message must be cleared before the second is
  // compared.
  err.str("");
  EXPECT_EQ(Driver(engine, out, err, nullptr, keys).Run(typed), 1);
  EXPECT_EQ(err.str(), "line 4: expected 100.00001, got 100\n");
}

TEST_F(DriverTest, WindowCommandsGoToTheWindow) {
  FakeWindow window;
  // The rest of the line is the file name, so the blank in "first shot.png" belongs to it.
  auto r = Run("load Test\nframes 2\nscreenshot out/first shot.png\nscreenshot /nowhere/x.png\n", &window);
  EXPECT_EQ(r.status, 2);
  // The load's own frame counts, and the two asked for make three.
  EXPECT_EQ(window.frames, 3);
  EXPECT_EQ(window.shots, std::vector<std::string>{"out/first shot.png"});
  EXPECT_EQ(r.err, "error: line 4: cannot write /nowhere/x.png\n");
}

// Builds a store and an engine for each call, so two plays share nothing but their arguments.
// Status, output and errors are joined into one string so that a difference in any of them shows.
std::string Play(const std::string& script, std::uint64_t seed, bool game) {
  pf::Store store;
  pf::Engine engine(store, seed);
  engine.log().SetEcho(false);
  if (game)
    InstallGame(engine);
  else
    engine.AddSceneBuilder("Test", BuildTestScene);
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = Driver(engine, out, err, nullptr, FakeKeys()).Run(in);
  return std::to_string(status) + "\n" + out.str() + err.str();
}

TEST(DriverReplay, TheSameScriptAndSeedPrintTheSame) {
  const std::string script =
      "load Test\nframes 5\ntext Roller\nposition Roller\ntap Front\nseconds 0.25\n"
      "text Roller\nworld Roller\nsounds\ncount Coin\n";
  std::string first = Play(script, 42, false);
  EXPECT_EQ(first, Play(script, 42, false));
  EXPECT_NE(first, Play(script, 43, false));  // the draws do reach the output

  // The installed game is held to the same rule. Its two plays are compared with each other and
  // not with fixed text, so the expected output need not be kept here.
  const std::string game = "load Main\ntap\nframes 3\nseconds 1\ntap\nframes 1\ncount TapArea\nsounds\n";
  EXPECT_EQ(Play(game, 5, true), Play(game, 5, true));
}

}  // namespace
}  // namespace tb
