#!/usr/bin/env python3
"""Simulates full seasons of a league and compares them with the league's real figures.

Usage: calibration_check.py CLI LEAGUE_FOLDER LEAGUE [--seeds 1,2,3] [--csv TOTALS.csv]

LEAGUE_FOLDER holds a freshly imported (or made) league that is never changed: each seed
plays a copy of it. Prints, per seed, the league averages per team-game (real, simulated,
difference), the median errors of the players with at least 1,000 real minutes, and the
correlation of simulated with real team wins (real wins from the season's CSV, when given);
then the players' median errors once more, of their seasons of all seeds taken together.
"""

import argparse
import csv
import io
import json
import shutil
import statistics
import subprocess
import sys
import tempfile

COUNTS = ["fga", "3ga", "fta", "oreb", "dreb", "ast", "stl", "to", "blk", "pf", "pts"]
PER_GAME = ["oreb", "reb", "ast", "stl", "to", "blk"]


def run(cli, folder, league, *args, seed=None):
    command = [cli, "--data", folder + "/", "--league", league]
    if seed is not None:
        command += ["--seed", str(seed)]
    return subprocess.run(command + list(args), check=True, capture_output=True, text=True).stdout


def table(cli, folder, league, name):
    return list(csv.DictReader(io.StringIO(run(cli, folder, league, "export", name, "--format", "csv"))))


def totals(row):
    g = float(row["g"])
    t = {"min": float(row["mpg"] or 0) * g, "g": g}
    for key in ["fgm", "fga", "3gm", "3ga", "ftm", "fta", "pf"]:
        t[key] = float(row[key])
    for key in PER_GAME:
        t[key] = float(row[key]) * g
    t["dreb"] = t["reb"] - t["oreb"]
    t["pts"] = 2 * t["fgm"] + t["3gm"] + t["ftm"]
    return t


def league_line(rows):
    s = {k: sum(r[k] for r in rows) for k in rows[0]}
    per = {k: s[k] / s["min"] * 240 for k in COUNTS}
    per["fg%"] = 100 * s["fgm"] / s["fga"]
    per["3p%"] = 100 * s["3gm"] / s["3ga"]
    per["ft%"] = 100 * s["ftm"] / s["fta"]
    return per


def players_of(rows):
    return {(r["team"], r["name"]): totals(r) for r in rows if is_player(r)}


def is_player(row):
    """The simulated table ends each team with its totals and its opponents' totals."""
    return row["name"] not in ("opponents", row["team"])


def player_errors(real, sim):
    errors = {k: [] for k in ["fg%", "pts", "reb", "ast", "stl", "blk", "to"]}
    for key, r in real.items():
        s = sim.get(key)
        if r["min"] < 1000 or not s or s["min"] <= 0:
            continue
        errors["fg%"].append(100 * (s["fgm"] / max(s["fga"], 1) - r["fgm"] / max(r["fga"], 1)))
        for stat in ["pts", "reb", "ast", "stl", "blk", "to"]:
            rr = r[stat] / r["min"]
            if rr > 0:
                errors[stat].append(100 * (s[stat] / s["min"] - rr) / rr)
    errors["mpg"] = list(minutes_errors(real, sim).values())
    return {k: (statistics.median([abs(x) for x in v]), statistics.median(v)) for k, v in errors.items() if v}


def minutes_errors(real, sim):
    """Each player's error of simulated minutes per game against his share of the team's 240."""
    team_minutes = {}
    for (team, _), t in real.items():
        team_minutes[team] = team_minutes.get(team, 0) + t["min"]
    errors = {}
    for key, r in real.items():
        s = sim.get(key)
        if r["min"] >= 1000 and s and s["min"] > 0:
            share = r["min"] / team_minutes[key[0]] * 240
            errors[key] = 100 * (s["min"] / s["g"] - share) / share
    return errors


def best_depths(cli, folder, league):
    """Each player's best (lowest) place on the five depth charts, 0 when on none."""
    depths = {}
    for p in json.loads(run(cli, folder, league, "--json", "players")):
        places = [p[k] for k in ("depthPG", "depthSG", "depthSF", "depthPF", "depthC") if p[k] > 0]
        depths[(p["team"], p["name"])] = min(places, default=0)
    return depths


