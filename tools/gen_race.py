#!/usr/bin/env python3
"""Writes the race scene data: assets/scenes/Theme_1.json, the 15 level prefabs, the player and rival
buses and the traffic pool. Run from the repository root; the output is committed."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import busmodels  # noqa: E402
import names  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def write(rel, doc):
    path = os.path.join(ROOT, "assets", rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def r(v, n=3):
    return round(float(v), n)


def obj(name, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), comps=None, children=None, tag=None, layer=None,
        active=None):
    o = {"name": name, "transform": {"position": [r(x) for x in pos], "rotation": [r(x) for x in rot],
                                     "scale": [r(x) for x in scale]}}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def mat(color, texture="", scale=None):
    m = {"color": [r(c) for c in color]}
    if texture:
        m["texture"] = texture
    if scale:
        m["scale"] = scale
    return m


def mesh(name, pos, scale, color, texture="", rot=(0, 0, 0), prim="Cube", tex_scale=None):
    return obj(name, pos, rot, scale, [comp("MeshFilter", mesh=prim),
                                       comp("MeshRenderer", materials=[mat(color, texture, tex_scale)])])


def ref(path, component=None):
    d = {"ref": path}
    if component:
        d["component"] = component
    return d


def asset(path):
    return {"asset": path}


# --- vehicles ---------------------------------------------------------------------------------------

def wheels(root, half_width, front_z, rear_z, radius, spring, damper, stiffness=1.0):
    out = []
    for name, x, z in (("FL", -half_width, front_z), ("FR", half_width, front_z),
                       ("RL", -half_width, rear_z), ("RR", half_width, rear_z)):
        out.append(obj(name, (x, 0, z), layer=names.layer("Wheel"), comps=[comp(
            "WheelCollider", radius=radius, suspensionDistance=0.3, spring=spring, damper=damper,
            forwardStiffness=stiffness, sidewaysStiffness=stiffness)], children=[
            busmodels.wheel_mesh() if radius == busmodels.WHEEL_RADIUS else
            mesh("Mesh", (0, 0, 0), (radius * 2, 0.25, radius * 2), (0.1, 0.1, 0.1), rot=(0, 0, 90),
                 prim="Cylinder")]))
    wheel_refs = [ref(f"{root}/{n}", "WheelCollider") for n in ("FL", "FR", "RL", "RR")]
    mesh_refs = [ref(f"{root}/{n}/Mesh") for n in ("FL", "FR", "RL", "RR")]
    return out, wheel_refs, mesh_refs


def bus_body(color):
    return busmodels.body(color)


# Ten player buses: each step buys speed, pull, grip or brakes (what the bus page's bars show). Their
# looks, by bus index, come from busmodels, as the showroom's do.
BUSES = [
    # maxSpeed, motorTorque, maxSteerAngle, brakeTorque
    (80, 1500, 28, 3000),
    (85, 1650, 28, 3300),
    (90, 1800, 29, 3600),
    (95, 1950, 29, 3900),
    (100, 2100, 30, 4200),
    (105, 2250, 30, 4500),
    (110, 2400, 31, 4800),
    (115, 2550, 31, 5100),
    (120, 2700, 32, 5400),
    (130, 2900, 33, 6000),
]

BUS_MASS = 2500
BUS_SPRING = 90000
BUS_DAMPER = 9000


def bus_hull():
    # The hull reaches below the wheel mounts: a bus knocked onto one side's wheels and the other
    # edge of its hull keeps that side's mounts above the ground, so its wheels reach the ground and
    # right it. With the mounts under the ground their rays find nothing.
    return comp("BoxCollider", size=[2.4, 2.1, 8], center=[0, 0.95, 0])


def player_bus(i, spec):
    name = f"Bus{i + 1}"
    speed, torque, steer, brake = spec
    color = busmodels.COLORS[i]
    ws, wr, mr = wheels(name, 1.1, 2.6, -2.6, 0.5, BUS_SPRING, BUS_DAMPER)
    return {"objects": [obj(name, tag="Player", layer=names.layer("Vehicle"), comps=[
        comp("Rigidbody", mass=BUS_MASS, drag=0.05, angularDrag=0.5, interpolation="Interpolate"),
        bus_hull(),
        comp("CarController", maxSpeed=speed, motorTorque=torque, brakeTorque=brake, maxSteerAngle=steer,
             highSpeedSteerAngle=10, wheels=wr, wheelMeshes=mr),
        comp("TrackTrigger"),
    ], children=bus_body(color) + ws)]}


RIVALS = busmodels.RIVAL_COLORS


def rival_bus(i, color):
    name = f"RivalBus{i + 1}"
    ws, wr, mr = wheels(name, 1.1, 2.6, -2.6, 0.5, BUS_SPRING, BUS_DAMPER)
    return {"objects": [obj(name, tag="AI", layer=names.layer("Vehicle"), comps=[
        comp("Rigidbody", mass=BUS_MASS, drag=0.05, angularDrag=0.5, interpolation="Interpolate"),
        bus_hull(),
        comp("AiCarController", motorTorque=2400, brakeTorque=4500, maxSteerAngle=30, reachDistance=8,
             wheels=wr, wheelMeshes=mr),
        comp("AiSpeedVariator", IsMultiplayerAi=True),
    ], children=bus_body(color) + ws + [
        obj("MyPosi", (0, 3.2, 0), (0, 180, 0), comps=[comp("TextMesh", text="2nd", characterSize=0.08)])])]}


TRAFFIC = [(0.8, 0.1, 0.1), (0.1, 0.3, 0.8), (0.9, 0.9, 0.2), (0.2, 0.6, 0.2),
           (0.9, 0.9, 0.9), (0.3, 0.3, 0.3), (0.6, 0.2, 0.6), (0.9, 0.5, 0.1)]


def traffic_car(i, color):
    name = f"TrafficCar{i + 1}"
    ws, wr, mr = wheels(name, 0.8, 1.3, -1.3, 0.35, 40000, 4500)
    return {"objects": [obj(name, layer=names.layer("Traffic"), comps=[
        comp("Rigidbody", mass=1100, drag=0.05, angularDrag=0.5, interpolation="Interpolate"),
        comp("BoxCollider", size=[1.8, 1.0, 4.2], center=[0, 0.55, 0]),
        # A car placed beside the track (end traffic) keeps to that lane.
        comp("AiCarController", motorTorque=900, brakeTorque=2500, maxSteerAngle=30, reachDistance=7,
             keepPlacedLane=True, wheels=wr, wheelMeshes=mr),
        comp("AiSpeedVariator", IsMultiplayerAi=False),
    ], children=[
        mesh("Body", (0, 0.55, 0), (1.8, 0.7, 4.2), color),
        mesh("Cabin", (0, 1.1, -0.2), (1.6, 0.5, 2.2), (0.2, 0.25, 0.3), "window"),
    ] + ws)]}


# --- levels -----------------------------------------------------------------------------------------

# Time limits per level; a level's road grows with its limit, and later levels add bends and hazards.
LIMITS = [120, 80, 80, 120, 110, 100, 110, 120, 130, 180, 180, 180, 180, 180, 180]
ROAD_WIDTH = 12.0
SEG = 20.0
LANE = 2.8


def road_points(level):
    """Centre line: starts heading +z from the origin; bends get sharper and more frequent by level."""
    length = 500 if level == 1 else LIMITS[level - 1] * (6.5 + 0.35 * level)
    n = int(length / SEG)
    pts = [(0.0, 0.0)]
    heading = 0.0
    bend = 0.0 if level == 1 else min(4.0 + level * 0.9, 15.0)  # degrees per segment inside a bend
    straight = 6 if level == 1 else max(8 - level // 3, 3)
    i = 0
    k = 0
    while i < n:
        if level == 1 or i < 4 or i > n - 4:
            steps, turn = 1, 0.0
        elif k % 2 == 0:
            steps, turn = straight, 0.0
        else:
            steps = 4 + (k % 3)
            turn = bend * (1 if (k // 2) % 2 == 0 else -1)
        for _ in range(steps):
            if i >= n:
                break
            heading += turn
            x, z = pts[-1]
            a = math.radians(heading)
            pts.append((x + SEG * math.sin(a), z + SEG * math.cos(a)))
            i += 1
        k += 1
    return pts


def heading_at(pts, i):
    j = min(i + 1, len(pts) - 1)
    i0 = j - 1
    dx, dz = pts[j][0] - pts[i0][0], pts[j][1] - pts[i0][1]
    return math.degrees(math.atan2(dx, dz))


def along(pts, i, side=0.0, up=0.0):
    """Point at index i, moved side metres to the right of the direction of travel."""
    h = math.radians(heading_at(pts, i))
    x, z = pts[i]
    return (x + side * math.cos(h), up, z - side * math.sin(h))


SKY_TEXTURE = "noise"
SHOULDER = 4.0

# Terrain layers, in the order the wheels' grip table reads them.
ROAD, GRASS, DIRT, SAND = 0, 1, 2, 3
CELL = 4.0
RANK = {ROAD: 0, DIRT: 1, SAND: 2, GRASS: 3}  # where surfaces meet, the lower rank wins


def water_mesh():
    # The water drifts slowly downstream.
    m = mesh("Water", (0, -0.47, 0), (20, 0.04, 60), (0.3, 0.55, 0.9, 0.9), "water", tex_scale=[2, 6])
    m["components"].append(comp("TextureScroller", AnimationSpeed=0.05, front=True))
    return m


# A house's corner lies 5.7 m from its centre; cars swing wide at their turns.
HOUSE_CLEARANCE = 13.0
# A car turning back at the end of its loop runs on well past the point.
TURN_CLEARANCE = 65.0


def traffic_routes(n):
    """Segments (ax, az, bx, bz) of the level's waypoint traffic, loops closed, from its prefab; a
    point where a loop turns back counts as a segment of length zero with the turn's clearance."""
    path = os.path.join(ROOT, "assets", "prefabs", "levels", "traffic", f"Level{n}_Traffic.json")
    if not os.path.exists(path):
        return []
    segs = []
    for o in json.load(open(path))["objects"][0].get("children", []):
        wps = [ch["transform"]["position"] for ch in o.get("children", []) if ch.get("tag") == "Waypoint"]
        loop = not o.get("name", "").startswith("Spur")
        if o.get("name", "").startswith("Car") and "transform" in o:
            q = o["transform"]["position"]
            segs.append((q[0], q[2], q[0], q[2], TURN_CLEARANCE / 2))
        if len(wps) < 2:
            continue
        ring = wps + ([wps[0]] if loop else [])
        segs += [(a[0], a[2], b[0], b[2]) for a, b in zip(ring, ring[1:])]
        if loop:
            # The loop's two ends: its first point and the one farthest from it.
            far = max(wps, key=lambda q: math.hypot(q[0] - wps[0][0], q[2] - wps[0][2]))
            for q in (wps[0], far):
                segs.append((q[0], q[2], q[0], q[2], TURN_CLEARANCE))
            for i, q in enumerate(wps):
                a, b = wps[i - 1], wps[(i + 1) % len(wps)]
                ux, uz, vx, vz = q[0] - a[0], q[2] - a[2], b[0] - q[0], b[2] - q[2]
                if ux * vx + uz * vz < 0:
                    segs.append((q[0], q[2], q[0], q[2], TURN_CLEARANCE))
    return segs


