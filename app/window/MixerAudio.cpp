/*
 * Plays each audio source on a mixer channel of its own and takes the channel back once the source
 * is gone. Open has to succeed first, as Play and Poll do nothing without a device. Play gets a
 * channel through ChannelFor and a sound from the clip cache; Released returns the channel at once
 * or by way of the draining list, which Poll empties. A channel is therefore in one place at a
 * time: owned by a source, draining or free.
 */
#include "app/window/MixerAudio.h"

#include <SDL.h>

#include <filesystem>

namespace tb {

namespace {
constexpr int kMusicVolume = MIX_MAX_VOLUME * 3 / 5;  // tracks sit under the cues
}

MixerAudio::MixerAudio(pf::Log& log, std::string soundDir)
    : log_(log), soundDir_(std::move(soundDir)) {}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Channels fall silent before their chunks are freed, and the chunks go while the mixer is still
  // open.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Write(std::string("no sound device, the game is silent: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.Write(std::string("no sound device, the game is silent: ") + Mix_GetError());
    // The destructor returns early while open_ is false, so the subsystem started above is given
    // back here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  allocated_ = Mix_AllocateChannels(32);
  // Pushed from the highest down, because ChannelFor takes from the back: channel 0 is handed out
  // first.
  for (int ch = allocated_ - 1; ch >= 0; --ch) freeChannels_.push_back(ch);
  open_ = true;
  return true;
}

Mix_Chunk* MixerAudio::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  std::string tried;
  for (const char* ext : {".ogg", ".wav"}) {
    std::string path = soundDir_ + "/" + name + ext;
    if (!std::filesystem::exists(path)) continue;
    chunk = Mix_LoadWAV(path.c_str());
    if (chunk) break;
    tried = path + ": " + Mix_GetError();
  }
  if (!chunk)
    log_.Write("no sound for clip \"" + name + "\"" + (tried.empty() ? "" : ": " + tried));
  // A failure is stored too, as null, so a missing clip is searched for and logged once.
  clips_[name] = chunk;
  return chunk;
}

int MixerAudio::Find(const pf::AudioSource& source) const {
  auto it = channels_.find(&source);
  return it == channels_.end() ? -1 : it->second;
}

int MixerAudio::ChannelFor(const pf::AudioSource& source) {
  int ch = Find(source);
  if (ch >= 0) return ch;
  if (freeChannels_.empty()) {
    // With all 32 in use this asks for 64 and adds 63 down to 32.
    int more = Mix_AllocateChannels(allocated_ * 2);
    for (int c = more - 1; c >= allocated_; --c) freeChannels_.push_back(c);
    allocated_ = more;
  }
  ch = freeChannels_.back();
  freeChannels_.pop_back();
  channels_[&source] = ch;
  return ch;
}

void MixerAudio::Play(const pf::AudioSource& source) {
  if (!open_) return;
  int ch = ChannelFor(source);
  // Halted before the clip is looked up, so a source whose clip is missing does not go on with its
  // earlier sound.
  Mix_HaltChannel(ch);
  Mix_Chunk* chunk = Clip(source.clip());
  if (!chunk) return;
  Mix_Volume(ch, source.loop() ? kMusicVolume : MIX_MAX_VOLUME);
  Mix_PlayChannel(ch, chunk, source.loop() ? -1 : 0);
}

void MixerAudio::Pause(const pf::AudioSource& source) {
  if (int ch = Find(source); open_ && ch >= 0) Mix_Pause(ch);
}

void MixerAudio::Resume(const pf::AudioSource& source) {
  if (int ch = Find(source); open_ && ch >= 0) Mix_Resume(ch);
}

void MixerAudio::Stop(const pf::AudioSource& source) {
  if (int ch = Find(source); open_ && ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudio::Released(const pf::AudioSource& source) {
  int ch = Find(source);
  if (ch < 0) return;
  channels_.erase(&source);
  // A cue that is still sounding is heard to its end (the touch that leaves the title, say);
  // its channel is free again once it has finished.
  if (open_ && !source.loop() && Mix_Playing(ch) && !Mix_Paused(ch)) {
    // A paused cue must not get here: Mix_Playing counts paused channels as playing, so Poll would
    // never free it.
    draining_.push_back(ch);
    return;
  }
  if (open_) Mix_HaltChannel(ch);
  freeChannels_.push_back(ch);
}

void MixerAudio::Poll() {
  if (!open_) return;
  for (auto it = draining_.begin(); it != draining_.end();) {
    if (Mix_Playing(*it)) {
      ++it;
      continue;
    }
    freeChannels_.push_back(*it);
    it = draining_.erase(it);
  }
  for (auto& [source, ch] : channels_) {
    if (source->loop() || source->state() != pf::AudioSource::State::Playing) continue;
    // A playing one-shot whose clip could not be loaded has an idle channel, so it is reported
    // finished here as well.
    if (!Mix_Playing(ch)) {
      // The engine hands the backend const sources; the end of a one-shot is the one change the
      // backend reports back to it.
      const_cast<pf::AudioSource*>(source)->Finished();
    }
  }
}

}  // namespace tb
