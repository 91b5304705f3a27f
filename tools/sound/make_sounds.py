"""Regenerates every sound effect into assets/sounds/ and every music loop into assets/music/.

Music and sounds longer than LONG_SOUND_SECONDS are stored as Ogg Vorbis (through Debian's
oggenc, package vorbis-tools) to keep the game small; short effects stay WAV, which starts
without decoding.

Run from anywhere: python3 tools/sound/make_sounds.py [name ...]
       python3 tools/sound/make_sounds.py --encode FILE.wav ...   (only the Ogg step)
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import effects  # noqa: E402
import music    # noqa: E402
import perk_sounds  # noqa: E402


LONG_SOUND_SECONDS = 0.5
OGG_QUALITY = "3"  # oggenc's scale; about 80 kbit/s for our mono sounds


def encode(wav_path):
    """Replaces a WAV file by an Ogg Vorbis file of the same name."""
    ogg_path = os.path.splitext(wav_path)[0] + ".ogg"
    subprocess.run(["oggenc", "--quiet", "--quality", OGG_QUALITY, "--discard-comments",
                    "--output", ogg_path, wav_path], check=True)
    os.remove(wav_path)
    return ogg_path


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
        seconds = len(signal) / synth.rate
        if folder == "music" or seconds > LONG_SOUND_SECONDS:
            path = encode(path)
        print("%-16s %6.2f s  %s" % (name, seconds, os.path.relpath(path, assets)))


if __name__ == "__main__":
    if sys.argv[1:2] == ["--encode"]:
        for wav in sys.argv[2:]:
            print(encode(wav))
    else:
        main(set(sys.argv[1:]))
