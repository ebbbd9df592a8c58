#!/usr/bin/env bash
# The player under Xvfb draws the world: sky above the horizon, a lit red box in front of the
# camera, grass below, and a label on the canvas over them.
# usage: world_scene.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")

mkdir -p "$work/assets/scenes"
echo '{"scenes": ["World"]}' >"$work/assets/build.json"
cat >"$work/assets/scenes/World.json" <<'SCENE'
{"objects": [
 {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 2, -10]},
  "components": [{"type": "Camera"}]},
 {"name": "Sun", "transform": {"rotation": [50, 20, 0]}, "components": [{"type": "Light"}]},
 {"name": "Ground", "transform": {"scale": [40, 1, 40]}, "components": [
   {"type": "MeshFilter", "fields": {"mesh": "Plane"}},
   {"type": "MeshRenderer", "fields": {"materials": [{"color": [0.3, 0.8, 0.3], "texture": "grass", "scale": [40, 40]}]}}]},
 {"name": "Box", "transform": {"position": [0, 2, 0], "scale": [3, 3, 3]}, "components": [
   {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
   {"type": "MeshRenderer", "fields": {"materials": [{"color": [0.9, 0.1, 0.1]}]}}]},
 {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
   {"name": "Banner", "rect": {"sizeDelta": [600, 80], "anchoredPosition": [0, -250]},
    "components": [{"type": "Image", "fields": {"color": [0.1, 0.2, 0.9, 1], "sprite": "ui_panel", "type": 1}}]}]}
]}
SCENE
cat >"$work/world.script" <<SCRIPT
wait 1
screenshot "$work/world.png"
SCRIPT
run_player "$bin" "$work/world.script" --assets "$work/assets"
[ -f "$work/world.png" ] || { echo "no screenshot was written"; exit 1; }
keep "$work/world.png"
shot="$work/world.png"
png picture "$shot" 1280 720
png pixel "$shot" 640 40 'b > 150 and b > r + 40'        # sky, bluest at the top
png pixel "$shot" 640 330 'r > 120 and g < 60 and b < 60'  # the box, facing the camera
png pixel "$shot" 100 600 'g > r and g > b'               # grass
png pixel "$shot" 640 610 'b > 150 and r < 80'            # the banner over the world
