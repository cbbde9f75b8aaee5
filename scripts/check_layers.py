#!/usr/bin/env python3
"""Checks the game's layers over its sources.

Every include names a folder from the include roots (`"match/Ball.h"`); no
include climbs with "../" or starts at "/". Over the folders, the includes form
no cycle but the one inside the match rules (match, footballers, teams), which
know each other. A folder's includes that point above its own layer are listed
too: the build stops them as well, but only in the files it compiles alone.
Sources outside the layers (tests, benchmarks, tools) may include any layer;
they are checked for the include forms only.

    python3 scripts/check_layers.py [ROOT]

Exits non-zero, naming every file and line at fault.
"""
import os
import re
import subprocess
import sys

# Lowest first; folders in one entry share a layer.
LAYERS = [
    ["engine"],
    ["data"],
    ["match", "footballers", "teams"],
    ["sound"],
    ["uianim"],
    ["screens"],
    ["rewards"],
    ["presentation"],
    ["frontend"],
    ["scenes"],
    ["app"],
]
# Where each include folder lives in the tree.
LOCATION = {"match": "sim/match", "footballers": "sim/footballers", "teams": "sim/teams"}
# The one cycle allowed: the rules know each other.
ALLOWED_CYCLE = {"match", "footballers", "teams"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def folder_of(path):
    for folder in (f for layer in LAYERS for f in layer):
        loc = LOCATION.get(folder, folder)
        if path.startswith(loc + "/"):
            return folder
    return None


def level(folder):
    for i, layer in enumerate(LAYERS):
        if folder in layer:
            return i
    return None


def strongly_connected(graph):
    index, low, stack, on_stack, out = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = set()
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.add(w)
                if w == v:
                    break
            out.append(group)

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    files = subprocess.check_output(["git", "-C", root, "ls-files"], text=True).split("\n")
    faults = []
    graph = {}
    edges = {}
    for path in files:
        if not path.endswith((".h", ".cpp")):
            continue
        source = folder_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or m.group(1) != '"':
                    continue
                target = m.group(2)
                where = f"{path}:{number}: {line.strip()}"
                if target.startswith("/"):
                    faults.append(f"{where}: an absolute include")
                    continue
                if ".." in target.split("/"):
                    faults.append(f"{where}: an include that climbs with ../")
                    continue
                if source is None:
                    continue
                head = target.split("/")[0]
                if level(head) is None or head == source:
                    continue
                graph.setdefault(source, set()).add(head)
                edges.setdefault((source, head), where)
                if level(head) > level(source):
                    faults.append(f"{where}: {source} may not include {head}, a layer above it")
    for group in strongly_connected(graph):
        if len(group) > 1 and not group <= ALLOWED_CYCLE:
            names = ", ".join(sorted(group))
            faults.append(f"an include cycle among {names}:")
            for (a, b), where in sorted(edges.items()):
                if a in group and b in group:
                    faults.append(f"  {a} -> {b}, first at {where}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    print("check_layers: no include against the layers, no cycle but the rules' own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
