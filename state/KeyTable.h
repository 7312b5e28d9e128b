#pragma once
// Every stored key of the game, declared once as data. The named keys are listed here; the
// per-thing keys are generated from the thing table (state/Things.h) by family. The typed
// properties (state/StateKeys.h), the key table used by name (kKeys) and the self-checks all
// expand these macros, so a key exists in exactly one row.
#include "state/Things.h"

// Forms: Int (the store's 32-bit number), Float (its single-precision number), Double (a
// double stored as number text), Long (a 64-bit integer stored as decimal text), Text.
// Cloud marks a key that the cloud save text carries; Device one that it does not.

// X(Property, "key", Form, "default", Cloud|Device); the key is the property name except
// for `shakingClick` ("ShakingClick") and `CodeApply177` ("isCodeApply").
#define TB_NAMED_KEYS(X) \
  /* Currencies */ \
  X(gold, "gold", Double, "0", Cloud) \
  X(gem, "gem", Int, "0", Cloud) \
  /* Stat upgrades (a Long key, then its int twin) */ \
  X(power, "power", Double, "1", Cloud) \
  X(addPowerCost, "addPowerCost", Double, "1000", Cloud) \
  X(addPowerCostPowLong, "addPowerCostPowLong", Double, "100", Cloud) \
  X(addPowerCostPow, "addPowerCostPow", Int, "100", Cloud) \
  X(addPowerLvLong, "addPowerLvLong", Long, "1", Cloud) \
  X(addPowerLv, "addPowerLv", Int, "1", Cloud) \
  X(speed, "speed", Float, "1", Cloud) \
  X(speedLv, "speedLv", Int, "1", Cloud) \
  X(speedCost, "speedCost", Int, "10", Cloud) \
  X(handHp, "handHp", Float, "100", Cloud) \
  X(maxHandHp, "maxHandHp", Float, "100", Cloud) \
  X(handHpCostLong, "handHpCostLong", Double, "0", Cloud) \
  X(handHpCost, "handHpCost", Int, "1000", Cloud) \
  X(handHpCostPowLong, "handHpCostPowLong", Double, "1000", Cloud) \
  X(handHpCostPow, "handHpCostPow", Int, "1000", Cloud) \
  X(handHpLvLong, "handHpLvLong", Long, "1", Cloud) \
  X(handHpLv, "handHpLv", Int, "1", Cloud) \
  X(handHpRestore, "handHpRestore", Float, "1", Cloud) \
  X(handHpRestoreCostLong, "handHpRestoreCostLong", Double, "0", Cloud) \
  X(handHpRestoreCost, "handHpRestoreCost", Int, "1000", Cloud) \
  X(handHpRestoreCostPowLong, "handHpRestoreCostPowLong", Double, "100", Cloud) \
  X(handHpRestoreCostPow, "handHpRestoreCostPow", Int, "100", Cloud) \
  X(handHpRestorLvLong, "handHpRestorLvLong", Long, "1", Cloud) \
  X(handHpRestorLv, "handHpRestorLv", Int, "1", Cloud) \
  X(criticalPower, "criticalPower", Float, "1.1", Cloud) \
  X(criticalPowerCostLong, "criticalPowerCostLong", Double, "0", Cloud) \
  X(criticalPowerCost, "criticalPowerCost", Int, "1000", Cloud) \
  X(criticalPowerCostPowLong, "criticalPowerCostPowLong", Double, "100", Cloud) \
  X(criticalPowerCostPow, "criticalPowerCostPow", Int, "100", Cloud) \
  X(criticalPowerLvLong, "criticalPowerLvLong", Long, "1", Cloud) \
  X(criticalPowerLv, "criticalPowerLv", Int, "1", Cloud) \
  X(criticalPercentage, "criticalPercentage", Int, "10", Cloud) \
  X(criticalPercentageLv, "criticalPercentageLv", Int, "1", Cloud) \
  X(criticalPercentageCost, "criticalPercentageCost", Double, "1000", Cloud) \
  X(criticalPercentageCostPowLong, "criticalPercentageCostPowLong", Double, "100", Cloud) \
  X(criticalPercentageCostPow, "criticalPercentageCostPow", Int, "100", Cloud) \
  /* Options */ \
  X(LanguageSetting, "LanguageSetting", Int, "1", Device) \
  X(isBGM, "isBGM", Int, "1", Cloud) \
  X(isEffectSound, "isEffectSound", Int, "1", Cloud) \
  X(shakingClick, "ShakingClick", Float, "0.01", Cloud) \
  X(shakingDestroy, "shakingDestroy", Float, "0.1", Cloud) \
  X(isBrokenPartsRemain, "isBrokenPartsRemain", Int, "2", Cloud) \
  X(SkillSpeed, "SkillSpeed", Int, "2", Device) \
  /* One-time flags */ \
  X(CodeApply177, "isCodeApply", Int, "0", Cloud) \
  X(UpdateInfo177, "UpdateInfo177", Int, "1", Cloud) \
  /* Play screen */ \
  X(thingCondition, "thingCondition", Int, "1", Cloud) \
  X(thingStage, "thingStage", Int, "1", Cloud) \
  X(ThingLv, "ThingLv", Int, "1", Cloud) \
  X(isFever, "isFever", Int, "0", Cloud) \
  X(isCritical, "isCritical", Int, "0", Cloud) \
  X(feverHp, "feverHp", Float, "0", Cloud) \
  X(isPlanet, "isPlanet", Int, "0", Cloud) \
  X(zoomOut, "zoomOut", Int, "0", Cloud) \
  X(brokenPartsRemainTime, "brokenPartsRemainTime", Int, "0", Cloud) \
  /* Challenge, gold-bar mode and free-gem offer */ \
  X(isChallange, "isChallange", Int, "0", Cloud) \
  X(ChallangeCoolTime, "ChallangeCoolTime", Int, "0", Cloud) \
  X(goldBarMode, "goldBarMode", Int, "0", Cloud) \
  X(goldBarHp, "goldBarHp", Float, "0", Cloud) \
  X(goldBarActivateCount, "goldBarActivateCount", Int, "0", Cloud) \
  X(goldbardelay, "goldbardelay", Int, "0", Cloud) \
  X(MeditationCoolTime, "MeditationCoolTime", Int, "0", Cloud) \
  /* Mode snapshot */ \
  X(savedThingKind, "savedThingKind", Text, "나무젓가락", Cloud) \
  X(savedThingHp, "savedThingHp", Float, "0", Cloud) \
  X(savedHandHp, "savedHandHp", Float, "100", Cloud) \
  X(savedFeverHp, "savedFeverHp", Float, "0", Cloud) \
  X(SavedThingLv, "SavedThingLv", Int, "1", Device) \
  X(SavedDamage, "SavedDamage", Int, "1", Device) \
  X(SavedMaxHp, "SavedMaxHp", Double, "10", Device) \
  X(SavedReward, "SavedReward", Double, "100", Device) \
  X(savedThingNum, "savedThingNum", Int, "1", Cloud) \
  /* Buffs */ \
  X(BuffPower, "BuffPower", Int, "1", Cloud) \
  X(buffPowerTime, "buffPowerTime", Int, "0", Cloud) \
  X(buffAutoKind, "buffAutoKind", Int, "0", Cloud) \
  X(buffAutoTime, "buffAutoTime", Int, "0", Cloud) \
  X(buffAutoBoxPicking, "buffAutoBoxPicking", Int, "0", Device) \
  X(foldNum, "foldNum", Int, "1", Cloud) \
  /* Skill break */ \
  X(skillPower, "skillPower", Int, "1", Device) \
  X(comboCount, "comboCount", Int, "0", Device) \
  X(comboCountSum, "comboCountSum", Int, "0", Cloud) \
  X(skillLv, "skillLv", Int, "0", Cloud) \
  X(skillUpgradeCost, "skillUpgradeCost", Int, "100", Cloud) \
  X(isSkillPurchased, "isSkillPurchased", Int, "0", Cloud) \
  X(isSkillReset, "isSkillReset", Int, "0", Cloud) \
  /* Backgrounds and random boxes */ \
  X(BgLv, "BgLv", Int, "1", Cloud) \
  X(BG, "BG", Int, "1", Cloud) \
  X(Bg02Purchased, "Bg02Purchased", Int, "0", Cloud) \
  X(Bg03Purchased, "Bg03Purchased", Int, "0", Cloud) \
  X(Bg04Purchased, "Bg04Purchased", Int, "0", Cloud) \
  X(Bg02Cost, "Bg02Cost", Int, "100", Cloud) \
  X(Bg03Cost, "Bg03Cost", Int, "300", Cloud) \
  X(RestoreHpBgBuff, "RestoreHpBgBuff", Float, "0", Cloud) \
  X(randomBoxProbability, "randomBoxProbability", Int, "1", Cloud) \
  /* Other keys */ \
  X(adsKind, "adsKind", Int, "0", Device) \
  X(CriticalTempBtnNum, "CriticalTempBtnNum", Int, "0", Device) \
  X(TrashData, "TrashData", Double, "1", Cloud) \
  /* Opened notifications: the notification handler writes them straight to the store */ \
  X(LocalPushOpenned, "LocalPushOpenned", Int, "0", Device) \
  X(RemotePushOpenned, "RemotePushOpenned", Int, "0", Device) \
  /* Selected thing and gold bar */ \
  X(damage, "damage", Int, "1", Cloud) \
  X(maxHp, "maxHp", Float, "10", Cloud) \
  X(thingHp, "thingHp", Double, "0", Cloud) \
  X(reward, "reward", Double, "100", Cloud) \
  X(goldBarTouchReward, "goldBarTouchReward", Double, "0", Cloud) \
  X(goldBarRewardActive, "goldBarRewardActive", Int, "0", Cloud) \
  /* Break count of the selected thing */ \
  X(ThingCount, "ThingCount", Int, "0", Cloud) \
  /* Item slots and factors */ \
  X(myGloves, "myGloves", Int, "0", Device) \
  X(glovesBuff, "glovesBuff", Int, "1", Device) \
  X(myClothes, "myClothes", Int, "0", Device) \
  X(clothesBuff, "clothesBuff", Int, "1", Device) \
  X(myHealer, "myHealer", Int, "0", Device) \
  X(healerBuff, "healerBuff", Float, "1", Device) \
  X(myTeacher, "myTeacher", Int, "0", Device) \
  X(teacherBuff, "teacherBuff", Int, "0", Device) \
  /* Item prices by class */ \
  X(classGCost, "classGCost", Int, "100000", Device) \
  X(classFCost, "classFCost", Int, "500000", Device) \
  X(classECost, "classECost", Int, "1000000", Device) \
  X(classDCost, "classDCost", Int, "5000000", Device) \
  X(classCCost, "classCCost", Int, "10000000", Device) \
  X(classBCost, "classBCost", Int, "50000000", Device) \
  X(classACost, "classACost", Int, "100000000", Device) \
  X(classSCost, "classSCost", Int, "500000000", Device) \
  X(classLegendCost, "classLegendCost", Int, "1000000000", Device) \
  /* Rank titles and achievements */ \
  X(DestroyerLv, "DestroyerLv", Int, "0", Cloud) \
  X(DestroyerPow, "DestroyerPow", Int, "1", Cloud) \
  X(AchivePowerLvLong, "AchivePowerLvLong", Double, "1", Cloud) \
  X(AchivePowerLv, "AchivePowerLv", Int, "1", Cloud) \
  X(AchiveHandHpLvLong, "AchiveHandHpLvLong", Double, "1", Cloud) \
  X(AchiveHandHpLv, "AchiveHandHpLv", Int, "1", Cloud) \
  X(AchiveRestoreHpLvLong, "AchiveRestoreHpLvLong", Double, "1", Cloud) \
  X(AchiveRestoreHpLv, "AchiveRestoreHpLv", Int, "1", Cloud) \
  X(AchiveCriticalPowerLvLong, "AchiveCriticalPowerLvLong", Double, "1", Cloud) \
  X(AchiveCriticalPowerLv, "AchiveCriticalPowerLv", Int, "1", Cloud)

