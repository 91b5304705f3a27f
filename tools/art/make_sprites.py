"""Regenerates every sprite of the game into assets/sprites/.

Run from anywhere: python3 tools/art/make_sprites.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import sandbox      # noqa: E402
import fighters     # noqa: E402
import weapons      # noqa: E402
import effects      # noqa: E402
import hills        # noqa: E402
import arenas       # noqa: E402
import ui           # noqa: E402
import pickups      # noqa: E402
import boss         # noqa: E402
import rewards      # noqa: E402
import perks        # noqa: E402
import portraits    # noqa: E402
import level_previews  # noqa: E402
import story        # noqa: E402
import icon         # noqa: E402

SETS = [sandbox, fighters, weapons, effects, hills, arenas, ui, pickups, boss, rewards, perks, portraits,
        level_previews, story, icon]


def main():
    root = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites"))
    for module in SETS:
        module.build(root)
    count = sum(len([f for f in files if f.endswith(".svg")]) for _, _, files in os.walk(root))
    print("%d sprites in %s" % (count, root))


if __name__ == "__main__":
    main()
