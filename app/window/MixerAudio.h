#pragma once
// Where audio sources are heard in the window: SDL_mixer, one mixer channel per audio source,
// so tracks pause and resume independently. Clips are loaded on first play from the sound
// folder (<clip>.ogg or <clip>.wav).
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Log.h"

namespace tb {

class MixerAudio : public pf::AudioBackend {
 public:
  MixerAudio(pf::Log& log, std::string soundDir);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Opens the sound device; false (after one log line) when there is none.
  bool Open();
  // Reports one-shot sources whose sound ended by itself (AudioSource::Finished); call before
  // each engine frame.
  void Poll();

  void Play(const pf::AudioSource& source) override;
  void Pause(const pf::AudioSource& source) override;
  void Resume(const pf::AudioSource& source) override;
  void Stop(const pf::AudioSource& source) override;
  void Released(const pf::AudioSource& source) override;

 private:
  Mix_Chunk* Clip(const std::string& name);
  int ChannelFor(const pf::AudioSource& source);
  int Find(const pf::AudioSource& source) const;

  pf::Log& log_;
  std::string soundDir_;
  bool open_ = false;
  std::unordered_map<std::string, Mix_Chunk*> clips_;
  // The sources that own a channel. The engine tells of every source's end (Released), so a
  // source here is alive.
  std::unordered_map<const pf::AudioSource*, int> channels_;
  std::vector<int> freeChannels_;
  std::vector<int> draining_;  // channels of released sources whose cue still sounds
  int allocated_ = 0;
};

}  // namespace tb