def seg_dist(px, pz, ax, az, bx, bz):
    dx, dz = bx - ax, bz - az
    ll = dx * dx + dz * dz
    t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / ll))
    return math.hypot(px - ax - t * dx, pz - az - t * dz)


def terrain(n, pts, cx, cz, w, h):
    """The ground's surface layers under the grass: the road and its shoulders, sand round the water.
    Cells of CELL metres; stored as runs of whole-layer cells."""
    cols, rows = int(math.ceil(w / CELL)), int(math.ceil(h / CELL))
    x0, z0 = cx - cols * CELL / 2, cz - rows * CELL / 2
    cells = bytearray([GRASS]) * (cols * rows)

    def mark(xmin, xmax, zmin, zmax, fn):
        for j in range(max(0, int((zmin - z0) / CELL)), min(rows, int((zmax - z0) / CELL) + 1)):
            for i in range(max(0, int((xmin - x0) / CELL)), min(cols, int((xmax - x0) / CELL) + 1)):
                layer = fn(x0 + (i + 0.5) * CELL, z0 + (j + 0.5) * CELL)
                k = j * cols + i
                if layer is not None and RANK[layer] < RANK[cells[k]]:
                    cells[k] = layer

    # Sand first: the road and its shoulders win where they meet it.
    for f in range(2 + n // 3):
        last = len(pts) - 1
        i = int(last * (f + 0.5) / (2 + n // 3))
        side = 1 if f % 2 == 0 else -1
        gap = max(12 - n * 0.4, 6)
        fx, _, fz = along(pts, i, side * (ROAD_WIDTH / 2 + gap + 10))
        a = math.radians(heading_at(pts, i))

        def sand(px, pz, fx=fx, fz=fz, a=a):
            dx, dz = px - fx, pz - fz
            lx, lz = dx * math.cos(a) - dz * math.sin(a), dx * math.sin(a) + dz * math.cos(a)
            return SAND if abs(lx) <= 14 and abs(lz) <= 34 else None
        mark(fx - 40, fx + 40, fz - 40, fz + 40, sand)
    line = [(0.0, -40.0)] + list(pts)
    # A cell is road when its centre lies within the road (and a metre), dirt within the shoulders.
    reach = ROAD_WIDTH / 2 + SHOULDER
    for (ax, az), (bx, bz) in zip(line, line[1:]):
        def surface(px, pz, ax=ax, az=az, bx=bx, bz=bz):
            d = seg_dist(px, pz, ax, az, bx, bz)
            return ROAD if d <= ROAD_WIDTH / 2 + 1 else DIRT if d <= reach else None
        mark(min(ax, bx) - reach - CELL, max(ax, bx) + reach + CELL, min(az, bz) - reach - CELL,
             max(az, bz) + reach + CELL, surface)
    runs = []
    for v in cells:
        if runs and runs[-2] == v:
            runs[-1] += 1
        else:
            runs += [v, 1]
    return [obj("Terrain", (x0, 0, z0), comps=[comp(
        "Terrain", size=[r(cols * CELL), 1, r(rows * CELL)], alphamapWidth=cols, alphamapHeight=rows,
        alphamapLayers=4, layerRuns=runs)])]


def bounds(cx, cz, w, h):
    """Walls round the edge of the ground: nobody drives off the world."""
    out = []
    for name, x, z, sx, sz in (("North", cx, cz + h / 2, w + 4, 2), ("South", cx, cz - h / 2, w + 4, 2),
                               ("East", cx + w / 2, cz, 2, h + 4), ("West", cx - w / 2, cz, 2, h + 4)):
        out.append(obj(f"Wall{name}", (x, 2, z), comps=[comp("BoxCollider", size=[r(sx), 4, r(sz)])], children=[
            mesh("Mesh", (0, 0, 0), (sx, 4, sz), (0.7, 0.7, 0.72), "concrete",
                 tex_scale=[r(max(sx, sz) / 8), 1])]))
    return out


def turbine(name, pos, facing, speed):
    tower_h = 26.0
    # Three blades from the hub, 120 degrees apart; a blade's long axis is its y.
    blades = [mesh(f"Blade{k}", (11 * math.cos(math.radians(120 * k)), 11 * math.sin(math.radians(120 * k)), 0),
                   (1.2, 22, 0.3), (0.95, 0.95, 0.97), rot=(0, 0, 120 * k - 90)) for k in range(3)]
    return obj(name, pos, (0, facing, 0), comps=[comp("CapsuleCollider", radius=1.0, height=tower_h,
                                                      center=[0, tower_h / 2, 0])], children=[
        mesh("Tower", (0, tower_h / 2, 0), (1.6, tower_h / 2, 1.6), (0.92, 0.92, 0.94), prim="Cylinder"),
        mesh("Nacelle", (0, tower_h, 0.6), (1.6, 1.6, 3.4), (0.9, 0.9, 0.92)),
        obj("Rotor", (0, tower_h, -1.3), comps=[comp("AxisRotator", ZRotate=True, Rodatespeed=speed)],
            children=[mesh("Hub", (0, 0, 0), (1.4, 1.4, 1.4), (0.85, 0.85, 0.88), prim="Sphere")] + blades),
    ])


def scenery(n, pts, last):
    """What moves beside the road: wind turbines out on the grass, and a turning sign at the start."""
    out = []
    for t in range(3):
        i = int(last * (t + 1) / 4)
        side = -1 if (t + n) % 2 == 0 else 1
        x, _, z = along(pts, i, side * (ROAD_WIDTH / 2 + 70 + 15 * t))
        # Facing the road, so the rotor is seen turning.
        out.append(turbine(f"Turbine_{t + 1}", (x, 0, z), heading_at(pts, i) + 90 * side, 5 + 2 * t))
    sx, _, sz = along(pts, 1, ROAD_WIDTH / 2 + SHOULDER + 3)
    out.append(obj("StartSign", (sx, 0, sz), comps=[comp("BoxCollider", size=[0.6, 5, 0.6], center=[0, 2.5, 0])],
                   children=[
        mesh("Post", (0, 2.5, 0), (0.3, 2.5, 0.3), (0.4, 0.4, 0.45), prim="Cylinder"),
        obj("Board", (0, 5.6, 0), comps=[comp("Rotate", speed=1, yRotation=60)], children=[
            mesh("Face", (0, 0, 0), (4, 1.6, 0.2), (1, 0.82, 0.2), "checker", tex_scale=[4, 1]),
            obj("Label", (0, 0, -0.12), comps=[comp("TextMesh", text=f"LEVEL {n}", characterSize=0.1)]),
            obj("LabelBack", (0, 0, 0.12), (0, 180, 0), comps=[comp("TextMesh", text=f"LEVEL {n}",
                                                                    characterSize=0.1)])])]))
    return out


def level(n):
    name = f"Level_{n}"
    pts = road_points(n)
    last = len(pts) - 1
    xs = [p[0] for p in pts]
    zs = [p[1] for p in pts]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    w, h = max(xs) - min(xs) + 400, max(zs) - min(zs) + 400
    children = [
        obj("Ground", (cx, -0.5, cz), comps=[comp("BoxCollider", size=[r(w), 1, r(h)])], children=[
            mesh("Grass", (0, 0, 0), (w, 1, h), (0.45, 0.7, 0.35), "grass", tex_scale=[r(w / 20), r(h / 20)])]),
        # Dirt shoulders either side of the road, where the terrain's dirt layer lies; two bands
        # beside the road rather than one under it, so no pixel is drawn twice.
    ] + [obj(f"Shoulder{s}", (0, 0.01, 0), comps=[
        comp("MeshFilter"), comp("MeshRenderer", materials=[mat((0.75, 0.62, 0.45), "dirt")]),
        comp("RoadStrip", points=[[r(side * (ROAD_WIDTH + SHOULDER) / 2), 0, -40]] +
             [[r(q[0]), 0, r(q[2])] for q in (along(pts, i, side * (ROAD_WIDTH + SHOULDER) / 2) for i in range(len(pts)))],
             width=SHOULDER + 0.4, textureLength=8)]) for s, side in (("Left", -1), ("Right", 1))] + [
        obj("Road", (0, 0.02, 0), comps=[comp("MeshFilter"), comp("MeshRenderer", materials=[mat((1, 1, 1), "road")]),
                                         comp("RoadStrip", points=[[0, 0, -40]] + [[r(x), 0, r(z)] for x, z in pts],
                                              width=ROAD_WIDTH, textureLength=12)]),
    ]
    # Waypoints of the AI driving, down the left lane: the bus keeps right, oncoming traffic (driving
    # them backwards) passes on its left.
    children.append(obj("Waypoints", children=[
        obj(f"W{i}", along(pts, i, -LANE), tag="Waypoint") for i in range(1, len(pts))]))
    start_h = heading_at(pts, 0)
    marker = [comp("MeshFilter", mesh="Cube"), comp("MeshRenderer", materials=[mat((1, 1, 0.2, 0.5))])]
    children += [
        obj("Player_posi", along(pts, 0, LANE, 0.6), (0, start_h, 0), (2, 0.1, 4), comps=marker),
        # The rival's spot stays unmarked: a single-player race has no use for it.
        obj("AI_Posi_1", along(pts, 0, -LANE, 0.6), (0, start_h, 0)),
        obj("AI_Traffic", along(pts, 3, -LANE, 0.6), (0, heading_at(pts, 3), 0)),
        # End traffic comes back down the middle of the road, between the rival's lane and the bus's.
        obj("AI_TRAFFIC_END", along(pts, last - 2, 0, 0.6), (0, heading_at(pts, last - 2) + 180, 0)),
    ]
    # Finish line across the road.
    fh = heading_at(pts, last)
    children.append(obj("Finish", along(pts, last, 0, 3), (0, fh, 0), tag="Finish", comps=[
        comp("BoxCollider", isTrigger=True, size=[ROAD_WIDTH + 6, 6, 3]), comp("TrackTrigger")], children=[
        mesh("Banner", (0, 3.5, 0), (ROAD_WIDTH + 2, 1.2, 0.3), (1, 1, 1), "checker", tex_scale=[8, 1]),
        mesh("PostL", (-(ROAD_WIDTH / 2 + 1), 0.5, 0), (0.4, 7, 0.4), (0.8, 0.1, 0.1)),
        mesh("PostR", (ROAD_WIDTH / 2 + 1, 0.5, 0), (0.4, 7, 0.4), (0.8, 0.1, 0.1)),
        mesh("Line", (0, -2.97, 0), (ROAD_WIDTH, 0.02, 2), (1, 1, 1), "checker", tex_scale=[6, 1])]))
    # Booster pads: many on the early levels, fewer later.
    boosters = max(5 - n // 3, 1)
    for b in range(boosters):
        i = int(last * (b + 1) / (boosters + 1))
        children.append(obj(f"Booster_{b + 1}", along(pts, i, 2.8 if b % 2 == 0 else -2.8, 0.5),
                            (0, heading_at(pts, i), 0), tag="Booster", comps=[
            comp("BoxCollider", isTrigger=True, size=[4, 1, 5]), comp("TrackTrigger")], children=[
            mesh("Pad", (0, -0.46, 0), (4, 0.04, 5), (0.2, 0.9, 1.0), "ui_arrow", rot=(0, -90, 0))]))
    # Fail areas: water off the road, closer to it on later levels.
    gap = max(12 - n * 0.4, 6)
    fails = 2 + n // 3
    for f in range(fails):
        i = int(last * (f + 0.5) / fails)
        side = 1 if f % 2 == 0 else -1
        off = side * (ROAD_WIDTH / 2 + gap + 10)
        children.append(obj(f"FailArea_{f + 1}", along(pts, i, off, 0.5), (0, heading_at(pts, i), 0),
                            tag="FailCube", comps=[comp("BoxCollider", isTrigger=True, size=[20, 3, 60]),
                                                   comp("TrackTrigger")], children=[
            water_mesh(), mesh("Shore", (0, -0.49, 0), (28, 0.02, 68), (0.95, 0.88, 0.65), "sand",
                               tex_scale=[3, 7])]))
    # Barriers on the bus's shoulder from level 3 on: running wide costs damage. The AI lane on the
    # other side stays clear, as the AI has no way round them.
    # Only on straights: a long bus swings its tail wide in a bend.
    def straight(i):
        return abs(heading_at(pts, min(i + 3, last)) - heading_at(pts, max(i - 3, 0))) < 0.5

    for o in range(max(0, n - 2)):
        i = int(last * (o + 1) / (n - 1))
        while i < last - 3 and not straight(i):
            i += 1
        children.append(obj(f"Obstacle_{o + 1}", along(pts, i, ROAD_WIDTH / 2 + 0.6, 0.5),
                            (0, heading_at(pts, i), 0), tag="Obstacle",
                            comps=[comp("BoxCollider", size=[1.5, 1, 1.5])], children=[
            mesh("Barrier", (0, 0, 0), (1.5, 1, 1.5), (1, 0.45, 0.1), "stripes")]))
    # A scripted car that crosses the road ahead of the bus once the bus passes its trigger.
    ti = max(2, int(last * 0.3))
    ci = min(ti + 8, last - 1)
    cross_h = heading_at(pts, ci)
    path = [along(pts, ci, -(ROAD_WIDTH / 2 + 25), 0.7), along(pts, ci, ROAD_WIDTH / 2 + 40, 0.7)]
    children.append(obj("ScriptedCarPath", children=[obj(f"P{j}", p) for j, p in enumerate(path)]))
    # The crossing car is a hazard of the race against the clock; in a race against the rival it
    # would block the rival's lane by chance, so it and its trigger are single-player only.
    children.append(obj("ScriptedCar", path[0], (0, cross_h + 90, 0), layer=names.layer("Traffic"), comps=[
        comp("SinglePlayerOnly"),
        comp("Rigidbody", mass=1200, isKinematic=True, useGravity=False),
        comp("BoxCollider", size=[1.8, 1.2, 4.2], center=[0, 0.2, 0]),
        comp("PathMover", points=[ref(f"{name}/ScriptedCarPath/P{j}") for j in range(len(path))], speed=9)],
        children=[mesh("Body", (0, 0.1, 0), (1.8, 0.9, 4.2), (0.95, 0.85, 0.1)),
                  mesh("Cabin", (0, 0.75, -0.2), (1.6, 0.5, 2.2), (0.2, 0.25, 0.3), "window")]))
    children.append(obj("AI_TRIGGER", along(pts, ti, 0, 2), (0, heading_at(pts, ti), 0), tag="AI_CAR_TRIGGER",
                        comps=[comp("SinglePlayerOnly"), comp("BoxCollider", isTrigger=True, size=[ROAD_WIDTH, 4, 2]),
                               comp("MeshFilter", mesh="Cube"),
                               comp("MeshRenderer", materials=[mat((1, 0, 0, 0.3))]),
                               comp("TrackTrigger", AICar=ref(f"{name}/ScriptedCar", "PathMover"))]))
    # End traffic: oncoming cars released one at a time as the bus nears the finish.
    for e, frac in enumerate((0.55, 0.65, 0.75)):
        i = int(last * frac)
        children.append(obj(f"EndTrafficEvent_{e + 1}", along(pts, i, 0, 2), (0, heading_at(pts, i), 0), comps=[
            comp("BoxCollider", isTrigger=True, size=[ROAD_WIDTH, 4, 2]),
            comp("EventVolume", requiredTag="Player", receiver="LevelManager", message="GenarateEndTraffic")]))
    # Scenery: houses along both sides, leaving gaps where the level's traffic turns or leaves the road.
    routes = traffic_routes(n)
    # Cars may run the AI line both ways too, turning at its ends.
    for i in (1, last):
        q = along(pts, i, -LANE)
        routes.append((q[0], q[2], q[0], q[2], TURN_CLEARANCE))
    for s in range(0, last, 3):
        for side in (1, -1):
            hgt = 6 + ((s * 7 + n * 3 + (side > 0)) % 5) * 3
            p = along(pts, s, side * (ROAD_WIDTH / 2 + 12 + (s % 2) * 6), hgt / 2)
            if any(seg_dist(p[0], p[2], *s[:4]) < (s[4] if len(s) > 4 else HOUSE_CLEARANCE) for s in routes):
                continue
            house = mesh(f"House_{s}_{'R' if side > 0 else 'L'}", p, (8, hgt, 8),
                         (0.8, 0.75, 0.7), "window", rot=(0, heading_at(pts, s), 0),
                         tex_scale=[2, r(hgt / 4)])
            # Solid: a unit box scaled with the house.
            house["components"].append(comp("BoxCollider"))
            children.append(house)
    children += scenery(n, pts, last)
    children += bounds(cx, cz, w, h)
    children += terrain(n, pts, cx, cz, w, h)
    # The level's own waypoint traffic (written by gen_traffic.py). Level 1, the one with the help
    # overlay, is left as a clear road to learn the controls on.
    if n > 1 and os.path.exists(os.path.join(ROOT, "assets", "prefabs", "levels", "traffic", f"Level{n}_Traffic.json")):
        children.append({"prefab": f"prefabs/levels/traffic/Level{n}_Traffic", "overrides": {"name": "Traffic"}})
    return {"objects": [obj(name, children=children)]}


# --- the race scene ---------------------------------------------------------------------------------

def rect(amin, amax, pos, size, pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


def ui(name, rc, comps=None, children=None, active=None):
    o = {"name": name, "rect": rc}
    if active is not None:
        o["active"] = active
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def image(color, sprite="", raycast=False, **extra):
    f = {"color": list(color), "raycastTarget": raycast}
    if sprite:
        f["sprite"] = sprite
    f.update(extra)
    return comp("Image", **f)


def text(t, size, color=(1, 1, 1, 1), align="MiddleCenter", bold="Bold"):
    return comp("Text", text=t, fontSize=size, color=list(color), alignment=align, fontStyle=bold,
                raycastTarget=False)


def button(name, rc, label, target, method, color=(0.16, 0.22, 0.36, 1), active=None, size=30):
    return ui(name, rc, [image(color, "ui_button", True, type="Sliced"),
                         comp("Button", onClick=[{"ref": target, "component": "GameplayUi", "method": method}])],
              [ui("Label", rect((0, 0), (1, 1), (0, 0), (0, 0)), [text(label, size)])], active)


FULL = rect((0, 0), (1, 1), (0, 0), (0, 0))
HUB = "Canvas/Hud"
CONTROLS = HUB + "/Controls"


def hold(name, rc, label, color, size=28, sprite="ui_button"):
    return ui(name, rc, [image(color, sprite, True, type="Sliced"), comp("PointerHold")],
              [ui("Label", rect((0, 0), (1, 1), (0, 0), (0, 0)), [text(label, size)])])


def controls():
    # Steering left (buttons or the wheel, by control type), pedals and boost right.
    return ui("Controls", FULL, None, [
        hold("Left", rect((0, 0), (0, 0), (40, 40), (150, 150), (0, 0)), "<", (0.16, 0.22, 0.36, 0.8), 64),
        hold("Right", rect((0, 0), (0, 0), (210, 40), (150, 150), (0, 0)), ">", (0.16, 0.22, 0.36, 0.8), 64),
        ui("Wheel", rect((0, 0), (0, 0), (40, 30), (260, 260), (0, 0)),
           [image((0.1, 0.1, 0.12, 0.85), "ui_ring", True), comp("PointerHold"),
            comp("SteeringWheel", knob=ref(CONTROLS + "/Wheel/Knob"))],
           [ui("Knob", rect((0.5, 0.5), (0.5, 0.5), (0, 110), (44, 44)), [image((1, 0.82, 0.2, 1), "ui_circle")])]),
        hold("Brake", rect((1, 0), (1, 0), (-220, 40), (150, 170), (1, 0)), "BRAKE", (0.55, 0.12, 0.1, 0.85), 26),
        hold("Gas", rect((1, 0), (1, 0), (-40, 40), (160, 230), (1, 0)), "GAS", (0.12, 0.5, 0.16, 0.85)),
        hold("Boost", rect((1, 0), (1, 0), (-40, 290), (160, 90), (1, 0)), "BOOST", (0.85, 0.5, 0.1, 0.85), 26),
    ])


def scene():
    hud = ui("Hud", FULL, [comp("GameplayUi", GameplayTimer=ref("Canvas/Hud/Clock/Time", "Text"),
                                **PAGE_REFS)], [
        ui("Clock", rect((0.5, 1), (0.5, 1), (0, -20), (200, 64), (0.5, 1)), [image((0, 0, 0, 0.55), "ui_panel", type="Sliced")],
           [ui("Time", rect((0, 0), (1, 1), (0, 0), (0, 0)), [text("00:00", 40)])]),
        ui("Damage", rect((0, 1), (0, 1), (24, -24), (300, 40), (0, 1)), [image((0, 0, 0, 0.55), "ui_panel", type="Sliced")], [
            ui("Label", rect((0, 0), (0, 1), (8, 0), (110, 0), (0, 0.5)), [text("DAMAGE", 20, align="MiddleLeft")]),
            ui("Bar", rect((0, 0.5), (0, 0.5), (120, 0), (170, 22), (0, 0.5)),
               [image((0.2, 0.9, 0.3, 1), "white", type="Filled", fillMethod="Horizontal", fillAmount=1)])]),
        button("PauseBtn", rect((1, 1), (1, 1), (-24, -24), (150, 64), (1, 1)), "PAUSE", HUB, "ShowPausePage"),
        button("BackBtn", rect((1, 1), (1, 1), (-24, -24), (150, 64), (1, 1)), "BACK", HUB, "ShowQuitPage",
               active=False),
        button("BackBtnMulti", rect((1, 1), (1, 1), (-24, -24), (150, 64), (1, 1)), "BACK", HUB, "ShowQuitPage",
               active=False),
        button("SteerBtn", rect((0, 1), (0, 1), (24, -80), (200, 56), (0, 1)), "STEERING", HUB, "ChangeSteer", size=24),
        controls(),
        ui("ProgressBar", rect((0.5, 1), (0.5, 1), (0, -100), (600, 40), (0.5, 1)),
           [image((0, 0, 0, 0.5), "ui_panel", type="Sliced"),
            comp("RaceProgressBar", Bar_Start=ref("Canvas/Hud/ProgressBar/Start"),
                 Bar_Finish=ref("Canvas/Hud/ProgressBar/End"))], [
            ui("Start", rect((0, 0.5), (0, 0.5), (20, 0), (8, 30)), [image((1, 1, 1, 1), "white")]),
            ui("End", rect((1, 0.5), (1, 0.5), (-20, 0), (8, 30)), [image((1, 1, 1, 1), "checker")]),
            ui("AI_Car_Map_1", rect((0, 0.5), (0, 0.5), (20, 6), (28, 28)), [image((0.95, 0.25, 0.2, 1), "ui_circle")]),
            ui("Player_Car_Map", rect((0, 0.5), (0, 0.5), (20, -6), (28, 28)), [image((1, 0.82, 0.2, 1), "ui_circle")])]),
        ui("Help", rect((0.5, 0.5), (0.5, 0.5), (0, 120), (860, 150)), [image((0, 0, 0, 0.65), "ui_panel", type="Sliced")], [
            ui("Text", rect((0, 0), (1, 1), (0, 0), (-40, -20)),
               [text("Drive to the finish before the clock runs out.\nArrows or WASD to drive, Shift to boost.", 28)])],
           active=False),
        ui("CountDown", rect((0.5, 0.5), (0.5, 0.5), (0, 120), (600, 160)), [image((0, 0, 0, 0.65), "ui_panel", type="Sliced")], [
            ui("Text", rect((0, 0), (1, 1), (0, 0), (0, 0)), [text("GET READY!", 80, (1, 0.82, 0.2, 1))])],
           active=False),
    ])
    canvas_children = [hud]
    if RACE_PAGES:
        canvas_children.append({"prefab": "prefabs/race/RacePages"})
    lm = comp("LevelManager",
              ALLBUSES=[asset(f"prefabs/buses/Bus{i + 1}") for i in range(len(BUSES))],
              ALLAIBUSES=[asset(f"prefabs/buses/RivalBus{i + 1}") for i in range(len(RIVALS))],
              AllAiTraffic=[asset(f"prefabs/traffic/TrafficCar{i + 1}") for i in range(len(TRAFFIC))],
              AllLevels=[asset(f"prefabs/levels/Level_{i + 1}") for i in range(15)],
              SkyBox=[mat((0.32, 0.55, 0.86, 1), SKY_TEXTURE), mat((0.85, 0.5, 0.3, 1), SKY_TEXTURE),
                      mat((0.3, 0.25, 0.5, 1), SKY_TEXTURE)],
              CountDown=ref("Canvas/Hud/CountDown"), Help=ref("Canvas/Hud/Help"),
              pauseBtn=ref("Canvas/Hud/PauseBtn"), BackBtn=ref("Canvas/Hud/BackBtn"),
              BackBtn_in_mutiple=ref("Canvas/Hud/BackBtnMulti"), DamageBar=ref("Canvas/Hud/Damage/Bar", "Image"),
              DamageAmount=100, EndSpeed=80)
    return {"objects": [
        obj("Main Camera", (0, 5, -10), tag="MainCamera", comps=[
            comp("Camera", fieldOfView=60, farClipPlane=1500, clearFlags="Skybox"),
            comp("FollowCamera", distance=13, height=5, lookHeight=1.5, obstacleLayers=SCENERY_MASK),
            comp("AudioListener")]),
        obj("Sun", (0, 50, 0), (50, 30, 0), comps=[comp("Light", type="Directional", intensity=1.1)]),
        obj("LevelManager", comps=[lm]),
        obj("ControlType", comps=[comp("ControlTypeRestorer")]),
        obj("MobileControls", comps=[comp("MobileControls", **{
            f: ref(CONTROLS + "/" + n, "PointerHold")
            for f, n in (("gasPedal", "Gas"), ("brakePedal", "Brake"), ("leftButton", "Left"),
                         ("rightButton", "Right"), ("boostButton", "Boost"))},
            steeringWheel=ref(CONTROLS + "/Wheel", "SteeringWheel"))]),
        {"name": "Canvas", "rect": FULL, "components": [comp("Canvas", referenceResolution=[1280, 720],
                                                              matchWidthOrHeight=0.5, sortingOrder=0)],
         "children": canvas_children},
        {"name": "EventSystem", "components": [comp("EventSystem")]},
        obj("EventSystemGuard", comps=[comp("EventSystemChecker")]),
        {"prefab": "prefabs/sound/SoundManager"},
    ]}


# The follow camera stops at what is neither a vehicle nor a wheel (nor ignores rays).
SCENERY_MASK = ~names.mask("Ignore Raycast", "Vehicle", "Traffic", "Wheel")


RACE_PAGES = os.path.exists(os.path.join(ROOT, "assets", "prefabs", "race", "RacePages.json"))
PAGES = "Canvas/RacePages"
PAGE_REFS = {}
if RACE_PAGES:
    # The pages' own objects, by the names of their component types.
    doc = json.load(open(os.path.join(ROOT, "assets", "prefabs", "race", "RacePages.json")))
    found = {}

    def scan(o, path):
        for c in o.get("components", []):
            found.setdefault(c["type"], path)
        for ch in o.get("children", []):
            if "name" in ch:
                scan(ch, path + "/" + ch["name"])

    root = doc["objects"][0]
    scan(root, "Canvas/" + root["name"])
    for field, type_ in (("_levelComplete", "LevelCompletePage"), ("_levelfial", "LevelFailPage"),
                         ("_pausepage", "PausePanel"), ("_loadingpage", "LoadingPage"),
                         ("_resumepage", "ResumePopup"), ("_QuitPage", "QuitLevelPopup")):
        if type_ in found:
            PAGE_REFS[field] = ref(found[type_], type_)


def main():
    for i, spec in enumerate(BUSES):
        write(f"prefabs/buses/Bus{i + 1}", player_bus(i, spec))
    for i, c in enumerate(RIVALS):
        write(f"prefabs/buses/RivalBus{i + 1}", rival_bus(i, c))
    for i, c in enumerate(TRAFFIC):
        write(f"prefabs/traffic/TrafficCar{i + 1}", traffic_car(i, c))
    for n in range(1, 16):
        write(f"prefabs/levels/Level_{n}", level(n))
    write(names.scene_file("Theme_1"), scene())


if __name__ == "__main__":
    main()
