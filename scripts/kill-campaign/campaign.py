#!/usr/bin/python3
"""Kills the game with SIGKILL while it saves, and checks every store left behind.

    scripts/kill-campaign/campaign.py [random kills per session] [seed]   (defaults: 50, 1)

Each session is a scripted headless run from the menu on a seeded store:
purchases, wheel spins, boxes, reward videos, daily rewards and prizes, a cup
match's end. For each one:
  1. a reference run, with the preloaded shim (shim.c) copying the store file
     after every commit, gives the states the file may hold;
  2. every commit of the reference is checked to be a whole operation (a turn
     paid with its timer, the fourth free-coin video with its coins and its
     timer, a period's end with its count, a prize with the cup's end, a cup
     result with its pay, a spin with its turn and its count);
  3. one kill aimed at each moment a commit passes through (every fsync,
     fdatasync and journal unlink, before it and just after it);
  4. kills at random moments of the run.
After each kill the store must be one of the reference states (or the seeded
one). Prints one line per session and a JSON total; exit 1 on any finding.
Environment: TOOP (the binary, default build/toop), KILL_OUT (default
build/kill-campaign/).
"""
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = os.environ.get("TOOP", os.path.join(ROOT, "build", "toop"))
OUT = os.environ.get("KILL_OUT", os.path.join(ROOT, "build", "kill-campaign"))
SHIM_SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "shim.c")
TODAY = 20454  # the headless clock's first day
CUP = {"OfflineCup_HaveSavedData": 1, "OfflineCup_Level": 3}
CUP.update({"OfflineCup_Teams1-%d" % i: i for i in range(8)})


def lines(*pairs):
    return "".join("%s %s\n" % p for p in pairs)


SESSIONS = [
    # name, seeded rows, seed-run script (its store is the base), session script, options
    ("purchases", {"Coins": 5000}, "",
     lines((0.5, "click BtnPlayerSquad"), (2, "click Player_5"), (3, "click PurchaseSoccerPanelPlayer"),
           (4, "click BtnUpgradeLevel"), (4.5, "click BtnUpgradeLevel"), (5, "click BtnNext"),
           (6.5, "click BtnNext_ball"), (7, "click BtnPurchase_ball"), (8, "click yes")),
     "--seconds 10"),
    ("spins", {"m_RewardWheelCount": 3}, "",
     lines((0.5, "show RewardWheelUI"), (1, "click BtnSpin"), (16, "show RewardWheelUI"), (16.5, "click BtnSpin"),
           (17, "click BtnBack"), (18, "show RewardWheelUI"), (18.5, "click BtnSpin"), (19, "key down Escape"),
           (19.1, "key up Escape")),
     "--seconds 22"),
    ("boxes", {"m_RandomReward": 3}, "",
     lines((0.5, "show RandomBoxUI"), (2, "click BtnBox_3"), (7, "show RandomBoxUI"), (8.5, "click BtnBox_0"),
           (9, "click BtnClose"), (10, "show RandomBoxUI"), (11.5, "click BtnClose")),
     "--seconds 13"),
    ("videos", {}, "",
     lines(*[(1.5 + 2 * i, "click BtnShowRewardsPanel") for i in range(5)],
           *[(2 + 2 * i, "click Btn_FreeCoin") for i in range(5)],
           *[(2.8 + 2 * i, "click watchvideo") for i in range(5)],
           (12, "click BtnShowRewardsPanel"), (12.5, "click Btn_RewardWheel"), (13.3, "click watchvideo"),
           (15, "click BtnBack"), (16, "click BtnShowRewardsPanel"), (16.5, "click Btn_RandomReward"),
           (17.3, "click watchvideo"), (19, "click BtnClose"), (20, "clock +10900"),
           (22, "click BtnShowRewardsPanel"), (22.5, "click Btn_FreeCoin"), (23.3, "click watchvideo")),
     "--seconds 25"),
    ("daily rewards and prizes",
     dict(CUP, **{"m_DayNumInGame": 1, "AchievementCounter_6": 10, "AchievementAchieved_6": 1}), "",
     lines((0.5, "show DailyRewardUI"), (1.5, "click Day_0/BtnGetReward"), (2.5, "show AchievementsUI"),
           (3.5, "click Achievement_6/BtnGetReward"), (4, "click BtnClose"), (5, "click BtnOfflineCup"),
           (6.5, "click BtnReward")),
     "--seconds 8"),
    ("daily rewards on a phone", {"m_DayNumInGame": 1}, "",
     lines((0.5, "show DailyRewardUI"), (1.5, "click Day_0/BtnGetReward")),
     "--seconds 8 --platform android"),
    ("match ends", {}, lines((1, "click BtnOfflineCup"), (2.5, "click BtnNext")),
     lines((1, "click BtnOfflineCup"), (2.5, "click BtnNext"), (4, "click BtnNext"), (6.5, "click BtnSkip"),
           (7.5, "state Play"), *[(10 + 12 * g, "ball 19.6 1.5 2.2 12 0 0") for g in range(5)],
           *[(t, "click ExtiBtn") for t in range(380, 400, 2)], (402, "click BtnNext"), (404, "click BtnNext"),
           (406.5, "click BtnSkip"), (407.5, "state Play"),
           *[(410 + 12 * g, "ball -19.6 1.5 2.2 -12 0 0") for g in range(12)]),
     "--seconds 900 --autopilot --dt 0.05"),
]


