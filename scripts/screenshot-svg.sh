#!/usr/bin/env bash
# Write docs/explained-R.svg (the picture of one explained glyph) and, when
# headless Chromium is there, a PNG screenshot of it as a browser shows it.
#
#   scripts/screenshot-svg.sh [BMP [LETTERS [NAME]]]
#
# BMP defaults to a reference glyph beside the checkout
# (../shared/glyphs/dev/dejavu-sans-64-uR.bmp), LETTERS (the recognisers
# whose traces are drawn) to R, NAME to explained-R: the script writes
# docs/NAME.svg and docs/NAME.png. The command line is taken from
# $QUILLMARK_BUILD_DIR (default build/). Not part of the tests: the PNG needs
# Debian's chromium (apt-get install chromium).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLMARK_BUILD_DIR:-$root/build}
glyph=${1:-$root/../shared/glyphs/dev/dejavu-sans-64-uR.bmp}
letters=${2:-R}
name=${3:-explained-R}
cli="$build/quillmark-cli"

[ -x "$cli" ] || { echo "screenshot-svg: $cli not built (run scripts/build.sh)" >&2; exit 1; }
[ -f "$glyph" ] || { echo "screenshot-svg: no such file: $glyph" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cli" --svg "$scratch" --explain="$letters" "$glyph" >/dev/null
cp "$scratch/$(basename "${glyph%.*}").svg" "$root/docs/$name.svg"
echo "wrote docs/$name.svg"

browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "screenshot-svg: chromium missing, no PNG taken (apt-get install chromium)" >&2
  exit 0
fi
size=$(sed -n 's/.*<svg [^>]*width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1,\2/p' "$root/docs/$name.svg" | head -1)
width=${size%,*}
height=${size#*,}
"$browser" --headless --disable-gpu --no-sandbox --hide-scrollbars \
  --window-size="${width%.*},${height%.*}" --screenshot="$root/docs/$name.png" \
  "file://$root/docs/$name.svg" >/dev/null 2>&1
echo "wrote docs/$name.png"
