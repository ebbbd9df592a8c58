#!/usr/bin/env bash
# The player under Xvfb shows the world's moving pieces: the main menu flying over the town, the bus
# on the bus page turned by a finger dragged across it, and a race on its terrain (road, dirt
# shoulders, grass, sand by the water) with its wind turbines turning while the bus stands.
# usage: world_pieces.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")

cat >"$work/world.script" <<SCRIPT
pref string IsGotWelcomeGift "true"
pref string isFirstTime "true"
until scene Menu 3
until active Canvas/MenuAdPopup 1.5
wait 2.6
click Canvas/MenuAdPopup/CloseBtn
wait 0.5
screenshot "$work/flyover.png"
# The fly-over camera works its way round the town's points.
until Canvas/Pages/Menu/FlyOverCamera:FlyCam.currentWaypoint >= 2 40
screenshot "$work/flyover_later.png"
click Canvas/Pages/Menu/SinglePlayerBtn
wait 0.3
click Canvas/Pages/LevelSelect/Levels/Level1
wait 0.5
screenshot "$work/bus.png"
drag 700 360 300 0 0.5
release
wait 1
screenshot "$work/bus_turned.png"
set LevelSelectPage.CurrentLevel 3
load Theme_1
frames 2
expect scene Theme_1
wait 6
screenshot "$work/race.png"
wait 0.5
screenshot "$work/race_later.png"
SCRIPT
run_player "$bin" "$work/world.script"
shots flyover flyover_later bus bus_turned race race_later

# The town shows through the main menu's backdrop above the buttons, sky over it, and moves past
# as the camera flies.
png picture "$work/flyover.png" 1280 720
png region "$work/flyover_later.png" 0 0 300 60 'b > r + 20' 0.5
png moved "$work/flyover.png" "$work/flyover_later.png" 0 60 330 280 500

# The drag turned the bus round: its picture changed, and the red bus is still in view. How far it
# turns depends on the frame rate (its spin slows each frame), so the side in shade counts as red too.
png moved "$work/bus.png" "$work/bus_turned.png" 440 200 1100 560 5000
png region "$work/bus_turned.png" 440 200 1100 560 'r > 50 and r > g + 40 and r > b + 40' 0.05

# The race's ground: dirt shoulders beside the road, grass beyond them, sand round the water.
png region "$work/race.png" 0 300 1280 560 'r > 90 and r > g + 15 and g > b + 10 and b < 90' 0.02
png region "$work/race.png" 0 250 1280 560 'g > r + 40 and g > b + 40' 0.05
png region "$work/race.png" 600 200 1000 300 'r > 180 and g > 160 and b > 90 and b < 190' 0.005
# The turbines' rotors turn above the horizon while the bus stands.
png moved "$work/race.png" "$work/race_later.png" 880 0 1100 200 40
