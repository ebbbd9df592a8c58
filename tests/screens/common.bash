# Shared set-up of the screen tests (sourced): a work folder, a display (Xvfb when there is none),
# software GL, and the PNG reader.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
xpid=""
cleanup() {
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/xvfb.bash"
if [ -z "${DISPLAY:-}" ]; then start_xvfb; fi
export LIBGL_ALWAYS_SOFTWARE=1
# The software GL driver's threads stop the leak checker of sanitizer builds; leaks of our own code
# are checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# run_player BINARY SCRIPT [FLAGS...]: plays the script in the window; fails on a non-zero status.
run_player() {
  local bin=$1 script=$2
  shift 2
  local status=0
  timeout 120 "$bin" --script "$script" --data-dir "$work/data" --seed 1 --size 1280x720 "$@" >"$work/run.log" 2>&1 || status=$?
  grep -v '^ALSA lib' "$work/run.log" || true
  [ "$status" -eq 0 ] || { echo "player exited with status $status"; exit 1; }
}

png() { python3 "$here/png.py" "$@"; }

# The sizes a shapes walk plays (sizes=...): those given, else 16:9, 19.5:9, 20:9 and 4:3.
phone_shapes() {
  sizes=("$@")
  [ ${#sizes[@]} -gt 0 ] || sizes=(1280x720 2340x1080 2400x1080 1280x960)
}

# Keeps a copy of a screenshot when BUSRACE_SCREENSHOTS names a folder.
keep() { if [ -n "${BUSRACE_SCREENSHOTS:-}" ]; then cp "$1" "$BUSRACE_SCREENSHOTS/"; fi; }

# shots NAME...: each $work/NAME.png must have been written; keeps them.
shots() {
  local f
  for f in "$@"; do
    [ -f "$work/$f.png" ] || { echo "no $f screenshot was written"; exit 1; }
    keep "$work/$f.png"
  done
}