// The twelve per-thing key families, in the order of ThingFamily.
#define TB_THING_FAMILIES(F) \
  F(Lv) F(Damage) F(MaxHp) F(Reward) F(Is) F(Count) F(AddCount) F(CountLv) F(SavedLv) \
  F(SavedDamage) F(SavedMaxHp) F(SavedReward)

// K(Family, Form, Member, thingNumber, "default", cloud): every per-thing key, thing by
// thing. Member is the key's own spelling (`ChopstickLv`, `chopstickMaxHp`, `isGoldBar`).
#define TB_THING_KEYS(K) TB_THINGS_WITH(TB_THING_ROW_KEYS, K)

#define TB_KEY_CAT(a, b) TB_KEY_CAT_I(a, b)
#define TB_KEY_CAT_I(a, b) a##b
#define TB_KIND_CAT(a, b) TB_KIND_CAT_I(a, b)
#define TB_KIND_CAT_I(a, b) a##b
#define TB_THING_ROW_KEYS(K, Kind, ...) TB_KIND_CAT(TB_KEYS_OF_, Kind)(K, __VA_ARGS__)

// Member spellings of the families.
#define TB_M_Lv(Sp, S) TB_KEY_CAT(TB_STEM(Sp, A, S), Lv)
#define TB_M_Damage(Sp, S) TB_KEY_CAT(TB_STEM(Sp, A, S), Damage)
#define TB_M_MaxHp(Sp, S) TB_KEY_CAT(TB_STEM(Sp, B, S), MaxHp)
#define TB_M_Reward(Sp, S) TB_KEY_CAT(TB_STEM(Sp, B, S), Reward)
#define TB_M_Is(Sp, S) TB_KEY_CAT(is, TB_STEM(Sp, C, S))
#define TB_M_Count(Sp, S) TB_KEY_CAT(TB_STEM(Sp, B, S), Count)
#define TB_M_AddCount(Sp, S) TB_KEY_CAT(TB_STEM(Sp, B, S), AddCount)
#define TB_M_CountLv(Sp, S) TB_KEY_CAT(TB_STEM(Sp, B, S), CountLv)
#define TB_M_SavedLv(Sp, S) TB_KEY_CAT(saved, TB_KEY_CAT(TB_STEM(Sp, C, S), Lv))
#define TB_M_SavedDamage(Sp, S) TB_KEY_CAT(saved, TB_KEY_CAT(TB_STEM(Sp, C, S), Damage))
#define TB_M_SavedMaxHp(Sp, S) TB_KEY_CAT(saved, TB_KEY_CAT(TB_STEM(Sp, D, S), MaxHp))
#define TB_M_SavedReward(Sp, S) TB_KEY_CAT(saved, TB_KEY_CAT(TB_STEM(Sp, D, S), Reward))

