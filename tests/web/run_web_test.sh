#!/usr/bin/env bash
# tests/web/run_web_test.sh PAGE_DIR [--bench]: runs the browser test (or,
# with --bench, the page's benchmark) against a built page, installing what
# it needs (Debian's chromium, puppeteer-core from npm into the build folder)
# when missing. Screenshots land beside PAGE_DIR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$(realpath "${1:-build-web/page}")
mode=${2:-test}
[ -f "$page/styleduel.html" ] || { echo "no web page at $page (run scripts/build-web.sh)"; exit 1; }

if ! command -v chromium >/dev/null 2>&1; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends chromium
fi

driver=$(dirname "$page")/web-test
mkdir -p "$driver"
cp "$here/package.json" "$here"/*.mjs "$here/bare_webgl.html" "$driver/"
if [ ! -d "$driver/node_modules/puppeteer-core" ]; then
  # The browser is Debian's: nothing else is downloaded.
  (cd "$driver" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --no-package-lock --loglevel=error)
fi
cd "$driver"
if [ "$mode" = --bench ]; then
  exec node bench_web.mjs "$page" "$here/../../assets/config/wardrobe.json"
fi
node web_test.mjs "$page" "$here/../../assets/config/wardrobe.json" "$(dirname "$page")"
