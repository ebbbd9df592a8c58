#!/usr/bin/env bash
# The player under Xvfb from a first launch: the welcome gift pop-up over the first scene, then the
# main menu once the gift is claimed, covered by the menu ad until its close button is pressed. Each
# page's texts are drawn inside their rectangles.
# usage: menu_screens.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")
scenes="$here/../../assets/scenes"

cat >"$work/menu.script" <<SCRIPT
# A player who has named a profile before: the menu scene opens on the main menu.
pref string isFirstTime "true"
expect scene Startup
wait 1
expect active AdManager/WelcomeGift
screenshot "$work/gift.png"
click AdManager/WelcomeGift/PopUp/ClaimBtn
until scene Menu 5
until active Canvas/MenuAdPopup 1.5
wait 3
screenshot "$work/menuad.png"
click Canvas/MenuAdPopup/CloseBtn
wait 0.3
expect active Canvas/Pages/Menu
screenshot "$work/menu.png"
SCRIPT
run_player "$bin" "$work/menu.script"
shots gift menuad menu

png picture "$work/gift.png" 1280 720
png text "$work/gift.png" "$scenes/Startup.json" AdManager/WelcomeGift/PopUp/Title
png text "$work/gift.png" "$scenes/Startup.json" AdManager/WelcomeGift/PopUp/Amount

png picture "$work/menuad.png" 1280 720
png text "$work/menuad.png" "$scenes/Menu.json" Canvas/MenuAdPopup/CloseBtn/Label
# The promoted game's picture has faded in over the dimmed menu: its sky and its gold title.
png region "$work/menuad.png" 300 250 980 330 'b > 180 and b >= r' 0.5
png region "$work/menuad.png" 250 120 1030 230 'r > 200 and g > 160 and b < 110' 0.03
png region "$work/menuad.png" 0 500 100 600 'r + g + b < 60' 0.9
png moved "$work/menuad.png" "$work/menu.png" 300 200 980 520 20000

png picture "$work/menu.png" 1280 720
png text "$work/menu.png" "$scenes/Menu.json" Canvas/Pages/Menu/Title
png text "$work/menu.png" "$scenes/Menu.json" Canvas/Pages/Menu/Subtitle
