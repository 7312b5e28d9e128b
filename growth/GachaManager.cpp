/*
 * Runs a draw from payment to choice. PurchaseGacha takes the gems, Gacha settles the outcome,
 * GachaProsess opens the pop-up and starts the timer, and Result reveals the name. The flag
 * pending_ spans all of this and is released only by ClosePopUp, which both equip and discard go
 * through.
 */
#include "growth/GachaManager.h"

#include "platform/Engine.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

constexpr double kResultDelay = 2;  // seconds from the draw to its result
constexpr const char* kDrawingText = "뽑는중...";
constexpr const char* kDrawnEnding = "를 뽑았다!";

}  // namespace

// The order is fixed by the callers: PurchaseGacha01 and Gacha01 use entry 0, the dearest draw,
// and the 05 pair uses entry 4.
const std::array<GachaDraw, kGachaCount> kGachaDraws{{
    {200, 9, "LEGEND", 8, "S 클래스"},
    {100, 8, "S 클래스", 7, "A 클래스"},
    {50, 7, "A 클래스", 6, "B 클래스"},
    {25, 6, "B 클래스", 5, "C 클래스"},
    {10, 5, "C 클래스", 4, "D 클래스"},
}};

void GachaManager::Awake() {
  Expose("GachaManager.PurchaseGacha01", [this] { PurchaseGacha01(); });
  Expose("GachaManager.PurchaseGacha02", [this] { PurchaseGacha02(); });
  Expose("GachaManager.PurchaseGacha03", [this] { PurchaseGacha03(); });
  Expose("GachaManager.PurchaseGacha04", [this] { PurchaseGacha04(); });
  Expose("GachaManager.PurchaseGacha05", [this] { PurchaseGacha05(); });
  Expose("GachaManager.Gacha01", [this] { Gacha01(); });
  Expose("GachaManager.Gacha02", [this] { Gacha02(); });
  Expose("GachaManager.Gacha03", [this] { Gacha03(); });
  Expose("GachaManager.Gacha04", [this] { Gacha04(); });
  Expose("GachaManager.Gacha05", [this] { Gacha05(); });
  Expose("GachaManager.GachaProsess", [this] { GachaProsess(); });
  Expose("GachaManager.Result", [this] { Result(); });
  Expose("GachaManager.EquibBtnClick", [this] { EquibBtnClick(); });
  Expose("GachaManager.TrashBtnClick", [this] { TrashBtnClick(); });
}

void GachaManager::PurchaseGacha01() { PurchaseGacha(0); }
void GachaManager::PurchaseGacha02() { PurchaseGacha(1); }
void GachaManager::PurchaseGacha03() { PurchaseGacha(2); }
void GachaManager::PurchaseGacha04() { PurchaseGacha(3); }
void GachaManager::PurchaseGacha05() { PurchaseGacha(4); }
void GachaManager::Gacha01() { Gacha(0); }
void GachaManager::Gacha02() { Gacha(1); }
void GachaManager::Gacha03() { Gacha(2); }
void GachaManager::Gacha04() { Gacha(3); }
void GachaManager::Gacha05() { Gacha(4); }

// The pending test comes before the payment, since Gacha would refuse the draw only after the gems
// were gone. A balance equal to the price is accepted.
void GachaManager::PurchaseGacha(int draw) {
  if (pending_) return;
  const auto& gem = DataCtrl::dataCtrl->gem;
  const int price = kGachaDraws[static_cast<std::size_t>(draw)].price;
  const int gems = gem.Get();
  if (gems < price) return;
  gem.Set(gems - price);
  Gacha(draw);
}

// Charges nothing itself. The outcome is fixed here, before the wait, so the timer only delays
// showing it.
void GachaManager::Gacha(int draw) {
  if (pending_) return;
  const GachaDraw& g = kGachaDraws[static_cast<std::size_t>(draw)];
  // The upper bound is exclusive, giving 1 to 10; 1 and 2 select the higher class, 3 to 10 the
  // lower.
  gachaNum = engine().random().Range(1, 11);
  const bool higher = gachaNum < 3;
  gachaGloves = higher ? g.higherClass : g.lowerClass;
  gachaResult = higher ? g.higherName : g.lowerName;
  GachaProsess();
}

void GachaManager::GachaProsess() {
  if (pending_) return;
  pending_ = true;
  pf::SetShown(GachaBlack, true);
  pf::SetShown(EquibBtn, false);
  pf::SetShown(TrashBtn, false);
  if (GachaText) GachaText->SetText(kDrawingText);
  Invoke("Result", kResultDelay, [this] { Result(); });
}

void GachaManager::Result() {
  if (GachaText) GachaText->SetText(gachaResult + kDrawnEnding);
  pf::SetShown(EquibBtn, true);
  pf::SetShown(TrashBtn, true);
}

// Closing leaves gachaGloves untouched, so the class can still be stored afterwards.
void GachaManager::EquibBtnClick() {
  ClosePopUp();
  DataCtrl::dataCtrl->myGloves.Set(gachaGloves);
}

void GachaManager::TrashBtnClick() { ClosePopUp(); }

// Without the cancel, a pop-up closed after 1 s and followed at once by a new draw would have the
// old timer reveal the new result 1 s early.
void GachaManager::ClosePopUp() {
  pf::SetShown(GachaBlack, false);
  // Closed before its result (only a script can press a hidden button): the wait ends too.
  CancelInvoke("Result");
  pending_ = false;
}

}  // namespace tb
