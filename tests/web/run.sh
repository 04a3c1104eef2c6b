#!/usr/bin/env bash
# The page in Debian's Chromium, driven by playwright-core:
#   tests/web/run.sh SITE_DIR ZELTO DESKTOP_SURFACE OUT_DIR
# SITE_DIR is the built page (scripts/build-web.sh), ZELTO the native binary,
# DESKTOP_SURFACE the helper that saves the desktop window's first frame;
# screenshots and comparisons stay in OUT_DIR.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "$1")
zelto=$(realpath "$2")
surface=$(realpath "$3")
out=$(mkdir -p "$4" && realpath "$4")
rm -rf "${out:?}"/*

# playwright-core as the lock file pins it; it starts the installed Chromium
# and downloads no browser.
if [ ! -f "$here/node_modules/.package-lock.json" ] || [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

# The program, the browser and the tests in folders of their own.
. "$here/../support/isolated_home.sh"
isolated_home "$out/home"

# The batch end-to-end table, recorded while it runs against the real binary.
(PYTHONPATH="$here/../e2e" ZELTO="$here/record_batch.sh" ZELTO_REAL="$zelto" ZELTO_RECORD="$out/batch.jsonl" \
  python3 -m unittest -q batch_e2e 2>"$out/batch_e2e.log") || { cat "$out/batch_e2e.log"; exit 1; }

# In English, the words that the page shows too.
for scale in 1 2; do
  LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= XDG_CONFIG_HOME="$out/config" XDG_CONFIG_DIRS="$out/config" \
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$surface" "$out/desktop-x$scale.png" 2>/dev/null
done

ZELTO_SITE="$site" ZELTO="$zelto" ZELTO_BATCH_RECORD="$out/batch.jsonl" ZELTO_DESKTOP_PNG="$out/desktop-x%s.png" \
  ZELTO_WEB_OUT="$out" node --test --test-concurrency=1 "$here/web_test.mjs" "$here/web_use_test.mjs" \
    "$here/web_app_test.mjs" "$here/web_diagram_test.mjs" "$here/web_working_test.mjs" \
    "$here/web_screens_test.mjs"
