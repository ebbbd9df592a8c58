#!/usr/bin/env bash
# The player under Xvfb draws the race pages over a race canvas: the level complete panel with its
# gold title and green Next button over the dimmed screen, then the pause panel.
# usage: race_pages.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")

mkdir -p "$work/assets/scenes"
cp -r "$here/../../assets/prefabs" "$work/assets/"
echo '{"scenes": ["Race", "Menu"]}' >"$work/assets/build.json"
echo '{"objects": []}' >"$work/assets/scenes/Menu.json"
cat >"$work/assets/scenes/Race.json" <<'SCENE'
{"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 2, -10]},
  "components": [{"type": "Camera"}]},
 {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"},
   {"type": "GameplayUi", "fields": {
     "_levelComplete": {"ref": "Canvas/RacePages/LevelComplete", "component": "LevelCompletePage"},
     "_levelfial": {"ref": "Canvas/RacePages/LevelFail", "component": "LevelFailPage"},
     "_pausepage": {"ref": "Canvas/RacePages/Pause", "component": "PausePanel"},
     "_resumepage": {"ref": "Canvas/RacePages/Resume", "component": "ResumePopup"},
     "_QuitPage": {"ref": "Canvas/RacePages/Quit", "component": "QuitLevelPopup"},
     "_loadingpage": {"ref": "Canvas/RacePages/Loading", "component": "LoadingPage"}}}],
  "children": [
   {"name": "Backdrop", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "Image", "fields": {"color": [0.9, 0.9, 0.9, 1]}}]},
   {"prefab": "prefabs/race/RacePages"}]}
]}
SCENE
cat >"$work/pages.script" <<SCRIPT
frames 2
call @GameplayUi.ShowLevelComplete
wait 1
screenshot "$work/complete.png"
call @LevelCompletePage.Close
call @GameplayUi.ShowPausePage
frames 2
screenshot "$work/pause.png"
SCRIPT
run_player "$bin" "$work/pages.script" --assets "$work/assets"
shots complete pause
for f in complete pause; do
  png picture "$work/$f.png" 1280 720
done
shot="$work/complete.png"
png pixel "$shot" 60 360 'r < 110 and g < 110 and b < 110'  # the light backdrop, dimmed
png pixel "$shot" 300 470 'b > r + 30 and b < 140'          # the panel, dropped in to its place
png pixel "$shot" 755 570 'g > 150 and g > r + 40'          # the Next button
png pixel "$shot" 420 115 'r > 200 and g > 160 and b < 110' # the gold title
shot="$work/pause.png"
png pixel "$shot" 640 300 'g > 150 and g > r + 40'          # Continue
png pixel "$shot" 640 510 'b > 200 and b > r + 60'          # Home
png pixel "$shot" 60 360 'r < 110 and g < 110 and b < 110'
