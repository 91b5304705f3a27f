#!/usr/bin/env python3
"""Measure how the fighter and the weapon rigs feel, and sweep their template values.

Everything is measured with the real game binary, headless and seeded, so the same binary,
templates and seed give the same figures.

  scripts/tune.py [options] measure
      Prints the feel figures for the templates in data/ and checks them against their goals: the
      held lean (hold D for 3 s on Hills, then let go); the tactical and the basic AI against an
      idle fighter on either side (wins within 120 s and 60 s); the tactical AI against an idle
      fighter with every weapon of the catalogue, both sides (time-outs); an idle player 1 at
      every campaign level but the tutorial, normal and hardcore (wins, time-outs); advanced
      against basic from either side; the mean fight lengths and time-outs of every pairing of
      basic, advanced and base.

  scripts/tune.py [options] sweep --vary FILE:COMPONENT.FIELD=V1,V2,... [--vary ...]
      Plays every combination of the given values and prints one row of figures per combination.
      FILE is a template under data/templates without ".json" and may be a glob
      ("weapons/*"); COMPONENT is a component type on the template's root object. Values are
      JSON; list values are separated by ';' instead ("size=[0.26,3.3];[0.26,3.0]").
      Example: --vary fighters/ninja:Ninja.strength=8,10,12 --vary fighters/ninja:Rigidbody2D.gravityScale=1.5,2

Options: --build DIR (the build folder holding bin/tiltblade, default build),
--jobs N (processes at once, default 10), --weapon ID (both fighters' weapon, default 0),
--seed S (default 1), --matches N (per pairing), --trials NAME,... (only these trials: lean,
advanced-empty, empty-advanced, basic-empty, empty-basic, basic-basic, advanced-basic, ...,
weapons, levels), --data-rev REV (data/ from that commit, the fighter and weapon templates from
the working tree).

Python 3, standard library only.
"""

import argparse
import concurrent.futures
import glob
import itertools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FPS = 60
MATCH_LIMIT = 300.0  # s, the simulator's time limit

# The held-lean trial: settle after the countdown, hold D, let go, watch.
SETTLE_S = 3.0
HOLD_S = 3.0
RELEASE_S = 2.0
LEAN_BAND = (30.0, 80.0)  # degrees of clockwise lean while D is held
UPRIGHT_AFTER_RELEASE = 5.0  # degrees: counts as righted
UPRIGHT_SETTLED = 0.5  # degrees: two still fighters at rest
DUMP_EVERY = 2  # frames between samples

# The simulator pairings and how many matches each gets when --matches is not given.
VERSUS_DUMMY = [("advanced", "empty"), ("empty", "advanced"), ("basic", "empty"), ("empty", "basic")]
DUMMY_WIN_WITHIN = {"advanced": 120.0, "basic": 60.0}  # s: a win against an idle fighter counts within this
DUMMY_WIN_RATE = 0.95
KINDS = ["basic", "advanced", "base"]
PAIRINGS = list(itertools.product(KINDS, KINDS))  # both sides of each pairing
EDGE = 0.55  # the tactical AI's least win rate against the basic AI, from either side
MEAN_FIGHT_S = (20.0, 90.0)  # advanced-advanced and basic-basic
PAIRING_TIMEOUTS = 0.01  # at most this fraction of a mirror pairing times out
WEAPON_MATCHES = 50  # per weapon and side, tactical AI against an idle fighter
WEAPON_TIMEOUTS = 0.01
LEVEL_MATCHES = 50  # per level, an idle player 1
TUTORIAL_LEVELS = {1, -1}  # the training dummy: an idle player is not measured there
IDLE_LEVEL_WINS, IDLE_LEVEL_TIMEOUTS = 0.05, 0.02


def binary(build):
    path = os.path.join(build, "bin", "tiltblade")
    if not os.access(path, os.X_OK):
        sys.exit(f"tune: no game binary at {path}; build first or name the folder with --build")
    return path


# ---- content folders with changed templates --------------------------------------------------


def parse_vary(text):
    """'fighters/ninja:Ninja.strength=8,10' -> ('fighters/ninja', 'Ninja', 'strength', [8, 10])."""
    match = re.fullmatch(r"([\w/*.-]+):(\w+)\.(\w+)=(.+)", text)
    if not match:
        sys.exit(f"tune: --vary wants FILE:COMPONENT.FIELD=V1,V2,... not {text!r}")
    values = [json.loads(v) for v in match.group(4).split(";" if "[" in match.group(4) else ",")]
    return match.group(1), match.group(2), match.group(3), values


def set_field(template, component_type, field, value, path):
    for component in template.get("components", []):
        if component.get("type") == component_type:
            component.setdefault("fields", {})[field] = value
            return
    sys.exit(f"tune: {path} has no {component_type} on its root object")


