# The soak's play: a driver script of FRAMES frames of seeded random play of a fresh game, from
# the title's start button on, with endless auto breaking switched on from the buff panel.
# Usage: awk -v frames=N -v seed=S -v stems="Chopstick Lumber ..." -f bench/soak_play.awk
# The play is a run of episodes, each drawn by weight: taps on the tap area, a skill-break hold,
# idling, the buff panel, the gold-bar button, a challenge, the free-gem offer, the right
# column, the back key, each menu panel opened, used through its own buttons and closed
# (upgrades, catalogue, backgrounds, shop, achievements, options, player info), and a restart
# of the game.
# Every tap's target is named and tapped at its centre, so a hidden one's tap lands on
# whatever is shown there, as a finger's would. Never drawn: the options' reset (it would end
# the game), and the buff panel's fold and auto buttons outside their paired presses.
# Once a game minute the script prints the stage, the gold and whether auto breaking is on
# (`get` lines), then switches auto breaking on again if a tap switched it off.
# Same FRAMES and SEED, same script: the generator is its own (a 31-bit Park-Miller generator
# in exact double arithmetic), the same with any awk.
BEGIN {
  state = seed % 2147483646 + 1
  nstems = split(stems, stem, " ")
  split("AddPowerBtn HandHpUpgradeBtn HandHpRestoreUpgradeBtn CriticalPowerUpgradeBtn " \
        "CriticalPercentageUpgradeBtn SpeedUpgradeBtn SkillUpgradeBtn", holdButtons, " ")
  split("Powerx100Btn Powerx1000Btn HPx100Btn HPx1000Btn Restorex100Btn Restorex1000Btn " \
        "CriticalPowerx100Btn CriticalPowerx1000Btn CriticalPercentagex10Btn " \
        "CriticalPercentagex100Btn CriticalPercentageOnceBtn", bulkButtons, " ")
  split("G F E D C B A S Legend", itemClasses, " ")
  split("Gloves Clothes Healer Teacher", itemSlots, " ")
  split("RewardNameBtn RewardPowerBtn RewardHandHPBtn RewardRestoreHpBtn RewardCriticalPowerLvBtn",
        topGoals, " ")
  split("ShakingClickBtn ShakingDestroyBtn SoundEffectBtn BGMBtn BrokenPartsBtn SkillSpeedBtn " \
        "KoreanBtn EnglishBtn", toggles, " ")
  split("quemtaxir3016 pivlunexa4038 notacode0000 x", codes, " ")
  split("RankingBtn GoogleAchivementBtn ZoomBtn", column, " ")

  # A fresh game from the title, its update notice closed; signed in for the cloud buttons.
  print "service signedin 1"
  print "load Title"
  wait(30)
  tap("StartButton")
  wait(60)
  tap("UpdateInfoCloseBtn")
  wait(2)
  tap("BuffAutoInfinityBtn")
  wait(2)
  minute = 0
  while (used < frames) {
    episode()
    while (used >= (minute + 1) * 3600 && minute * 3600 < frames) {
      minute++
      print "# minute " minute
      print "get thingStage"
      print "get gold"
      print "get buffAutoKind"
      keep_auto_breaking()
    }
  }
}

# ---- the generator -----------------------------------------------------------------------------

function next_random() {
  state = (state * 48271) % 2147483647
  return state
}
function pick(n) { return next_random() % n + 1 }            # 1..n
function range(lo, hi) { return lo + next_random() % (hi - lo + 1) }
function chance(percent) { return next_random() % 100 < percent }

# A tap on a hidden button may land on the auto-breaking button, as a finger's would, and switch
# it off: once a game minute it is switched on again, its keys written as its button writes them
# and the routine resumed as the play scene's start resumes it.
function keep_auto_breaking() {
  print "set buffAutoKind 4"
  print "set buffAutoTime 999"
  print "call BuffBtnManager.IsBuffAutoCheck"
}

# ---- the lines ---------------------------------------------------------------------------------

