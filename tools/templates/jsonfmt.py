"""Writes JSON the way the hand-made data files look: two-space indents, and any object or
array that fits on one line of at most 110 characters kept on one line."""

import json

import generated

WIDTH = 110


def dumps(value, indent=0):
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= WIDTH or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        rows = ["%s%s: %s" % (pad, json.dumps(k), dumps(v, indent + 2))
                for k, v in value.items()]
        return "{\n" + ",\n".join(rows) + "\n" + " " * indent + "}"
    rows = [pad + dumps(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(rows) + "\n" + " " * indent + "]"


def rows(table):
    """A catalogue: one row per line."""
    return "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in table) + "\n]\n"


def write(path, value):
    generated.write(path, dumps(value) + "\n")
