#!/usr/bin/env bash
# The level grid on a screen wider than its viewport: the strip's entries past the viewport's edges
# are not drawn, those inside are, and one across an edge is cut there.
# usage: level_grid_clip.sh BUSRACE_BINARY
source "$(dirname "$0")/common.bash"
bin=$(realpath "$1")

cat >"$work/grid.script" <<SCRIPT
pref string IsGotWelcomeGift "true"
pref string isFirstTime "true"
pref int LEVELSUNLOCK 5
until scene Menu 3
until active Canvas/MenuAdPopup 1.5
wait 2.6
click Canvas/MenuAdPopup/CloseBtn
click Canvas/Pages/Menu/SinglePlayerBtn
wait 0.3
screenshot "$work/grid.png"
drag 900 350 300 0 0.3
screenshot "$work/dragged.png"
release
SCRIPT
timeout 120 "$bin" --script "$work/grid.script" --data-dir "$work/data" --seed 1 --size 1600x720 >"$work/run.log" 2>&1 ||
  { grep -v '^ALSA lib' "$work/run.log"; echo "player failed"; exit 1; }
shots grid dragged
png picture "$work/grid.png" 1600 720
# Levels 6-10 show; level 11 lies across the viewport's right edge (x 1515) and screen's: its part
# on screen (x 1557 on) would be the entries' blue panel.
png region "$work/grid.png" 1200 280 1380 460 'b > 80 and r < 70' 0.5
png region "$work/grid.png" 1530 260 1598 480 'b < 75' 0.99
# Dragged right by 300 pixels, level 10 lies across the viewport's right edge: cut there.
png region "$work/dragged.png" 1490 280 1512 460 'b > 80 and r < 70' 0.5
png region "$work/dragged.png" 1520 260 1598 480 'b < 75' 0.99
echo "level grid clipped"
