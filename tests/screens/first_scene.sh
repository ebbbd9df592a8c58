#!/usr/bin/env bash
# The player under Xvfb: the first scene is drawn, and its screenshot shows a picture rather than
# one flat colour.
# usage: first_scene.sh BUSRACE_BINARY
set -euo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xpid=""
cleanup() {
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  # Let Xvfb choose a free display and tell us which.
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xpid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  exec 3>&-
  [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
fi
export LIBGL_ALWAYS_SOFTWARE=1

cat >"$work/first.script" <<SCRIPT
wait 1.5
screenshot "$work/first.png"
SCRIPT

status=0
timeout 120 "$bin" --script "$work/first.script" --data-dir "$work/data" --seed 1 --size 1280x720 >"$work/run.log" 2>&1 || status=$?
cat "$work/run.log"
[ "$status" -eq 0 ] || { echo "player exited with status $status"; exit 1; }
for shot in first; do
  [ -f "$work/$shot.png" ] || { echo "no $shot.png was written"; exit 1; }
  python3 "$here/png_check.py" "$work/$shot.png" 1280 720
  if [ -n "${BUSRACE_SCREENSHOTS:-}" ]; then cp "$work/$shot.png" "$BUSRACE_SCREENSHOTS/"; fi
done
