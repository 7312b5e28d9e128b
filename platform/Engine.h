#pragma once
// The engine: owns the live scene, the game time, the random generator, input, the
// operation registry and the handles to the store, sound and phone services.
//
// Frame order (Engine::Frame), used everywhere:
//   1. platform completions that are due (phone services), then what other threads posted
//      (mainThreadQueue) before the frame began;
//   2. pending starts: Start of every awake, active component not started yet;
//   3. physics step and collision callbacks;
//   4. input: pointer down, move, up and click (a tap delivers down, up and click, in that
//      order), the mouse wheel, the back key, typed text;
//   5. every active component's Update, in creation order;
//   6. due timers and routines, in order of due time, then of scheduling;
//   7. deferred destroys;
//   8. the store's commit (Store::EndFrame): the changes of whole frames, at most once a second
//      of game time, and at the end of a frame that loaded a scene or asked for a flush or save.
// A scene load asked for during a frame takes effect as soon as the callback that asked for it
// returns: the old scene runs nothing more in that frame, its objects are destroyed with their
// destroy callbacks and the new scene's objects wake; they start and take their first frame
// step in the next frame. Outside a frame the load happens when the operation asking for it
// returns (a driver `call`), or else at the beginning of the next frame, before its step 1;
// the new scene's objects then start and take their first frame step in that frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Store.h"
#include "platform/Time.h"

namespace pf {

struct Services;

// "Class.Operation" -> the operation of a live component.
class Operations {
 public:
  void Add(const std::string& name, Component* owner, std::function<void()> fn);
  void RemoveOwner(Component* owner);
  bool Has(const std::string& name) const;
  // Runs the first registered live operation of that name; false if there is none.
  bool Call(const std::string& name);
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    Component* owner;
    std::function<void()> fn;
  };
  std::map<std::string, std::vector<Entry>> ops_;
};

// The sprite names that exist. Empty means every name is known (tests of the platform).
class SpriteCatalog {
 public:
  void Add(const std::string& name) { names_.insert(name); }
  bool Known(const std::string& name) const { return names_.empty() || names_.count(name) > 0; }
  bool empty() const { return names_.empty(); }

 private:
  std::set<std::string> names_;
};