def build_shim():
    os.makedirs(OUT, exist_ok=True)
    so = os.path.join(OUT, "shim.so")
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", so, SHIM_SRC, "-ldl"], check=True)
    return so


def rows(path):
    """The store's entries as a dict, after SQLite has rolled back any hot journal."""
    con = sqlite3.connect(path)
    try:
        if con.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            return None
        return dict(con.execute("SELECT key, value FROM entries").fetchall())
    except sqlite3.DatabaseError:
        return None
    finally:
        con.close()


def run(data, script_path, options, env=None, kill_after=None):
    cmd = [BIN, "--headless", "--scene", "MainMenu", "--data-dir", data, "--config-dir", data,
           "--input", script_path] + options.split()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         env=dict(os.environ, **(env or {})))
    if kill_after is not None:
        time.sleep(kill_after)
        p.send_signal(signal.SIGKILL)
    return p.wait()


def changed(a, b, key):
    return a.get(key) != b.get(key)


def whole_operation_faults(prev, now):
    """What a commit from prev to now leaves half done (empty when it is whole)."""
    faults = []
    num = lambda d, k: d.get(k) if isinstance(d.get(k), int) else 0
    for turns, timer in (("m_RewardWheelCount", "time-reward-wheel-video"),
                         ("m_RandomReward", "time-random-reward-video")):
        if num(now, turns) > num(prev, turns) and not changed(prev, now, timer):
            faults.append(turns + " paid without its timer restart")
    if num(now, "m_RewardWheelCount") < num(prev, "m_RewardWheelCount") and \
            num(now, "AchievementCounter_6") == num(prev, "AchievementCounter_6") and \
            num(prev, "AchievementCounter_6") < 10:
        faults.append("a wheel turn spent without its spin counted")
    v0, v1 = num(prev, "VideoCountSeen"), num(now, "VideoCountSeen")
    if v1 == v0 + 1 and num(now, "Coins") != num(prev, "Coins") + 50 and num(now, "Coins") != 2147483647:
        faults.append("a free-coin video counted without its 50 coins")
    if v1 == 4 and v0 == 3 and not changed(prev, now, "time-free-coin-video"):
        faults.append("the fourth free-coin video without its timer restart")
    if changed(prev, now, "time-free-coin-video") and v1 not in (0, 4) and v0 >= 3:
        faults.append("the free-coin timer restarted without its count")
    if num(prev, "VideoCountSeen") >= 4 and changed(prev, now, "time-free-coin-video") and v1 == v0:
        faults.append("a free-coin period restarted without its count reset")
    if num(prev, "OfflineCup_HaveSavedData") == 1 and num(now, "OfflineCup_HaveSavedData") == 0 and \
            num(prev, "OfflineCup_Level") == 3 and num(now, "Coins") != num(prev, "Coins") + 200:
        faults.append("the cup ended without its prize")
    cup_moved = changed(prev, now, "OfflineCup_Level") or changed(prev, now, "OfflineCup_PlayerEliminated")
    if cup_moved and num(prev, "OfflineCup_HaveSavedData") == 1 == num(now, "OfflineCup_HaveSavedData") and \
            not changed(prev, now, "Coins"):
        faults.append("a cup result without its match pay")
    return faults


