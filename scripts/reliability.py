#!/usr/bin/env python3
"""Reliability campaigns over brellion-cli, run by hand (not in the test command).

    scripts/reliability.py kills [--count 200]      random SIGKILLs during writing commands
    scripts/reliability.py steps                    a kill before every write step of a change
    scripts/reliability.py faults                   ENOSPC / EIO at every write or flush step
    scripts/reliability.py damage [--count 10000]   damaged league files under read and write commands
    scripts/reliability.py all

Every campaign prints its figures and exits 1 when any case failed. Options:
--cli PATH (default build/release/brellion-cli; build/asan/brellion-cli runs the
same cases under the sanitizers), --check PATH (build/release/tests/league_check),
--jobs N (parallel cases), --seed N. The leagues live under /dev/shm when it exists.

After a kill the next command recovers the league; then the league's files must
agree (each team's statistics against its games in the schedule) and its archive
must hold each played game once (league_check), and the season must still play
to a champion. A change killed or failing at a write step must leave the league
exactly as before or exactly as after it, and what the command said must be what
the league is once opened again. A damaged file must give a result or a clear
error: no signal, no sanitizer report, no hang.
"""

import argparse
import multiprocessing
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEAGUE_EXTENSIONS = [".dta", ".lge", ".sch", ".sta"]
TRADE = ("trade 76ers --give 'Zane Inglridge' Celtics --get 'Otis Jarvover' "
         "--control 76ers=Play --control Celtics=Play --yes")
SAVED = "will be completed when the league is next opened"
SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:")

options = None


def scratch_root():
    return "/dev/shm" if os.path.isdir("/dev/shm") else None


def run(home, arguments, league="demo", env=None, timeout=120):
    """Runs the CLI on the league in `home`; (exit code, stdout, stderr), exit code None on a timeout."""
    command = "%s --home %s --data %s --league %s %s" % (options.cli, home, home, league, arguments)
    full_env = dict(os.environ, **(env or {}))
    try:
        done = subprocess.run(command, shell=True, capture_output=True, text=True, errors="replace",
                              env=full_env, timeout=timeout, cwd=home)
    except subprocess.TimeoutExpired:
        return None, "", ""
    return done.returncode, done.stdout, done.stderr


def must(home, arguments, league="demo"):
    code, out, err = run(home, arguments, league)
    if code != 0:
        raise RuntimeError("%s failed (%s): %s" % (arguments, code, err.strip()))
    return out


def check(home, league="demo"):
    """The first disagreement of the league's files and archive, or empty."""
    done = subprocess.run([options.check, home, league], capture_output=True, text=True)
    return done.stdout.strip() if done.returncode else ""


def snapshot(home, league="demo"):
    files = {}
    for extension in LEAGUE_EXTENSIONS:
        path = os.path.join(home, league + extension)
        if os.path.exists(path):
            with open(path, "rb") as f:
                files[extension] = f.read()
    return files


def copy_league(source, target):
    if os.path.exists(target):
        shutil.rmtree(target)
    shutil.copytree(source, target, symlinks=True)


def season_csv(teams=("BOS", "NYK", "MIA", "ORL", "LAL", "UTA", "PHX", "SAC"), players=8):
    """A small Basketball-Reference season file."""
    lines = ["Rk,Player,Pos,Age,Tm,G,GS,MP,FG,FGA,FG%,3P,3PA,3P%,2P,2PA,2P%,eFG%,FT,FTA,FT%,"
             "ORB,DRB,TRB,AST,STL,BLK,TOV,PF,PTS"]
    positions = ["PG", "SG", "SF", "PF", "C", "G", "F", "C"]
    rank = 1
    for t, team in enumerate(teams):
        for p in range(players):
            g, mp = 80 - p, 2600 - 200 * p - 10 * t
            fg, fga, three, threes, ft, fta = 500 - 40 * p, 1050 - 80 * p, 80 - 5 * p, 220 - 10 * p, 200 - 10 * p, 250 - 10 * p
            orb, drb, ast, stl, blk, tov, pf = 40 + 10 * p, 200 + 20 * p, 300 - 20 * p, 70, 20 + 5 * p, 120, 150
            lines.append("%d,%s Player %d,%s,25,%s,%d,10,%d,%d,%d,.450,%d,%d,.350,0,0,.5,.5,%d,%d,.800,"
                         "%d,%d,%d,%d,%d,%d,%d,%d,%d" % (rank, team, p + 1, positions[p], team, g, mp, fg, fga,
                                                        three, threes, ft, fta, orb, drb, orb + drb, ast, stl,
                                                        blk, tov, pf, 2 * fg + three + ft))
            rank += 1
    return "\n".join(lines) + "\n"


