#include "play/PlayAssetNames.h"

#include <string>

#include "play/HandHurtIcon.h"
#include "play/PlayerPoses.h"
#include "play/ThingPictures.h"

namespace tb {

namespace {

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void AddCracks(AssetNames& n) {
  for (int p = 2; p <= 20; p += 2) n.AddSprite("zoomin" + Two(p));
  for (int p = 10; p <= 90; p += 10) n.AddSprite("zoomout" + std::to_string(p));
  for (int p = 0; p <= 90; p += 10) n.AddSprite("blackhallcrack" + std::to_string(p));
}

void AddBrokenParts(AssetNames& n) {
  auto pair = [&](const std::string& stem) {
    n.AddSprite(BrokenPartSprite(stem + "01"));
    n.AddSprite(BrokenPartSprite(stem + "02"));
  };
  pair("GoldBar");
  pair("GoldBarUni");
  for (const char* s : {"Chopstick", "Tile", "Titanium", "Chromsteel"}) n.AddSprite(BrokenPartSprite(s));
  for (const char* s : {"Lumber", "Bamboo", "Brick", "Marble", "Granite", "Steel", "Alloy",
                        "Diamond", "Enemitanium"})
    pair(s);
  for (const char* s : {"BegaStone", "AlienSkull", "ColorStone", "Dragon", "Weapon",
                        "DragonBall", "Marble", "Monoris", "Plimvato", "AstroidZoomout",
                        "PlanetZoomin", "PlanetZoomout", "SunZoomin", "SunZoomout"})
    for (int lv = 1; lv <= 4; ++lv) pair(s + Two(lv));
  pair("AstroidZoomin01");
  for (const char* s : {"DorvikShose", "PelmarHat", "RuskadTeeth", "FalwickTongue",
                        "TesmonGlove", "WirrelGo", "TesmonShaver", "BrentaGlasses",
                        "HolvanShose", "ChickenWing"}) {
    pair(s);
    pair(std::string(s) + "Big");
  }
  for (const char* s : {"DionysusCup", "CupidsArrow", "HermesShoes", "AquariusJar",
                        "HerculesBow", "HadesHelm", "AthenasShield", "PoseidonTrident",
                        "ThorsHammer", "LightningofZeus"})
    pair(s);
  for (int g = 22; g <= 30; ++g) pair("GodThing" + std::to_string(g));
}

}  // namespace

std::string BrokenPartSprite(const std::string& templateName) { return "broken_" + templateName; }

void AddPlayAssetNames(AssetNames& names) {
  for (const auto& name : ThingPictureSpriteNames()) names.AddSprite(name);
  AddCracks(names);
  AddBrokenParts(names);
  names.AddSprite("fever01");
  names.AddSprite("fever02");
  names.AddSprite("btn_icon_expand");
  names.AddSprite("btn_icon_reduce");
  for (const auto& pose : PlayerPoseSprites()) names.AddSprite(pose);
  for (const char* hand : HandHurtIcon::kSprites) names.AddSprite(hand);
}

}  // namespace tb
