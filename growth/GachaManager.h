#pragma once
// The draws: five buttons trade gems for gloves of one of two neighbouring classes, the higher
// with a chance of 2 in 10. A pop-up shows a waiting text for 2 s, then the class drawn with
// an equip and a discard button. Its texts are Korean in every language; nothing sounds.
//
// One draw is pending at a time: from the paid press until equip or discard, a further draw
// is refused with nothing taken (no gems, no second timer "Result").
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

namespace tb {

// One draw: its gem price and its two outcomes (a class number of the equipment and its name).
struct GachaDraw {
  int price;  // gems
  int higherClass;
  const char* higherName;  // drawn for 1 and 2
  int lowerClass;
  const char* lowerName;   // drawn for 3 to 10
};
inline constexpr int kGachaCount = 5;
extern const std::array<GachaDraw, kGachaCount> kGachaDraws;  // Gacha01 .. Gacha05

class GachaManager : public pf::Component {
 public:
  pf::Object* GachaBlack = nullptr;  // the pop-up, shown from the draw until equip or discard
  pf::Object* EquibBtn = nullptr;    // equip, inside the pop-up
  pf::Object* TrashBtn = nullptr;    // discard, inside the pop-up
  pf::Text* GachaText = nullptr;     // the pop-up's text

  int gachaNum = 0;         // the number drawn last, 1 to 10
  int gachaGloves = 0;      // the class of the gloves drawn last
  std::string gachaResult;  // the name of that class

  // Registers "GachaManager.X" for every operation below.
  void Awake() override;

  // Pays the draw's gems and draws; too few gems, or a draw already pending, does nothing.
  void PurchaseGacha01();
  void PurchaseGacha02();
  void PurchaseGacha03();
  void PurchaseGacha04();
  void PurchaseGacha05();
  // The draws, each called by its purchase (refused while a draw is pending): a whole number
  // 1 to 10 from the game's random source, the class and its name, then GachaProsess.
  void Gacha01();
  void Gacha02();
  void Gacha03();
  void Gacha04();
  void Gacha05();
  // Opens the pop-up with its waiting text and starts the timer "Result" (2 s).
  void GachaProsess();
  // Shows the class drawn and the two buttons.
  void Result();
  // Closes the pop-up and wears the drawn gloves in place of any worn (`glovesBuff` follows at
  // equipment's next frame step).
  void EquibBtnClick();
  // Closes the pop-up; the drawn gloves are lost.
  void TrashBtnClick();

  bool resultPending() const { return pending_; }

 private:
  void PurchaseGacha(int draw);  // 0 .. 4
  void Gacha(int draw);
  void ClosePopUp();

  bool pending_ = false;  // a paid draw waits for equip or discard
};

}  // namespace tb
