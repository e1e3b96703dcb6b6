#!/usr/bin/env bash
# Builds and runs every test: the release build's tests (core, CLI, Qt smoke
# tests offscreen), the core tests under address and undefined-behaviour
# sanitizers, and each fuzzer for a bounded time on seeds of the demo league.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

fuzz_seconds="${BRELLION_FUZZ_SECONDS:-20}"

echo "== release build and tests"
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release

echo "== sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

echo "== fuzzers (${fuzz_seconds}s each)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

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
  $cli --seed 1 season --games 300 >/dev/null && keep season
  $cli --seed 1 season --to-end >/dev/null && $cli start-playoffs --yes >/dev/null
  $cli --seed 1 season --games 40 >/dev/null && keep playoffs
  $cli --seed 1 season --playoffs >/dev/null && keep champion
  printf '%-64s%-64s99\0' "/home/user/.local/share/Brellion/" demo >"$seeds/settings.txt"
  rm -rf "$home"
}
write_fuzz_seeds

# Every fuzzer expected, with the kind of file it reads; a fuzzer missing from
# the build or from this list fails the run, as does any crash.
declare -A fuzz_seeds=(
  [fuzz_league]=lge [fuzz_roster]=dta [fuzz_settings]=txt
  [fuzz_schedule]=sch [fuzz_playoffs]=sch [fuzz_standings]=sch [fuzz_next_game]=sch
  [fuzz_statistics]=sta [fuzz_leaders]=sta
)
for source in tests/fuzz/fuzz_*.cpp; do
  name="$(basename "$source" .cpp)"
  [ -n "${fuzz_seeds[$name]:-}" ] || { echo "$name is not in the fuzzer list of scripts/test.sh"; exit 1; }
done
fuzz_failed=0
for name in $(printf '%s\n' "${!fuzz_seeds[@]}" | sort); do
  fuzzer="build/fuzz/tests/fuzz/$name"
  [ -x "$fuzzer" ] || { echo "the fuzzer $fuzzer was not built"; exit 1; }
  kind="${fuzz_seeds[$name]}"
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  cp "$seeds"/*."$kind" "$corpus"/
  max_len="$(stat -c %s "$seeds"/*."$kind" | sort -n | tail -n 1)"
  log="build/fuzz/$name.log"
  echo "-- $name (-max_len=$max_len)"
  if ! "$fuzzer" -max_total_time="$fuzz_seconds" -max_len="$max_len" -print_final_stats=0 -close_fd_mask=3 \
      -artifact_prefix="build/fuzz/$name-" "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$name found a crash (input saved as build/fuzz/$name-*)"
    fuzz_failed=1
    continue
  fi
  tail -n 3 "$log"
done
[ "$fuzz_failed" -eq 0 ] || { echo "== fuzzers found crashes"; exit 1; }
echo "== all tests passed"
