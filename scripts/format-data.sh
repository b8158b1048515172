#!/usr/bin/env bash
# scripts/format-data.sh [--check] [--tool PATH]: puts every scene, settings
# and part file into the one data layout (tools/datafmt/data_layout.h), or with
# --check only names the files that are not in it. Builds the formatter into
# build/ unless --tool names one.
set -euo pipefail
cd "$(dirname "$0")/.."
check=()
tool=""
while [ $# -gt 0 ]; do
    case $1 in
        --check) check=(--check) ;;
        --tool) tool=$2; shift ;;
        *) echo "usage: scripts/format-data.sh [--check] [--tool PATH]" >&2; exit 2 ;;
    esac
    shift
done
if [ -z "$tool" ]; then
    [ -f build/build.ninja ] || cmake -S . -B build -G Ninja >/dev/null
    cmake --build build --target datafmt >/dev/null
    tool=build/tools/datafmt/datafmt
fi
shopt -s nullglob
files=(assets/scenes/*.json assets/config/*.json assets/parts/*.json)
"$tool" "${check[@]}" "${files[@]}"
