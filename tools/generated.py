"""The one way the content generators put out their files.

A generator calls begin() with its command line, write() for every file it makes and finish()
at the end. Run normally, only the files whose text changed are written. Run with --check,
nothing is written and finish() fails when a committed file differs from the generator's output
or is missing, so a test catches a generator and the files it wrote drifting apart.
"""

import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

_checking = False
_written = set()
_changed = []


def begin(argv):
    """Reads --check from the arguments and returns the others."""
    global _checking
    _checking = "--check" in argv
    _written.clear()
    del _changed[:]
    return [a for a in argv if a != "--check"]


def checking():
    return _checking


def write(path, text):
    """Writes TEXT to PATH (absolute, or relative to the repository) unless it is already there."""
    path = os.path.normpath(os.path.join(ROOT, path))
    _written.add(path)
    try:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    _changed.append(path)
    if _checking:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


def finish(command, owned=()):
    """Reports the changed files and returns the exit code. OWNED are folders (relative to the
    repository) that only this generator fills: a file in them that it did not write is left
    over from an older run and counts as out of date."""
    stale = list(_changed)
    for folder in owned:
        for parent, _, files in os.walk(os.path.join(ROOT, folder)):
            stale += sorted(os.path.join(parent, f) for f in files
                            if os.path.join(parent, f) not in _written)
    for path in stale:
        relative = os.path.relpath(path, ROOT)
        if _checking:
            print("%s is out of date: run python3 %s" % (relative, command))
        elif path in _written:
            print("wrote", relative)
        else:
            print("left over from an older run:", relative)
    return 1 if _checking and stale else 0
