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

# Keeps a copy of a screenshot when BUSRACE_SCREENSHOTS names a folder.
keep() { if [ -n "${BUSRACE_SCREENSHOTS:-}" ]; then cp "$1" "$BUSRACE_SCREENSHOTS/"; fi; }
