"""Turns the simulator's per-level summaries into docs/difficulty.md and the plot's data.

usage: difficulty_report.py SUMMARY_DIR TABLE_FILE PLOT_DATA_FILE
SUMMARY_DIR holds the summary lines per level: LEVEL.json for the advanced AI as player 1,
LEVEL.empty.json for an idle player 1 and LEVEL.basic.json for the basic AI.
The table also checks the curve: at least 85% at level 1, 10% to 40% at level 50 (the boss), no
level more than 15 points easier than the one before it, every hardcore level harder than its
normal level, and an idle player 1 winning at most 5% of any level but the tutorial (level 1
and its hardcore replay, the training dummy).
"""

import json
import os
import sys

FIRST_LEVEL_AT_LEAST, LARGEST_EASING = 0.85, 0.15
LAST_LEVEL_BAND = (0.10, 0.40)
IDLE_WINS_AT_MOST = 0.05
TUTORIAL = 1
PLAYERS = ("", ".empty", ".basic")  # advanced, idle and basic player 1: the summary file suffixes


def read(folder, level, player=""):
    path = os.path.join(folder, "%d%s.json" % (level, player))
    with open(path) as f:
        text = f.read().strip()
    if not text:
        sys.exit("difficulty: level %d printed no summary" % level)
    return json.loads(text)


def percent(rate):
    return "%.1f%%" % (100 * rate)


def checks(normal, hardcore, idle):
    rates = [s["p1WinRate"] for s in normal]
    problems = []
    if rates[0] < FIRST_LEVEL_AT_LEAST:
        problems.append("level 1 is won %s of the time, less than 85%%" % percent(rates[0]))
    if not LAST_LEVEL_BAND[0] <= rates[-1] <= LAST_LEVEL_BAND[1]:
        problems.append("level %d is won %s of the time, outside 10%% to 40%%" % (len(rates), percent(rates[-1])))
    for s in idle:
        if abs(s["level"]) != TUTORIAL and s["p1WinRate"] > IDLE_WINS_AT_MOST:
            problems.append("an idle player 1 wins level %d %s of the time, more than 5%%" %
                            (s["level"], percent(s["p1WinRate"])))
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


def row(summary, idle, basic):
    low, high = summary["p1WinRate95"]
    return "%d | %s | %s–%s | %.1f | %d | %s (%d) | %s" % (
        summary["matches"], percent(summary["p1WinRate"]), percent(low), percent(high), summary["meanSeconds"],
        summary["timeouts"], percent(idle["p1WinRate"]), idle["timeouts"], percent(basic["p1WinRate"]))


def main():
    folder, table_file, data_file = sys.argv[1:4]
    count = len([name for name in os.listdir(folder) if name.endswith(".json") and name[0] != "-"
                 and name.count(".") == 1])
    normal, idle_normal, basic_normal = ([read(folder, level, player) for level in range(1, count + 1)]
                                         for player in PLAYERS)
    hardcore, idle_hardcore, basic_hardcore = ([read(folder, -level, player) for level in range(1, count + 1)]
                                               for player in PLAYERS)
    def counts(summaries):
        return " or ".join(str(c) for c in sorted({s["matches"] for s in summaries}))
    matches = counts(normal + hardcore)
    if counts(normal) != counts(hardcore):
        matches = "%s (hardcore %s)" % (counts(normal), counts(hardcore))
    seed = normal[0]["seed"]
    problems = checks(normal, hardcore, idle_normal + idle_hardcore)
    lines = [
        "# Campaign difficulty",
        "",
        "Player 1 is the advanced AI with health 100 and the katana at level 1; player 2 is each",
        "level's enemy as its briefing sets it up, in the level's arena. %s matches per level, seed %d;" % (matches, seed),
        "written by `scripts/difficulty.sh`. Win rates are player 1's, with 95% Wilson intervals; a",
        "match that lasts 300 game seconds ends without a winner (timeouts) and counts as not won.",
        "Two more stand-ins for a person fight every level as player 1: one who does nothing (Idle,",
        "with its timeouts in brackets; a level it can win is broken) and the basic AI (Basic).",
        "How the enemies were set: [difficulty-calibration.md](difficulty-calibration.md).",
        "",
        "![Win rate by level](difficulty.png)",
        "",
        "Checks: " + ("all hold (level 1 at least 85%, level 50 from 10% to 40%, no level more than 15 points"
                      " easier than the one before it, every hardcore level harder than its normal level,"
                      " an idle player 1 wins no level but the tutorial more than 5% of the time)."
                      if not problems else "these fail:"),
    ]
    lines += ["- " + p for p in problems]
    lines += ["", "| Level | Matches | Win rate | 95% interval | Mean seconds | Timeouts | Idle | Basic |"
              " Hardcore matches | Hardcore win rate | 95% interval | Mean seconds | Timeouts | Idle | Basic |",
              "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for i, (n, h) in enumerate(zip(normal, hardcore)):
        lines.append("| %d | %s | %s |" % (n["level"], row(n, idle_normal[i], basic_normal[i]),
                                           row(h, idle_hardcore[i], basic_hardcore[i])))
    with open(table_file, "w") as f:
        f.write("\n".join(lines) + "\n")
    with open(data_file, "w") as f:
        for i, (n, h) in enumerate(zip(normal, hardcore)):
            f.write("%d %s %s %s %s %s %s %s %s\n" % (n["level"], n["p1WinRate"], *n["p1WinRate95"],
                                                     h["p1WinRate"], *h["p1WinRate95"],
                                                     idle_normal[i]["p1WinRate"], basic_normal[i]["p1WinRate"]))
    for p in problems:
        print("difficulty: " + p, file=sys.stderr)


if __name__ == "__main__":
    main()
