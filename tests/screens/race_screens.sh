#!/usr/bin/env bash
# The player under Xvfb in the race scene: the road with traffic moving under the level's sky, the pause
# page over the frozen race, and the level complete page. Each page's texts are drawn inside their
# rectangles.
# usage: race_screens.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")
scene="$here/../../assets/scenes/Theme_1.json"

cat >"$work/race.script" <<SCRIPT
pref string IsGotWelcomeGift true
pref string isFirstTime "true"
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
shots race race_later pause complete

png picture "$work/race.png" 1280 720
# The level's sky: blue at the zenith, lighter towards the horizon.
png region "$work/race.png" 0 0 1280 60 'b > 150 and b > r + 60' 0.5
# Traffic in view: cars move along the road between the two shots while the scenery stands.
png moved "$work/race.png" "$work/race_later.png" 0 150 1280 620 20

png picture "$work/pause.png" 1280 720
png text "$work/pause.png" "$scene" Canvas/RacePages/Pause/Panel/Title
png text "$work/pause.png" "$scene" Canvas/RacePages/Pause/Panel/ContinueBtn/Label

png picture "$work/complete.png" 1280 720
png text "$work/complete.png" "$scene" Canvas/RacePages/LevelComplete/Panel/Title
