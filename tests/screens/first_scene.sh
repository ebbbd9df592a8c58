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
