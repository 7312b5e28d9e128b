/*
 * Turns each request into a sound-log entry, a state change and a backend call. The log entry
 * comes before the state check, and the state is set without asking the backend, so it changes the
 * same way when there is none.
 */
#include "platform/AudioSource.h"

#include "platform/Engine.h"
#include "platform/Object.h"

namespace pf {

void AudioSource::Play() {
  engine().RecordSound(object().name(), "play");
  state_ = State::Playing;
  if (auto* b = engine().audioBackend()) b->Play(*this);
}

void AudioSource::Pause() {
  engine().RecordSound(object().name(), "pause");
  // A stopped source stays stopped, so a later UnPause cannot start it.
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (auto* b = engine().audioBackend()) b->Pause(*this);
}

void AudioSource::UnPause() {
  engine().RecordSound(object().name(), "resume");
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (auto* b = engine().audioBackend()) b->Resume(*this);
}

void AudioSource::Stop() {
  engine().RecordSound(object().name(), "stop");
  state_ = State::Stopped;
  if (auto* b = engine().audioBackend()) b->Stop(*this);
}

void AudioSource::OnDestroy() {
  if (auto* b = engine().audioBackend()) b->Released(*this);
}

}  // namespace pf
