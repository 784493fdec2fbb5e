#!/usr/bin/env bash
# Prints the sweep's lines, one per level, then the figures per side and mode.
set -euo pipefail
dir="$1"
if ! ls "$dir"/*.txt >/dev/null 2>&1; then
  echo "no level was played"
  exit 1
fi
cat "$dir"/player_*.txt "$dir"/idle_*.txt 2>/dev/null
cat "$dir"/*.txt | awk '
  { side = $1; mode = $3; n[side]++; m[side, mode]++
    if ($4 == "win") { w[side]++; wm[side, mode]++ } }
  END {
    for (s in n) {
      line = s " wins " w[s] + 0 "/" n[s]
      split("basic fangxian kapai", modes, " ")
      for (i = 1; i <= 3; i++) {
        k = modes[i]
        if ((s, k) in m) line = line ", " k " " wm[s, k] + 0 "/" m[s, k]
      }
      print line
    }
  }' | sort -r
