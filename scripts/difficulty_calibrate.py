"""Measures player 1's win rate against enemy set-ups that are not in the campaign yet.

usage: difficulty_calibrate.py SETUPS.json MATCHES [SEED]

SETUPS.json is a list of enemy set-ups, each with any fields of a normal level (sceneName,
enemyHealth, enemyAttackPercentage, enemySuitID, enemyWeaponID, controllerType, reactionTime).
A set-up with "hardcoreHealth" is fought as the hardcore replay of that level instead, and one
with "dummyAirHealth" gives the training dummy that air-phase threshold. Each set-up becomes a
level of a scratch copy of the content, fought with `--simulate MATCHES --level ID --p1
advanced`; one line per set-up goes to standard output: the set-up and its summary.
Environment: JOBS (parallel simulations, default 6), TILTBLADE (default build/bin/tiltblade).
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DUMMY = "data/templates/fighters/tutorial_dummy.json"
LEVEL_DEFAULTS = {"sceneName": "Hills", "enemyHealth": 100, "enemyAttackPercentage": 1, "enemySuitID": 2,
                  "enemyWeaponID": 0, "controllerType": "advancedController", "reactionTime": 0.2}


def scratch_content(folder, setup):
    """A copy of data/ (assets/ linked) whose level 1 is the set-up; returns the level id to fight."""
    shutil.copytree(os.path.join(ROOT, "data"), os.path.join(folder, "data"))
    os.symlink(os.path.join(ROOT, "assets"), os.path.join(folder, "assets"))
    level = dict(LEVEL_DEFAULTS, id=1)
    level.update({k: v for k, v in setup.items() if k in LEVEL_DEFAULTS})
    hardcore = [{"id": -1, "enemyHealth": setup["hardcoreHealth"]}] if "hardcoreHealth" in setup else []
    catalogue = os.path.join(folder, "data", "catalogue")
    with open(os.path.join(catalogue, "levels.json"), "w") as f:
        json.dump([level], f)
    with open(os.path.join(catalogue, "hardcore_levels.json"), "w") as f:
        json.dump(hardcore, f)
    if "dummyAirHealth" in setup:
        path = os.path.join(folder, DUMMY)
        with open(path) as f:
            dummy = json.load(f)
        for component in dummy["components"]:
            if component["type"] == "TutorialNinja":
                component["fields"]["airHealth"] = setup["dummyAirHealth"]
        with open(path, "w") as f:
            json.dump(dummy, f)
    return -1 if hardcore else 1


def measure(setup, matches, seed, binary):
    with tempfile.TemporaryDirectory() as folder:
        level = scratch_content(folder, setup)
        run = subprocess.run([binary, "--content", folder, "--simulate", str(matches), "--jobs", "1", "--level", str(level),
                              "--p1", "advanced", "--seed", str(seed)], capture_output=True, text=True)
    lines = run.stdout.strip().splitlines()
    if run.returncode != 0 or not lines:
        return {"error": run.stderr.strip()[-400:]}
    return json.loads(lines[-1])


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        setups = json.load(f)
    matches, seed = int(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) == 4 else 1
    binary = os.path.join(ROOT, os.environ.get("TILTBLADE", "build/bin/tiltblade"))
    with ThreadPoolExecutor(int(os.environ.get("JOBS", "6"))) as pool:
        for setup, summary in zip(setups, pool.map(lambda s: measure(s, matches, seed, binary), setups)):
            print(json.dumps({"setup": setup, "summary": summary}), flush=True)


if __name__ == "__main__":
    main()
