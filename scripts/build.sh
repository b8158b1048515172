#!/usr/bin/env bash
# scripts/build.sh DIR [cmake options...]: configures (once) and builds into DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
# One compile job per core, but no more than the free memory holds (a
# sanitizer build's compiler takes up to about 1.5 GB).
jobs=$(nproc)
avail_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_memory=$(( avail_kb / 1500000 ))
[ "$by_memory" -ge 1 ] && [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
cmake --build "$dir" --parallel "$jobs"
