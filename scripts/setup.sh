#!/usr/bin/env bash
# Installs the Debian packages the project builds with, only those missing.
# Idempotent and quick when everything is there. Runs as root (or with sudo when present).
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgl-dev qt6-charts-dev libgtest-dev
          libbenchmark-dev libcli11-dev nlohmann-json3-dev libcsv-dev libsqlite3-dev sqlite3 clang libclang-rt-14-dev ccache
          slurm-wlm munge valgrind)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then as_root=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq "${missing[@]}"
