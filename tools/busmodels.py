"""The buses' looks, shared by the race (tools/gen_race.py) and the bus page's showroom
(tools/gen_menu.py): bus index i wears COLORS[i] in both, so the bus chosen is the bus driven."""

# Bus index order: the free bus first, then by price.
COLORS = [(0.85, 0.15, 0.12), (0.15, 0.35, 0.85), (0.15, 0.65, 0.3), (0.95, 0.8, 0.1), (0.95, 0.5, 0.1),
          (0.55, 0.25, 0.75), (0.1, 0.65, 0.65), (0.95, 0.45, 0.65), (0.92, 0.92, 0.9), (0.2, 0.2, 0.24)]
RIVAL_COLORS = [(0.95, 0.2, 0.2), (0.3, 0.3, 0.95), (0.2, 0.8, 0.3)]

GLASS = (0.12, 0.18, 0.26)
TYRE = (0.08, 0.08, 0.08)
LAMP = (1, 0.95, 0.7)

LENGTH = 8.0
WHEEL_RADIUS = 0.5
# Hubs, left to right and front to back, in the bus's own frame (y 0 at the hubs).
WHEELS = [("FL", -1.1, 2.6), ("FR", 1.1, 2.6), ("RL", -1.1, -2.6), ("RR", 1.1, -2.6)]


def _r(v):
    return round(float(v), 3)


def part(name, pos, scale, color, texture="", prim="Cube", rot=(0, 0, 0)):
    m = {"color": [_r(c) for c in color] + ([] if len(color) == 4 else [1])}
    if texture:
        m["texture"] = texture
    return {"name": name, "transform": {"position": [_r(x) for x in pos], "rotation": [_r(x) for x in rot],
                                        "scale": [_r(x) for x in scale]},
            "components": [{"type": "MeshFilter", "fields": {"mesh": prim}},
                           {"type": "MeshRenderer", "fields": {"materials": [m]}}]}


def body(color):
    """The bus above its wheels, in the bus's own frame."""
    half = LENGTH / 2
    trim = [min(1, c * 0.55 + 0.45) for c in color[:3]]
    stripe = (0.95, 0.95, 0.95) if color != COLORS[8] else (0.8, 0.1, 0.1)
    return [
        part("Body", (0, 1.1, 0), (2.4, 1.8, LENGTH), color),
        part("Roof", (0, 2.05, 0), (2.3, 0.12, LENGTH - 0.4), trim),
        part("Stripe", (0, 0.45, 0), (2.44, 0.28, LENGTH + 0.04), stripe),
        part("WindowsLeft", (-1.21, 1.5, -0.3), (0.04, 0.75, LENGTH - 1.4), GLASS, "window"),
        part("WindowsRight", (1.21, 1.5, -0.3), (0.04, 0.75, LENGTH - 1.4), GLASS, "window"),
        part("Windscreen", (0, 1.4, half + 0.01), (2.2, 1.0, 0.04), GLASS),
        part("RearWindow", (0, 1.6, -half - 0.01), (2.0, 0.6, 0.04), GLASS),
        part("LightLeft", (-0.8, 0.45, half + 0.02), (0.45, 0.22, 0.04), LAMP),
        part("LightRight", (0.8, 0.45, half + 0.02), (0.45, 0.22, 0.04), LAMP),
    ]


def wheel_mesh():
    """A wheel's tyre, centred on its hub."""
    return part("Mesh", (0, 0, 0), (WHEEL_RADIUS * 2, 0.25, WHEEL_RADIUS * 2), TYRE, prim="Cylinder",
                rot=(0, 0, 90))
