#pragma once
// An audio source placed in a scene. Play starts the clip from the beginning, also when it is
// playing or paused; Pause keeps the position; UnPause continues a paused source and does
// nothing to any other; Stop ends it. Every call is recorded in the engine's sound log as
// "source action" (play, pause, resume, stop), whether or not it changed anything.
#include <string>

#include "platform/Component.h"

namespace pf {

class AudioSource : public Component {
 public:
  enum class State { Stopped, Playing, Paused };
  AudioSource(std::string clip = {}, bool loop = false) : clip_(std::move(clip)), loop_(loop) {}

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  State state() const { return state_; }
  bool isPlaying() const { return state_ == State::Playing; }
  const std::string& clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // The backend reports a one-shot clip that ended by itself.
  void Finished() { state_ = State::Stopped; }

  void OnDestroy() override;

 private:
  std::string clip_;
  bool loop_;
  State state_ = State::Stopped;
};

// Where sources are heard: null in headless runs and tests, SDL_mixer in the window.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Play(const AudioSource& source) = 0;  // from the beginning
  virtual void Pause(const AudioSource& source) = 0;
  virtual void Resume(const AudioSource& source) = 0;
  virtual void Stop(const AudioSource& source) = 0;
  virtual void Released(const AudioSource& source) = 0;  // the source is being destroyed
};

}  // namespace pf
