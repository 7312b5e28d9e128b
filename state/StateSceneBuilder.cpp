/*
 * Creates the data object, then a sound manager whose child audio sources come from one table and
 * are stored into its fields.
 */
#include "state/StateSceneBuilder.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

// "AudioManager" with one child per source, named as the manager's field.
void AddAudioManager(pf::Scene& scene) {
  pf::Object* root = scene.Create("AudioManager");
  auto* manager = root->Add<AudioManager>();
  // SourceField finds the manager's pointer by name, so each name in kSources needs a field there.
  for (const AudioSourceInfo& info : AudioManager::kSources) {
    pf::Object* o = scene.Create(std::string(info.name), root);
    *manager->SourceField(info.name) = o->Add<pf::AudioSource>(std::string(info.name), info.music);
  }
}

}  // namespace

void BuildStateScene(pf::Scene& scene) {
  scene.Create("DataCtrl")->Add<DataCtrl>(scene.engine());
  AddAudioManager(scene);
}

}  // namespace tb
