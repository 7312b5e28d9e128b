// make_assets OUT_DIR OVERRIDE_DIR: writes OUT_DIR/sprites/<name>.png for every sprite and
// OUT_DIR/sounds/<name>.wav for every sound the game's tables name. A file of the same name in
// OVERRIDE_DIR (<name>.png, <name>.ogg or <name>.wav) is copied in its place.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Sounds.h"
#include "Sprites.h"
#include "app/driver/GameSetup.h"

namespace fs = std::filesystem;

namespace {

// Copies an override of `name` with one of the extensions into `dir`; true if there was one.
bool CopyOverride(const fs::path& overrides, const std::string& name,
                  std::initializer_list<const char*> extensions, const fs::path& dir) {
  for (const char* ext : extensions) {
    fs::path from = overrides / (name + ext);
    if (!fs::exists(from)) continue;
    for (const char* other : extensions) fs::remove(dir / (name + other));
    fs::copy_file(from, dir / (name + ext), fs::copy_options::overwrite_existing);
    return true;
  }
  return false;
}

// Written beside the target and renamed over it, so a stopped build leaves no half file.
bool Replace(const fs::path& tmp, const fs::path& target) {
  std::error_code ec;
  fs::rename(tmp, target, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_assets OUT_DIR OVERRIDE_DIR\n");
    return 2;
  }
  fs::path out = argv[1], overrides = argv[2];
  fs::path sprites = out / "sprites", sounds = out / "sounds";
  fs::create_directories(sprites);
  fs::create_directories(sounds);
  tb::AssetNames names = tb::GameAssetNames();
  int failures = 0;
  std::string plain;
  for (const auto& name : names.sprites()) {
    if (CopyOverride(overrides, name, {".png"}, sprites)) continue;
    bool generic = false;
    cairo_surface_t* s = art::DrawSprite(name, generic);
    if (generic) plain += " " + name;
    fs::path target = sprites / (name + ".png"), tmp = sprites / (name + ".png.tmp");
    if (cairo_surface_write_to_png(s, tmp.c_str()) != CAIRO_STATUS_SUCCESS || !Replace(tmp, target)) {
      std::fprintf(stderr, "make_assets: cannot write %s\n", target.c_str());
      ++failures;
    }
    cairo_surface_destroy(s);
  }
  for (const auto& name : names.sounds()) {
    if (CopyOverride(overrides, name, {".ogg", ".wav"}, sounds)) continue;
    fs::path target = sounds / (name + ".wav"), tmp = sounds / (name + ".wav.tmp");
    fs::remove(sounds / (name + ".ogg"));
    if (!art::WriteWav(tmp.string(), art::SynthesizeSound(name)) || !Replace(tmp, target)) {
      std::fprintf(stderr, "make_assets: cannot write %s\n", target.c_str());
      ++failures;
    }
  }
  if (!plain.empty())
    std::printf("make_assets: no drawing of their own yet, a plain badge for:%s\n", plain.c_str());
  std::printf("make_assets: %zu sprites, %zu sounds in %s\n", names.sprites().size(),
              names.sounds().size(), out.c_str());
  return failures ? 1 : 0;
}
