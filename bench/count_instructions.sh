#!/usr/bin/env bash
# Instructions per game, counted by callgrind: unlike a time, the same for the
# same build whatever else the machine is doing.
#
#   bash bench/count_instructions.sh [game|odds|season|all] [BUILD_DIR]
#
# game: bench_game's BM_CountedGames, 200 games from the set-up to the final
#       buzzer, without and with the play-by-play text;
# odds: bench_odds, 4 Monte Carlo runs of the demo season and its playoffs on
#       one thread (the runs alone, not the reading of the league);
# season: the whole `season --to-end --playoffs` process on a new demo league,
#       as bench_season runs it (reading, writing and archiving included).
# Each line gives the instructions counted, the games played and their quotient.
set -euo pipefail
cd "$(dirname "$0")/.."
what="${1:-all}"
build="${2:-build/release}"
command -v valgrind >/dev/null || { echo "valgrind is missing (Debian package valgrind)" >&2; exit 2; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# callgrind_counts FILE FUNCTION: the instructions collected, and the calls of
# the functions whose name starts with FUNCTION (the games), summed over the file.
callgrind_counts() {
  awk -v prefix="$2" '
    /^summary:/ { total = $2 }
    /^cfn=/ {
      id = $1; sub(/^cfn=/, "", id); name = $0
      sub(/^cfn=\([0-9]+\) ?/, "", name)
      if (name != "") names[id] = name
      counting = index(names[id], prefix) == 1
      next
    }
    /^calls=/ { if (counting) { split($1, c, "="); games += c[2] } counting = 0 }
    END { printf "%.0f %.0f\n", total, games }
  ' "$1"
}

# count LABEL FILE GAMES PROGRAM ARGS...: runs the program under callgrind,
# collecting inside the toggled functions only. GAMES is the number of games
# played, or the function each game calls once (counted inside the collection).
count() {
  local label="$1" file="$out/$2" games_of="$3"
  shift 3
  valgrind --tool=callgrind --callgrind-out-file="$file" --collect-atstart=no "$@" >/dev/null 2>&1
  read -r total games < <(callgrind_counts "$file" "$games_of")
  case "$games_of" in *[!0-9]*) ;; *) games="$games_of" ;; esac
  if [ "$games" -le 0 ]; then
    echo "$label: no game was counted" >&2
    exit 1
  fi
  printf '%-26s %15d instructions %6d games %10d per game\n' "$label" "$total" "$games" $((total / games))
}

counted_games=200  # BM_CountedGames' fixed iterations

game() {
  for text in 0 1; do
    count "bench_game text:$text" "game$text" "$counted_games" \
      --toggle-collect='brellion::CGameController::setUpGame*' \
      --toggle-collect='brellion::CGameController::playToEnd*' \
      "$build/bench/bench_game" --benchmark_filter="BM_CountedGames/text:$text/"
  done
}

odds() {
  count "bench_odds 4 runs" odds "brellion::CHeadlessGame::playGame" \
    --toggle-collect='*CSeasonSimulator::play(*' \
    "$build/bench/bench_odds" --benchmark_min_time=0
}

season() {
  local home="$out/home" cli="$build/brellion-cli" games
  "$cli" --home "$home" make-demo >/dev/null
  valgrind --tool=callgrind --callgrind-out-file="$out/season" \
    "$cli" --home "$home" --seed 42 season --to-end --playoffs >"$out/season.txt" 2>/dev/null
  games="$(sed -n 's/^\([0-9]*\) games played.*/\1/p' "$out/season.txt")"
  read -r total _ < <(callgrind_counts "$out/season" none)
  printf '%-26s %15d instructions %6d games %10d per game\n' "season --to-end --playoffs" "$total" "$games" \
    $((total / games))
}

case "$what" in
  game) game ;;
  odds) odds ;;
  season) season ;;
  all) game; odds; season ;;
  *) echo "usage: $0 [game|odds|season|all] [BUILD_DIR]" >&2; exit 2 ;;
esac
