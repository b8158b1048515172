#!/usr/bin/env bash
# scripts/build-arm64.sh DIR [cmake options...]: builds the game and its test
# suites for 64-bit ARM into DIR with Debian's cross compiler, installing what
# is missing (the arm64 libraries beside the native ones, and user-mode
# emulation to run the result). The art pack is drawn by the native build in
# build/ and shared: it is the same on every processor.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?usage: scripts/build-arm64.sh DIR [cmake options...]}; shift

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

arm64_packages=(
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libjack-jackd2-dev
  libsqlite3-dev libcurl4-openssl-dev libfontconfig-dev libcairo2-dev libdeflate-dev
  libssl-dev zlib1g-dev libgtest-dev libgmock-dev
)
native_packages=(g++-aarch64-linux-gnu qemu-user-static sqlite3)

missing=()
for p in "${native_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
for p in "${arm64_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p:arm64" 2>/dev/null | grep -q "install ok installed" || missing+=("$p:arm64")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx arm64 || "${sudo_cmd[@]}" dpkg --add-architecture arm64
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The suites start the game binary as a child process: the kernel hands arm64
# programs to the emulator once it is registered for them.
scripts/arm64-binfmt.sh || echo "arm64: the suites' tests that start the game will fail without it"

# The native build draws the art pack (and is what the arm64 results are
# compared with).
scripts/build.sh build
cmake -S . -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DSTYLEDUEL_ART_FROM="$PWD/build/art" -DSTYLEDUEL_BENCH=OFF "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
