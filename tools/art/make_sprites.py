"""Regenerates every sprite of the game into assets/sprites/.

Run from anywhere: python3 tools/art/make_sprites.py
With --check it writes nothing and fails when a committed sprite differs from what it would
write, or when assets/sprites holds one it no longer makes.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))
sys.dont_write_bytecode = True

import generated    # noqa: E402
import sandbox      # noqa: E402
import fighters     # noqa: E402
import weapons      # noqa: E402
import effects      # noqa: E402
import hills        # noqa: E402
import arenas       # noqa: E402
import ui           # noqa: E402
import hud_buttons  # noqa: E402
import pickups      # noqa: E402
import boss         # noqa: E402
import rewards      # noqa: E402
import perks        # noqa: E402
import portraits    # noqa: E402
import level_previews  # noqa: E402
import story        # noqa: E402
import icon         # noqa: E402

SETS = [sandbox, fighters, weapons, effects, hills, arenas, ui, hud_buttons, pickups, boss, rewards, perks, portraits,
        level_previews, story, icon]


def main(argv):
    generated.begin(argv)
    root = os.path.join(generated.ROOT, "assets", "sprites")
    for module in SETS:
        module.build(root)
    return generated.finish("tools/art/make_sprites.py", owned=["assets/sprites"])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
