#pragma once
// The names of every picture (sprite) and sound (clip) that the game's tables can ask for.
// Each subsystem adds the names its own tables produce; the program registers the sprites with
// the engine, the asset tool makes one file per name and a test checks that each has one.
#include <set>
#include <string>

namespace tb {

class AssetNames {
 public:
  void AddSprite(std::string name) { sprites_.insert(std::move(name)); }
  void AddSound(std::string name) { sounds_.insert(std::move(name)); }
  const std::set<std::string>& sprites() const { return sprites_; }
  const std::set<std::string>& sounds() const { return sounds_; }

 private:
  std::set<std::string> sprites_;
  std::set<std::string> sounds_;
};

// This subsystem's names: the shared pictures every screen uses (blank, buttons, panels, coin,
// gem, box) and the clips of the sound cues and music tracks (AudioManager::kSources).
void AddStateAssetNames(AssetNames& names);

}  // namespace tb
