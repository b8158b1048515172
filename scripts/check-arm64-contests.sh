#!/usr/bin/env bash
# scripts/check-arm64-contests.sh ARM64_BUILD [CONTESTS [SEED]]: the arm64 game
# plays whole contests headless under emulation, and its summary lines and
# stored preferences must equal the native build's (build/) for the same seed.
set -euo pipefail
cd "$(dirname "$0")/.."
arm=${1:?usage: scripts/check-arm64-contests.sh ARM64_BUILD [CONTESTS [SEED]]}
contests=${2:-5}
seed=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # play NAME COMMAND...
  local name=$1; shift
  SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/home-$name" "$@" --headless --seed "$seed" \
    --prefs "$work/$name.db" --autoplay "$contests" >"$work/$name.out" 2>"$work/$name.log" \
    || { echo "arm64 check: the $name game exited $?"; tail -5 "$work/$name.log"; exit 1; }
  sqlite3 "$work/$name.db" "SELECT key, value FROM prefs ORDER BY key" >"$work/$name.prefs"
}
play native build/styleduel
play arm64 qemu-aarch64-static "$arm/styleduel"
diff -u "$work/native.out" "$work/arm64.out" || { echo "arm64 check: the summary lines differ"; exit 1; }
diff -u "$work/native.prefs" "$work/arm64.prefs" || { echo "arm64 check: the stored preferences differ"; exit 1; }
echo "arm64 check: $contests contests with seed $seed play the same on arm64 as natively"
