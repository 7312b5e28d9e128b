#include "state/AssetNames.h"

#include "state/AudioManager.h"

namespace tb {

namespace {

// Pictures any screen may use for its own layout.
constexpr const char* kSharedSprites[] = {
    "empty",          // the blank picture
    "bug",            // the thing picture's placeholder while no thing is selected
    "ui_button",      "ui_button_green", "ui_button_red", "ui_button_gray",
    "ui_panel",       "ui_panel_dark",   "ui_bar_back",   "ui_bar_frame",
    "ui_close",       "ui_lock",         "ui_star",
    "coin",           "coins",           "gem",           "gems",
    "randombox",      "randombox_open",  "goldbar_icon",
    "icon_power",     "icon_critical",   "icon_hand",     "icon_heal",
    "icon_speed",     "icon_skill",      "icon_auto",     "icon_shop",
    "icon_options",   "icon_trophy",     "icon_things",   "icon_challenge",
    "icon_sound",     "icon_music",      "icon_cloud",    "icon_exit",
};

}  // namespace

void AddStateAssetNames(AssetNames& names) {
  for (const char* s : kSharedSprites) names.AddSprite(s);
  // Each of the play scene's audio sources plays the clip of its own name.
  for (const auto& source : AudioManager::kSources) names.AddSound(std::string(source.name));
}

}  // namespace tb
