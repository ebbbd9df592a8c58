#!/usr/bin/env python3
"""Reads the player's PNG screenshots for the screen tests.

png.py picture FILE WIDTH HEIGHT      the image has that size and is not one flat colour
png.py pixel FILE X Y EXPR            EXPR (with r, g, b of the pixel at X Y, origin top left) holds
png.py text FILE SCENE PATH           the text label at PATH of the scene (or prefab) file SCENE is drawn
                                      inside its rectangle: some, not all, of its pixels have its colour
png.py region FILE X0 Y0 X1 Y1 EXPR FRACTION
                                      at least FRACTION of the pixels in the box satisfy EXPR
png.py moved FILE1 FILE2 X0 Y0 X1 Y1 COUNT
                                      at least COUNT pixels of the box changed between the two shots
png.py layout FILE [VIEWPORT...]      the UI layout the player wrote beside screenshot FILE: what the
                                      front page shows keeps inside the screen, buttons and texts apart,
                                      texts inside their boxes on whole words; the children of a
                                      VIEWPORT path lie inside it or wholly outside it
"""
import json
import os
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


def picture(path, want_w, want_h):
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


def pixel(path, x, y, expr):
    w, h, bpp, rows = read_png(path)
    r, g, b = rows[y][x * bpp], rows[y][x * bpp + 1], rows[y][x * bpp + 2]
    ok = eval(expr, {}, {"r": r, "g": g, "b": b})
    print(f"{path} at {x},{y}: rgb {r} {g} {b}: {expr}: {'yes' if ok else 'NO'}")
    return 0 if ok else 1


def region(path, x0, y0, x1, y1, expr, fraction):
    w, h, bpp, rows = read_png(path)
    hits = total = 0
    for y in range(max(0, y0), min(h, y1)):
        row = rows[y]
        for x in range(max(0, x0), min(w, x1)):
            i = x * bpp
            total += 1
            hits += bool(eval(expr, {}, {"r": row[i], "g": row[i + 1], "b": row[i + 2]}))
    ok = total > 0 and hits >= fraction * total
    print(f"{path} box {x0},{y0}-{x1},{y1}: {hits}/{total} pixels hold {expr}: {'yes' if ok else 'NO'}")
    return 0 if ok else 1


def moved(path1, path2, x0, y0, x1, y1, count):
    w, h, bpp, rows1 = read_png(path1)
    w2, h2, bpp2, rows2 = read_png(path2)
    if (w, h) != (w2, h2):
        print(f"{path1} and {path2} differ in size")
        return 1
    changed = 0
    for y in range(max(0, y0), min(h, y1)):
        a, b = rows1[y], rows2[y]
        for x in range(max(0, x0), min(w, x1)):
            i, j = x * bpp, x * bpp2
            changed += max(abs(a[i + k] - b[j + k]) for k in range(3)) > 40
    ok = changed >= count
    print(f"box {x0},{y0}-{x1},{y1}: {changed} pixels changed between the shots: {'yes' if ok else 'NO'}")
    return 0 if ok else 1


# --- UI rectangles as the scene files lay them out -------------------------------------------------

def _assets_of(scene_path):
    d = os.path.dirname(os.path.abspath(scene_path))
    while d != "/" and not os.path.exists(os.path.join(d, "build.json")):
        d = os.path.dirname(d)
    return d


def _expand(node, assets):
    """A prefab instance becomes its root object with the overrides applied."""
    if "prefab" not in node:
        return node
    with open(os.path.join(assets, node["prefab"] + ".json")) as f:
        root = dict(json.load(f)["objects"][0])
    for k, v in node.get("overrides", {}).items():
        root[k] = v
    return root


def _layout(rect, parent):
    """Screen box (x0, y0, x1, y1; origin bottom left) of a rect inside the parent's box."""
    px0, py0, px1, py1 = parent
    amin = rect.get("anchorMin", [0.5, 0.5])
    amax = rect.get("anchorMax", [0.5, 0.5])
    pivot = rect.get("pivot", [0.5, 0.5])
    pos = rect.get("anchoredPosition", [0, 0])
    delta = rect.get("sizeDelta", [100, 100])
    ax0, ay0 = px0 + (px1 - px0) * amin[0], py0 + (py1 - py0) * amin[1]
    ax1, ay1 = px0 + (px1 - px0) * amax[0], py0 + (py1 - py0) * amax[1]
    w, h = ax1 - ax0 + delta[0], ay1 - ay0 + delta[1]
    refx, refy = ax0 + (ax1 - ax0) * pivot[0], ay0 + (ay1 - ay0) * pivot[1]
    x0, y0 = refx + pos[0] - w * pivot[0], refy + pos[1] - h * pivot[1]
    return (x0, y0, x0 + w, y0 + h)


def find_rect(scene_path, path, width, height):
    """The node at PATH and its box in screen pixels (origin top left), for a canvas whose reference
    resolution is the screen's."""
    assets = _assets_of(scene_path)
    with open(scene_path) as f:
        nodes = json.load(f)["objects"]
    box = (0, 0, width, height)
    node = None
    for name in path.split("/"):
        nodes = [_expand(n, assets) for n in nodes]
        match = [n for n in nodes if n.get("name") == name]
        if not match:
            raise KeyError(f"{path}: no object {name!r} in {scene_path}")
        node = match[0]
        if "rect" in node:
            box = _layout(node["rect"], box)
        nodes = node.get("children", [])
    x0, y0, x1, y1 = box
    return node, (round(x0), round(height - y1), round(x1), round(height - y0))


