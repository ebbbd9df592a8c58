#!/usr/bin/env bash
# The player under Xvfb on the kit's sample menu: its rate-us and more-games buttons are drawn with
# the others; offline, the back key opens both the game's exit pop-up and the kit's quit dialog, and
# the dialog is drawn above the pop-up, whose buttons show again once the dialog is closed.
# usage: kit_quit_dialog.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")
scene="$here/../../assets/scenes/MenuSample.json"
dialog="$here/../../assets/prefabs/kit/QuitGameNormal.json"

cat >"$work/kit.script" <<SCRIPT
pref string IsGotWelcomeGift true
until scene Menu 10
load MenuSample
frames 2
wait 0.5
screenshot "$work/menu.png"
net off
key Escape
wait 1.2
screenshot "$work/both.png"
click QuitGameNormal/QuitGameView/PopUp/BackBtn
frames 2
screenshot "$work/exit.png"
SCRIPT
run_player "$bin" "$work/kit.script"
shots menu both exit
shot="$work/menu.png"
png pixel "$shot" 175 510 'b > 200 and b > r + 100'           # rate us
png pixel "$shot" 505 610 'b > 200 and b > r + 100'           # more games of the store
png text "$shot" "$scene" Canvas/Page/RateUsBtn/Label
png text "$shot" "$scene" Canvas/Page/StoreMoreGamesBtn/Label
png text "$shot" "$scene" Canvas/Page/MoreGamesBtn/Label
shot="$work/both.png"
png pixel "$shot" 500 300 'r > 200 and g > 160 and b < 110'   # the dialog's rate button
png pixel "$shot" 500 380 'b > 200 and g > 150 and r < 150'   # its more-games button
png pixel "$shot" 485 470 'r > 200 and g < 120'               # its quit button
png pixel "$shot" 665 470 'g > 180 and r < 150'               # its back button
png pixel "$shot" 700 620 'b < 130'                           # the exit pop-up's no button, dimmed below
png text "$shot" "$dialog" QuitGameNormal/QuitGameView/PopUp/Title
shot="$work/exit.png"
png pixel "$shot" 700 620 'b > 200 and b > r + 100'           # the no button again
png pixel "$shot" 920 620 'r > 170 and g < 110'               # the yes button
png pixel "$shot" 500 300 'not (r > 200 and g > 160 and b < 110)'  # the dialog is gone
