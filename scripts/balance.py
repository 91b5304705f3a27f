#!/usr/bin/env python3
"""Measures the arsenal's balance with the real game binary and writes docs/balance.md.

Every weapon of the catalogue (hidden ones too) fights the reference weapon of its rarity, and
every legendary weapon also fights the common reference. Both fighters are the basic computer
opponent with equal health; half the matches are played from each side, so the side a weapon
starts on does not colour its figure. Each pairing prints its win rate with a 95% Wilson
interval and the mean fight length.

  scripts/balance.py [--build DIR] [--matches N] [--jobs N] [--seed S] [--out FILE] [--only ID,...]

--matches is per pairing (default 200, split evenly between the two sides), --jobs the number
of simulator processes at once (default 6). Python 3, standard library only.
"""

import argparse
import concurrent.futures
import json
import math
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
RARITIES = ["common", "rare", "epic", "legendary", "boss"]
# The weapon each rarity is measured against.
REFERENCES = {"common": 0, "rare": 4, "epic": 7, "legendary": 10, "boss": 21}
# What the tuning aims at: (lowest, highest) win rate against the reference.
WITHIN_RARITY = (0.35, 0.65)
LEGENDARY_OVER_COMMON = (0.55, 0.75)
FIGHT_SECONDS = (20, 90)


def catalogue():
    rows = []
    for name in ("weapons.json", "hidden_weapons.json"):
        path = os.path.join(ROOT, "data", "catalogue", name)
        if os.path.exists(path):
            with open(path) as f:
                rows += [dict(row, hidden=name.startswith("hidden")) for row in json.load(f)]
    return rows


def simulate(binary, weapon, reference, matches, seed, weapon_side):
    """One simulator run; returns (weapon wins, matches, total seconds)."""
    p1, p2 = (weapon, reference) if weapon_side == 1 else (reference, weapon)
    command = [binary, "--simulate", str(matches), "--jobs", "1", "--p1", "basic", "--p2", "basic",
               "--p1-weapon", str(p1), "--p2-weapon", str(p2), "--seed", str(seed)]
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    summary = json.loads([line for line in out.splitlines() if '"summary"' in line][-1])
    wins = summary["p1Wins"] if weapon_side == 1 else summary["p2Wins"]
    return wins, summary["matches"], summary["meanSeconds"] * summary["matches"]


def wilson(wins, n, z=1.96):
    if n == 0:
        return 0.0, 1.0
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return max(0.0, centre - half), min(1.0, centre + half)


def pairings(rows, only):
    for row in rows:
        if only and row["identifier"] not in only:
            continue
        yield row, REFERENCES[row["rarity"]], WITHIN_RARITY
        if row["rarity"] == "legendary":
            yield row, REFERENCES["common"], LEGENDARY_OVER_COMMON


def verdict(rate, target, seconds):
    notes = []
    if not target[0] <= rate <= target[1]:
        notes.append("win rate outside %d-%d%%" % (target[0] * 100, target[1] * 100))
    if not FIGHT_SECONDS[0] <= seconds <= FIGHT_SECONDS[1]:
        notes.append("fights outside %d-%d s" % FIGHT_SECONDS)
    return "; ".join(notes) or "ok"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--matches", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "balance.md"))
    parser.add_argument("--only", default="", help="weapon ids to measure, comma separated (prints, writes nothing)")
    args = parser.parse_args()
    binary = os.path.join(args.build, "bin", "tiltblade")
    if not os.path.exists(binary):
        sys.exit("balance: no %s; build the game first" % binary)
    only = {int(x) for x in args.only.split(",") if x}
    rows = catalogue()
    names = {row["identifier"]: row["name"] for row in rows}
    plan = list(pairings(rows, only))
    half = args.matches // 2
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = {(i, side): pool.submit(simulate, binary, row["identifier"], reference, half,
                                       args.seed + row["identifier"] * 7 + side, side)
                for i, (row, reference, _) in enumerate(plan) for side in (1, 2)}
        results = []
        for i, (row, reference, target) in enumerate(plan):
            parts = [runs[(i, side)].result() for side in (1, 2)]
            wins, n, seconds = (sum(p[k] for p in parts) for k in range(3))
            low, high = wilson(wins, n)
            rate, mean = wins / n, seconds / n
            results.append((row, reference, rate, low, high, mean, n, verdict(rate, target, mean)))
            print("%-16s vs %-12s %5.1f%% [%4.1f, %4.1f]  %5.1f s  %s" % (
                row["name"], names[reference], rate * 100, low * 100, high * 100, mean, results[-1][-1]), flush=True)
    if not only:
        write(args.out, results, names, args)


def write(path, results, names, args):
    lines = ["# Weapon balance", "",
             "Written by `scripts/balance.py` from the game's own simulator: the basic computer opponent on "
             "both sides, equal health, %d matches per pairing (half from each side), seeds from %d." % (
                 args.matches, args.seed),
             "Each weapon fights the reference weapon of its rarity (%s); legendary weapons also fight the "
             "common reference." % ", ".join("%s: %s" % (r, names[i]) for r, i in REFERENCES.items()),
             "Targets: %d-%d%% against the rarity's reference, %d-%d%% for a legendary weapon against the common "
             "reference, fights of %d-%d s on average." % (
                 WITHIN_RARITY[0] * 100, WITHIN_RARITY[1] * 100, LEGENDARY_OVER_COMMON[0] * 100,
                 LEGENDARY_OVER_COMMON[1] * 100, FIGHT_SECONDS[0], FIGHT_SECONDS[1]), "",
             "| Weapon | Id | Rarity | Perks | Against | Win rate | 95% interval | Mean fight | Verdict |",
             "|---|---|---|---|---|---|---|---|---|"]
    for row, reference, rate, low, high, mean, n, note in sorted(
            results, key=lambda r: (RARITIES.index(r[0]["rarity"]), r[0]["identifier"], r[1])):
        name = row["name"] + (" (hidden)" if row["hidden"] else "")
        lines.append("| %s | %d | %s | %s | %s | %.1f%% | %.1f-%.1f%% | %.1f s | %s |" % (
            name, row["identifier"], row["rarity"], ", ".join(row.get("perks", [])) or "none", names[reference],
            rate * 100, low * 100, high * 100, mean, note))
    failing = [r for r in results if r[-1] != "ok"]
    lines += ["", "%d pairings, %d within every target." % (len(results), len(results) - len(failing)), ""]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("\n".join(lines))
    print("wrote %s" % os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
