"""Scene names and layer numbers for the generators, from assets/build.json (the game's constants are
generated from the same file when the build is configured)."""
import json
import os

BUILD_JSON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "build.json")

with open(BUILD_JSON) as _f:
    _table = json.load(_f)

SCENES = list(_table["scenes"])
LAYERS = dict(_table["layers"])


def layer(name):
    """The number of a named layer."""
    if name not in LAYERS:
        raise KeyError(f"assets/build.json names no layer {name!r}")
    return LAYERS[name]


def mask(*names):
    """The bits of the named layers."""
    bits = 0
    for n in names:
        bits |= 1 << layer(n)
    return bits


def scene(name):
    """A scene of the build list, by name; a name that is not in it is an error."""
    if name not in SCENES:
        raise KeyError(f"assets/build.json lists no scene {name!r}")
    return name


def scene_file(name):
    """The asset path of a scene's file (without .json)."""
    return "scenes/" + scene(name)
