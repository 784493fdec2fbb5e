#!/usr/bin/env bash
# Builds everything and runs every test. Set CL_SANITIZE=1 for an AddressSanitizer and
# UndefinedBehaviorSanitizer build (in build/asan) instead of the normal one (build/test).
# Set CL_CXX=clang++ (or another compiler) to build with it: the normal build goes to build/clang
# (build/<compiler name without ++>), the sanitizer build to build/asan-clang.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${CL_JOBS:-$(nproc)}"

# A fresh machine gets the compilers and libraries first (nothing when all are there).
"$root/scripts/install-deps.sh"

suffix=""
if [ -n "${CL_CXX:-}" ]; then
  export CXX="$CL_CXX"
  suffix="$(basename "$CL_CXX")"
  suffix="${suffix%++}"
fi

if [ "${CL_SANITIZE:-0}" = "1" ]; then
  dir="$root/build/asan${suffix:+-$suffix}"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCL_SANITIZE=ON -DCL_BUILD_SDL=OFF -DCL_BUILD_BENCH=OFF -DCL_WERROR=ON
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  dir="$root/build/${suffix:-test}"
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCL_WERROR=ON
fi
cmake --build "$dir" -j "$jobs"

# SDL tests need a display: run the suite under a virtual X server when one is available.
runner=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  runner=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi
cd "$dir"
# The long memory checks measure the plain build; the sanitizers' own bookkeeping would swamp them.
skip=()
if [ "${CL_SANITIZE:-0}" = "1" ]; then
  skip=(-LE long)
fi
"${runner[@]}" ctest --output-on-failure -j "$jobs" --timeout 300 "${skip[@]}"
