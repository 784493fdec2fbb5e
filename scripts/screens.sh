#!/usr/bin/env bash
# Regenerates the screenshots in docs/screens/: builds the SDL tests and runs the
# screen and lobby-round-trip tests in a virtual X server, keeping their shots.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${CL_JOBS:-$(nproc)}"
dir="$root/build/test"
out="$root/docs/screens"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCL_WERROR=ON >/dev/null
cmake --build "$dir" -j "$jobs" --target sdl_tests

mkdir -p "$out"
rm -f "$out"/*.png
runner=()
if [ -z "${DISPLAY:-}" ]; then
  runner=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi
CL_SHOT_DIR="$out" CL_CONTENT_DIR="$root" "${runner[@]}" "$dir/tests/sdl_tests" \
  --gtest_filter='*Screens*:LobbyMouseTest.*'
ls "$out"
