#!/usr/bin/env bash
# tests/web/run_web_test.sh PAGE_DIR: runs the browser test against a built
# page, installing what it needs (Debian's chromium, puppeteer-core from npm
# into the build folder) when missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$(realpath "${1:-build-web/page}")
[ -f "$page/styleduel.html" ] || { echo "no web page at $page (run scripts/build-web.sh)"; exit 1; }

if ! command -v chromium >/dev/null 2>&1; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends chromium
fi

driver=$(dirname "$page")/web-test
mkdir -p "$driver"
cp "$here/package.json" "$here/web_test.mjs" "$driver/"
if [ ! -d "$driver/node_modules/puppeteer-core" ]; then
  # The browser is Debian's: nothing else is downloaded.
  (cd "$driver" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --no-package-lock --loglevel=error)
fi
cd "$driver"
node web_test.mjs "$page" "$(dirname "$page")/web-menu.png"
