#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game
# (for example: scripts/run.sh --headless --frames 600).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCL_BUILD_TESTS=OFF -DCL_BUILD_BENCH=OFF
cmake --build "$root/build/release" --target crystal-lanes
exec "$root/build/release/apps/crystal-lanes/crystal-lanes" "$@"
