"""Music loops (22050 Hz mono). Every note that rings past the end of a loop
wraps to its start, and the room echo is taken from a second pass, so the
loops repeat without a seam."""

from synth import Synth, note
import instruments as ins

S = Synth(22050)


def bar_grid(bpm):
    """Length of one sixteenth note and of a 4/4 bar, in seconds."""
    sixteenth = 60.0 / bpm / 4
    return sixteenth, sixteenth * 16


def seamless(track, wet, room):
    """Room echo over two copies of the loop; keep the second, which has the first one's tail."""
    doubled = S.reverb(track + track, wet=wet, room=room, tail=0.0)
    return doubled[len(track):2 * len(track)]


def play_phrase(track, phrase, start, sixteenth, voice, gain):
    for step, length, name in phrase:
        S.place(track, voice(note(name), length * sixteenth), start + step * sixteenth, gain, wrap=True)


# ------------------------------------------------------------------ fight

FIGHT_BPM = 120
FIGHT_BARS = 20            # 40 seconds

KOTO_A = [(0, 2, "A4"), (2, 2, "C5"), (4, 4, "D5"), (8, 2, "C5"), (10, 2, "A4"), (12, 4, "G4"),
          (16, 2, "F4"), (18, 2, "G4"), (20, 4, "A4"), (24, 2, "C5"), (26, 2, "A4"), (28, 4, "D4")]
KOTO_A2 = [(0, 2, "D5"), (2, 2, "F5"), (4, 4, "G5"), (8, 2, "F5"), (10, 2, "D5"), (12, 4, "C5"),
           (16, 2, "A4"), (18, 2, "C5"), (20, 2, "D5"), (22, 2, "F5"), (24, 4, "D5"), (28, 4, "A4")]
FLUTE_B = [(0, 6, "D5"), (6, 2, "F5"), (8, 8, "G5"), (16, 4, "A5"), (20, 4, "G5"), (24, 4, "F5"),
           (28, 4, "D5")]
FLUTE_B2 = [(0, 6, "C5"), (6, 2, "D5"), (8, 8, "F5"), (16, 4, "G5"), (20, 4, "F5"), (24, 8, "D5")]
BASS_ROOTS = ["D2", "D2", "F2", "C2"]

DON = [0, 6, 8, 11]                  # low drum steps in a bar
KA = [4, 12]                          # rim steps
FILL = [8, 10, 12, 13, 14, 15]        # drum fill of the last bar