class CStates:
    """The prepared leagues every case starts from, made once."""

    def __init__(self, root):
        self.root = root
        self.new = os.path.join(root, "new")
        os.makedirs(self.new)
        must(self.new, "make-demo")
        with open(os.path.join(self.new, "season.csv"), "w") as f:
            f.write(season_csv())
        with open(os.path.join(self.new, "alignment.json"), "w") as f:
            teams = ",".join('{"abbreviation": "%s", "division": "%s"}' % (team, "North" if i < 4 else "Plains")
                             for i, team in enumerate(["BOS", "NYK", "MIA", "ORL", "LAL", "UTA", "PHX", "SAC"]))
            f.write('{"playoffFormat": "2 teams per division", "roundSeries": ["2 of 3", "2 of 3", "None", "None"], '
                    '"conferenceName": ["East", "West"], "divisionName": ["North", "South", "Plains", "Coast"], '
                    '"teams": [%s]}' % teams)
        shutil.copy(os.path.join(ROOT, "tests/fixtures/league_eight.json"), os.path.join(self.new, "league.json"))
        self.mid = self.made("mid", self.new, ["--seed 5 season --games 300"])
        self.ended = self.made("ended", self.mid, ["--seed 5 season --to-end"])
        self.playoffs = self.made("playoffs", self.ended, ["start-playoffs --yes", "--seed 5 season --games 30"])
        self.champion = self.made("champion", self.playoffs, ["--seed 5 season --playoffs"])

    def made(self, name, source, commands):
        home = os.path.join(self.root, name)
        copy_league(source, home)
        for command in commands:
            must(home, command)
        return home


# --- random kills ------------------------------------------------------------------

def kill_cases(states):
    """(name, league state, league, command) of every writing command the kills hit."""
    return [
        ("season", states.mid, "demo", "--seed 7 season --to-end --playoffs"),
        ("season group", states.mid, "demo", "--seed 7 season --games 400"),
        ("playoff games", states.playoffs, "demo", "--seed 7 season --playoffs"),
        ("reset", states.mid, "demo", "reset --yes"),
        ("start-playoffs", states.ended, "demo", "start-playoffs --yes"),
        ("trade", states.mid, "demo", TRADE),
        ("import-season", states.new, "imported", "import-season --force season.csv --alignment alignment.json --games 20"),
        ("league-setup", states.new, "demo", "league-setup --overwrite league.json"),
        ("draft", states.new, "demo", "draft --all-players"),
    ]


def timed_run(home, league, command):
    start = time.monotonic()
    must(home, command, league)
    return time.monotonic() - start


def one_kill(job):
    index, (name, state, league, command), duration, seed = job
    rng = random.Random(seed)
    home = tempfile.mkdtemp(prefix="kill-", dir=scratch_root())
    try:
        copy_league(state, home)
        process = subprocess.Popen("exec %s --home %s --data %s --league %s %s" % (
            options.cli, home, home, league, command), shell=True, cwd=home,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, duration * 1.1))
        process.send_signal(signal.SIGKILL)
        process.wait()
        killed = process.returncode == -signal.SIGKILL
        exists = os.path.exists(os.path.join(home, league + ".lge"))
        if not exists:
            # A new league killed before its files: as before; made again, it plays.
            must(home, command, league)
        code, _, err = run(home, "standings", league)
        if code != 0:
            return name, killed, "recovery failed: %s" % err.strip()
        problem = check(home, league)
        if problem:
            return name, killed, "inconsistent after recovery: " + problem
        code, out, err = run(home, "--seed 11 season --to-end --playoffs", league, timeout=600)
        if code != 0 or "champion:" not in out:
            return name, killed, "no champion after the kill: %s %s" % (out.strip()[-200:], err.strip())
        problem = check(home, league)
        return name, killed, ("inconsistent after the resumed season: " + problem) if problem else ""
    finally:
        shutil.rmtree(home, ignore_errors=True)


def campaign_kills(states):
    cases = kill_cases(states)
    durations = []
    for name, state, league, command in cases:
        home = tempfile.mkdtemp(prefix="time-", dir=scratch_root())
        copy_league(state, home)
        durations.append(timed_run(home, league, command))
        shutil.rmtree(home)
    rng = random.Random(options.seed)
    jobs = [(i, cases[i % len(cases)], durations[i % len(cases)], rng.randrange(1 << 30)) for i in range(options.count)]
    with multiprocessing.Pool(options.jobs) as pool:
        results = pool.map(one_kill, jobs)
    failures = [r for r in results if r[2]]
    print("== random kills: %d kills (%d hit a running command), %d inconsistent or without a champion"
          % (len(results), sum(1 for r in results if r[1]), len(failures)))
    for (name, state, league, command), duration in zip(cases, durations):
        hits = [r for r in results if r[0] == name]
        print("  %-15s %4d kills over %.2f s, %d failed" % (name, len(hits), duration, sum(1 for r in hits if r[2])))
    for name, _, problem in failures[:20]:
        print("  FAIL %s: %s" % (name, problem))
    return not failures


