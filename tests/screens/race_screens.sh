#!/usr/bin/env bash
# The player under Xvfb in the race scene: the road with traffic moving under the level's sky, the pause
# page over the frozen race, and the level complete page. Each page's texts are drawn inside their
# rectangles. The steering wheel turned by a finger shows its picture turned, its knob with it.
# usage: race_screens.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")
scene="$here/../../assets/scenes/Theme_1.json"

cat >"$work/race.script" <<SCRIPT
pref string IsGotWelcomeGift true
pref string isFirstTime "true"
pref int ControllerType 2
until scene Menu 10
set Menu.isSinglePlayer true
set LevelSelectPage.CurrentLevel 1
load Theme_1
frames 2
expect scene Theme_1
# Start traffic comes every 5 s; by then the help overlay has gone too.
wait 6
expect @LevelManager.StartTrafficIndex >= 1
expect inactive Canvas/Hud/Help
screenshot "$work/race.png"
# The bus stands still: only the traffic moves on the road ahead.
wait 1
screenshot "$work/race_later.png"
# A finger takes the wheel at its knob (centre 170,160; knob 110 above) and turns it a quarter right.
expect active Canvas/Hud/Controls/Wheel
drag 170 270 110 -110 0.5
screenshot "$work/wheel.png"
release
wait 1
click Canvas/Hud/PauseBtn
wait 0.6
expect active Canvas/RacePages/Pause
screenshot "$work/pause.png"
click Canvas/RacePages/Pause/Panel/ContinueBtn
call @GameplayUi.ShowLevelComplete
wait 1
expect active Canvas/RacePages/LevelComplete
screenshot "$work/complete.png"
SCRIPT
run_player "$bin" "$work/race.script"
shots race race_later wheel pause complete

png picture "$work/race.png" 1280 720
# The level's sky: blue at the zenith, lighter towards the horizon.
png region "$work/race.png" 0 0 1280 60 'b > 150 and b > r + 60' 0.5
# Traffic in view: cars move along the road between the two shots while the scenery stands.
png moved "$work/race.png" "$work/race_later.png" 0 150 1280 620 20

# The wheel's knob (gold) at the top at rest; a quarter turn right takes it to the wheel's right.
knob='r > 200 and g > 160 and b < 110'
png pixel "$work/race.png" 170 450 "$knob"
png picture "$work/wheel.png" 1280 720
png pixel "$work/wheel.png" 280 560 "$knob"
png pixel "$work/wheel.png" 170 450 "not ($knob)"

png picture "$work/pause.png" 1280 720
png text "$work/pause.png" "$scene" Canvas/RacePages/Pause/Panel/Title
png text "$work/pause.png" "$scene" Canvas/RacePages/Pause/Panel/ContinueBtn/Label

png picture "$work/complete.png" 1280 720
png text "$work/complete.png" "$scene" Canvas/RacePages/LevelComplete/Panel/Title
