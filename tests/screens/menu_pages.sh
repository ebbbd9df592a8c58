#!/usr/bin/env bash
# The player under Xvfb draws the menu scene's pages: the main menu, the level grid, the bus page
# with the bus of the showroom showing through it, and the race match page after the rival's draw.
# usage: menu_pages.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")
scene="$here/../../assets/scenes/Menu.json"

cat >"$work/menu.script" <<SCRIPT
pref string IsGotWelcomeGift "true"
pref string isFirstTime "true"
pref int STORECOINS 12000
until scene Menu 3
wait 0.5
screenshot "$work/menu.png"
click Canvas/Pages/Menu/SinglePlayerBtn
wait 0.3
screenshot "$work/levels.png"
click Canvas/Pages/LevelSelect/Levels/Level1
wait 0.5
screenshot "$work/bus.png"
click Canvas/Pages/BusSelect/BackBtn
click Canvas/Pages/LevelSelect/BackBtn
click Canvas/Pages/Menu/MultiPlayerBtn
click Canvas/Pages/BetMode/Stakes/Bronze
click Canvas/Pages/BusSelect/PlayBtn
wait 3.3
screenshot "$work/match.png"
SCRIPT
run_player "$bin" "$work/menu.script"
for shot in menu levels bus match; do
  [ -f "$work/$shot.png" ] || { echo "no $shot screenshot was written"; exit 1; }
  keep "$work/$shot.png"
  png picture "$work/$shot.png" 1280 720
done

png text "$work/menu.png" "$scene" Canvas/Pages/Menu/Title
png text "$work/menu.png" "$scene" Canvas/Pages/Menu/SinglePlayerBtn/Label
png text "$work/menu.png" "$scene" Canvas/Pages/Menu/Coins/Amount
png text "$work/levels.png" "$scene" Canvas/Pages/LevelSelect/Levels/Level1/Text
png text "$work/levels.png" "$scene" Canvas/Pages/LevelSelect/Levels/Level5/Text
png text "$work/bus.png" "$scene" Canvas/Pages/BusSelect/Title
png text "$work/bus.png" "$scene" Canvas/Pages/BusSelect/PlayBtn/Label
# The first bus is red and stands in the clear middle of the page.
png region "$work/bus.png" 620 280 960 450 'r > 120 and g < 80 and b < 80' 0.2
png text "$work/match.png" "$scene" Canvas/Pages/RaceMatch/PlayerName
png text "$work/match.png" "$scene" Canvas/Pages/RaceMatch/AiName
png text "$work/match.png" "$scene" Canvas/Pages/RaceMatch/LetsRaceBtn/Label