function wait(n) {
  if (used + n > frames) n = frames - used
  if (n > 0) print "frames " n
  used += n
}
function tap(name) {
  print (name == "" ? "tap" : "tap " name)
  wait(range(1, 4))
}
function taps(count,    i) {
  for (i = 0; i < count && used < frames; i++) {
    print "tap"
    wait(range(2, 12))
  }
}
function hold(name, n) {
  print "down " name
  wait(n)
  print "up " name
  wait(2)
}
# The back key closes no panel (it opens the exit panel): a panel is closed by its button.
function close_menu() { tap("UIPanelCloseBtn") }
# A thing's number, weighted to the start of the catalogue, where the player is.
function near_thing() { return chance(70) ? pick(8) : pick(nstems) }

# ---- the episodes ------------------------------------------------------------------------------

function episode(    r) {
  r = pick(100)
  if (r <= 30) taps(range(5, 60))
  else if (r <= 33) hold("TapArea", range(30, 240))
  else if (r <= 37) wait(range(60, 900))
  else if (r <= 53) upgrades()
  else if (r <= 60) catalogue()
  else if (r <= 64) buffs()
  else if (r <= 67) gold_bar()
  else if (r <= 71) challenge()
  else if (r <= 74) backgrounds()
  else if (r <= 79) shop()
  else if (r <= 83) achievements()
  else if (r <= 88) options()
  else if (r <= 91) free_gems()
  else if (r <= 92) { tap(column[pick(3)]); wait(range(10, 60)) }
  else if (r <= 93) { tap("PlayerInfoBtn"); wait(range(30, 300)); close_menu() }
  else if (r <= 95) exit_panel()
  else if (r <= 99) random_boxes()
  else restart()
}

# The upgrade panel: the power most of all, as a player buys it; a hold buys a level a frame.
function upgrades(    n, i, b) {
  tap("HandUpgradeBtn")
  n = range(1, 8)
  for (i = 0; i < n; i++) {
    b = chance(40) ? "AddPowerBtn" : holdButtons[pick(7)]
    if (chance(30)) hold(b, range(15, 120))
    else if (chance(80)) tap(b)
    else tap(bulkButtons[pick(11)])
  }
  close_menu()
}

# The catalogue: a tab, then things selected, given a piece or a step, or stepped down (the
# first 36 things have the step buttons, the universe and god ones of them a step down).
function catalogue(    n, i, t, r) {
  tap("ThingUpgradeBtn")
  r = pick(3)
  tap(r == 1 ? "EarthThingBtn" : r == 2 ? "UniverseThingBtn" : "GodThingBtn")
  n = range(1, 6)
  for (i = 0; i < n; i++) {
    t = near_thing()
    r = pick(10)
    if (r <= 5 || t > 36) tap(stem[t] "SelectBtn")
    else if (r <= 9 || t < 14) tap(stem[t] "UpgradeBtn")
    else tap(stem[t] "DowngradeBtn")
  }
  close_menu()
}

# The buff panel at the left edge: power buffs, box picking, the fold button pressed twice, and
# auto breaking switched off for a while and on again.
function buffs(    r) {
  r = pick(5)
  if (r == 1) tap("BuffPower10Btn")
  else if (r == 2) tap("BuffPower100Btn")
  else if (r == 3) tap("BuffAutoBoxPickingBtn")
  else if (r == 4) { tap("FoldBtn"); wait(range(10, 300)); tap("FoldBtn") }
  else { tap("BuffAutoInfinityBtn"); taps(range(1, 20)); tap("BuffAutoInfinityBtn") }
}

function gold_bar() {
  tap("GoldBarBtn")
  taps(range(10, 80))
}

# A challenge: its start panel's countdown, a clock of 30 s and more; then a reward button of
# the clear panel and the return button of the fail panel, whichever shows.
function challenge(    r) {
  tap("ChallangeBtn")
  wait(210)
  taps(range(60, 250))
  tap(chance(50) ? "ChallangeRewardBtn" : "ChallangeAdsRewardBtn")
  tap("ReturnBtn")
}