// Live level, hand damage, maximum HP and reward; the cloud text carries the levels of the
// gold bar and things 1 to 36, and the other three stats of the gold bar only.
#define TB_LIVE_STATS(K, n, S, Sp, dmg, hp, rw, HpForm, statCloud) \
  K(Lv, Int, TB_M_Lv(Sp, S), n, "1", ((n) <= 36)) \
  K(Damage, Int, TB_M_Damage(Sp, S), n, dmg, statCloud) \
  K(MaxHp, HpForm, TB_M_MaxHp(Sp, S), n, hp, statCloud) \
  K(Reward, HpForm, TB_M_Reward(Sp, S), n, rw, statCloud)
#define TB_SELECTION(K, n, S, Sp, sel) \
  K(Is, Int, TB_M_Is(Sp, S), n, sel, true) \
  K(Count, Int, TB_M_Count(Sp, S), n, "0", true)
#define TB_ADD_COUNT(K, n, S, Sp) K(AddCount, Int, TB_M_AddCount(Sp, S), n, "100", true)
#define TB_COUNT_LV(K, n, S, Sp) K(CountLv, Int, TB_M_CountLv(Sp, S), n, "1", true)
// Saved copies; the cloud text carries the saved levels of things 1 to 36.
#define TB_SAVED_STATS(K, n, S, Sp, sdmg, shp, srw, HpForm) \
  K(SavedLv, Int, TB_M_SavedLv(Sp, S), n, "1", ((n) <= 36)) \
  K(SavedDamage, Int, TB_M_SavedDamage(Sp, S), n, sdmg, false) \
  K(SavedMaxHp, HpForm, TB_M_SavedMaxHp(Sp, S), n, shp, false) \
  K(SavedReward, HpForm, TB_M_SavedReward(Sp, S), n, srw, false)

