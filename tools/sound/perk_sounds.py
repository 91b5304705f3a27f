"""Sounds of the weapon perks as they show their effect (44100 Hz mono)."""

import math

from synth import note
from effects import S, thump, explosion


def chime(names, step=0.05, length=0.5, shape="triangle", gain=0.45):
    out = S.silence(length + step * len(names))
    for k, name in enumerate(names):
        tone = S.mix(S.osc(shape, note(name), length), S.gain(S.osc("sine", note(name) * 2, length), 0.25))
        S.place(out, S.decay(tone, length * 0.3), k * step, gain)
    return out


def whoosh(length, low, high, seed):
    air = S.bandpass(S.noise(length, seed), lambda t: low + (high - low) * t / length, q=2.0)
    return [v * math.sin(math.pi * i / len(air)) for i, v in enumerate(air)]


def perk_projectile():
    return S.mix(whoosh(0.3, 800, 4200, 41), S.gain(S.decay(S.osc("triangle", note("A5"), 0.2), 0.04), 0.4))


def perk_precision():
    ring = S.partials(1760, [1.0, 2.01, 3.02], 0.7, [0.35, 0.25, 0.15])
    return S.mix(ring, S.gain(chime(["E6", "B6"], 0.06, 0.4), 0.6))


def perk_swiftness():
    return S.mix(whoosh(0.45, 600, 3000, 42), S.gain(chime(["C5", "G5", "C6"], 0.04, 0.25), 0.5))


def perk_recovery():
    return chime(["C5", "E5", "G5", "C6"], 0.08, 0.6, shape="sine", gain=0.5)


def perk_dauntless():
    drum = thump(70, 0.5, 2.5)
    growl = S.decay(S.lowpass(S.osc("saw", 82, 0.5), 700), 0.2)
    return S.mix(drum, S.gain(growl, 0.4))


def perk_stun():
    tweet = S.osc("sine", lambda t: 1400 + 600 * math.sin(t * 60), 0.6)
    return S.mix(S.gain(S.decay(tweet, 0.25), 0.6), thump(90, 0.3))


def perk_lightness():
    return S.mix(chime(["G5", "D6", "G6"], 0.07, 0.5, shape="sine", gain=0.4), S.gain(whoosh(0.5, 2000, 5000, 43), 0.4))


def perk_explosion():
    return explosion()


def perk_jolt():
    crackle = S.decay(S.highpass(S.noise(0.5, 44), 2500), 0.12)
    zap = S.decay(S.osc("square", lambda t: 1800 * math.exp(-t * 6) + 120, 0.5), 0.15)
    return S.mix(S.gain(crackle, 0.8), S.gain(S.lowpass(zap, 5000), 0.5))


def perk_shield():
    hum = S.partials(330, [1.0, 1.5, 2.0, 3.0], 0.9, [0.6, 0.45, 0.35, 0.25])
    return S.mix(hum, S.gain(chime(["A5", "E6"], 0.08, 0.5, shape="sine"), 0.5))


def perk_shadowNinja():
    swell = S.lowpass(S.noise(0.9, 45), lambda t: 400 + 1800 * t)
    swell = [v * math.sin(math.pi * i / len(swell)) for i, v in enumerate(swell)]
    low = S.decay(S.osc("sine", lambda t: 110 - 40 * t, 0.9), 0.5, 0.2)
    return S.mix(S.gain(swell, 0.8), S.gain(low, 0.7))


SOUNDS = {name: make for name, make in globals().items() if name.startswith("perk_")}
