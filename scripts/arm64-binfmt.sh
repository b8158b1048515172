#!/usr/bin/env bash
# Registers user-mode emulation for arm64 programs with the kernel, unless it
# is registered already, so that an arm64 program can start another one.
set -euo pipefail
misc=/proc/sys/fs/binfmt_misc
[ -e "$misc/qemu-aarch64" ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
if [ ! -e "$misc/register" ]; then
  "${sudo_cmd[@]}" mount -t binfmt_misc binfmt_misc "$misc" 2>/dev/null || true
fi
[ -e "$misc/qemu-aarch64" ] && exit 0
if [ -w "$misc/register" ] || [ ${#sudo_cmd[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" sh -c "cat /usr/lib/binfmt.d/qemu-aarch64.conf > $misc/register"
fi
[ -e "$misc/qemu-aarch64" ] || { echo "arm64: cannot register the emulator for arm64 programs (binfmt_misc)"; exit 1; }