def fight_loop():
    sixteenth, bar = bar_grid(FIGHT_BPM)
    length = bar * FIGHT_BARS
    track = S.silence(length)
    drum = ins.taiko(S, 72, 0.6)
    big = ins.taiko(S, 55, 1.2, seed=6)
    ka = ins.rim(S)
    shake = ins.shaker(S)
    for b in range(FIGHT_BARS):
        start = b * bar
        last = b == FIGHT_BARS - 1
        if b % 4 == 0:
            S.place(track, big, start, 0.9, wrap=True)
        for step in (FILL if last else DON):
            if not (b % 4 == 0 and step == 0):
                S.place(track, drum, start + step * sixteenth, 0.55 if step else 0.7, wrap=True)
        for step in KA + ([14, 15] if b % 2 else []):
            S.place(track, ka, start + step * sixteenth, 0.28, wrap=True)
        for step in range(0, 16, 2):
            S.place(track, shake, start + step * sixteenth, 0.12 if step % 4 else 0.06, wrap=True)
        root = note(BASS_ROOTS[b % 4])
        for step in range(0, 16, 2):
            f = root * (1.5 if step in (6, 14) else 2.0 if step == 10 else 1.0)
            S.place(track, ins.bass(S, f, sixteenth * 1.8), start + step * sixteenth, 0.22, wrap=True)
    koto = lambda f, d: ins.koto(S, f, max(0.9, d * 2))
    flute = lambda f, d: ins.flute(S, f, d)
    for b in range(4, 8, 2):
        play_phrase(track, KOTO_A, b * bar, sixteenth, koto, 0.5)
    for b in range(8, 12, 2):
        play_phrase(track, KOTO_A2, b * bar, sixteenth, koto, 0.5)
    for b, phrase in ((12, FLUTE_B), (14, FLUTE_B2)):
        play_phrase(track, phrase, b * bar, sixteenth, flute, 0.3)
        for step in range(0, 32, 4):
            S.place(track, ins.koto(S, note(["D4", "A4", "F4", "C5"][step // 4 % 4]), 0.8), b * bar +
                    step * sixteenth, 0.25, wrap=True)
    for b in range(16, 20, 2):
        play_phrase(track, KOTO_A if b == 16 else KOTO_A2, b * bar, sixteenth, koto, 0.45)
        play_phrase(track, FLUTE_B, b * bar, sixteenth, flute, 0.14)
    return seamless(track, wet=0.22, room=0.7)


# ------------------------------------------------------------------ menu

MENU_BPM = 80
MENU_BARS = 8              # 24 seconds
MENU_CHORDS = [["D3", "A3", "C4", "F4"], ["C3", "G3", "C4", "E4"], ["A2", "E3", "A3", "C4"],
               ["G2", "D3", "G3", "A3"]]
MENU_FLUTE = [(0, 12, "A4"), (12, 4, "G4"), (16, 8, "F4"), (24, 8, "D4"),
              (32, 12, "E4"), (44, 4, "G4"), (48, 16, "A4")]
MENU_FLUTE2 = [(0, 8, "C5"), (8, 8, "A4"), (16, 12, "G4"), (28, 4, "E4"),
               (32, 8, "D4"), (40, 8, "E4"), (48, 16, "D4")]


def menu_loop():
    sixteenth, bar = bar_grid(MENU_BPM)
    length = bar * MENU_BARS
    track = S.silence(length)
    soft = ins.taiko(S, 58, 1.0, seed=8)
    for b in range(MENU_BARS):
        chord = MENU_CHORDS[b % 4]
        start = b * bar
        S.place(track, ins.pad(S, [note(n) for n in chord], bar * 1.05), start, 0.16, wrap=True)
        S.place(track, soft, start, 0.3, wrap=True)
        for k, step in enumerate((0, 3, 6, 8, 10, 12)):
            name = chord[[1, 2, 3, 2, 3, 1][k]]
            S.place(track, ins.koto(S, note(name) * 2, 1.6, brightness=0.35, seed=3 + k), start + step * sixteenth,
                    0.22, wrap=True)
    flute = lambda f, d: ins.flute(S, f, d)
    play_phrase(track, MENU_FLUTE, 0, sixteenth, flute, 0.22)
    play_phrase(track, MENU_FLUTE2, 4 * bar, sixteenth, flute, 0.22)
    return seamless(track, wet=0.4, room=0.82)


# ------------------------------------------------------------------ arenas

# Each arena has its own loop: tempo, chord roots, drum pattern, lead voice and melody.
ARENAS = {
    "dojo_loop": dict(bpm=132, roots=["E2", "E2", "G2", "D2"], don=[0, 3, 8, 10], lead="koto",
                      melody=[(0, 2, "E5"), (2, 2, "G5"), (4, 2, "A5"), (6, 2, "B5"), (8, 4, "A5"),
                              (12, 4, "G5"), (16, 2, "E5"), (18, 2, "D5"), (20, 4, "E5"), (24, 8, "B4")]),
    "bamboo_loop": dict(bpm=104, roots=["A2", "F2", "G2", "E2"], don=[0, 8], lead="flute",
                        melody=[(0, 8, "A4"), (8, 4, "C5"), (12, 4, "D5"), (16, 12, "E5"), (28, 4, "D5"),
                                (32, 8, "C5"), (40, 8, "A4"), (48, 16, "G4")]),
    "snow_loop": dict(bpm=96, roots=["D2", "B1", "G2", "A2"], don=[0, 10], lead="bell",
                      melody=[(0, 4, "F#5"), (4, 4, "A5"), (8, 4, "D6"), (12, 4, "A5"), (16, 4, "B5"),
                              (20, 4, "A5"), (24, 8, "F#5"), (32, 4, "E5"), (36, 4, "F#5"), (40, 8, "A5"),
                              (48, 16, "D5")]),
    "volcano_loop": dict(bpm=144, roots=["C2", "C2", "C#2", "G1"], don=[0, 2, 6, 8, 11, 14], lead="koto",
                         melody=[(0, 2, "C5"), (2, 2, "C#5"), (4, 2, "G5"), (6, 2, "F5"), (8, 4, "D#5"),
                                 (12, 2, "C#5"), (14, 2, "C5"), (16, 8, "G4"), (24, 4, "C5"), (28, 4, "D#5")]),
    # the boss: slow and heavy, in a dark minor
    "boss_loop": dict(bpm=84, roots=["C2", "G#1", "A#1", "G1"], don=[0, 3, 6, 8, 10], lead="flute",
                      melody=[(0, 6, "C5"), (6, 2, "D#5"), (8, 8, "D5"), (16, 4, "G4"), (20, 4, "G#4"),
                              (24, 8, "G4"), (32, 6, "D#5"), (38, 2, "D5"), (40, 8, "C5"), (48, 16, "B4")]),
}
ARENA_BARS = 8


def arena_loop(bpm, roots, don, lead, melody):
    sixteenth, bar = bar_grid(bpm)
    track = S.silence(bar * ARENA_BARS)
    drum = ins.taiko(S, 70, 0.6, seed=10)
    big = ins.taiko(S, 52, 1.2, seed=11)
    ka = ins.rim(S, seed=12)
    voice = {"koto": lambda f, d: ins.koto(S, f, max(0.9, d * 2)),
             "flute": lambda f, d: ins.flute(S, f, d),
             "bell": lambda f, d: ins.koto(S, f, max(1.6, d * 3), brightness=0.9, seed=14)}[lead]
    span = max(step + length for step, length, _ in melody)
    for b in range(ARENA_BARS):
        start = b * bar
        S.place(track, big if b % 4 == 0 else drum, start, 0.8, wrap=True)
        for step in don[1:]:
            S.place(track, drum, start + step * sixteenth, 0.5, wrap=True)
        for step in (4, 12):
            S.place(track, ka, start + step * sixteenth, 0.25, wrap=True)
        root = note(roots[b % len(roots)])
        for step in range(0, 16, 4):
            S.place(track, ins.bass(S, root * (1.5 if step == 8 else 1.0), sixteenth * 3.5), start + step * sixteenth,
                    0.24, wrap=True)
    for at in range(2 * 16, ARENA_BARS * 16, max(32, span)):
        play_phrase(track, melody, at * sixteenth, sixteenth, voice, 0.4)
    return seamless(track, wet=0.3, room=0.75)


LOOPS = {"fight_loop": fight_loop, "menu_loop": menu_loop}
LOOPS.update({name: (lambda settings=settings: arena_loop(**settings)) for name, settings in ARENAS.items()})


def finish(signal):
    # no fades: the ends must meet
    return S.normalise(signal, 0.85)
