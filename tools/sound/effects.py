"""Sound effects of fights and menus (44100 Hz mono)."""

import math

from synth import Synth, note
import instruments as ins

S = Synth(44100)


def thump(pitch, length, drive=2.0):
    body = S.osc("sine", lambda t: pitch * (1 + 2.5 * math.exp(-t * 40)), length)
    return S.drive(S.decay(body, length * 0.3), drive)


def hit():
    slash = S.decay(S.bandpass(S.noise(0.3, 21), lambda t: 5200 - 9000 * t, q=1.4), 0.05)
    crunch = S.decay(S.lowpass(S.noise(0.3, 22), 1400), 0.06)
    return S.mix(S.gain(slash, 0.9), S.gain(S.drive(crunch, 3), 0.5), thump(95, 0.3))


def hit_heavy():
    slash = S.decay(S.bandpass(S.noise(0.55, 23), lambda t: 4200 - 6000 * t, q=1.2), 0.08)
    crunch = S.decay(S.lowpass(S.noise(0.55, 24), 900), 0.12)
    return S.mix(S.gain(slash, 0.7), S.gain(S.drive(crunch, 4), 0.6), thump(62, 0.55, 3.0))


def swing():
    length = 0.36

    def centre(t):
        return 500 + 2600 * math.sin(math.pi * t / length)
    air = S.bandpass(S.noise(length, 25), centre, q=2.2)
    bell = [v * math.sin(math.pi * i / len(air)) ** 2 for i, v in enumerate(air)]
    return bell


def clash():
    ring = S.partials(1180, [1.0, 1.58, 2.23, 2.89, 3.61, 4.4], 0.9, [0.45, 0.35, 0.28, 0.2, 0.14, 0.1])
    scrape = S.decay(S.highpass(S.noise(0.9, 26), 3000), 0.03)
    return S.mix(ring, S.gain(scrape, 0.9))


def jump():
    tone = S.osc("triangle", lambda t: 220 + 2400 * t, 0.18)
    return S.adsr(S.lowpass(tone, 3000), 0.005, 0.05, 0.6, 0.08)


def land():
    dust = S.decay(S.lowpass(S.noise(0.22, 27), 600), 0.05)
    return S.mix(thump(110, 0.22, 1.4), S.gain(dust, 0.8))


def countdown_beep():
    tone = S.mix(S.osc("sine", 880, 0.22), S.gain(S.osc("sine", 1760, 0.22), 0.2))
    return S.adsr(tone, 0.004, 0.05, 0.7, 0.1)


def fight():
    length = 2.8
    out = S.silence(length)
    S.place(out, ins.taiko(S, 62, 1.0), 0.0, 1.0)
    S.place(out, ins.gong(S, 2.6, 98), 0.02, 0.6)
    S.place(out, ins.shout(S), 0.05, 0.55)
    return S.reverb(out, wet=0.35, tail=0.6)


def result():
    """The result banner: the opening's drum and gong without the shout, left to ring."""
    length = 3.2
    out = S.silence(length)
    S.place(out, ins.taiko(S, 55, 1.0), 0.0, 1.0)
    S.place(out, ins.gong(S, 3.0, 82), 0.03, 0.7)
    return S.reverb(out, wet=0.4, tail=0.8)


def death():
    fall = S.lowpass(S.osc("saw", lambda t: 420 * math.exp(-t * 2.2), 1.1), 1800)
    fall = S.adsr(fall, 0.01, 0.2, 0.6, 0.5)
    return S.mix(S.gain(fall, 0.6), thump(70, 0.5, 2.5))


def click():
    blip = S.osc("sine", lambda t: 1800 - 6000 * t, 0.05)
    return S.decay(blip, 0.012, 0.0008)


def refuse():
    # Two low falling buzzes: "no".
    out = S.silence(0.3)
    for at in (0.0, 0.13):
        buzz = S.lowpass(S.osc("square", lambda t: 220 - 200 * t, 0.11), 1800)
        S.place(out, S.decay(buzz, 0.06), at, 0.5)
    return out


def not_enough():
    """A purchase refused: a dull tap on an empty purse, then a falling "uh-oh" of two notes."""
    out = S.silence(0.42)
    S.place(out, thump(160, 0.08, 1.0), 0.0, 0.5)
    for at, name in ((0.06, "E4"), (0.2, "B3")):
        tone = S.mix(S.osc("triangle", note(name), 0.18), S.gain(S.osc("square", note(name), 0.18), 0.25))
        S.place(out, S.decay(S.lowpass(tone, 2200), 0.08), at, 0.55)
    return out


