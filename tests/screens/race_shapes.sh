#!/usr/bin/env bash
# The player under Xvfb at the screen shapes of phones and tablets (16:9, 19.5:9, 20:9, 4:3) in the
# race scene: the HUD with its help, then each result page and pop-up; on each, the buttons and texts
# in front lie inside the screen, apart, and the texts inside their boxes on whole words.
# usage: race_shapes.sh BUSRACE_BINARY [WxH...]
XVFB_SIZE=2400x1200
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")
shift
phone_shapes "$@"

faults=0
pages=(help hud pause quit resume complete fail)
for size in "${sizes[@]}"; do
  out="$work/$size"
  mkdir -p "$out"
  rm -rf "$work/data"
  cat >"$out/race.script" <<SCRIPT
pref string IsGotWelcomeGift true
pref string isFirstTime "true"
until scene Menu 10
set Menu.isSinglePlayer true
set LevelSelectPage.CurrentLevel 1
load Theme_1
frames 2
until active Canvas/Hud/Help 3
screenshot "$out/help.png"
until inactive Canvas/Hud/Help 10
wait 0.5
screenshot "$out/hud.png"
click Canvas/Hud/PauseBtn
wait 0.6
screenshot "$out/pause.png"
click Canvas/RacePages/Pause/Panel/ContinueBtn
call @GameplayUi.ShowQuitPage
wait 0.6
screenshot "$out/quit.png"
click Canvas/RacePages/Quit/Panel/NoBtn
wait 0.3
call @GameplayUi.ShowResumePage
wait 0.6
screenshot "$out/resume.png"
call @ResumePopup.Close
call @GameplayUi.ShowLevelComplete
wait 1
screenshot "$out/complete.png"
call @LevelCompletePage.Close
call @GameplayUi.ShowLevelFail
wait 1
screenshot "$out/fail.png"
SCRIPT
  run_player "$bin" "$out/race.script" --size "$size"
  w=${size%x*} h=${size#*x}
  for shot in "${pages[@]}"; do
    [ -f "$out/$shot.png" ] || { echo "no $shot screenshot at $size"; exit 1; }
    cp "$out/$shot.png" "$out/${shot}_$size.png"
    keep "$out/${shot}_$size.png"
    png picture "$out/$shot.png" "$w" "$h"
    png layout "$out/$shot.png" || faults=$((faults + 1))
  done
done
[ "$faults" -eq 0 ] || { echo "$faults pages are not laid out for their screen"; exit 1; }
