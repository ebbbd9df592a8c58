#!/usr/bin/env bash
# The player under Xvfb: the first scene is drawn, and its screenshot shows a picture rather than
# one flat colour.
# usage: first_scene.sh BUSRACE_BINARY
set -euo pipefail
bin=$(realpath "$1")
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

cat >"$work/first.script" <<SCRIPT
wait 1.5
screenshot "$work/first.png"
SCRIPT

# Fails unless the PNG has the expected size and shows a picture, not one flat colour.
check_png() {
  python3 - "$@" <<'PY'
import struct
import sys
import zlib

def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, w, h, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB(A), non-interlaced PNGs are read")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows


def main():
    path, want_w, want_h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    w, h, bpp, rows = read_png(path)
    if (w, h) != (want_w, want_h):
        print(f"{path}: {w}x{h}, expected {want_w}x{want_h}")
        return 1
    counts = {}
    for row in rows[::4]:
        for x in range(0, w * bpp, bpp * 4):
            key = (row[x] >> 3, row[x + 1] >> 3, row[x + 2] >> 3)
            counts[key] = counts.get(key, 0) + 1
    total = sum(counts.values())
    top = max(counts.values())
    if len(counts) < 16 or top > 0.9 * total:
        print(f"{path}: looks flat ({len(counts)} colours, the commonest covers {100 * top // total}%)")
        return 1
    print(f"{path}: {w}x{h}, {len(counts)} colours, the commonest covers {100 * top // total}%")
    return 0


if __name__ == "__main__":
    sys.exit(main())
PY
}

status=0
timeout 120 "$bin" --script "$work/first.script" --data-dir "$work/data" --seed 1 --size 1280x720 >"$work/run.log" 2>&1 || status=$?
cat "$work/run.log"
[ "$status" -eq 0 ] || { echo "player exited with status $status"; exit 1; }
for shot in first; do
  [ -f "$work/$shot.png" ] || { echo "no $shot.png was written"; exit 1; }
  check_png "$work/$shot.png" 1280 720
  if [ -n "${BUSRACE_SCREENSHOTS:-}" ]; then cp "$work/$shot.png" "$BUSRACE_SCREENSHOTS/"; fi
done
