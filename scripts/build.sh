#!/usr/bin/env bash
# scripts/build.sh DIR [cmake options...] [-- targets...]: configures (once)
# and builds into DIR (relative to the checkout), all targets or those given.
# Uses ccache when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
targets=()
for t in "$@"; do targets+=(--target "$t"); done
if command -v ccache >/dev/null 2>&1; then
  options=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${options[@]}")
  # Paths inside this checkout are hashed relative to it, so another
  # checkout of the same sources hits the same cache entries.
  export CCACHE_BASEDIR=$PWD
fi
cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null
# One compile job per core, but no more than the free memory holds (a
# sanitizer build's compiler takes up to about 1.5 GB).
jobs=${STYLEDUEL_JOBS:-$(nproc)}
avail_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_memory=$(( avail_kb / 1500000 ))
[ "$by_memory" -ge 1 ] && [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
cmake --build "$dir" --parallel "$jobs" "${targets[@]}"
