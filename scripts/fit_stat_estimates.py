#!/usr/bin/env python3
"""Fits the table of src/roster/season_csv_estimates.cpp: each statistic a season may
not have recorded (ORB, STL, BLK, TOV), per minute, as a linear function of the
per-minute figures every season recorded (FGA, FTA, TRB, AST, PF), weighted by minutes,
over the seasons with every statistic; turnovers also of the seasons before 2023-24 by tens
(the season is read from the file's name).

    python3 scripts/fit_stat_estimates.py ../shared/data/player_totals_2023-24.csv \
        ../shared/data/player_totals_2018-19_bbref.csv ../shared/data/player_totals_1990-91_bbref.csv
"""
import csv
import re
import sys

KNOWN = ["FGA", "FTA", "TRB", "AST", "PF"]
UNKNOWN = ["ORB", "STL", "BLK", "TOV"]
NBA_COM = {"MP": "MIN", "FGA": "FGA", "FTA": "FTA", "TRB": "REB", "AST": "AST", "PF": "PF",
           "ORB": "OREB", "STL": "STL", "BLK": "BLK", "TOV": "TOV", "Tm": "TEAM_ABBREVIATION"}


def rows(path):
    season = int(re.search(r"(\d{4})-\d{2}", path).group(1))
    with open(path, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            names = NBA_COM if "PLAYER_NAME" in row else {k: k for k in NBA_COM}
            if row.get(names["Tm"], "") in ("TOT", "2TM", "3TM", "4TM", "5TM"):
                continue
            try:
                values = {k: float(row[names[k]]) for k in ["MP"] + KNOWN + UNKNOWN}
            except (ValueError, KeyError):
                continue
            values["decades"] = (2023 - season) / 10
            if values["MP"] > 0:
                yield values


def solve(a, b):
    n = len(b)
    m = [a[i][:] + [b[i]] for i in range(n)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c:
                f = m[r][c] / m[c][c]
                m[r] = [x - f * y for x, y in zip(m[r], m[c])]
    return [m[i][n] / m[i][i] for i in range(n)]


def main(paths):
    data = [r for p in paths for r in rows(p)]
    for target in UNKNOWN:
        by_season = target == "TOV"
        k = len(KNOWN) + 1 + by_season
        ata = [[0.0] * k for _ in range(k)]
        atb = [0.0] * k
        for r in data:
            w = r["MP"]
            x = [1.0] + [r[s] / r["MP"] for s in KNOWN] + ([r["decades"]] if by_season else [])
            y = r[target] / r["MP"]
            for i in range(k):
                atb[i] += w * x[i] * y
                for j in range(k):
                    ata[i][j] += w * x[i] * x[j]
        b = solve(ata, atb)
        print(target, " ".join("%.4f" % v for v in b))


if __name__ == "__main__":
    main(sys.argv[1:])
