#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program on the bundled
# samples: scripts/run.sh [voxa|quillet] [file]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-voxa}"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTS=OFF >/dev/null
cmake --build build --target "$program" samples
samples="$PWD/build/samples"
# The program folder is the executable's folder: give it the sample program
# files the first time (a user's own settings are never overwritten).
cp -rn "$samples/$program/." "build/$program/" 2>/dev/null || true
export WINEPREFIX="$samples/wineprefix"
shift || true
if [ $# -eq 0 ] && [ -f "$samples/$program.start" ]; then
  set -- "$(cat "$samples/$program.start")"
fi
exec "build/$program/$program" "$@"