def campaign(random_kills, seed):
    rng = random.Random(seed)
    shim = build_shim()
    total = {"sessions": 0, "commits": 0, "aimedKills": 0, "randomKills": 0, "killedMidRun": 0,
             "storesChecked": 0, "badStores": 0, "tornCommits": 0}
    findings = []
    for name, seeded, seed_script, script, options in SESSIONS:
        work = os.path.join(OUT, name.replace(" ", "-"))
        shutil.rmtree(work, ignore_errors=True)
        base, snaps = os.path.join(work, "base"), os.path.join(work, "snapshots")
        os.makedirs(base)
        os.makedirs(snaps)
        con = sqlite3.connect(os.path.join(base, "progress.sqlite"))
        con.execute("CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value)")
        extra = {"m_NotFirstTimeInGame": 1, "DailyRewardLastDay": TODAY}
        con.executemany("INSERT INTO entries VALUES (?, ?)", list(dict(extra, **seeded).items()))
        con.commit()
        con.close()
        with open(os.path.join(work, "seed.txt"), "w") as f:
            f.write(lines((0.2, "click BtnMusicMute"), (0.4, "click BtnMusicMute")) + seed_script)
        with open(os.path.join(work, "script.txt"), "w") as f:
            f.write(script)
        # The seed run saves once, which seals the coins with the install's salt,
        # so that every run of the session starts from the very same file.
        run(base, os.path.join(work, "seed.txt"), "--seconds 4")
        points_file = os.path.join(work, "points")
        ref = os.path.join(work, "reference")
        shutil.copytree(base, ref)
        started = time.monotonic()
        run(ref, os.path.join(work, "script.txt"), options,
            {"LD_PRELOAD": shim, "TOOP_SNAPSHOT_DIR": snaps, "TOOP_POINTS_FILE": points_file})
        wall = time.monotonic() - started
        points = int(open(points_file).read())
        states = [rows(os.path.join(base, "progress.sqlite"))]
        for snap in sorted(os.listdir(snaps)):
            states.append(rows(os.path.join(snaps, snap)))
        torn = []
        for i in range(1, len(states)):
            for fault in whole_operation_faults(states[i - 1], states[i]):
                torn.append("commit %d: %s" % (i, fault))
        findings += ["%s: %s" % (name, t) for t in torn]

        def check(data, how):
            found = rows(os.path.join(data, "progress.sqlite"))
            total["storesChecked"] += 1
            if found not in states:
                total["badStores"] += 1
                findings.append("%s: %s left a store that is no whole state" % (name, how))
            shutil.rmtree(data)

        kill = os.path.join(work, "kill")
        aimed = 0
        for k in range(1, points + 1):
            for after in ("0", "1"):
                shutil.copytree(base, kill)
                code = run(kill, os.path.join(work, "script.txt"), options,
                           {"LD_PRELOAD": shim, "TOOP_KILL_AT": str(k), "TOOP_KILL_AFTER": after})
                aimed += 1
                total["killedMidRun"] += code == -signal.SIGKILL
                check(kill, "a kill %s moment %d" % ("after" if after == "1" else "at", k))
        for _ in range(random_kills):
            shutil.copytree(base, kill)
            code = run(kill, os.path.join(work, "script.txt"), options, kill_after=rng.uniform(0, wall))
            total["killedMidRun"] += code == -signal.SIGKILL
            check(kill, "a random kill")
        total["sessions"] += 1
        total["commits"] += len(states) - 1
        total["aimedKills"] += aimed
        total["randomKills"] += random_kills
        total["tornCommits"] += len(torn)
        print("%-26s %3d commits, %3d moments, %4d aimed kills, %3d random kills, %d torn commits" %
              (name, len(states) - 1, points, aimed, random_kills, len(torn)), flush=True)
    for f in findings[:40]:
        print("  " + f)
    print(json.dumps(total))
    return 1 if findings else 0


if __name__ == "__main__":
    if not os.access(BIN, os.X_OK):
        sys.exit("kill-campaign: %s not built" % BIN)
    sys.exit(campaign(int(sys.argv[1]) if len(sys.argv) > 1 else 50, int(sys.argv[2]) if len(sys.argv) > 2 else 1))
