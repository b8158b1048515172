#!/usr/bin/env bash
# run_under_xvfb.sh COMMAND [ARGS...]: runs COMMAND with DISPLAY on an X
# server of its own (a virtual one, the canvas's size) and stops the server
# after it. The server picks a free display number itself and says which
# once it takes connections, so any number of these run side by side
# (xvfb-run -a guesses a free number, and two guesses at once can meet).
set -euo pipefail
dir=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$dir/display" >"$dir/server.log" 2>&1 &
xvfb=$!
number=""
read -r number <"$dir/display" || true
if [ -z "$number" ]; then
  echo "run_under_xvfb.sh: the X server did not start:" >&2
  cut -c1-200 "$dir/server.log" | head -20 >&2
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