// The families each kind of thing has, with their forms.
#define TB_KEYS_OF_GoldBar(K, n, S, Sp, dmg, hp, rw, sdmg, shp, srw, sel, ko, en) \
  TB_LIVE_STATS(K, n, S, Sp, dmg, hp, rw, Double, true) \
  TB_SELECTION(K, n, S, Sp, sel) \
  K(SavedMaxHp, Int, TB_M_SavedMaxHp(Sp, S), n, shp, true)
#define TB_KEYS_OF_Earth(K, n, S, Sp, dmg, hp, rw, sdmg, shp, srw, sel, ko, en) \
  TB_LIVE_STATS(K, n, S, Sp, dmg, hp, rw, Int, false) \
  TB_SELECTION(K, n, S, Sp, sel) TB_ADD_COUNT(K, n, S, Sp) TB_COUNT_LV(K, n, S, Sp) \
  TB_SAVED_STATS(K, n, S, Sp, sdmg, shp, srw, Int)
#define TB_KEYS_OF_Universe(K, n, S, Sp, dmg, hp, rw, sdmg, shp, srw, sel, ko, en) \
  TB_LIVE_STATS(K, n, S, Sp, dmg, hp, rw, Double, false) \
  TB_SELECTION(K, n, S, Sp, sel) TB_ADD_COUNT(K, n, S, Sp) TB_COUNT_LV(K, n, S, Sp) \
  TB_SAVED_STATS(K, n, S, Sp, sdmg, shp, srw, Double)
#define TB_KEYS_OF_God(K, n, S, Sp, dmg, hp, rw, sdmg, shp, srw, sel, ko, en) \
  TB_LIVE_STATS(K, n, S, Sp, dmg, hp, rw, Double, false) \
  TB_SELECTION(K, n, S, Sp, sel) TB_COUNT_LV(K, n, S, Sp) \
  TB_SAVED_STATS(K, n, S, Sp, sdmg, shp, srw, Double)

#define TB_KEY_STR(x) TB_KEY_STR_I(x)
#define TB_KEY_STR_I(x) #x
