/*
 * Plays script lines against a game engine. Run reads and numbers the lines, Line cuts them into
 * words, and RunLine picks a branch by the first word; a word that is no command is tried as a
 * query, so Query serves both the printed lines and the left side of an `expect`. A wrong line is
 * thrown from any depth and becomes an exit status in Run alone, while a failed `expect` comes
 * back as false. The engine holds the scene and the store that commands change and queries read.
 */
#include "app/driver/Driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "app/driver/ServiceLog.h"
#include "app/driver/Termination.h"
#include "platform/Animator.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "state/StateKeys.h"

namespace tb {

namespace {

// A wrong script line: reported as "error: line N: WHY", exit status 2.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The largest size_t, so the upper test in Arity cannot fail.
constexpr std::size_t kRestOfLine = static_cast<std::size_t>(-1);

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

[[noreturn]] void Fail(const std::string& why) { throw ScriptError(why); }

// The separator goes in only when there is text before it, so an empty list gives an empty string.
std::string Join(const std::vector<std::string>& items) {
  std::string s;
  for (const auto& item : items) {
    if (!s.empty()) s += ", ";
    s += item;
  }
  return s;
}

// A whole number from `least` to `most`.
long long ReadWhole(std::string_view word, long long least, long long most) {
  long long n = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), n);
  // Three kinds of bad word end in one message: not a number or too large for long long, trailing
  // characters, and out of range.
  if (ec != std::errc{} || end != word.data() + word.size() || n < least || n > most) {
    std::string range = "from " + std::to_string(least);
    // The upper bound is named only when it is narrower than the type, so a bad count reads "from
    // 0" with no huge limit after it.
    if (most < std::numeric_limits<long long>::max()) range += " to " + std::to_string(most);
    Fail("malformed number " + Quoted(word) + " (a whole number " + range + " is needed)");
  }
  return n;
}

// A whole number from 0 up.
long long ReadCount(std::string_view word) {
  return ReadWhole(word, 0, std::numeric_limits<long long>::max());
}

// The usage of every command and query, for arity errors.
const char* UsageOf(std::string_view command) {
  // A `service` command has its own entry under both of its words, which Line::Usage joins with
  // one space to look it up. A new command or query needs an entry here, or its arity error shows
  // no usage.
  static const std::pair<const char*, const char*> kUsages[] = {
      {"load", "load SCENE"},
      {"frames", "frames N"},
      {"seconds", "seconds S"},
      {"tap", "tap [NAME]"},
      {"down", "down NAME"},
      {"up", "up NAME"},
      {"back", "back"},
      {"type", "type NAME TEXT"},
      {"call", "call Class.Operation"},
      {"set", "set KEY VALUE"},
      {"store", "store KEY int|float|text VALUE"},
      {"screenshot", "screenshot FILE"},
      {"service", "service signedin|signin|latency|fail|saved|unsaved|review|dependency|open ..."},
      {"service signedin", "service signedin 0|1"},
      {"service signin", "service signin succeeds|fails"},
      {"service latency", "service latency N"},
      {"service fail", "service fail OPERATION [STATUS]"},
      {"service saved", "service saved NAME TEXT"},
      {"service unsaved", "service unsaved NAME"},
      {"service review", "service review 0|1"},
      {"service dependency", "service dependency STATUS"},
      {"service open", "service open local|remote ACTION foreground|background"},
      {"expect", "expect QUERY = VALUE, expect QUERY != VALUE, or expect QUERY in LO..HI"},
      {"get", "get KEY"},
      {"raw", "raw KEY"},
      {"text", "text NAME"},
      {"slider", "slider NAME"},
      {"shown", "shown NAME"},
      {"count", "count NAME"},
      {"sprite", "sprite NAME"},
      {"color", "color NAME"},
      {"position", "position NAME"},
      {"world", "world NAME"},
      {"scale", "scale NAME"},
      {"triggers", "triggers NAME"},
      {"flag", "flag NAME FLAG"},
      {"scroll", "scroll NAME"},
      {"saved", "saved NAME"},
      {"sounds", "sounds"},
      {"services", "services"},
  };
  for (auto& [name, usage] : kUsages)
    if (command == name) return usage;
  // An empty string and not null, because callers append the result to a std::string.
  return "";
}

