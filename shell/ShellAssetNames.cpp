#include "shell/ShellAssetNames.h"

namespace tb {

void AddShellAssetNames(AssetNames& names) {
  for (const char* s : {"titleBG02", "titleBG03", "titleBG04", "TitleKor", "TitleEng"})
    names.AddSprite(s);
  // The game-services buttons of the play screen.
  for (const char* s : {"icon_ranking", "icon_medal"}) names.AddSprite(s);
  // The clips of the title's gem sound and music (TitleAudioManager's sources).
  names.AddSound("gem");
  names.AddSound("music_title");
}

}  // namespace tb
