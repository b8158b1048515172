#!/usr/bin/env bash
# scripts/measure-2core.sh [REV [CORES]]: times ./run-tests on two processors
# as a new developer meets it: a fresh clone of REV (default HEAD) in a
# temporary folder, an empty ccache of its own, ./run-tests pinned to CORES
# (default 0,1) with two jobs. The arm64 and page stages are skipped (their
# figures are separate); STYLEDUEL_MEASURE_ALL=1 keeps them. Prints each
# stage's seconds, the whole wall time and the load average before and after.
# The clone, its builds and the cache are removed at the end; the log of the
# run is kept (its path is printed).
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:-HEAD}
cores=${2:-0,1}
jobs=$(( $(tr ',' '\n' <<<"$cores" | wc -l) ))
commit=$(git rev-parse --verify "$rev^{commit}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q --no-hardlinks "$(pwd)" "$work/src"
git -C "$work/src" checkout -q "$commit"

skip=(STYLEDUEL_SKIP_ARM64=1 STYLEDUEL_SKIP_WEB=1)
[ "${STYLEDUEL_MEASURE_ALL:-0}" = 1 ] && skip=()

echo "measuring ./run-tests at $(git log -1 --format='%h %s' "$commit" | cut -c1-80)"
echo "cores $cores, $jobs jobs, empty ccache; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
started=$(date +%s.%N)
status=0
env "${skip[@]}" STYLEDUEL_JOBS="$jobs" CCACHE_DIR="$work/ccache" \
  taskset -c "$cores" "$work/src/run-tests" >"$work/log" 2>&1 || status=$?
ended=$(date +%s.%N)
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
grep -E '^== stage |^Total Test time' "$work/log" || true
awk -v a="$started" -v b="$ended" 'BEGIN { s = b - a; printf "whole ./run-tests: %.0f s (%.1f min)\n", s, s / 60 }'
log=$(mktemp --suffix=-measure-2core.log)
cp "$work/log" "$log"
echo "log: $log"
if [ "$status" != 0 ]; then
  echo "./run-tests failed with exit $status"
  exit "$status"
fi
