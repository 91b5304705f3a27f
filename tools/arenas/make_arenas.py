"""Writes the fight scenes beside Hills (Dojo, Bamboo, Snow, Volcano) and their background
templates from Hills itself, so every arena keeps the same playing field, match set-up and HUD
and differs only in its look, its music and its crate mix.

Run from anywhere after changing Hills.json or hills_background.json:
    python3 tools/arenas/make_arenas.py
With --check it writes nothing and fails when a file differs from what it would write.
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True

import generated  # noqa: E402

# Each arena: its crate mix (a kind may stand more than once) and passes over it.
ARENAS = {
    "Dojo": (["attack", "attack", "defence", "speed", "health", "bomb"], 3),
    "Bamboo": (["speed", "speed", "attack", "defence", "health", "health"], 3),
    "Snow": (["defence", "defence", "health", "health", "speed", "bomb"], 3),
    "Volcano": (["bomb", "bomb", "attack", "defence", "speed", "health"], 3),
}

CRATES = re.compile(r'"crates": \[.*?\],(\s*)"crateSequenceLengthMultiplier": \d+', re.S)


def read(relative):
    with open(os.path.join(generated.ROOT, relative)) as f:
        return f.read()


def write(relative, text):
    json.loads(text)  # never write a broken file
    generated.write(relative, text)


def crate_list(kinds, indent):
    rows = [indent + '  {"template": "crates/%s"}' % kind for kind in kinds]
    return '"crates": [\n' + ",\n".join(rows) + "\n" + indent + "]"


def arena_scene(hills, name, kinds, passes):
    key = name.lower()
    text = hills.replace("camera/hills_background", "camera/%s_background" % key)
    text = text.replace("arenas/hills/", "arenas/%s/" % key)
    text = text.replace("sound:music/fight_loop", "sound:music/%s_loop" % key)

    def crates(match):
        indent = match.group(1).lstrip("\n")
        return crate_list(kinds, indent) + "," + match.group(1) + '"crateSequenceLengthMultiplier": %d' % passes
    text, count = CRATES.subn(crates, text)
    if count != 1:
        raise SystemExit("Hills.json: expected one crate list, found %d" % count)
    return text


def main(argv):
    generated.begin(argv)
    hills = read("data/scenes/Hills.json")
    background = read("data/templates/camera/hills_background.json")
    for name, (kinds, passes) in ARENAS.items():
        key = name.lower()
        write("data/scenes/%s.json" % name, arena_scene(hills, name, kinds, passes))
        look = background.replace('"HillsBackground"', '"%sBackground"' % name).replace("arenas/hills/",
                                                                                          "arenas/%s/" % key)
        write("data/templates/camera/%s_background.json" % key, look)
    return generated.finish("tools/arenas/make_arenas.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