TUNED = ["templates/fighters", "templates/weapons"]  # the folders this script is about


def make_content(changes, data_rev=None):
    """A content folder: a copy of data/ with the changes applied, and a link to assets/.

    With data_rev, data/ comes from that commit except the tuned templates, which always come
    from the working tree; this keeps a sweep on a known base while other data is being edited.
    """
    root = tempfile.mkdtemp(prefix="tune-")
    data = os.path.join(root, "data")
    if data_rev:
        archive = subprocess.run(["git", "-C", REPO, "archive", data_rev, "data"], capture_output=True, check=True)
        subprocess.run(["tar", "-x", "-C", root], input=archive.stdout, check=True)
        for folder in TUNED:
            shutil.rmtree(os.path.join(data, folder))
            shutil.copytree(os.path.join(REPO, "data", folder), os.path.join(data, folder))
    else:
        shutil.copytree(os.path.join(REPO, "data"), data)
    os.symlink(os.path.join(REPO, "assets"), os.path.join(root, "assets"))
    for pattern, component_type, field, value in changes:
        paths = glob.glob(os.path.join(data, "templates", pattern + ".json"))
        if not paths:
            sys.exit(f"tune: no template matches {pattern}")
        for path in paths:
            with open(path) as f:
                template = json.load(f)
            set_field(template, component_type, field, value, path)
            with open(path, "w") as f:
                json.dump(template, f, indent=2)
    return root


def run(command):
    """Standard output of a game run; its error output in the message when it fails."""
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} exited {done.returncode}: {done.stderr.strip()[-500:]}")
    return done.stdout


# ---- the held lean -------------------------------------------------------------------------


def run_headless(exe, content, frames, script_lines, every):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as script:
        script.write("".join(line + "\n" for line in script_lines))
    command = [exe, "--headless", "--scene", "Hills", "--frames", str(frames),
               "--set", "GameState.p1Controller=P1NinjaController",
               "--set", "GameState.p2Controller=EmptyController",
               "--input-script", script.name, "--dump-every", str(every), "--dump", "-"]
    if content:
        command[1:1] = ["--content", content]
    try:
        out = run(command)
    finally:
        os.unlink(script.name)
    return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def fighters(sample):
    """The two fighters' (x, rotation), left to right in spawn order."""
    found = []

    def walk(objects):
        for obj in objects:
            if any(c["type"] == "Ninja" for c in obj["components"]):
                found.append((obj["position"][0], obj["rotation"]))
            walk(obj.get("children", []))

    walk(sample["objects"])
    return found


def lean(rotation):
    """Clockwise lean in (-180, 180]."""
    t = -rotation % 360
    return t - 360 if t > 180 else t


def held_lean(exe, content):
    # The first run finds where the countdown lets go of time; the second holds D from there.
    probe = run_headless(exe, content, 8 * FPS, [], 1)
    start = next((s["frame"] for s in probe if s["timeScale"] > 0), None)
    if start is None:
        return {"error": "the countdown never ended"}
    press = start + int(SETTLE_S * FPS)
    release = press + int(HOLD_S * FPS)
    end = release + int(RELEASE_S * FPS)
    samples = run_headless(exe, content, end + 1, [f"{press} D down", f"{release} D up"], DUMP_EVERY)
    by_frame = {s["frame"]: fighters(s) for s in samples}
    settled = by_frame[max(f for f in by_frame if f <= press)]
    hold = [(f, by_frame[f][0]) for f in sorted(by_frame) if press < f <= release]
    after = [(f, by_frame[f][0]) for f in sorted(by_frame) if f > release]
    leans = [lean(r) for _, (_, r) in hold]
    reached = next((i for i, a in enumerate(leans) if a >= LEAN_BAND[0]), None)
    in_band = leans[reached:] if reached is not None else []
    righted = next((f for f, (_, r) in after
                    if all(abs(lean(r2)) < UPRIGHT_AFTER_RELEASE for f2, (_, r2) in after if f2 >= f)), None)
    return {
        "settledTilt": round(max(abs(lean(r)) for _, r in settled), 2),
        "leanReachedS": round((hold[reached][0] - press) / FPS, 2) if reached is not None else None,
        "leanMin": round(min(in_band), 1) if in_band else None,
        "leanMax": round(max(leans), 1),
        "walkedM": round(hold[-1][1][0] - hold[0][1][0], 1),
        "rightedS": round((righted - release) / FPS, 2) if righted is not None else None,
    }


