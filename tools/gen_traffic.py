#!/usr/bin/env python3
"""Writes the waypoint traffic of the race levels: assets/prefabs/traffic/waypoint/* (car, signal posts,
halt volume, obstacle) and assets/prefabs/levels/traffic/LevelN_Traffic.json for the 15 levels, laid on
the roads of tools/gen_race.py. Run from the repository root after it; the output is committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_race as race  # noqa: E402
import names  # noqa: E402
from gen_race import obj, comp, mesh, ref, r, along, heading_at, road_points, write, LANE, ROAD_WIDTH  # noqa: E402

# The centre probe looks level from the middle of the hull's height, so its rays meet the cars ahead
# and the signals' boxes, and a slight pitch of the body does not take them into the road.
PROBE_Y = 0.75
# Inside the hull's front (the rays look past the car's own hull): a probe ahead of the bumper would
# start inside a vehicle it has already touched and never see it.
PROBE_Z = 1.6
# The body's centre of mass sits at the wheel hubs: the tyres then neither pitch nor roll the body,
# and the probes stay level while the car speeds up and turns.
HUB_Y = 0.54
# Wheel mounts: high enough that a car resting on its hull (wheels off, before it starts) is lifted
# by the springs, not dug out of the road, when the wheels come on; the springs rest fully out.
WHEEL_Y = 0.8
# Height of the probe above the road when the car stands on its springs (signal boxes are centred on it).
PROBE_WORLD_Y = 0.96
CYCLE_RED = 5.0     # seconds a signal shows red; cars never wait longer
# Green phases of uneven length, one after another: a lap whose time fell in step with a regular
# cycle would always find its signal green.
GREENS = (7.0, 10.0, 8.0)
# The speed law holds a car near 30 units/s against a drag of a tenth of its speed, which takes about
# 90 units/s^2 of push at 30: a light car on grippy tyres with the throttle of a reset car.
CAR_MASS = 600
THROTTLE = 30
GRIP = 20
STEER = 20
COLORS = [(0.85, 0.2, 0.15), (0.15, 0.45, 0.85), (0.95, 0.75, 0.1), (0.2, 0.65, 0.3), (0.9, 0.9, 0.9),
          (0.5, 0.2, 0.6)]


def traffic_car(name, pos, yaw, container, start, two_way=False, color=(0.8, 0.2, 0.2), siren=False, speed=THROTTLE,
                parent=None):
    path = f"{parent}/{name}" if parent else name
    ws = []
    for w, x, z in (("FL", -0.8, 1.3), ("FR", 0.8, 1.3), ("RL", -0.8, -1.3), ("RR", 0.8, -1.3)):
        ws.append(obj(w, (x, WHEEL_Y, z), layer=names.layer("Wheel"), comps=[comp(
            "WheelCollider", radius=0.75, suspensionDistance=0.3, spring=40000, damper=3000,
            targetPosition=0, forwardStiffness=GRIP, sidewaysStiffness=GRIP)], children=[
            mesh("Mesh", (0, 0, 0), (1.5, 0.3, 1.5), (0.1, 0.1, 0.1), rot=(0, 0, 90), prim="Cylinder")]))
    lights = []
    for b, x in (("BrakeL", -0.6), ("BrakeR", 0.6)):
        lights.append(obj(b, (x, 0.75, -2.12), scale=(0.35, 0.15, 0.05), comps=[
            comp("Light", type="Point", color=[1, 0.05, 0.05, 1], intensity=2, range=6),
            comp("MeshFilter", mesh="Cube"), comp("MeshRenderer", materials=[{"color": [0.7, 0.05, 0.05]}])]))
    sounds = [obj("EngineSound", comps=[comp("AudioSource", playOnAwake=False, spatialBlend=1)])]
    fields = dict(
        FrontLeftWheel=ref(f"{path}/FL", "WheelCollider"), FrontRightWheel=ref(f"{path}/FR", "WheelCollider"),
        RearLeftWheel=ref(f"{path}/RL", "WheelCollider"), RearRightWheel=ref(f"{path}/RR", "WheelCollider"),
        Raycastobj=ref(f"{path}/Ray"), RaycastobjLeft=ref(f"{path}/RayL"), RaycastobjRight=ref(f"{path}/RayR"),
        Brakelights=[ref(f"{path}/BrakeL", "Light"), ref(f"{path}/BrakeR", "Light")],
        Thisaudio=ref(f"{path}/EngineSound", "AudioSource"), Vehiclesound="engine",
        vehicleCenterOfMass=HUB_Y, steeringSharpness=STEER, Speedofvehicle=speed, Istwoway=two_way,
        currentWaypoint=start)
    if container:
        fields["waypointContainer"] = ref(container)
    extra = []
    if siren:
        sounds.append(obj("Siren", comps=[comp("AudioSource", playOnAwake=False, spatialBlend=1)]))
        fields["Siresound"] = ref(f"{path}/Siren", "AudioSource")
        fields["Sirensoundclip"] = "siren"
        extra.append(mesh("Beacon", (0, 1.45, -0.2), (0.9, 0.15, 0.3), (0.1, 0.3, 1.0)))
    return obj(name, pos, (0, yaw, 0), tag="AI", layer=names.layer("Traffic"), comps=[
        comp("Rigidbody", mass=CAR_MASS, drag=0.05, angularDrag=0.5, interpolation="Interpolate"),
        # Body and cabin: a car behind finds this one at its probe's height.
        comp("BoxCollider", size=[1.8, 1.35, 4.2], center=[0, 0.72, 0]),
        comp("TrafficCar", **fields),
    ], children=[
        mesh("Body", (0, 0.55, 0), (1.8, 0.7, 4.2), color),
        mesh("Cabin", (0, 1.1, -0.2), (1.6, 0.5, 2.2), (0.2, 0.25, 0.3), "window"),
        obj("Ray", (0, PROBE_Y, PROBE_Z)), obj("RayL", (-0.7, PROBE_Y, PROBE_Z)), obj("RayR", (0.7, PROBE_Y, PROBE_Z)),
    ] + ws + lights + sounds + extra)


def lamp_keys(red_lamp, red_first, hidden_y=-40.0):
    """Moves a lamp (and its ray target) out of the world while the other colour shows: an object's
    own animation cannot switch it back on once it has switched itself off."""
    up, down = [0, 0, 0], [0, hidden_y, 0]
    phases = []
    for g in GREENS:
        phases += [(True, CYCLE_RED), (False, g)] if red_first else [(False, g), (True, CYCLE_RED)]
    keys, t = [], 0.0
    for red, length in phases:
        at = up if red == red_lamp else down
        keys += [{"time": r(t), "position": at}, {"time": r(t + length - 0.01), "position": at}]
        t += length
    keys.append({"time": r(t), "position": keys[0]["position"]})
    return keys


# The signal's boxes reach from the middle of the road, across the lane and out over the verge: a car
# coming out of a turn at cruising speed runs wide of its lane before it settles.
SIGNAL_WIDTH = 12.8
SIGNAL_REACH_OUT = 8.0   # beyond the post


def signal_post(name, red_first=True):
    """A post at the outer edge of a lane; its Red and Green boxes reach in across the lane around the
    probes' height and face back along it (the post is placed with the yaw of the cars it stops, plus
    180). The boxes are taller than a car, so a probe that dips or lifts a little still meets them."""
    def lamp(tag, color, y):
        return obj("Red" if tag == "Redsignal" else "Green", tag=tag,
                   comps=[comp("BoxCollider", isTrigger=True, size=[SIGNAL_WIDTH, 2.4, 0.4],
                                          center=[SIGNAL_REACH_OUT - SIGNAL_WIDTH / 2, PROBE_WORLD_Y, 0]),
                          comp("Animation", keys=lamp_keys(tag == "Redsignal", red_first),
                               wrapMode="Loop", playAutomatically=True)],
                   children=[mesh("Lamp", (0, y, 0.25), (0.45, 0.45, 0.1), color, prim="Sphere")])
    return {"objects": [obj(name, children=[
        mesh("Pole", (0, 2.2, 0), (0.2, 4.4, 0.2), (0.25, 0.25, 0.25)),
        mesh("Box", (0, 4.2, 0), (0.6, 1.4, 0.4), (0.1, 0.1, 0.1)),
        lamp("Redsignal", (1, 0.1, 0.1), 4.55),
        lamp("Greensignal", (0.1, 1, 0.2), 3.85),
    ])]}


def ai_trigger():
    return {"objects": [obj("AI_TRIGGER", comps=[comp("BoxCollider", isTrigger=True, size=[6, 3, 6],
                                                      center=[0, 1.5, 0])], children=[
        mesh("Marks", (0, 0.03, 0), (6, 0.04, 6), (1, 1, 1), "stripes")])]}


def obstacle():
    return {"objects": [obj("Barrier", tag="Obstacle", comps=[comp("BoxCollider", size=[4, 1.2, 1],
                                                                   center=[0, 0.6, 0])], children=[
        mesh("Board", (0, 0.6, 0), (4, 1.2, 1), (1, 0.45, 0.1), "stripes")])]}


def prefab_at(path, name, pos, yaw):
    return {"prefab": path, "overrides": {"name": name, "transform": {
        "position": [r(x) for x in pos], "rotation": [0, r(yaw), 0], "scale": [1, 1, 1]}}}


def loop_points(pts, a, b, step=2, lane=LANE, keep_left=True):
    """A lap over road points a..b. Keeping left: out in the left lane, the way the rival races, round,
    back in the right lane towards the start, round; nothing on the lap meets the rival head-on.
    Otherwise the mirror image, for stretches whose right shoulder has barriers close by."""
    side = -1 if keep_left else 1
    out = [along(pts, i, side * lane) for i in range(a, b + 1, step)]
    back = [along(pts, i, -side * lane) for i in range(b, a - 1, -step)]
    # Wide turns: the turn points lie beyond the lap, on the left, so the arcs stay off the bus's
    # shoulder, where the barriers stand.
    tip = along(pts, min(b + 1, len(pts) - 1), -4)
    tail = along(pts, max(a - 1, 0), 4)
    return out + [tip] + back + [tail]


def yaw_to(p, q):
    import math
    return math.degrees(math.atan2(q[0] - p[0], q[2] - p[2]))


# How far from the centre line a lap car may run, wide out of its turns at cruising speed.
RUN_WIDE = 14.0


def race_volumes(n, pts):
    """The fail areas and booster pads of level n as tools/gen_race.py lays them: (centre, heading,
    half width, half length)."""
    last = len(pts) - 1
    out = {"fail": [], "booster": []}
    boosters = max(5 - n // 3, 1)
    for b in range(boosters):
        i = int(last * (b + 1) / (boosters + 1))
        out["booster"].append((along(pts, i, 2.8 if b % 2 == 0 else -2.8), heading_at(pts, i), 2.0, 2.5))
    gap = max(12 - n * 0.4, 6)
    fails = 2 + n // 3
    for f in range(fails):
        i = int(last * (f + 0.5) / fails)
        side = 1 if f % 2 == 0 else -1
        out["fail"].append((along(pts, i, side * (ROAD_WIDTH / 2 + gap + 10)), heading_at(pts, i), 10.0, 30.0))
    return out


def inside(p, volumes, margin):
    import math
    for (cx, _, cz), vh, hw, hl in volumes:
        a = math.radians(vh)
        dx, dz = p[0] - cx, p[-1] - cz
        if abs(dx * math.cos(a) - dz * math.sin(a)) <= hw + margin and abs(dx * math.sin(a) + dz * math.cos(a)) <= hl + margin:
            return True
    return False


def touched(pts, volumes, margin=3.0, reach=RUN_WIDE):
    """Road indices whose stretch of road (to the next index, and out to reach either side of the
    centre line) comes within margin of one of the volumes."""
    import math
    out = set()
    for j in range(len(pts) - 1):
        for t in range(9):
            x = pts[j][0] + (pts[j + 1][0] - pts[j][0]) * t / 8
            z = pts[j][1] + (pts[j + 1][1] - pts[j][1]) * t / 8
            h = math.radians(heading_at(pts, j))
            for s in range(-int(reach), int(reach) + 1):
                if inside((x + s * math.cos(h), z - s * math.sin(h)), volumes, margin):
                    out |= {j, j + 1}
    return out


def level_traffic(n):
    pts = road_points(n)
    last = len(pts) - 1
    name = f"Level{n}_Traffic"
    ti = max(2, int(last * 0.3))  # the level's scripted-car trigger halts anything that enters it
    # Laps keep clear of what would halt or misdirect them: the scripted-car trigger, the finish and
    # the level's roadside obstacles (a car cuts bends and swings wide at its turns).
    # Where the barriers stand: gen_race moves each one on to the next straight.
    def straight(i):
        return abs(heading_at(pts, min(i + 3, last)) - heading_at(pts, max(i - 3, 0))) < 0.5

    obstacles = []
    for o in range(max(0, n - 2)):
        i = int(last * (o + 1) / (n - 1))
        while i < last - 3 and not straight(i):
            i += 1
        obstacles.append(i)

    # The track's own trigger volumes: a car that runs through one sets off its trigger (and a log line)
    # on every lap, so laps keep clear of water that reaches the road in a bend and, where the road
    # leaves room, of the booster pads.
    fail_near = set()
    booster_near = touched(pts, race_volumes(n, pts)["booster"], reach=ROAD_WIDTH / 2)

    def free_runs(margin, avoid_boosters=True):
        blocked = set(range(0, 3)) | set(range(ti - 3, ti + 4)) | set(range(last - 5, last + 1))
        for k in obstacles:
            blocked |= set(range(k - margin, k + margin + 1))
        # A car overshoots its turns by up to two road points.
        for k in fail_near:
            blocked |= set(range(k - 2, k + 3))
        for k in booster_near if avoid_boosters else ():
            blocked |= set(range(k - 1, k + 2))
        runs, a = [], None
        for i in range(last + 1):
            if i not in blocked and a is None:
                a = i
            if (i in blocked or i == last) and a is not None:
                b = i - 1 if i in blocked else i
                if b - a >= 5:
                    runs.append((a, b))
                a = None
        return runs
    lane = LANE
    def longest(rs):
        return max((b - a for a, b in rs), default=0)
    # Where water lies close to the road all along, laps keep as far from it as the road allows.
    for reach in (RUN_WIDE, 12, 10, 8, ROAD_WIDTH / 2):
        fail_near = touched(pts, race_volumes(n, pts)["fail"], reach=reach)
        runs = free_runs(3) or free_runs(2)
        if longest(runs) < 10:
            runs = free_runs(3, False) or free_runs(2, False)
        if runs:
            break
    if not runs:
        # Obstacles too close together for a lap between two of them: laps pass them in lanes nearer
        # the centre and turn only well away from them.
        lane = 2.0

        def clear(i):
            return all(abs(i - k) >= 4 for k in obstacles)
        runs = []
        for a, b in free_runs(-1, False):
            while a < b and not clear(a - 1):
                a += 1
            while b > a and not clear(b + 1):
                b -= 1
            if b - a >= 5:
                runs.append((a, b))
    runs.sort(key=lambda s: s[0] - s[1])
    spans = sorted(runs[:3])
    if len(spans) < 2:
        a, b = spans[0]
        mid = (a + b) // 2
        spans = [(a, mid - 1), (mid + 2, b)]
    children, cars = [], []
    color = 0
    for k, (a, b) in enumerate(spans[:3]):
        two_way = k % 2 == 1
        # Where barriers stand close to every stretch, a lap coming back on the right runs into them
        # out of its turn: those laps keep right.
        keep_left = True
        lap = loop_points(pts, a, b, lane=lane, keep_left=keep_left)
        # Driving order as listed; the container holds it reversed for a two-way car. The last entry
        # is never a target, so it repeats the first.
        drive = lap + [lap[0]]
        cname = f"Route{k + 1}"
        kids = list(reversed(drive)) if two_way else drive
        children.append(obj(cname, children=[obj(f"WP{i}", (r(p[0]), 0, r(p[2])), tag="Waypoint")
                                             for i, p in enumerate(kids)]))
        # Cars on the lap, spaced apart, each aimed at its next entry.
        per = 1 if (b - a) < 12 else 2  # on a short lap two cars meet head-on in the turns
        count = len(lap)
        for c in range(per):
            j = (c * count) // per
            p, q = drive[j], drive[j + 1]
            cars.append(traffic_car(f"Car{len(cars) + 1}", (p[0], 0.3, p[2]), yaw_to(p, q), f"{name}/{cname}",
                                    j + 1, two_way, COLORS[color % len(COLORS)], siren=(c == 0 and k == 0), parent=name))
            color += 1
        # One signal per lap, in the middle of its return leg: cars queued at a red stand in the right
        # lane, off the rival's line. Both laps keep left; the two-way one only lists its entries
        # backwards.
        # On a straight where there is one: a car queued at the red stands where no bus swings wide.
        mid = (a + b) // 2
        for d in range(0, (b - a) // 2 - 1):
            cand = [i for i in (mid - d, mid + d) if a + 2 <= i <= b - 2 and straight(i)]
            if cand:
                mid = cand[0]
                break
        h = heading_at(pts, mid)
        # Keeping right, the signal stands on the outward leg, on a post between the lanes.
        sp = along(pts, mid, lane + 2.5 if keep_left else lane - 2.5, 0)
        # The post stands at the lane's outer edge, on the left of the cars it stops; its boxes reach
        # in across their lane.
        children.append(prefab_at("prefabs/traffic/waypoint/SignalPost" + ("B" if k % 2 else "A"),
                                  f"Signal{k + 1}", sp, h if keep_left else h + 180))
    # Spurs that end by design: one car pulls off onto the verge into a halt volume, one into a barrier.
    # They sit where no lap runs: beside the scripted-car trigger and near the finish.
    water = race_volumes(n, pts)["fail"]
    for s, (kind, i, side) in enumerate((("trigger", ti, 1), ("obstacle", last - 2, -1))):
        # Clear of the water beside the road: further along on its own side, or else off the other side.
        def wet(i, side):
            return any(inside(along(pts, i, side * (ROAD_WIDTH / 2 + d)), water, 3.0) for d in range(3, 27, 2))
        dry = [j for j in (i, i + 1, i - 1, i + 2, i - 2, i + 3, i - 3) if 2 <= j <= last - 2 and not wet(j, side)]
        if dry:
            i = dry[0]
        elif not wet(i, -side):
            side = -side
        start = along(pts, i, side * (ROAD_WIDTH / 2 + 3))
        near = along(pts, i, side * (ROAD_WIDTH / 2 + 8))
        stop = along(pts, i, side * (ROAD_WIDTH / 2 + 14))
        far = along(pts, i, side * (ROAD_WIDTH / 2 + 26))
        cname = f"Spur{s + 1}"
        # The target lies beyond the halt, so the car reaches it before it would turn back.
        children.append(obj(cname, children=[obj(f"WP{j}", (r(p[0]), 0, r(p[2])), tag="Waypoint")
                                              for j, p in enumerate([near, far, far])]))
        cars.append(traffic_car(f"Car{len(cars) + 1}", (start[0], 0.3, start[2]), yaw_to(start, near),
                                f"{name}/{cname}", 0, False, COLORS[color % len(COLORS)], speed=6, parent=name))
        color += 1
        h = heading_at(pts, i)
        if kind == "trigger":
            children.append(prefab_at("prefabs/traffic/waypoint/AiTrigger", "AI_TRIGGER", stop, h))
        else:
            children.append(prefab_at("prefabs/traffic/waypoint/Obstacle", "Obstacle", stop, h))
    return {"objects": [obj(name, children=children + cars)]}


def main():
    write("prefabs/traffic/waypoint/TrafficCar", {"objects": [traffic_car("TrafficCar", (0, 0, 0), 0, None, 0)]})
    write("prefabs/traffic/waypoint/SignalPostA", signal_post("SignalPostA", True))
    write("prefabs/traffic/waypoint/SignalPostB", signal_post("SignalPostB", False))
    write("prefabs/traffic/waypoint/AiTrigger", ai_trigger())
    write("prefabs/traffic/waypoint/Obstacle", obstacle())
    for n in range(1, 16):
        write(f"prefabs/levels/traffic/Level{n}_Traffic", level_traffic(n))


if __name__ == "__main__":
    main()