def print_minutes_split(errors, real, depths):
    groups = {}
    for key, error in errors.items():
        games = "real games < 60" if real[key]["g"] < 60 else "real games >= 60"
        groups.setdefault(games, []).append(error)
        groups.setdefault(f"depth place {depths.get(key, 0)}", []).append(error)
    print("  minutes per game against the share of 240, by group: players, median |error| (median signed)")
    for name in sorted(groups):
        v = groups[name]
        absolute = statistics.median([abs(x) for x in v])
        print(f"  {name:>17} {len(v):4d} {absolute:6.1f} % ({statistics.median(v):+.1f})")


def real_wins(path):
    best = {}
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            if row["TEAM_COUNT"] != "1":
                continue
            team, gp = row["TEAM_ABBREVIATION"], int(row["GP"])
            if gp > best.get(team, (0, 0))[0]:
                best[team] = (gp, float(row["W_PCT"]) * 82)
    return {team: w for team, (_, w) in best.items()}


def correlation(xs, ys):
    mx, my = statistics.mean(xs), statistics.mean(ys)
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    return sxy / (sxx * syy) ** 0.5


def team_abbreviations(csv_path, real_players):
    """Each league team's abbreviation: the one most of its players have in the CSV."""
    with open(csv_path, newline="", encoding="utf-8") as f:
        of_name = {row["PLAYER_NAME"]: row["TEAM_ABBREVIATION"] for row in csv.DictReader(f)}
    votes = {}
    for team, name in real_players:
        if name in of_name:
            votes.setdefault(team, []).append(of_name[name])
    return {team: statistics.mode(v) for team, v in votes.items()}


def wins_correlation(cli, folder, league, csv_path, real_players):
    if not csv_path:
        return None
    wins = real_wins(csv_path)
    abbreviations = team_abbreviations(csv_path, real_players)
    pairs = []
    for row in table(cli, folder, league, "standings"):
        abbreviation = abbreviations.get(row["team"], "")
        if abbreviation in wins:
            pairs.append((wins[abbreviation], float(row["w"])))
    if len(pairs) < 3:
        return None
    return correlation([p[0] for p in pairs], [p[1] for p in pairs])


def add_totals(pooled, players):
    """Sums each player's simulated totals over the seeds' seasons."""
    for key, t in players.items():
        into = pooled.setdefault(key, {stat: 0 for stat in t})
        for stat, value in t.items():
            into[stat] += value


def print_errors(errors):
    for key, (absolute, signed) in errors.items():
        unit = "pt" if key == "fg%" else "%"
        print(f"  {key:>5} {absolute:12.1f} {unit} ({signed:+.1f})")


def report(seed, real_line, sim_line, errors, corr):
    print(f"\nseed {seed}: per team-game   real    sim   diff")
    for key in COUNTS + ["fg%", "3p%", "ft%"]:
        r, s = real_line[key], sim_line[key]
        diff = f"{s - r:+6.1f} pt" if key.endswith("%") else f"{100 * (s - r) / r:+6.1f} %"
        print(f"  {key:>5} {r:20.1f} {s:6.1f} {diff}")
    print("  players >= 1000 min: median |error| (median signed)")
    print_errors(errors)
    if corr is not None:
        print(f"  wins correlation {corr:.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("folder")
    parser.add_argument("league")
    parser.add_argument("--seeds", default="1,2,3")
    parser.add_argument("--csv")
    options = parser.parse_args()
    real_rows = [totals(r) for r in table(options.cli, options.folder, options.league, "players")]
    real_line = league_line(real_rows)
    real_players = players_of(table(options.cli, options.folder, options.league, "players"))
    seeds = options.seeds.split(",")
    pooled = {}
    for seed in seeds:
        with tempfile.TemporaryDirectory() as work:
            shutil.copytree(options.folder, work, dirs_exist_ok=True)
            run(options.cli, work, options.league, "season", "--to-end", seed=seed)
            sim_rows = table(options.cli, work, options.league, "simulated")
            sim_line = league_line([totals(r) for r in sim_rows if is_player(r)])
            sim_players = players_of(sim_rows)
            add_totals(pooled, sim_players)
            errors = player_errors(real_players, sim_players)
            corr = wins_correlation(options.cli, work, options.league, options.csv, real_players)
            report(seed, real_line, sim_line, errors, corr)
    # One season's counts carry chance error of their own (a player's blocks over
    # a season are a few dozen); his seasons over all seeds together carry less.
    print(f"\nplayers >= 1000 min, their seasons of seeds {options.seeds} together: median |error| (median signed)")
    print_errors(player_errors(real_players, pooled))
    depths = best_depths(options.cli, options.folder, options.league)
    print_minutes_split(minutes_errors(real_players, pooled), real_players, depths)
    return 0


if __name__ == "__main__":
    sys.exit(main())
