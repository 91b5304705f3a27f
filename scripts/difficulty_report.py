"""Turns the simulator's per-level summaries into docs/difficulty.md and the plot's data.

usage: difficulty_report.py SUMMARY_DIR TABLE_FILE PLOT_DATA_FILE
SUMMARY_DIR holds one file per level, named after the level id, with its summary line.
The table also checks the curve: at least 85% at level 1, at most 35% at level 50, no level
more than 15 points easier than the one before it, and every hardcore level harder than its
normal level.
"""

import json
import os
import sys

FIRST_LEVEL_AT_LEAST, LAST_LEVEL_AT_MOST, LARGEST_EASING = 0.85, 0.35, 0.15


def read(folder, level):
    path = os.path.join(folder, "%d.json" % level)
    with open(path) as f:
        text = f.read().strip()
    if not text:
        sys.exit("difficulty: level %d printed no summary" % level)
    return json.loads(text)


def percent(rate):
    return "%.1f%%" % (100 * rate)


def checks(normal, hardcore):
    rates = [s["p1WinRate"] for s in normal]
    problems = []
    if rates[0] < FIRST_LEVEL_AT_LEAST:
        problems.append("level 1 is won %s of the time, less than 85%%" % percent(rates[0]))
    if rates[-1] > LAST_LEVEL_AT_MOST:
        problems.append("level %d is won %s of the time, more than 35%%" % (len(rates), percent(rates[-1])))
    for chain, summaries in (("", normal), ("-", hardcore)):
        for i in range(1, len(summaries)):
            step = summaries[i]["p1WinRate"] - summaries[i - 1]["p1WinRate"]
            if step > LARGEST_EASING:
                problems.append("level %s%d is %.1f points easier than the level before it" %
                                (chain, i + 1, 100 * step))
    for n, h in zip(normal, hardcore):
        if h["p1WinRate"] >= n["p1WinRate"]:
            problems.append("hardcore level -%d (%s) is not harder than level %d (%s)" %
                            (n["level"], percent(h["p1WinRate"]), n["level"], percent(n["p1WinRate"])))
    return problems


def row(summary):
    low, high = summary["p1WinRate95"]
    return "%d | %s | %s–%s | %.1f | %d" % (summary["matches"], percent(summary["p1WinRate"]), percent(low),
                                             percent(high), summary["meanSeconds"], summary["timeouts"])


def main():
    folder, table_file, data_file = sys.argv[1:4]
    count = len([name for name in os.listdir(folder) if name.endswith(".json") and not name.startswith("-")])
    normal = [read(folder, level) for level in range(1, count + 1)]
    hardcore = [read(folder, -level) for level in range(1, count + 1)]
    def counts(summaries):
        return " or ".join(str(c) for c in sorted({s["matches"] for s in summaries}))
    matches = counts(normal + hardcore)
    if counts(normal) != counts(hardcore):
        matches = "%s (hardcore %s)" % (counts(normal), counts(hardcore))
    seed = normal[0]["seed"]
    problems = checks(normal, hardcore)
    lines = [
        "# Campaign difficulty",
        "",
        "Player 1 is the advanced AI with health 100 and the katana at level 1; player 2 is each",
        "level's enemy as its briefing sets it up, in the level's arena. %s matches per level, seed %d;" % (matches, seed),
        "written by `scripts/difficulty.sh`. Win rates are player 1's, with 95% Wilson intervals; a",
        "match that lasts 300 game seconds ends without a winner (timeouts) and counts as not won.",
        "How the enemies were set: [difficulty-calibration.md](difficulty-calibration.md).",
        "",
        "![Win rate by level](difficulty.png)",
        "",
        "Checks: " + ("all hold (level 1 at least 85%, level 50 at most 35%, no level more than 15 points"
                      " easier than the one before it, every hardcore level harder than its normal level)."
                      if not problems else "these fail:"),
    ]
    lines += ["- " + p for p in problems]
    lines += ["", "| Level | Matches | Win rate | 95% interval | Mean seconds | Timeouts | Hardcore matches |"
              " Hardcore win rate | 95% interval | Mean seconds | Timeouts |",
              "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for n, h in zip(normal, hardcore):
        lines.append("| %d | %s | %s |" % (n["level"], row(n), row(h)))
    with open(table_file, "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(data_file, "w") as f:
        for n, h in zip(normal, hardcore):
            f.write("%d %s %s %s %s %s %s\n" % (n["level"], n["p1WinRate"], *n["p1WinRate95"],
                                               h["p1WinRate"], *h["p1WinRate95"]))
    for p in problems:
        print("difficulty: " + p, file=sys.stderr)


if __name__ == "__main__":
    main()