def buy():
    out = S.silence(0.5)
    for at, name in ((0.0, "B5"), (0.07, "E6")):
        tone = S.mix(S.osc("square", note(name), 0.4), S.gain(S.osc("sine", note(name) * 2, 0.4), 0.5))
        S.place(out, S.decay(S.lowpass(tone, 6000), 0.12), at, 0.5)
    return out


def crate_open():
    out = S.silence(0.9)
    creak = S.bandpass(S.osc("saw", lambda t: 180 + 60 * math.sin(t * 40), 0.25), 900, q=3)
    S.place(out, S.adsr(creak, 0.02, 0.05, 0.7, 0.08), 0.0, 0.6)
    S.place(out, thump(140, 0.2, 1.5), 0.2, 0.9)
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        S.place(out, S.decay(S.osc("triangle", note(name), 0.4), 0.1), 0.3 + k * 0.06, 0.35)
    return out


def parachute_fold():
    """Cloth flapping shut: two soft whooshes of falling pitch, then a light thud."""
    out = S.silence(0.5)
    for at, top, seed in ((0.0, 2400, 30), (0.09, 1600, 31)):
        flap = S.decay(S.bandpass(S.noise(0.2, seed), lambda t, top=top: top - 5000 * t, q=1.8), 0.05)
        S.place(out, flap, at, 0.6)
    S.place(out, thump(180, 0.18, 1.2), 0.2, 0.5)
    return out


def explosion():
    length = 1.6
    rumble = S.lowpass(S.noise(length, 28), lambda t: 3000 * math.exp(-t * 4) + 120)
    rumble = S.decay(S.drive(S.gain(rumble, 3), 2.5), 0.45, 0.003)
    return S.mix(rumble, S.gain(thump(48, 1.0, 3.0), 0.9))


def powerup():
    out = S.silence(0.9)
    for k, name in enumerate(("C5", "D5", "E5", "G5", "A5", "C6", "E6")):
        tone = S.mix(S.osc("triangle", note(name), 0.3), S.gain(S.osc("sine", note(name) * 2, 0.3), 0.3))
        S.place(out, S.decay(tone, 0.12), k * 0.055, 0.45)
    shimmer = S.decay(S.highpass(S.noise(0.9, 29), 6000), 0.3, 0.2)
    return S.mix(out, S.gain(shimmer, 0.15))


SOUNDS = {
    "hit": hit, "hit_heavy": hit_heavy, "swing": swing, "clash": clash, "jump": jump, "land": land,
    "countdown_beep": countdown_beep, "fight": fight, "result": result, "death": death, "click": click, "refuse": refuse, "buy": buy,
    "not_enough": not_enough,
    "crate_open": crate_open, "explosion": explosion, "powerup": powerup,
    "parachute_fold": parachute_fold,
}


# ------------------------------------------------------------------ the boss

def summon():
    """Shadows called out of the eclipse: a falling breath of air over a low swell."""
    air = S.bandpass(S.noise(0.7, 40), lambda t: 2600 * math.exp(-t * 3) + 300, q=1.6)
    swell = S.adsr(S.osc("saw", lambda t: 110 - 40 * t, 0.7), 0.2, 0.2, 0.5, 0.3)
    return S.mix(S.adsr(air, 0.05, 0.2, 0.6, 0.3), S.gain(S.lowpass(swell, 700), 0.5))


def sky_beam():
    """A beam of light gathering: a bright hum that rises."""
    hum = S.mix(S.osc("sine", lambda t: 440 + 500 * t, 1.2), S.gain(S.osc("sine", lambda t: 661 + 750 * t, 1.2), 0.4))
    shimmer = S.gain(S.highpass(S.noise(1.2, 41), 6000), 0.15)
    return S.adsr(S.mix(hum, shimmer), 0.3, 0.3, 0.8, 0.3)


def laser():
    zap = S.osc("square", lambda t: 1800 * math.exp(-t * 9) + 220, 0.3)
    return S.adsr(S.lowpass(zap, 4500), 0.002, 0.08, 0.4, 0.15)


def merge():
    """The eclipse falling into the boss: a long drop into a boom."""
    fall = S.lowpass(S.osc("saw", lambda t: 90 * math.exp(-t * 0.8), 2.2), 900)
    fall = S.adsr(fall, 0.4, 0.6, 0.7, 0.8)
    return S.mix(S.gain(fall, 0.6), S.gain(explosion(), 0.8))


SOUNDS.update({"summon": summon, "sky_beam": sky_beam, "laser": laser, "merge": merge})


PEAKS = {"click": 0.6, "refuse": 0.6, "not_enough": 0.6, "countdown_beep": 0.7, "swing": 0.7, "jump": 0.6}


def finish(signal, name):
    return S.fade(S.normalise(signal, PEAKS.get(name, 0.89)), 0.002, 0.02)