# --- kills and faults at every write step --------------------------------------------

def step_changes(states):
    return [
        ("a game's end", states.mid, "--seed 9 season --games 1"),
        ("a playoff game's end", states.playoffs, "--seed 9 season --games 1"),
        ("a season group", states.mid, "--seed 9 season --games 300"),
        ("a reset", states.mid, "reset --yes"),
        ("start-playoffs", states.ended, "start-playoffs --yes"),
        ("a trade", states.mid, TRADE),
    ]


def every_step(name, state, command, hook):
    """Runs the change with the hook at step 1, 2, ... until it succeeds; the problems found and the steps."""
    home = tempfile.mkdtemp(prefix="step-", dir=scratch_root())
    problems, counts = [], {"before": 0, "after": 0, "between": 0}
    try:
        copy_league(state, home)
        before = snapshot(home)
        must(home, command)
        after = snapshot(home)
        step = 0
        while True:
            step += 1
            copy_league(state, home)
            code, out, err = run(home, command, env={hook: str(step)})
            if code == 0:
                break
            # Through the shell, a killed command exits with 128 + its signal.
            if hook == "BRELLION_KILL_AT_WRITE" and code not in (-signal.SIGKILL, 128 + signal.SIGKILL):
                problems.append("step %d: not killed (%s) %s" % (step, code, err.strip()))
            reported_saved = SAVED in err
            if hook == "BRELLION_FAIL_AT_WRITE" and not (code == 2 and err.startswith("brellion-cli: Cannot ")):
                problems.append("step %d: reported %s %s" % (step, code, err.strip()))
            code, _, err = run(home, "standings")
            if code != 0:
                problems.append("step %d: recovery failed: %s" % (step, err.strip()))
                continue
            now = snapshot(home)
            if problem := check(home):
                problems.append("step %d: %s" % (step, problem))
            if command.endswith("--games 300") and hook == "BRELLION_KILL_AT_WRITE":
                # Groups: a kill keeps the closed groups, so only agreement is asked.
                counts["before" if now == before else "after" if now == after else "between"] += 1
                continue
            state_now = "before" if now == before else "after" if now == after else "between"
            counts[state_now] += 1
            if state_now == "between":
                problems.append("step %d: the league is neither as before nor as after" % step)
            if hook == "BRELLION_FAIL_AT_WRITE" and state_now != ("after" if reported_saved else "before"):
                problems.append("step %d: said %s, the league is %s" % (
                    step, "saved" if reported_saved else "refused", state_now))
        return name, step - 1, counts, problems
    finally:
        shutil.rmtree(home, ignore_errors=True)


def campaign_steps(states, hook, title):
    changes = step_changes(states)
    with multiprocessing.Pool(options.jobs) as pool:
        results = pool.starmap(every_step, [(n, s, c, hook) for n, s, c in changes])
    total = sum(r[1] for r in results)
    failed = sum(len(r[3]) for r in results)
    print("== %s: %d steps, %d problems" % (title, total, failed))
    for name, steps, counts, problems in results:
        print("  %-22s %3d steps: %d as before, %d as after, %d between; %d problems"
              % (name, steps, counts["before"], counts["after"], counts["between"], len(problems)))
        for problem in problems[:5]:
            print("    FAIL " + problem)
    return failed == 0


# --- damaged files -------------------------------------------------------------------

READERS = ["standings", "players", "schedule", "playoffs", "league", "leaders --mode defense",
           "leaders --category 6", "stats simulated 76ers", "team-schedule 76ers", "fidelity", "records",
           "export leaders --format json", "calibration show"]
WRITERS = ["--seed 3 season --games 5", "--seed 3 season --playoffs", "reset --yes", "start-playoffs --yes", TRADE,
           "draft --all-players", "sign 76ers 'Grady Tarbard' --control 76ers=Play"]
DAMAGED = [".dta", ".lge", ".sch", ".sta", ".db", ".cal", ".jnl"]


def damage(rng, path):
    """Damages the file in one of a few ways; a missing file is made of random bytes."""
    data = bytearray(open(path, "rb").read()) if os.path.exists(path) else bytearray()
    kind = rng.randrange(7)
    if kind == 0 and data:  # random bytes here and there
        for _ in range(rng.randint(1, 64)):
            data[rng.randrange(len(data))] = rng.randrange(256)
    elif kind == 1 and data:  # a run of garbage, digits or zeros
        start = rng.randrange(len(data))
        length = rng.randint(1, 4096)
        fill = rng.choice([lambda: rng.randrange(256), lambda: rng.choice(b"0123456789-"), lambda: 0])
        for at in range(start, min(len(data), start + length)):
            data[at] = fill()
    elif kind == 2:  # cut short
        del data[rng.randrange(len(data) + 1):]
    elif kind == 3:  # extended
        data += bytes(rng.randrange(256) for _ in range(rng.randint(1, 8192)))
    elif kind == 4:  # nines in numbers
        for _ in range(rng.randint(1, 32)):
            if data:
                at = rng.randrange(len(data))
                data[at:at + 6] = b"999999"
    elif kind == 5:
        data = bytearray()
    else:
        if os.path.exists(path):
            os.remove(path)
        return
    with open(path, "wb") as f:
        f.write(data)


