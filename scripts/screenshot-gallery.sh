#!/usr/bin/env bash
# Take docs/gallery.png: the top of docs/gallery.html as headless Chromium
# shows it, with one glyph's whole picture opened.
#
#   scripts/screenshot-gallery.sh [GLYPH]
#
# GLYPH is a glyph's file name without its extension (default
# dejavu-serif-96-lb, a refused b); the page opens its picture when loaded
# at #GLYPH. Run scripts/accuracy-report.sh first to write the page. Not
# part of the tests: needs Debian's chromium (apt-get install chromium).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
glyph=${1:-dejavu-serif-96-lb}
page="$root/docs/gallery.html"

[ -f "$page" ] || { echo "screenshot-gallery: $page missing (run scripts/accuracy-report.sh)" >&2; exit 1; }
grep -q "id=\"glyph-$glyph\"" "$page" || { echo "screenshot-gallery: no glyph $glyph in the gallery" >&2; exit 1; }
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "screenshot-gallery: chromium missing (apt-get install chromium)" >&2; exit 1; }
"$browser" --headless --disable-gpu --no-sandbox --hide-scrollbars \
  --window-size=1200,900 --screenshot="$root/docs/gallery.png" \
  "file://$page#$glyph" >/dev/null 2>&1
echo "wrote docs/gallery.png"
