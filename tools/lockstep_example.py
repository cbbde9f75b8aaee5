#!/usr/bin/env python3
"""Plays the user's side through `toop --headless --lockstep`, frame by frame.

Usage: tools/lockstep_example.py [path/to/toop] [sent.input]

Each frame the game writes its trace line (JSON) to our stdin; we answer with
that frame's script lines and "#end". The lines are stamped later than the
frame's "scriptTime" and no later than the next frame takes it (here
scriptTime + 0.0001). Everything sent is also written to sent.input, which
`toop --headless --input sent.input` replays exactly.
"""
import json
import subprocess
import sys

toop = sys.argv[1] if len(sys.argv) > 1 else "build/toop"
sent_path = sys.argv[2] if len(sys.argv) > 2 else "sent.input"

game = subprocess.Popen([toop, "--headless", "--lockstep", "--seconds", "30", "--difficulty", "easy"],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
sent = open(sent_path, "w")
held = set()


def send(lines):
    text = "".join(line + "\n" for line in lines) + "#end\n"
    sent.write(text)
    game.stdin.write(text)
    game.stdin.flush()


def keys(stamp, wanted):
    """Lines that press what is wanted and let go of the rest."""
    lines = ["%.4f key down %s" % (stamp, k) for k in sorted(wanted - held)]
    lines += ["%.4f key up %s" % (stamp, k) for k in sorted(held - wanted)]
    held.clear()
    held.update(wanted)
    return lines


send([])  # the first frame: nothing pressed
frame = None
for line in game.stdout:
    frame = json.loads(line)
    stamp = frame["scriptTime"] + 0.0001
    wanted = set()
    me = next((p for p in frame["players"] if p["side"] == 1 and p["control"] == "Player"), None)
    if frame["state"] == "MatchIntro" and frame["time"] > 1.2:
        wanted = {"Return"}
    elif frame["state"] == "ReadyToStart" and me and me["ownBall"] and frame["time"] % 3 < 0.1:
        wanted = {"Z"}  # the kick-off pass, now and then until it is taken
    elif frame["state"] == "Play" and me:
        x, z = me["p"][0], me["p"][2]
        target = (20, 0) if me["ownBall"] else tuple(frame["ball"]["p"][0:3:2])
        if target[0] > x + 0.5:
            wanted.add("RightArrow")
        elif target[0] < x - 0.5:
            wanted.add("LeftArrow")
        if target[1] > z + 0.5:
            wanted.add("UpArrow")
        elif target[1] < z - 0.5:
            wanted.add("DownArrow")
        if me["ownBall"] and x > 8:
            wanted.add("X")  # a charge, let go next frame: a shot
        if "X" in held:
            wanted.discard("X")
    send(keys(stamp, wanted))

game.wait()
sent.close()
if frame:
    print("score", frame["score"], "after", frame["time"], "s; what was sent is in", sent_path)