def one_damage(job):
    index, state, seed = job
    rng = random.Random(seed)
    home = tempfile.mkdtemp(prefix="damage-", dir=scratch_root())
    found = []
    try:
        copy_league(state, home)
        extension = DAMAGED[index % len(DAMAGED)]
        if extension == ".jnl":
            # A journal as a killed game end leaves it, then damaged.
            run(home, "--seed 9 season --games 1", env={"BRELLION_KILL_AT_WRITE": str(rng.randint(3, 9))})
        damage(rng, os.path.join(home, "demo" + extension))
        commands = [rng.choice(READERS), rng.choice(WRITERS), rng.choice(READERS)][:options.runs]
        for command in commands:
            code, out, err = run(home, command, timeout=options.timeout)
            what = "%s damaged, %s" % (extension, command)
            if code is None:
                found.append(("hang", what))
            elif code < 0 or code not in (0, 1, 2):
                found.append(("crash %s" % code, what))
            elif any(mark in err for mark in SANITIZER_MARKS):
                found.append(("sanitizer", what + ": " + err.strip()[:300]))
            elif code == 2 and not err.startswith("brellion-cli: "):
                found.append(("unclear error", what + ": " + err.strip()[:200]))
            elif "nan" in out.split() or "-nan" in out or "inf " in out:
                found.append(("nan", what))
        return len(commands), found
    finally:
        shutil.rmtree(home, ignore_errors=True)


def campaign_damage(states):
    rng = random.Random(options.seed)
    bases = [states.new, states.mid, states.playoffs, states.champion]
    jobs = [(i, bases[rng.randrange(len(bases))], rng.randrange(1 << 30)) for i in range(options.count)]
    results = []
    with multiprocessing.Pool(options.jobs) as pool:
        for result in pool.imap_unordered(one_damage, jobs, chunksize=8):
            results.append(result)
            if len(results) % 500 == 0:
                print("  %d cases, %d runs, %d failed" % (len(results), sum(r[0] for r in results),
                                                          sum(len(r[1]) for r in results)),
                      file=sys.stderr, flush=True)
    runs = sum(r[0] for r in results)
    found = [f for r in results for f in r[1]]
    kinds = {}
    for kind, _ in found:
        kinds[kind.split()[0]] = kinds.get(kind.split()[0], 0) + 1
    print("== damaged files: %d cases, %d runs (%s), %d hangs, %d crashes, %d sanitizer reports, %d other"
          % (len(results), runs, os.path.basename(os.path.dirname(options.cli)) or options.cli, kinds.get("hang", 0),
             kinds.get("crash", 0), kinds.get("sanitizer", 0),
             len(found) - kinds.get("hang", 0) - kinds.get("crash", 0) - kinds.get("sanitizer", 0)))
    for kind, what in found[:20]:
        print("  FAIL %s: %s" % (kind, what))
    return not found


def main():
    global options
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("campaign", choices=["kills", "steps", "faults", "damage", "all"])
    parser.add_argument("--count", type=int, default=0, help="kills (200) or damaged files (10000)")
    parser.add_argument("--cli", default=os.path.join(ROOT, "build/release/brellion-cli"))
    parser.add_argument("--check", default=os.path.join(ROOT, "build/release/tests/league_check"))
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=27)
    parser.add_argument("--timeout", type=float, default=30, help="seconds a damaged-file run may take")
    parser.add_argument("--runs", type=int, default=3, help="commands run on each damaged file: a reader, "
                        "a writer, a reader")
    options = parser.parse_args()
    options.cli = os.path.abspath(options.cli)
    root = tempfile.mkdtemp(prefix="brellion-reliability-", dir=scratch_root())
    try:
        states = CStates(root)
        ok = True
        if options.campaign in ("kills", "all"):
            options.count = options.count or 200
            ok &= campaign_kills(states)
        if options.campaign in ("steps", "all"):
            ok &= campaign_steps(states, "BRELLION_KILL_AT_WRITE", "kills at every write step")
        if options.campaign in ("faults", "all"):
            ok &= campaign_steps(states, "BRELLION_FAIL_AT_WRITE", "ENOSPC on every write, EIO on every flush")
        if options.campaign in ("damage", "all"):
            options.count = options.count if options.campaign == "damage" and options.count else 10000
            ok &= campaign_damage(states)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
