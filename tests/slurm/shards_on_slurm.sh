#!/usr/bin/env bash
# Playoff odds spread over a one-node Slurm cluster as an array job of four
# shards, merged by a job that depends on them: the merged odds must be, byte
# for byte, what one run of all the runs prints.
#   shards_on_slurm.sh BRELLION_CLI
set -euo pipefail

cli="$(realpath "${1:?usage: shards_on_slurm.sh BRELLION_CLI}")"
scripts="$(cd "$(dirname "$0")/../../scripts" && pwd)"
work="$(mktemp -d)"
cluster="$work/cluster"
cleanup() { bash "$scripts/slurm_local.sh" stop "$cluster" || true; rm -rf "$work"; }
trap cleanup EXIT

home="$work/home"
odds="$cli --home $home --league demo --seed 11 odds --runs 200"
$cli --home "$home" make-demo >/dev/null
$cli --home "$home" --seed 3 season --games 400 >/dev/null

bash "$scripts/slurm_local.sh" start "$cluster"
export SLURM_CONF="$cluster/slurm.conf"
shards="$(sbatch --parsable --array=0-3 --output="$work/shard-%a.log" \
  --wrap="$odds --shard \$SLURM_ARRAY_TASK_ID/4 --tallies $work/tally-\$SLURM_ARRAY_TASK_ID.json")"
timeout 300 sbatch --wait --dependency="afterok:$shards" --output="$work/merge.log" \
  --wrap="$cli --home $home --league demo odds merge $work/tally-0.json $work/tally-1.json $work/tally-2.json $work/tally-3.json >$work/merged.txt" \
  >/dev/null

$odds >"$work/single.txt"
if ! cmp -s "$work/single.txt" "$work/merged.txt"; then
  echo "the merged shards differ from a single run:" >&2
  diff "$work/single.txt" "$work/merged.txt" >&2 || true
  cat "$work"/*.log >&2 || true
  exit 1
fi
echo "four Slurm shards merged to the single run's odds ($(wc -l <"$work/single.txt") lines)"
