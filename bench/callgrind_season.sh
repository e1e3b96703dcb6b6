#!/bin/bash
# Instructions of a whole demo season with its playoffs, as bench_season runs
# it, counted by callgrind: steady where the wall time of a shared machine is
# not. Prints the total and the instructions per game.
#   bash bench/callgrind_season.sh [build/release/brellion-cli]
set -euo pipefail
cli=${1:-build/release/brellion-cli}
command -v valgrind > /dev/null || { echo "valgrind is missing (apt-get install valgrind)" >&2; exit 2; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
"$cli" --home "$home" make-demo > /dev/null
valgrind --tool=callgrind --callgrind-out-file="$home/callgrind.out" \
    "$cli" --home "$home" --seed 42 season --to-end --playoffs > "$home/season.txt" 2> "$home/valgrind.txt"
games=$(sed -n 's/^\([0-9]*\) games played.*/\1/p' "$home/season.txt")
instructions=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)/\1/p' "$home/valgrind.txt")
echo "season --to-end --playoffs: $games games, $instructions instructions, $((instructions / games)) a game"
