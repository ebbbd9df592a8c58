#!/usr/bin/env bash
# The player under Xvfb: the first scene is drawn, and its screenshot shows a picture rather than
# one flat colour.
# usage: first_scene.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")

cat >"$work/first.script" <<SCRIPT
wait 1.5
screenshot "$work/first.png"
SCRIPT
run_player "$bin" "$work/first.script"
[ -f "$work/first.png" ] || { echo "no screenshot was written"; exit 1; }
keep "$work/first.png"
png picture "$work/first.png" 1280 720

# A returning player offline: the back key on the menu draws the quit page with promotion over
# everything below it, then the rate pop-up that the menu's rate button opens.
cat >"$work/kit.script" <<SCRIPT
pref string IsGotWelcomeGift true
until scene Menu 10
net off
key Escape
wait 1.2
screenshot "$work/quit.png"
key Escape
call @AdManager.ShowRatePopUp
wait 0.6
call @RatePopup.StarClick 5
frames 1
screenshot "$work/rate.png"
SCRIPT
run_player "$bin" "$work/kit.script"
shots quit rate
shot="$work/quit.png"
png pixel "$shot" 780 600 'b > 200 and b > r + 100'           # the no button
png pixel "$shot" 1000 600 'r > 170 and g < 110'              # the yes button
png pixel "$shot" 895 105 'g > 150 and g > r + 60'            # more games
png region "$shot" 330 90 670 115 'r > 200 and g > 160 and b < 110' 0.05  # the gold question
png pixel "$shot" 40 600 'r < 40 and g < 40 and b < 40'       # the mask over the menu
shot="$work/rate.png"
png pixel "$shot" 860 340 'r > 200 and g > 160 and b < 110'   # the fifth star filled
png pixel "$shot" 640 490 'g > 150 and g > r + 40'            # the rate button
png text "$shot" "$here/../../assets/prefabs/kit/social/RatePopup.json" RatePopup/PopUp/Title