class Engine {
 public:
  explicit Engine(Store& store, std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Scenes are built in code: a scene's builders run in registration order.
  using SceneBuilder = std::function<void(Scene&)>;
  void AddSceneBuilder(const std::string& scene, SceneBuilder builder);
  bool HasScene(const std::string& scene) const { return builders_.count(scene) > 0; }
  // Asks for a scene load (see the frame order above).
  void LoadScene(const std::string& scene);
  Scene* scene() const { return scene_.get(); }

  void Frame();
  std::uint64_t frameCount() const { return frame_; }
  Ticks now() const { return now_; }                  // game time of the current frame
  double time() const { return TicksToSeconds(now_); }  // seconds
  float deltaTime() const { return kFrameSeconds; }   // frame time of every frame
  bool inFrame() const { return inFrame_; }

  // Runs an operation by name at once, outside any frame (the driver's `call`).
  bool CallOperation(const std::string& name);
  Operations& operations() { return ops_; }

  Store& store() { return *store_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Application& app() { return app_; }
  SpriteCatalog& sprites() { return sprites_; }
  // Logs a sprite name once if it is unknown; returns whether it is known.
  bool CheckSprite(const std::string& name);

  // Sound: the backend that plays (null: silent) and the log of asked actions.
  void SetAudioBackend(AudioBackend* backend) { audio_ = backend; }
  AudioBackend* audioBackend() const { return audio_; }
  void RecordSound(const std::string& source, const std::string& action);
  std::vector<std::string> TakeSoundLog() { return std::exchange(soundLog_, {}); }
  // The log is kept for scripts and tests (on by default); a player's session, which never
  // reads it, turns it off so it cannot grow for as long as the game runs.
  void SetSoundLogging(bool on) { soundLogging_ = on; }

  // Phone services (set up by the program; recording fakes by default).
  Services& services() { return *services_; }
  void SetServices(std::unique_ptr<Services> services);
  // Runs `fn` at step 1 of a later frame, at least `frames` (>= 1) frames from now. Main
  // thread only.
  void PostCompletion(int frames, std::function<void()> fn);
  // The one door for other threads: what they post runs at step 1 of the next frame, on the
  // main thread. A worker keeps the shared queue, so a post after the engine is gone is safe.
  const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return mainThreadQueue_; }

  // Input, delivered at step 4 of the next frame. Points are world pixels.
  //
  // A press goes to the topmost target under the point; a release clicks it when it is still
  // under the pointer. A press inside a scroll view (the target or one of its ancestors
  // carries a ScrollView) drags it: once the pointer has moved more than kDragSlop pixels
  // from the press, the content follows the pointer, and the release that ends the drag
  // does not click. A pressed target that is hidden or destroyed has its press ended at once:
  // its OnPointerUp runs (its release) and no click follows.
  static constexpr float kDragSlop = 10;     // pixels
  static constexpr float kWheelStep = 60;    // pixels a scroll view moves per wheel notch
  void PostPointerDown(Vec2 point);
  void PostPointerMove(Vec2 point);  // ignored while nothing is pressed
  void PostPointerUp(Vec2 point);
  // Wheel notches (positive: away from the player, towards the top of a list) over a point:
  // the scroll view under it scrolls.
  void PostWheel(Vec2 point, float notches);
  void PostBack();
  void PostText(Object* field, const std::string& text);
  bool backKeyDown() const { return backDown_; }  // the back key went down in this frame
  Object* pressedObject() const;
  bool dragging() const { return dragging_; }  // the press has become a scroll view's drag

  // Ends the press at once if the pressed target is `top` or lies below it (the scene calls
  // this when a subtree is hidden or destroyed): a release without a click.
  void EndPressWithin(const Object& top);

  // Called by the engine after every callback it dispatches: performs a pending scene load.
  // Returns true when the frame must stop running the old scene.
  bool AfterCallback();

 private:
  void PerformLoad();
  void DeliverInput();
  void RunUpdates();
  void RunTimers();
  void RunDestroys();

  Store* store_;
  Random random_;
  Log log_;
  Application app_;
  SpriteCatalog sprites_;
  std::set<std::string> loggedSprites_;
  Operations ops_;
  std::map<std::string, std::vector<SceneBuilder>> builders_;
  std::unique_ptr<Scene> scene_;
  std::string pendingLoad_;
  bool loadPending_ = false;
  bool aborted_ = false;
  bool inFrame_ = false;
  std::uint64_t frame_ = 0;
  Ticks now_ = 0;
  AudioBackend* audio_ = nullptr;
  std::vector<std::string> soundLog_;
  bool soundLogging_ = true;
  std::unique_ptr<Services> services_;
  struct Completion {
    std::uint64_t frame;
    std::uint64_t seq;
    std::function<void()> fn;
  };
  std::vector<Completion> completions_;
  std::uint64_t completionSeq_ = 0;
  std::shared_ptr<MainThreadQueue> mainThreadQueue_ = std::make_shared<MainThreadQueue>();
  struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Back, Text } kind;
    Vec2 point;
    std::uint64_t objectId = 0;
    std::string text;
    float notches = 0;
  };
  void BeginDrag(Object* hit, Vec2 point);
  void MoveDrag(Vec2 point);
  void ClearPress();
  std::vector<InputEvent> input_;
  std::uint64_t pressedId_ = 0;
  std::uint64_t dragViewId_ = 0;  // the scroll view the press may drag
  Vec2 pressPoint_{}, lastPoint_{};
  bool dragging_ = false;
  bool backDown_ = false;
};

}  // namespace pf