// Whether `o` is named by the last part of `path` and its parents by the parts before it.
bool MatchesPath(const pf::Object& o, std::string_view path) {
  // Goes from the object upwards while the path is read from its end. For "Panel/Button" the
  // object must be named Button and its parent Panel; what lies above Panel is free, so several
  // objects can match. Running out of parents before the path ends is no match.
  const pf::Object* at = &o;
  while (true) {
    auto slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!at || at->name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    at = at->parent();
  }
}

// The object's own text (a text or an input field), or nullopt.
std::optional<std::string> OwnText(const pf::Object& o) {
  if (auto* t = o.Get<pf::Text>()) return t->text();
  if (auto* f = o.Get<pf::InputField>()) return f->text();
  return std::nullopt;
}

// The first text in the object's subtree, the object itself first, children in order.
std::optional<std::string> TextInTree(const pf::Object& o) {
  // An empty text counts as found and stops the search, since the optional holds a value. Hidden
  // children are searched as well.
  if (auto own = OwnText(o)) return own;
  for (auto& child : o.children())
    if (auto found = TextInTree(*child)) return found;
  return std::nullopt;
}

QueryValue ColorValue(pf::Color c) { return FloatsValue({c.r, c.g, c.b, c.a}); }
QueryValue VecValue(pf::Vec3 v) { return FloatsValue({v.x, v.y, v.z}); }

}  // namespace

// One script line cut into words (runs of spaces separate them); the rest of the line after a
// word and its one separating space is kept verbatim for text values.
struct Driver::Line {
  // This and the words are views into the string given to the constructor, so a Line must not
  // outlive that string or see it change.
  std::string_view text;  // from the first word on
  std::vector<std::string_view> words;
  // For "set key  a b" the ends are 3, 7, 10 and 12. Rest(2) then starts at 8 and gives " a b":
  // one space after the key is the separator, the second belongs to the value.
  std::vector<std::size_t> ends;  // offset in `text` just after each word

  explicit Line(std::string_view s) {
    auto first = s.find_first_not_of(' ');
    text = first == std::string_view::npos ? std::string_view{} : s.substr(first);
    std::size_t i = 0;
    while (i < text.size()) {
      // Only a space separates words; a tab stays part of the word it touches.
      if (text[i] == ' ') {
        ++i;
        continue;
      }
      std::size_t start = i;
      while (i < text.size() && text[i] != ' ') ++i;
      words.push_back(text.substr(start, i - start));
      ends.push_back(i);
    }
  }
  std::size_t size() const { return words.size(); }
  std::string_view command() const { return words.front(); }
  // The text after word k-1 and the one space that follows it (empty past the end).
  std::string_view Rest(std::size_t k) const {
    // k must be from 1 to size(); callers check the arity first to make sure of it.
    std::size_t from = ends[k - 1] + 1;
    return from >= text.size() ? std::string_view{} : text.substr(from);
  }
  // The line without trailing spaces, as a query prints it.
  std::string_view Trimmed() const { return text.substr(0, ends.empty() ? 0 : ends.back()); }
  // Requires between `min` and `max` words after the command (kRestOfLine: no upper bound).
  void Arity(std::size_t min, std::size_t max) const {
    // size() - 1 is unsigned and would wrap round for a line with no words, so blank lines must be
    // dropped before this is called.
    if (size() - 1 < min || size() - 1 > max)
      Fail(std::string("wrong number of words; usage: ") + Usage());
  }
  // The usage of the command, or of the `service` command its second word names.
  const char* Usage() const {
    if (command() != "service" || size() < 2) return UsageOf(command());
    return UsageOf("service " + std::string(words[1]));
  }
};

DriverKeys DriverKeys::Game() {
  auto kind = [](std::string_view key) {
    const KeyInfo* info = FindKeyInfo(key);
    // A key without an entry in the tables is treated like a text. `get` does not reach this for
    // an unknown key, as its read fails first.
    switch (info ? info->form : Form::Text) {
      case Form::Int:
      case Form::Long: return NumberKind::Int;
      case Form::Float: return NumberKind::Float;
      case Form::Double:
      case Form::Text: break;
    }
    return NumberKind::Double;  // a text that reads as a number: the game's doubles are texts
  };
  return {ReadKeyAsText, WriteKeyFromText, kind};
}

