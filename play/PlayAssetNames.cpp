/*
 * Gathers the play screen's sprite names into one list, mostly from the tables and helpers that
 * define them.
 */
#include "play/PlayAssetNames.h"

#include <string>

#include "play/BrokenPartTables.h"
#include "play/HandHurtIcon.h"
#include "play/PlayerPoses.h"
#include "play/ThingPictures.h"

namespace tb {

namespace {

void AddCracks(AssetNames& n) {
  for (const std::string& name : CrackSpriteNames()) n.AddSprite(name);
}

void AddBrokenParts(AssetNames& n) {
  for (const BrokenPartTemplate& t : BrokenPartTemplateList()) n.AddSprite(BrokenPartSprite(t.name));
}

}  // namespace

// The scene builder names its template pictures through this too, so a changed prefix reaches
// both.
std::string BrokenPartSprite(const std::string& templateName) { return "broken_" + templateName; }

void AddPlayAssetNames(AssetNames& names) {
  for (const auto& name : ThingPictureSpriteNames()) names.AddSprite(name);
  AddCracks(names);
  AddBrokenParts(names);
  // Written out by hand: the scene builder repeats "fever01" and "btn_icon_reduce" as literals, so
  // rename them together.
  names.AddSprite("fever01");
  names.AddSprite("fever02");
  names.AddSprite("btn_icon_expand");
  names.AddSprite("btn_icon_reduce");
  for (const auto& pose : PlayerPoseSprites()) names.AddSprite(pose);
  for (const char* hand : HandHurtIcon::kSprites) names.AddSprite(hand);
}

}  // namespace tb
