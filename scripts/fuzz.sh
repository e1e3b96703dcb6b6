#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzzer (or only those named:
# `bash scripts/fuzz.sh fuzz_leaders`) for BRELLION_FUZZ_SECONDS (20) seconds
# on seeds of the demo league, printing each one's executions; any crash fails.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzz_seconds="${BRELLION_FUZZ_SECONDS:-20}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -- ${BRELLION_BUILD_JOBS:+-j$BRELLION_BUILD_JOBS}

# Seeds: the demo league's files as made, in mid-season, in the playoffs and
# after them, written by the release build's command line.
seeds="build/fuzz/seeds"
write_fuzz_seeds() {
  local home cli
  home="$(mktemp -d)"
  cli="build/release/brellion-cli --home $home --league demo"
  rm -rf "$seeds" && mkdir -p "$seeds"
  keep() { for ext in lge dta sch sta; do cp "$home/demo.$ext" "$seeds/$1.$ext"; done; }
  $cli make-demo >/dev/null && keep new
  # A journal as a game's transaction leaves it when killed before it is
  # applied (complete) and while it is written (incomplete); the next command
  # recovers the league.
  (BRELLION_KILL_AT_WRITE=3 $cli --seed 1 season --games 1 || true) >/dev/null 2>&1
  cp "$home/demo.jnl" "$seeds/complete.jnl"
  $cli standings >/dev/null
  (BRELLION_KILL_AT_WRITE=2 $cli --seed 1 season --games 1 || true) >/dev/null 2>&1
  cp "$home/demo.jnl" "$seeds/incomplete.jnl"
  $cli --seed 1 season --games 300 >/dev/null && keep season
  $cli --seed 1 season --to-end >/dev/null && $cli start-playoffs --yes >/dev/null
  $cli --seed 1 season --games 40 >/dev/null && keep playoffs
  $cli --seed 1 season --playoffs >/dev/null && keep champion
  printf '%-64s%-64s99\0' "/home/user/.local/share/Brellion/" demo >"$seeds/settings.txt"
  printf '{\n  "calibration": true\n}\n' >"$seeds/on.cal"
  printf '{"calibration": false}' >"$seeds/off.cal"
  write_season_csv >"$seeds/season.csv"
  cp tests/fixtures/league_eight.json "$seeds/league_eight.json"
  printf 'S  0 16  1  1  87  2 105\nS  1  2  3  2 110  1 104\nP  6  1  1  2  99  1 101\n' >"$seeds/results.rea"
  rm -rf "$home"
}

# A small Basketball-Reference season: two teams of six players.
write_season_csv() {
  echo "Rk,Player,Pos,Age,Tm,G,GS,MP,FG,FGA,FG%,3P,3PA,3P%,2P,2PA,2P%,eFG%,FT,FTA,FT%,ORB,DRB,TRB,AST,STL,BLK,TOV,PF,PTS"
  local rank=1 team player
  for team in BOS NYK; do
    for player in 1 2 3 4 5 6; do
      printf '%d,%s Player %d,%s,25,%s,%d,10,%d,%d,%d,.450,%d,%d,.350,0,0,.5,.5,%d,%d,.800,%d,%d,%d,%d,%d,%d,%d,%d,%d\n' \
        "$rank" "$team" "$player" "$(echo PG SG SF PF C G | cut -d' ' -f"$player")" "$team" $((80 - player)) \
        $((2600 - 150 * player)) $((500 - 20 * player)) $((1000 - 40 * player)) 80 220 200 250 \
        $((40 + 10 * player)) $((200 + 30 * player)) $((240 + 40 * player)) 300 70 $((20 + 10 * player)) 120 150 \
        $((1280 - 40 * player))
      rank=$((rank + 1))
    done
  done
}
write_fuzz_seeds

# Every fuzzer expected, with the kind of file it reads; a fuzzer missing from
# the build or from this list fails the run, as does any crash.
declare -A fuzz_seeds=(
  [fuzz_league]=lge [fuzz_roster]=dta [fuzz_settings]=txt
  [fuzz_schedule]=sch [fuzz_playoffs]=sch [fuzz_standings]=sch [fuzz_next_game]=sch
  [fuzz_statistics]=sta [fuzz_leaders]=sta
  [fuzz_journal]=jnl [fuzz_calibration]=cal [fuzz_season_csv]=csv [fuzz_alignment]=json
  [fuzz_league_setup]=json [fuzz_real_results]=rea
)
for source in tests/fuzz/fuzz_*.cpp; do
  name="$(basename "$source" .cpp)"
  [ -n "${fuzz_seeds[$name]:-}" ] || { echo "$name is not in the fuzzer list of scripts/test.sh"; exit 1; }
done
fuzz_failed=0
selected=("$@")
[ ${#selected[@]} -gt 0 ] || mapfile -t selected < <(printf '%s\n' "${!fuzz_seeds[@]}" | sort)
for name in "${selected[@]}"; do
  [ -n "${fuzz_seeds[$name]:-}" ] || { echo "no fuzzer named $name"; exit 1; }
  fuzzer="build/fuzz/tests/fuzz/$name"
  [ -x "$fuzzer" ] || { echo "the fuzzer $fuzzer was not built"; exit 1; }
  kind="${fuzz_seeds[$name]}"
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  cp "$seeds"/*."$kind" "$corpus"/
  # Room for files extended beyond the largest seed, as the mutator makes them.
  max_len="$(( $(stat -c %s "$seeds"/*."$kind" | sort -n | tail -n 1) + 4096 ))"
  log="build/fuzz/$name.log"
  echo "-- $name (-max_len=$max_len)"
  if ! "$fuzzer" -max_total_time="$fuzz_seconds" -max_len="$max_len" -print_final_stats=1 -close_fd_mask=3 \
      -artifact_prefix="build/fuzz/$name-" "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$name found a crash (input saved as build/fuzz/$name-*)"
    fuzz_failed=1
    continue
  fi
  grep -E "stat::(number_of_executed_units|average_exec_per_sec)" "$log" | sed "s/^stat::/  /" || true
done
[ "$fuzz_failed" -eq 0 ] || { echo "== fuzzers found crashes"; exit 1; }