Driver::Driver(pf::Engine& engine, std::ostream& out, std::ostream& err, WindowHooks* window,
               DriverKeys keys)
    : engine_(engine), out_(out), err_(err), window_(window), keys_(std::move(keys)) {}

int Driver::Run(std::istream& script) {
  std::string text;
  lineNumber_ = 0;
  // A requested stop is seen before the next line is read, and the return is then kOk, as at the
  // end of the script.
  while (!TerminationRequested() && std::getline(script, text)) {
    ++lineNumber_;
    // Left in place, the mark would be part of the first word, and the first command would be
    // unknown.
    if (lineNumber_ == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a UTF-8 mark
    // getline cuts at the line feed only, so a file with CR LF endings leaves a carriage return
    // that would stick to the last word or value.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    Line line(text);
    // A '#' starts a comment only as the first character after leading spaces; further on it is
    // ordinary text, so values may contain it.
    if (line.words.empty() || line.text.front() == '#') continue;
    try {
      if (!RunLine(line)) return kExpectFailed;
    } catch (const std::exception& e) {
      // A wrong line, or a failure of the game or its store while the line ran.
      out_.flush();
      err_ << "error: line " << lineNumber_ << ": " << e.what() << '\n';
      return kScriptError;
    }
  }
  return kOk;
}

bool Driver::RunLine(const Line& line) {
  const std::string_view c = line.command();
  if (c == "expect") return RunExpect(line);
  if (c == "load") {
    line.Arity(1, 1);
    std::string scene(line.words[1]);
    // Checked before loading, so a misspelled name is reported while the current scene is still in
    // place.
    if (!engine_.HasScene(scene)) Fail("unknown scene " + Quoted(scene));
    engine_.LoadScene(scene);
    engine_.AfterCallback();
    RunFrames(1);
  } else if (c == "frames") {
    line.Arity(1, 1);
    RunFrames(ReadCount(line.words[1]));
  } else if (c == "seconds") {
    line.Arity(1, 1);
    auto s = ReadNumber(line.words[1]);
    // The upper bound keeps the rounded frame count well inside long long.
    if (!s || *s < 0 || *s * pf::kFramesPerSecond > 1e12)
      Fail("malformed number " + Quoted(line.words[1]) + " (seconds from 0 are needed)");
    // Rounds to the nearest whole frame: at 60 frames a second, 0.51 s is 30.6 and runs 31 frames.
    RunFrames(std::llround(*s * pf::kFramesPerSecond));
  } else if (c == "tap") {
    line.Arity(0, 1);
    // The position is taken once, before either event is posted, so press and release land on the
    // same point.
    pf::Vec2 at = CentreOf(line.size() > 1 ? line.words[1] : "TapArea");
    engine_.PostPointerDown(at);
    engine_.PostPointerUp(at);
  } else if (c == "down" || c == "up") {
    line.Arity(1, 1);
    pf::Vec2 at = CentreOf(line.words[1]);
    c == "down" ? engine_.PostPointerDown(at) : engine_.PostPointerUp(at);
  } else if (c == "back") {
    line.Arity(0, 0);
    engine_.PostBack();
  } else if (c == "type") {
    line.Arity(1, kRestOfLine);
    pf::Object& field = Need(line.words[1]);
    if (!field.Get<pf::InputField>()) Fail("object " + Quoted(line.words[1]) + " has no input field");
    // The text is kept verbatim, inner and trailing spaces included; with nothing after the name
    // an empty text is posted.
    engine_.PostText(&field, std::string(line.Rest(2)));
  } else if (c == "call") {
    line.Arity(1, 1);
    if (!engine_.CallOperation(std::string(line.words[1])))
      Fail("unknown operation " + Quoted(line.words[1]));
  } else if (c == "set") {
    line.Arity(1, kRestOfLine);
    std::string_view key = line.words[1], value = line.Rest(2);
    // Fail does not return, so the error cases cannot fall through into each other.
    switch (keys_.write(engine_.store(), key, value)) {
      case KeyWrite::Ok: break;
      case KeyWrite::UnknownKey: Fail("unknown key " + Quoted(key));
      case KeyWrite::BadValue: Fail("bad value " + Quoted(value) + " for key " + Quoted(key));
    }
  } else if (c == "store") {
    StoreRaw(line);
  } else if (c == "service") {
    RunService(line);
  } else if (c == "screenshot") {
    line.Arity(1, kRestOfLine);
    if (!window_) Fail("screenshot is a window command, and there is no window");
    // The whole rest of the line is the file name, so it may contain spaces.
    std::string why = window_->SaveScreenshot(std::string(line.Rest(1)));
    if (!why.empty()) Fail(why);
  } else if (auto value = Query(line)) {
    // The query is printed as typed, without trailing spaces, in the same "QUERY = VALUE" shape
    // that `expect` takes.
    out_ << line.Trimmed() << " = " << EscapeValue(value->Text()) << '\n';
  } else {
    Fail("unknown command " + Quoted(c));
  }
  // Only `expect` can give false; other commands either finish or throw.
  return true;
}

namespace {

// The separator of an `expect` line's value form: " = ", " != " or " in ".
struct ExpectForm {
  // npos is larger than any real position, so the first separator found wins the "less than" test
  // in FindExpectForm.
  std::size_t at = std::string_view::npos;  // where the separator starts in the body
  std::size_t length = 0;
  bool equal = true;  // " = " or " != "; false for " in "
  bool negated = false;
};

// The leftmost " = " or " != " (either may end the body, its empty value's space trimmed),
// else the last " in ".
ExpectForm FindExpectForm(std::string_view body) {
  // "text Label = a = b" splits at the first " = ", which leaves "a = b" as the value. " in " is
  // tried only when neither sign is present, so a value may contain that word.
  ExpectForm form;
  for (auto [separator, negated] : {std::pair{std::string_view(" = "), false},
                                    std::pair{std::string_view(" != "), true}}) {
    std::size_t at = body.find(separator);
    std::size_t length = separator.size();
    // Covers a body such as "text Label =", where the space after the sign is gone: the separator
    // without its last space must then end the body, and the value is empty.
    std::string_view trimmed = separator.substr(0, separator.size() - 1);
    if (at == std::string_view::npos && body.size() >= trimmed.size() &&
        body.substr(body.size() - trimmed.size()) == trimmed) {
      at = body.size() - trimmed.size();
      length = trimmed.size();
    }
    if (at < form.at) form = {at, length, true, negated};
  }
  if (form.at == std::string_view::npos)
    if (auto in = body.rfind(" in "); in != std::string_view::npos) form = {in, 4, false, false};
  return form;
}

}  // namespace

bool Driver::RunExpect(const Line& line) {
  line.Arity(1, kRestOfLine);
  std::string_view body = line.Rest(1);
  const ExpectForm form = FindExpectForm(body);
  if (form.at == std::string_view::npos)
    Fail(std::string("missing \" = \", \" != \" or \" in \"; usage: ") + UsageOf("expect"));
  std::string_view query = body.substr(0, form.at), written = body.substr(form.at + form.length);
  std::optional<std::pair<double, double>> range;
  if (!form.equal) {
    Line bounds(written);
    // The range must be one word, so "1 .. 2" is refused. In "0.5..1.5" the first ".." is at
    // offset 3, which gives 0.5 and 1.5.
    auto dots = bounds.size() == 1 ? bounds.words[0].find("..") : std::string_view::npos;
    if (dots == std::string_view::npos) Fail(std::string("malformed range; usage: ") + UsageOf("expect"));
    std::string_view lo = bounds.words[0].substr(0, dots), hi = bounds.words[0].substr(dots + 2);
    auto l = ReadNumber(UnescapeValue(lo)), h = ReadNumber(UnescapeValue(hi));
    if (!l) Fail("malformed number " + Quoted(lo));
    if (!h) Fail("malformed number " + Quoted(hi));
    range = {*l, *h};
    // Drops the spaces around the range so that a failure message shows just the bounds.
    written = bounds.words[0];
  }
  Line q(query);
  if (q.words.empty()) Fail(std::string("missing query; usage: ") + UsageOf("expect"));
  // Runs after the separator and the range were accepted, so a malformed `expect` fails before it
  // asks the engine for anything.
  auto actual = Query(q);
  if (!actual) Fail("unknown query " + Quoted(q.command()));
  // Comparing with negated turns the result round for " != ": a match gives true != true, which is
  // false, and the expectation fails.
  bool held = range ? InRange(*actual, range->first, range->second)
                    : Matches(*actual, UnescapeValue(written)) != form.negated;
  if (held) return true;
  // Query lines printed so far go out first, so they come before the failure when both streams
  // share a terminal.
  out_.flush();
  err_ << "line " << lineNumber_ << ": expected " << (range ? "in " : form.negated ? "!= " : "")
       << written << ", got " << EscapeValue(actual->Text()) << '\n';
  return false;
}

// nullopt means that the first word names no query. A known query with a missing key, object or
// component throws instead, so the two cases get different messages.
std::optional<QueryValue> Driver::Query(const Line& q) {
  const std::string_view c = q.command();
  if (c == "sounds" || c == "services") {
    q.Arity(0, 0);
    // With nothing logged the value is an empty text, which a script can ask for with "expect
    // sounds =".
    return WholeValue(Join(c == "sounds" ? engine_.TakeSoundLog() : TakeServiceCalls(engine_)));
  }
  if (c == "get") {
    q.Arity(1, 1);
    auto text = keys_.read(engine_.store(), q.words[1]);
    if (!text) Fail("unknown key " + Quoted(q.words[1]));
    return keys_.kind ? WholeValue(std::move(*text), keys_.kind(q.words[1]))
                      : KeyTextValue(std::move(*text));
  }
  if (c == "raw") {
    q.Arity(1, 1);
    return RawEntry(q.words[1]);
  }
  if (c == "count") {
    q.Arity(1, 1);
    long long n = 0;
    // Without a scene the count is 0 and no error, unlike the queries that go through Need.
    // Inactive objects are left out.
    if (pf::Scene* scene = engine_.scene())
      for (pf::Object* o : scene->objects())
        if (o && o->ActiveInHierarchy() && MatchesPath(*o, q.words[1])) ++n;
    return IntValue(n);
  }
  if (c == "saved") {
    q.Arity(1, 1);
    const auto& saves = NeedScript().savedGames;
    auto it = saves.find(std::string(q.words[1]));
    // A missing save is an answer and not an error, so a script can expect it.
    if (it == saves.end()) return WholeValue("absent");
    return WholeValue(std::string(it->second.begin(), it->second.end()));
  }
  if (c == "flag") {
    q.Arity(2, 2);
    auto* animator = Need(q.words[1]).Get<pf::Animator>();
    if (!animator) Fail("object " + Quoted(q.words[1]) + " has no animator");
    return IntValue(animator->GetBool(std::string(q.words[2])) ? 1 : 0);
  }
  // Tested before the arity and the object lookup, so that an unknown word returns nullopt and
  // does not complain about an object. A name added here also needs its own branch below, or it is
  // answered as `triggers`.
  static const char* const kObjectQueries[] = {"text",  "slider",   "shown", "sprite",  "color",
                                               "position", "world", "scale", "triggers", "scroll"};
  bool objectQuery = false;
  for (const char* name : kObjectQueries) objectQuery = objectQuery || c == name;
  if (!objectQuery) return std::nullopt;

  q.Arity(1, 1);
  const std::string_view name = q.words[1];
  pf::Object& o = Need(name);
  // Builds the error and leaves the throw to the caller, so each use shows that its branch ends
  // there.
  auto lacks = [&](const char* what) { return ScriptError("object " + Quoted(name) + " has no " + what); };
  if (c == "text") {
    auto text = TextInTree(o);
    if (!text) throw lacks("text");
    return WholeValue(std::move(*text));
  }
  if (c == "slider") {
    auto* slider = o.Get<pf::Slider>();
    if (!slider) throw lacks("slider");
    return FloatsValue({slider->value()});
  }
  if (c == "shown") return IntValue(o.ActiveInHierarchy() ? 1 : 0);
  if (c == "sprite") {
    auto* image = o.Get<pf::Image>();
    if (!image) throw lacks("image");
    return WholeValue(image->sprite());
  }
  if (c == "color") {
    // An object with both an image and a text reports the colour of the image.
    if (auto* image = o.Get<pf::Image>()) return ColorValue(image->color());
    if (auto* text = o.Get<pf::Text>()) return ColorValue(text->color());
    throw lacks("image or text");
  }
  if (c == "position") return VecValue(o.localPosition());
  if (c == "world") return VecValue(o.WorldPosition());
  if (c == "scale") return VecValue(o.localScale());
  if (c == "scroll") {
    auto* view = o.Get<pf::ScrollView>();
    if (!view) throw lacks("scroll view");
    return FloatsValue({0, view->verticalPosition()});  // the views scroll vertically only
  }
  // triggers
  auto* animator = o.Get<pf::Animator>();
  if (!animator) throw lacks("animator");
  return WholeValue(Join(animator->TakeTriggers()));
}

pf::ServiceScript& Driver::NeedScript() const {
  pf::ServiceScript* script = engine_.services().script();
  if (!script)
    Fail("the service commands script the phone-service fakes, and this run's services are not "
         "the fakes");
  return *script;
}

void Driver::RunService(const Line& line) {
  // Makes sure that the second word exists; the branches below then check their own, narrower
  // counts.
  line.Arity(1, kRestOfLine);
  const std::string_view what = line.words[1];
  // The word at `k`: `yes` or `no`, else a bad value.
  auto choice = [&](std::size_t k, std::string_view yes, std::string_view no) {
    // Reads the word at k directly, so the branch must have checked its arity before it calls
    // this.
    if (line.words[k] != yes && line.words[k] != no)
      Fail("bad value " + Quoted(line.words[k]) + "; usage: " + line.Usage());
    return line.words[k] == yes;
  };
  // Fetched before the second word is looked at, so without the fakes even a misspelled `service`
  // command reports their absence.
  pf::ServiceScript& script = NeedScript();
  if (what == "signedin" || what == "review") {
    line.Arity(2, 2);
    (what == "signedin" ? script.signedIn : script.reviewAllowed) = choice(2, "1", "0");
  } else if (what == "signin") {
    line.Arity(2, 2);
    script.signInSucceeds = choice(2, "succeeds", "fails");
  } else if (what == "latency") {
    line.Arity(2, 2);
    // The upper limit is the largest int, so the cast loses nothing.
    script.latency = static_cast<int>(ReadWhole(line.words[2], 1, std::numeric_limits<int>::max()));
  } else if (what == "fail") {
    line.Arity(2, 3);
    std::string operation(line.words[2]);
    if (!pf::ServiceScript::CanFail(operation))
      Fail("unknown operation " + Quoted(operation) + " (no call of it can fail)");
    auto status =
        line.size() > 3 ? pf::ServiceStatusNamed(line.words[3]) : pf::ServiceStatus::InternalError;
    // Success is refused because it would not be a failure. The message may use the fourth word,
    // since the default status passes this test and a bad one can only come from that word.
    if (!status || *status == pf::ServiceStatus::Success)
      Fail("unknown status " + Quoted(line.words[3]) +
           " (InternalError, AuthenticationError, TimeoutError or BadInputError)");
    script.FailNext(std::move(operation), *status);
  } else if (what == "saved") {
    line.Arity(2, kRestOfLine);
    // With no text after the name this stores an empty save, which is not the same as an absent
    // one.
    std::string_view text = line.Rest(3);
    script.savedGames[std::string(line.words[2])] = pf::Bytes(text.begin(), text.end());
  } else if (what == "unsaved") {
    line.Arity(2, 2);
    // Erasing a name that is not there does nothing and is no error.
    script.savedGames.erase(std::string(line.words[2]));
  } else if (what == "dependency") {
    line.Arity(2, 2);
    auto status = pf::DependencyStatusNamed(line.words[2]);
    if (!status)
      Fail("unknown status " + Quoted(line.words[2]) +
           " (Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired or "
           "UnavailableOther)");
    script.dependencyStatus = *status;
  } else if (what == "open") {
    line.Arity(4, 4);
    bool remote = choice(2, "remote", "local");
    // A word cannot be empty, so "-" stands for no action.
    std::string action = line.words[3] == "-" ? "" : std::string(line.words[3]);
    // The last word is checked while the arguments are evaluated, so a bad one throws before the
    // notification is opened.
    script.OpenNotification(remote, std::move(action), choice(4, "foreground", "background"));
  } else {
    Fail("unknown service command " + Quoted(what) +
         " (signedin, signin, latency, fail, saved, unsaved, review, dependency or open)");
  }
}

void Driver::RunFrames(long long n) {
  // The stop request is tested before every frame, so a long run ends early; the line still counts
  // as done and Run then leaves its loop.
  for (long long i = 0; i < n && !TerminationRequested(); ++i) {
    engine_.Frame();
    if (window_) window_->AfterFrame();
  }
}

pf::Object& Driver::Need(std::string_view name) const {
  pf::Scene* scene = engine_.scene();
  // Tells a script that forgot `load` apart from one with a wrong name.
  if (!scene) Fail("unknown object " + Quoted(name) + " (no scene is loaded)");
  pf::Object* o = scene->Find(std::string(name));
  if (!o) Fail("unknown object " + Quoted(name));
  return *o;
}

pf::Vec2 Driver::CentreOf(std::string_view name) const {
  // The object's world position without z is used as the pointer position. Whether the object is
  // active is not checked.
  pf::Vec3 w = Need(name).WorldPosition();
  return {w.x, w.y};
}

QueryValue Driver::RawEntry(std::string_view key) {
  const pf::StoreEntry* e = engine_.store().Find(key);
  // The key tables are not consulted, so a name they do not know reads as "absent" here, where
  // `get` would be an error.
  if (!e) return WholeValue("absent");
  switch (e->kind) {
    case pf::StoreEntry::Kind::Int:
      // Two parts, the entry's kind and then its value, so a script can tell an int 5 from a text
      // "5".
      return {{{"int"}, {std::to_string(e->i), NumberKind::Int}}};
    case pf::StoreEntry::Kind::Float:
      return {{{"float"}, {FormatFloat(e->f), NumberKind::Float}}};
    case pf::StoreEntry::Kind::Text:
      return {{{"text"}, {e->text, NumberKind::Double}}};
  }
  return WholeValue("absent");
}

void Driver::StoreRaw(const Line& line) {
  line.Arity(2, kRestOfLine);
  std::string_view key = line.words[1], kind = line.words[2];
  pf::Store& store = engine_.store();
  if (kind == "text") {
    // Text is stored verbatim and may be empty, so this branch returns before the check for
    // exactly one value word.
    store.SetText(store.Intern(key), line.Rest(3));
    return;
  }
  if (kind != "int" && kind != "float")
    Fail("unknown entry kind " + Quoted(kind) + "; usage: " + UsageOf("store"));
  line.Arity(3, 3);
  std::string_view word = line.words[3];
  const char* end = word.data() + word.size();
  if (kind == "int") {
    std::int32_t n = 0;
    auto [p, ec] = std::from_chars(word.data(), end, n);
    // A value beyond 32 bits fails here as well. The test comes before the store is touched, so a
    // bad line changes no entry.
    if (ec != std::errc{} || p != end) Fail("malformed number " + Quoted(word) + " (a 32-bit int is needed)");
    store.SetInt(store.Intern(key), n);
  } else {
    // A damaged value may be planted on purpose: "nan" and "inf" are floats too.
    float f = 0;
    auto [p, ec] = std::from_chars(word.data(), end, f);
    if (ec != std::errc{} || p != end) Fail("malformed number " + Quoted(word) + " (a float is needed)");
    store.SetFloat(store.Intern(key), f);
  }
}

}  // namespace tb
