#!/bin/sh
# Plays SCRIPT headless from a fresh data folder and exits with the runner's status.
# usage: run_flow.sh BIN SCRIPT [EXTRA FLAGS...]
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 BIN SCRIPT [FLAGS...]" >&2
  exit 2
fi
bin=$1
script=$2
shift 2
data=$(mktemp -d "${TMPDIR:-/tmp}/busrace-flow.XXXXXX") || exit 2
trap 'rm -rf "$data"' EXIT INT TERM
# A script may ask for runner flags on a line "# runner: FLAGS" (such as --realtime).
flags=$(sed -n 's/^# runner: //p' "$script" | head -n 1)
# shellcheck disable=SC2086
"$bin" --headless --script "$script" --data-dir "$data" --seed 1 $flags "$@"
status=$?
exit $status
