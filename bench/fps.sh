#!/usr/bin/env bash
# Frames per second and peak memory of the desktop player under Xvfb with the software GL driver
# (llvmpipe): the menu, then a race on level 15 against the rival with the level's traffic in view
# (fps/menu_race.script, played at real time). Prints the player's per-scene frame report and the
# peak resident memory of the whole run.
# usage: bench/fps.sh [BUSRACE_BINARY [PLAYER FLAGS...]]   (default: build/busrace; RUNS=N repeats the run)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=$(realpath "${1:-$here/../build/busrace}")
[ $# -gt 0 ] && shift
runs=${RUNS:-1}
work=$(mktemp -d)
xpid=""
cleanup() {
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own at the measured size, whatever DISPLAY says: the figures are for Xvfb.
source "$here/../tests/screens/xvfb.bash"
start_xvfb
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe

for run in $(seq "$runs"); do
  rm -rf "$work/data"
  status=0
  # --seed 12 makes the race's random level 15.
  /usr/bin/time -v "$bin" --script "$here/fps/menu_race.script" --data-dir "$work/data" --seed 12 --size 1280x720 \
    --report-fps "$@" >"$work/run.log" 2>"$work/time.log" || status=$?
  [ "$runs" -gt 1 ] && echo "run $run:"
  grep -E '^fps |passed, ' "$work/run.log" || true
  peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.log")
  echo "peak memory: $((peak / 1024)) MB (maximum resident set size, menu to race)"
  if [ "$status" -ne 0 ]; then
    echo "player exited with status $status"
    grep -v '^ALSA lib' "$work/run.log" | tail -20
    exit 1
  fi
done