def lean_ok(figures):
    return (figures.get("leanMin") is not None and figures["leanMin"] >= LEAN_BAND[0]
            and figures["leanMax"] <= LEAN_BAND[1] and figures["leanReachedS"] <= 1.0
            and figures["walkedM"] > 0 and figures["rightedS"] is not None
            and figures["rightedS"] <= RELEASE_S and figures["settledTilt"] < UPRIGHT_SETTLED)


# ---- the simulator -------------------------------------------------------------------------


def simulate(exe, content, p1, p2, matches, weapon, seed, level=None):
    """Figures of one simulator run; with a level, player 2 is that level's enemy."""
    # One worker per run: the pool runs --jobs of them side by side.
    command = [exe, "--simulate", str(matches), "--jobs", "1", "--p1", p1, "--seed", str(seed)]
    if level is None:
        command += ["--p2", p2, "--p1-weapon", str(weapon), "--p2-weapon", str(weapon)]
    else:
        command += ["--level", str(level)]
    if content:
        command[1:1] = ["--content", content]
    out = run(command)
    lines = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
    results = [line for line in lines if "match" in line]
    p1_wins = [r["seconds"] for r in results if r["winner"] == "p1"]
    p2_wins = [r["seconds"] for r in results if r["winner"] == "p2"]
    figures = {
        "p1": p1, "p2": p2, "matches": len(results),
        "p1WinRate": round(len(p1_wins) / len(results), 3),
        "p2WinRate": round(len(p2_wins) / len(results), 3),
        "timeouts": sum(1 for r in results if r["seconds"] >= MATCH_LIMIT - 0.01),
        "meanS": round(sum(r["seconds"] for r in results) / len(results), 1),
        "longestWinS": round(max(p1_wins + p2_wins, default=0), 1),
    }
    for side, wins in (("p1", p1_wins), ("p2", p2_wins)):
        kind = figures[side]
        if kind in DUMMY_WIN_WITHIN:
            within = DUMMY_WIN_WITHIN[kind]
            figures[f"{side}WinsWithin{within:g}s"] = round(sum(1 for s in wins if s <= within) / len(results), 3)
    if level is not None:
        figures["level"] = level
    return figures


def content_json(content, name):
    with open(os.path.join(content or REPO, "data", "catalogue", name)) as f:
        return json.load(f)


def weapon_ids(content):
    return [w["identifier"] for w in content_json(content, "weapons.json")]


def level_ids(content):
    normal = [level["id"] for level in content_json(content, "levels.json")]
    hardcore = [level["id"] for level in content_json(content, "hardcore_levels.json")]
    return [level for level in normal + hardcore if level not in TUTORIAL_LEVELS]


def trials(args):
    """(name, p1, p2, matches) of every simulator figure asked for."""
    n = args.matches or 0
    runs = [(f"{p1}-{p2}", p1, p2, n or 200) for p1, p2 in VERSUS_DUMMY]
    runs += [(f"{p1}-{p2}", p1, p2, n or 400) for p1, p2 in PAIRINGS]
    return [run for run in runs if wanted(args, run[0])]


def wanted(args, name):
    return not args.trials or name in args.trials.split(",")


class Batch:
    """Futures whose results are read as one list."""

    def __init__(self, futures):
        self.futures = futures

    def result(self):
        return [future.result() for future in self.futures]


def measure(exe, content, args, pool):
    """Submits every trial asked for and returns {name: future}."""
    futures = {"lean": pool.submit(held_lean, exe, content)} if wanted(args, "lean") else {}
    for name, p1, p2, n in trials(args):
        futures[name] = pool.submit(simulate, exe, content, p1, p2, n, args.weapon, args.seed)
    if wanted(args, "weapons"):
        futures["weapons"] = Batch([pool.submit(simulate, exe, content, p1, p2, WEAPON_MATCHES, weapon, args.seed)
                                    for weapon in weapon_ids(content)
                                    for p1, p2 in (("advanced", "empty"), ("empty", "advanced"))])
    if wanted(args, "levels"):
        futures["levels"] = Batch([pool.submit(simulate, exe, content, "empty", "level", LEVEL_MATCHES, 0,
                                               args.seed, level) for level in level_ids(content)])
    return futures


def dummy_rate(r):
    """The AI's win rate against the idle fighter, counting wins within its time limit."""
    side = "p2" if r["p1"] == "empty" else "p1"
    kind = r[side]
    return r[f"{side}WinsWithin{DUMMY_WIN_WITHIN[kind]:g}s"], kind


