"""Instruments built from the synth, shared by the effects and the music."""

import math


def taiko(s, pitch=70.0, length=0.7, seed=5):
    """A big drum: a falling low tone with the slap of the skin on top."""
    body = s.osc("sine", lambda t: pitch * (1 + 1.6 * math.exp(-t * 28)), length)
    body = s.decay(body, length * 0.32)
    skin = s.bandpass(s.noise(length, seed), 900, q=1.2)
    skin = s.decay(skin, 0.03)
    return s.fade(s.mix(s.drive(body, 1.6), s.gain(skin, 0.5)), 0.001, 0.02)


def rim(s, seed=7):
    """The 'ka' of a drum rim."""
    click = s.bandpass(s.noise(0.08, seed), 2400, q=3)
    tone = s.osc("triangle", 1250, 0.08)
    return s.fade(s.decay(s.mix(s.gain(click, 1.2), s.gain(tone, 0.25)), 0.018, 0.0005), 0.0005, 0.01)


def shaker(s, seed=9):
    return s.fade(s.decay(s.highpass(s.noise(0.09, seed), 5000), 0.025, 0.008), 0.001, 0.01)


def gong(s, length=2.6, base=110.0):
    tone = s.partials(base, [1.0, 1.52, 2.31, 2.94, 3.7, 4.53], length, [1.6, 1.2, 0.9, 0.7, 0.5, 0.35],
                      [0.8, 0.6, 0.45, 0.3, 0.22, 0.15])
    strike = s.decay(s.lowpass(s.noise(length, 11), 1800), 0.05)
    return s.fade(s.mix(tone, s.gain(strike, 0.4)), 0.004, 0.3)


def koto(s, freq, length=1.2, brightness=0.6, seed=3):
    return s.fade(s.pluck(freq, length, brightness, seed), 0.001, 0.08)


def flute(s, freq, length, seed=13):
    """A breathy bamboo flute: sine with vibrato and a little air noise."""
    def pitch(t):
        return freq * (1 + 0.006 * math.sin(2 * math.pi * 5.2 * t) * min(1.0, t * 3))
    tone = s.mix(s.osc("sine", pitch, length), s.gain(s.osc("sine", lambda t: 2 * pitch(t), length), 0.18))
    air = s.gain(s.bandpass(s.noise(length, seed), freq * 2, q=4), 0.35)
    return s.adsr(s.mix(tone, air), 0.06, 0.1, 0.8, min(0.25, length * 0.4))


def bass(s, freq, length):
    tone = s.lowpass(s.osc("saw", freq, length), 500)
    return s.adsr(s.mix(tone, s.gain(s.osc("sine", freq, length), 0.8)), 0.005, 0.08, 0.6, 0.06)


def pad(s, freqs, length):
    voices = [s.osc("triangle", f * detune, length) for f in freqs for detune in (0.997, 1.003)]
    return s.adsr(s.lowpass(s.mix(*voices), 1400), length * 0.3, 0.2, 0.8, length * 0.35)


def shout(s, length=0.42):
    """A synth voice shouting 'hah!': a falling saw through two vowel formants."""
    source = s.osc("saw", lambda t: 210 - 70 * t / length, length)
    breath = s.gain(s.noise(length, 17), 0.25)
    voiced = s.mix(source, breath)
    vowel = s.mix(s.bandpass(voiced, 760, q=5), s.gain(s.bandpass(voiced, 1250, q=6), 0.6),
                  s.gain(s.bandpass(voiced, 2600, q=8), 0.25))
    return s.adsr(s.drive(s.gain(vowel, 3.0), 1.5), 0.015, 0.08, 0.7, length * 0.5)
