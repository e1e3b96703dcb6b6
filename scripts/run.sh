#!/usr/bin/env bash
# Builds what is missing and starts the windowed program on the current league
# (the demo league on a first start). Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target brellion brellion-cli
exec build/release/brellion "$@"