function backgrounds(    n, i) {
  tap("BgSkinBtn")
  n = range(1, 3)
  for (i = 0; i < n; i++) {
    tap("BG0" pick(5) "Btn")
    tap(chance(50) ? "PurchaseOkBtn" : "PurchaseCancleBtn")
  }
  close_menu()
}

# The shop: from its menu button at the items (a tab, an item bought or taken off); or at its
# gem section, as a refused gem price opens it (a draw, then its equip or discard button); or
# at its gem exchange, as a refused gold price opens it.
function shop(    n, i, r, slot) {
  r = pick(3)
  n = range(1, 4)
  if (r == 1) {
    tap("ShopBtn")
    for (i = 0; i < n; i++) {
      slot = itemSlots[pick(4)]
      tap(slot "Btn")
      tap(chance(80) ? "Purchase" itemClasses[pick(9)] slot "Btn" : "TakeOff" slot "Btn")
    }
  } else if (r == 2) {
    print "call PanelOnOffManager.GemShopForGemBtn"
    wait(2)
    for (i = 0; i < n; i++) {
      tap("PurchaseGacha0" pick(5) "Btn")
      wait(range(30, 120))
      tap(chance(50) ? "EquibBtn" : "TrashBtn")
    }
  } else {
    print "call PanelOnOffManager.GemShopForGoldBtn"
    wait(2)
    for (i = 0; i < n; i++)
      tap("GemToGold" (pick(3) == 1 ? "100" : chance(50) ? "1000" : "10000") "Btn")
  }
  close_menu()
}

function achievements(    n, i, r) {
  tap("AchieveBtn")
  n = range(1, 5)
  for (i = 0; i < n; i++) {
    r = pick(4)
    if (r == 1) tap(topGoals[pick(5)])
    else if (r == 2)
      tap(pick(3) == 1 ? "EarthThingAchiveBtn" : chance(50) ? "UniThingAchiveBtn" : "GodThingAchiveBtn")
    else tap("RewardThingNum" stem[near_thing()] "Btn")
  }
  tap(chance(70) ? "AchivePanelCloseBtn" : "UIPanelCloseBtn")
}

# The options: toggles, the language, the cloud save and load, the gift-code window. The
# options take every tap while open, their reset's confirmation included: after the close
# button's tap, the panel and its windows are closed by their operations too, so that no tap
# of a later episode can reach the reset.
function options(    n, i, r) {
  tap("OptionBtn")
  n = range(1, 5)
  for (i = 0; i < n; i++) {
    r = pick(10)
    if (r <= 6) tap(toggles[pick(8)])
    else if (r == 7) { tap("CloudSaveBtn"); wait(120) }
    else if (r == 8) {
      tap("CloudLoadBtn"); wait(10)
      if (chance(50)) { tap("LoadDataPanelLoadBtn"); wait(240) }
      tap("LoadDataPanelCancleBtn")
    } else {
      tap("CodeBtn")
      print "type CodeText " codes[pick(4)]
      wait(1)
      tap(chance(80) ? "CodeOkBtn" : "CodeCancleBtn")
      tap("OptionBtn")
    }
  }
  tap("OptionPanelCloseBtn")
  print "call OptionCntl.CodeWindowClose"
  print "call OptionCntl.ResetCancle"
  print "call OptionCntl.OptionPanelOff"
  wait(1)
}

function free_gems() {
  tap("AdsMeditationBtn")
  wait(range(5, 60))
  tap(chance(70) ? "AdsMeditationClaimBtn" : "AdsMeditationCancleBtn")
}

# The back key opens the exit panel; its no-button closes it.
function exit_panel() {
  print "back"
  wait(range(2, 60))
  tap("CancleExitBtn")
}

# The game closed and started again: the title, then its start button.
function restart() {
  print "load Title"
  wait(range(30, 120))
  tap("StartButton")
  wait(60)
}

# Taps until a box may drop, then its reward panel's buttons.
function random_boxes() {
  taps(range(10, 40))
  tap("RandomBox")
  tap(chance(50) ? "RandomBoxRewardX1Btn" : "RandomBoxRewardX3Btn")
}
