"""A small synthesiser: oscillators, noise, envelopes, filters and a WAV writer.

Every sound and music loop of the game is built from these pieces, so the
whole game shares one sound. Signals are plain lists of floats in -1..1.
"""

import math
import random
import struct
import wave

TAU = 2 * math.pi


class Synth:
    def __init__(self, rate):
        self.rate = rate

    def count(self, seconds):
        return max(1, int(round(seconds * self.rate)))

    # ------------------------------------------------------------ sources
    def silence(self, seconds):
        return [0.0] * self.count(seconds)

    def osc(self, shape, freq, seconds, phase=0.0):
        """Oscillator; freq is Hz or a function of time (a pitch sweep)."""
        n = self.count(seconds)
        out = [0.0] * n
        step = 1.0 / self.rate
        sweep = callable(freq)
        f = freq
        for i in range(n):
            if sweep:
                f = freq(i * step)
            phase += f * step
            p = phase - math.floor(phase)
            if shape == "sine":
                out[i] = math.sin(TAU * p)
            elif shape == "triangle":
                out[i] = 4 * p - 1 if p < 0.5 else 3 - 4 * p
            elif shape == "square":
                out[i] = 1.0 if p < 0.5 else -1.0
            else:  # saw
                out[i] = 2 * p - 1
        return out

    def noise(self, seconds, seed=1):
        rng = random.Random(seed)
        return [rng.uniform(-1, 1) for _ in range(self.count(seconds))]

    def partials(self, base, ratios, seconds, decays, gains=None):
        """Inharmonic partials with their own decay times: bells, gongs, metal."""
        n = self.count(seconds)
        out = [0.0] * n
        gains = gains or [1.0 / (k + 1) for k in range(len(ratios))]
        for ratio, decay, gain in zip(ratios, decays, gains):
            w = TAU * base * ratio / self.rate
            k = math.exp(-1.0 / (decay * self.rate))
            a = gain
            for i in range(n):
                out[i] += a * math.sin(w * i)
                a *= k
        return out

    def pluck(self, freq, seconds, brightness=0.5, seed=3):
        """Karplus-Strong string: a koto-like pluck."""
        period = max(2, int(self.rate / freq))
        rng = random.Random(seed)
        line = [rng.uniform(-1, 1) for _ in range(period)]
        line = self.lowpass(line, 1000 + 8000 * brightness)
        n = self.count(seconds)
        out = [0.0] * n
        damp = 0.996
        for i in range(n):
            j = i % period
            nxt = line[(j + 1) % period]
            out[i] = line[j]
            line[j] = damp * 0.5 * (line[j] + nxt)
        return out

    # ------------------------------------------------------------ envelopes
    def adsr(self, signal, attack, decay, sustain, release):
        n = len(signal)
        a, d, r = self.count(attack), self.count(decay), self.count(release)
        hold_end = max(a + d, n - r)
        out = [0.0] * n
        for i in range(n):
            if i < a:
                g = i / a
            elif i < a + d:
                g = 1 - (1 - sustain) * (i - a) / d
            elif i < hold_end:
                g = sustain
            else:
                g = sustain * max(0.0, 1 - (i - hold_end) / max(1, n - hold_end))
            out[i] = signal[i] * g
        return out

    def decay(self, signal, seconds, attack=0.002):
        """Exponential decay with a short attack (no click at the start)."""
        k = math.exp(-1.0 / (seconds * self.rate))
        a = self.count(attack)
        g = 1.0
        out = [0.0] * len(signal)
        for i, v in enumerate(signal):
            out[i] = v * g * (i / a if i < a else 1.0)
            g *= k
        return out

    def fade(self, signal, fade_in=0.003, fade_out=0.01):
        """Soft edges so nothing clicks when a sound starts or stops."""
        out = list(signal)
        n = len(out)
        a, r = min(n, self.count(fade_in)), min(n, self.count(fade_out))
        for i in range(a):
            out[i] *= i / a
        for i in range(r):
            out[n - 1 - i] *= i / r
        return out

    # ------------------------------------------------------------ filters
    def lowpass(self, signal, cutoff):
        """One-pole low-pass; cutoff in Hz or a function of time."""
        out = [0.0] * len(signal)
        y = 0.0
        sweep = callable(cutoff)
        a = 1 - math.exp(-TAU * (cutoff if not sweep else 1000) / self.rate)
        for i, x in enumerate(signal):
            if sweep and i % 16 == 0:
                a = 1 - math.exp(-TAU * max(20.0, cutoff(i / self.rate)) / self.rate)
            y += a * (x - y)
            out[i] = y
        return out

    def highpass(self, signal, cutoff):
        low = self.lowpass(signal, cutoff)
        return [x - l for x, l in zip(signal, low)]

    def bandpass(self, signal, centre, q=2.0):
        """Resonant band-pass (biquad); centre in Hz or a function of time."""
        out = [0.0] * len(signal)
        x1 = x2 = y1 = y2 = 0.0
        sweep = callable(centre)
        b0 = b2 = a1 = a2 = 0.0

        def coefficients(f):
            w = TAU * min(f, self.rate * 0.45) / self.rate
            alpha = math.sin(w) / (2 * q)
            norm = 1 + alpha
            return alpha / norm, -alpha / norm, -2 * math.cos(w) / norm, (1 - alpha) / norm

        for i, x in enumerate(signal):
            if i == 0 or (sweep and i % 16 == 0):
                b0, b2, a1, a2 = coefficients(centre(i / self.rate) if sweep else centre)
            y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1 = x1, x
            y2, y1 = y1, y
            out[i] = y
        return out

    def drive(self, signal, amount):
        """Soft saturation: grit for impacts."""
        norm = math.tanh(amount)
        return [math.tanh(v * amount) / norm for v in signal]

    def reverb(self, signal, wet=0.25, room=0.78, tail=1.0):
        """A small Schroeder room: four combs into two all-passes."""
        n = len(signal) + (self.count(tail) if tail > 0 else 0)
        dry = list(signal) + [0.0] * (n - len(signal))
        scale = self.rate / 44100.0
        combs = [int(d * scale) for d in (1557, 1617, 1491, 1422)]
        acc = [0.0] * n
        for delay in combs:
            buf = [0.0] * delay
            j = 0
            for i in range(n):
                y = buf[j]
                buf[j] = dry[i] + y * room
                acc[i] += y
                j = (j + 1) % delay
        for delay, g in ((int(225 * scale), 0.5), (int(556 * scale), 0.5)):
            buf = [0.0] * delay
            j = 0
            for i in range(n):
                b = buf[j]
                y = -acc[i] * g + b
                buf[j] = acc[i] + b * g
                acc[i] = y
                j = (j + 1) % delay
        return [d + a * wet * 0.25 for d, a in zip(dry, acc)]

    # ------------------------------------------------------------ mixing
    @staticmethod
    def gain(signal, g):
        return [v * g for v in signal]

    def place(self, track, signal, at, g=1.0, wrap=False):
        """Adds signal into track starting at `at` seconds; wrap=True loops the overflow."""
        start = int(round(at * self.rate))
        n = len(track)
        for i, v in enumerate(signal):
            j = start + i
            if j >= n:
                if not wrap:
                    break
                j %= n
            track[j] += v * g

    @staticmethod
    def mix(*signals):
        n = max(len(s) for s in signals)
        out = [0.0] * n
        for s in signals:
            for i, v in enumerate(s):
                out[i] += v
        return out

    @staticmethod
    def normalise(signal, peak=0.89):
        top = max(abs(v) for v in signal) or 1.0
        return [v * peak / top for v in signal]

    # ------------------------------------------------------------ output
    def write(self, path, signal):
        frames = bytearray()
        for v in signal:
            frames += struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
        with wave.open(path, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(self.rate)
            out.writeframes(bytes(frames))


def note(name):
    """Frequency of a note such as 'A4' or 'Eb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    elif rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12.0)