def text(path, scene_path, node_path):
    w, h, bpp, rows = read_png(path)
    node, (x0, y0, x1, y1) = find_rect(scene_path, node_path, w, h)
    fields = next((c.get("fields", {}) for c in node.get("components", []) if c["type"] == "Text"), None)
    if fields is None:
        print(f"{node_path}: no text label")
        return 1
    want = [round(255 * c) for c in fields.get("color", [1, 1, 1, 1])[:3]]
    near = total = 0
    for y in range(max(0, y0), min(h, y1)):
        row = rows[y]
        for x in range(max(0, x0), min(w, x1)):
            i = x * bpp
            total += 1
            near += all(abs(row[i + k] - want[k]) <= 48 for k in range(3))
    ok = total > 0 and 0.01 * total <= near <= 0.85 * total
    print(f"{path}: {node_path} {fields.get('text', '')!r} in {x0},{y0}-{x1},{y1}: "
          f"{near}/{total} pixels of rgb {want}: {'yes' if ok else 'NO'}")
    return 0 if ok else 1


# --- the player's UI layout report -----------------------------------------------------------------

def _inter(a, b):
    w = min(a[2], b[2]) - max(a[0], b[0])
    h = min(a[3], b[3]) - max(a[1], b[1])
    return w * h if w > 0 and h > 0 else 0


def _inside(a, box, slack=1.0):
    return a[0] >= box[0] - slack and a[1] >= box[1] - slack and a[2] <= box[2] + slack and a[3] <= box[3] + slack


def _related(p, q):
    return p == q or p.startswith(q + "/") or q.startswith(p + "/")


def layout_faults(report, viewports=()):
    w, h = report["width"], report["height"]
    screen = (0, 0, w, h)
    shown = report["graphics"]
    # What a full-screen graphic that takes rays is drawn over is out of the player's reach (the pages
    # and the screen behind a pop-up's dimmed backdrop), so only what lies in front is checked.
    front = 0
    for i, g in enumerate(shown):
        if g["raycast"] and _inside(screen, g["rect"], 0.5):
            front = i
    shown = shown[front:]
    faults = []

    # A viewport is named by itself, or as CONTENT=VIEW where a scroll view's content lies beside the
    # rectangle that clips it.
    views = dict(v.split("=", 1) if "=" in v else (v, None) for v in viewports)

    def in_view(g):
        parts = g["path"].split("/")
        for i in range(len(parts) - 1, 0, -1):
            if parts[i - 1] in views:
                view = views[parts[i - 1]]
                if view is None:
                    return report["rects"].get("/".join(parts[:i]))
                return report["rects"].get("/".join(parts[:i - 1] + [view]))
        return None

    visible = []
    for g in shown:
        r = g.get("ink", g["rect"]) if g["kind"] == "text" else g["rect"]
        box = in_view(g)
        if box is not None:
            if _inter(r, box) == 0:
                continue  # scrolled out of its viewport
            if not _inside(r, box):
                faults.append(f"{g['path']} sticks out of its viewport: {r} in {box}")
        visible.append(g)
    buttons = [g for g in visible if g.get("button")]
    texts = [g for g in visible if g["kind"] == "text" and g.get("text", "").strip() and "ink" in g]
    for g in buttons:
        if not _inside(g["rect"], screen):
            faults.append(f"button {g['path']} is not inside the screen: {[round(v) for v in g['rect']]}")
    for g in texts:
        if not _inside(g["ink"], screen):
            faults.append(f"text {g['path']} {g['text']!r} is not inside the screen: {[round(v) for v in g['ink']]}")
        fx, fy = g["fill"]
        if fx > 1.02 or fy > 1.25:
            faults.append(f"text {g['path']} {g['text']!r} overflows its box ({fx:.2f} x {fy:.2f} of it)")
        for lines in g.get("lines", []):
            if len(lines) > 1 and len(lines[-1].split()) == 1 and len(" ".join(lines).split()) > 2:
                faults.append(f"text {g['path']} {g['text']!r} leaves {lines[-1]!r} alone on its last line")
    for i, a in enumerate(buttons):
        for b in buttons[i + 1:]:
            if not _related(a["path"], b["path"]) and _inter(a["rect"], b["rect"]) > 4:
                faults.append(f"buttons {a['path']} and {b['path']} overlap")
    for t in texts:
        for b in buttons:
            if not _related(t["path"], b["path"]) and _inter(t["ink"], b["rect"]) > 4:
                faults.append(f"text {t['path']} {t['text']!r} runs onto button {b['path']}")
    for i, a in enumerate(texts):
        for b in texts[i + 1:]:
            if not _related(a["path"], b["path"]) and _inter(a["ink"], b["ink"]) > 4:
                faults.append(f"texts {a['path']} {a['text']!r} and {b['path']} {b['text']!r} overlap")
    return faults


def layout(path, viewports):
    with open(path + ".ui.json") as f:
        report = json.load(f)
    faults = layout_faults(report, viewports)
    for fault in faults:
        print(f"{path}: {fault}")
    if not faults:
        print(f"{path}: layout at {report['width']}x{report['height']}: buttons and texts inside and apart")
    return 1 if faults else 0


if __name__ == "__main__":
    cmd, a = sys.argv[1], sys.argv[2:]
    if cmd == "picture":
        sys.exit(picture(a[0], int(a[1]), int(a[2])))
    if cmd == "text":
        sys.exit(text(a[0], a[1], a[2]))
    if cmd == "layout":
        sys.exit(layout(a[0], a[1:]))
    if cmd == "moved":
        sys.exit(moved(a[0], a[1], int(a[2]), int(a[3]), int(a[4]), int(a[5]), int(a[6])))
    if cmd == "region":
        sys.exit(region(a[0], int(a[1]), int(a[2]), int(a[3]), int(a[4]), a[5], float(a[6])))
    sys.exit(pixel(a[0], int(a[1]), int(a[2]), a[3]))
