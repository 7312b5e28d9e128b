#include "shell/ShellAssetNames.h"

namespace tb {

void AddShellAssetNames(AssetNames& names) {
  for (const char* s : {"titleBG02", "titleBG03", "titleBG04", "TitleKor", "TitleEng"})
    names.AddSprite(s);
}

}  // namespace tb