def goals(figures):
    """(cell, holds) per goal, for the trials that were run."""
    cells = []
    if "lean" in figures:
        f = figures["lean"]
        cells.append((f"lean {f.get('leanMin')}..{f.get('leanMax')} in {f.get('leanReachedS')}s walk "
                      f"{f.get('walkedM')} right {f.get('rightedS')}s settle {f.get('settledTilt')}", lean_ok(f)))
    for p1, p2 in VERSUS_DUMMY:
        r = figures.get(f"{p1}-{p2}")
        if r:
            rate, kind = dummy_rate(r)
            cells.append((f"{p1}-{p2} {rate:.3f} within {DUMMY_WIN_WITHIN[kind]:g}s timeouts {r['timeouts']}",
                          rate >= DUMMY_WIN_RATE and (kind != "advanced" or r["timeouts"] == 0)))
    if "weapons" in figures:
        runs = figures["weapons"]
        timeouts, matches = sum(r["timeouts"] for r in runs), sum(r["matches"] for r in runs)
        cells.append((f"weapons-vs-idle timeouts {timeouts}/{matches}", timeouts <= WEAPON_TIMEOUTS * matches))
    if "levels" in figures:
        runs = figures["levels"]
        worst_win = max(runs, key=lambda r: r["p1WinRate"])
        worst_timeout = max(runs, key=lambda r: r["timeouts"])
        failing = [r["level"] for r in runs
                   if r["p1WinRate"] > IDLE_LEVEL_WINS or r["timeouts"] > IDLE_LEVEL_TIMEOUTS * r["matches"]]
        cells.append((f"idle-p1-levels most wins {worst_win['p1WinRate']:.3f} (level {worst_win['level']}) most "
                      f"timeouts {worst_timeout['timeouts']}/{worst_timeout['matches']} (level "
                      f"{worst_timeout['level']}) failing {failing}", not failing))
    for name, rate in (("advanced-basic", "p1WinRate"), ("basic-advanced", "p2WinRate")):
        if name in figures:
            cells.append((f"{name} advanced {figures[name][rate]:.3f}", figures[name][rate] >= EDGE))
    for name in ("basic-basic", "advanced-advanced"):
        if name in figures:
            r = figures[name]
            cells.append((f"{name} {r['meanS']}s timeouts {r['timeouts']}",
                          MEAN_FIGHT_S[0] <= r["meanS"] <= MEAN_FIGHT_S[1]
                          and r["timeouts"] <= PAIRING_TIMEOUTS * r["matches"]))
    paired = [figures[f"{a}-{b}"] for a, b in PAIRINGS if f"{a}-{b}" in figures]
    if paired:
        timeouts = sum(r["timeouts"] for r in paired)
        cells.append((f"timeouts {timeouts} in {len(paired)} pairings", True))
    return cells


def report(figures):
    cells = goals(figures)
    failed = [cell.split(" ")[0] for cell, holds in cells if not holds]
    row = "\n    ".join(cell for cell, _ in cells)
    return row + "\n    " + ("all goals hold" if not failed else "fails: " + " ".join(failed))


def collect(futures):
    return {name: future.result() for name, future in futures.items()}


# ---- commands ------------------------------------------------------------------------------


def command_measure(args):
    exe = binary(args.build)
    content = make_content([], args.data_rev) if args.data_rev else None
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            figures = collect(measure(exe, content, args, pool))
    finally:
        if content:
            shutil.rmtree(content, ignore_errors=True)
    for name, value in figures.items():
        for row in value if isinstance(value, list) else [value]:
            print(json.dumps({"trial": name, **row}))
    print(report(figures))


def command_sweep(args):
    exe = binary(args.build)
    axes = [parse_vary(v) for v in args.vary]
    combos = list(itertools.product(*[[(f, c, k, v) for v in values] for f, c, k, values in axes]))
    contents = [make_content(combo, args.data_rev) for combo in combos]
    try:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            pending = [measure(exe, content, args, pool) for content in contents]
            for combo, futures in zip(combos, pending):
                figures = collect(futures)
                label = " ".join(f"{c}.{k}={json.dumps(v)}" for _, c, k, v in combo)
                print(f"{label}\n    {report(figures)}", flush=True)
    finally:
        for content in contents:
            shutil.rmtree(content, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(REPO, "build"))
    parser.add_argument("--jobs", type=int, default=10)
    parser.add_argument("--weapon", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data-rev", help="take data/ from this commit, the tuned templates from the working tree")
    parser.add_argument("--trials", help="comma-separated trial names to run (lean, advanced-empty, basic-base, ...)")
    parser.add_argument("--matches", type=int, help="matches per pairing (default 200 against a dummy, else 400)")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("measure")
    sweep = commands.add_parser("sweep")
    sweep.add_argument("--vary", action="append", required=True)
    args = parser.parse_args()
    if args.jobs < 1:
        sys.exit("tune: --jobs wants at least 1")
    {"measure": command_measure, "sweep": command_sweep}[args.command](args)


if __name__ == "__main__":
    main()
