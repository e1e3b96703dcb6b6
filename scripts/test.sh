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

echo "== playoff odds sharded over a one-node Slurm cluster"
bash tests/slurm/shards_on_slurm.sh build/release/brellion-cli

echo "== sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

echo "== fuzzers (${fuzz_seconds}s each)"
bash scripts/fuzz.sh
echo "== all tests passed"
