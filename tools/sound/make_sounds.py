"""Regenerates every sound effect into assets/sounds/ and every music loop into assets/music/.

Run from anywhere: python3 tools/sound/make_sounds.py [name ...]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import effects  # noqa: E402
import music    # noqa: E402
import perk_sounds  # noqa: E402


def main(only):
    assets = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
    sounds = dict(effects.SOUNDS, **perk_sounds.SOUNDS)
    jobs = [(name, make, effects.finish, effects.S, "sounds") for name, make in sounds.items()]
    jobs += [(name, make, lambda sig, _n: music.finish(sig), music.S, "music") for name, make in music.LOOPS.items()]
    for name, make, finish, synth, folder in jobs:
        if only and name not in only:
            continue
        os.makedirs(os.path.join(assets, folder), exist_ok=True)
        path = os.path.join(assets, folder, name + ".wav")
        signal = finish(make(), name)
        synth.write(path, signal)
        print("%-16s %6.2f s  %s" % (name, len(signal) / synth.rate, os.path.relpath(path, assets)))


if __name__ == "__main__":
    main(set(sys.argv[1:]))
