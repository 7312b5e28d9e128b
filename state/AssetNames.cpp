#include "state/AssetNames.h"

#include "state/SoundClips.h"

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
  for (const auto& c : kPlaySoundClips) names.AddSound(std::string(c.clip));
  for (const auto& c : kTitleSoundClips) names.AddSound(std::string(c.clip));
}

}  // namespace tb
