#!/usr/bin/env bash
# Renders the farm and lake pictures (tools/svg/farm/*.svg) into content/images/farm/, each at
# the size its SVG gives: the plants from seedling to ripe, the mound, the stakes, the frames
# that stand behind the beds and the two landscapes. Needs rsvg-convert (Debian librsvg2-bin);
# the PNGs are committed, so the game itself needs nothing of this.
set -euo pipefail

tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$tools")
out="$repo/content/images/farm"

if ! command -v rsvg-convert >/dev/null; then
  echo "make_farm_pictures: rsvg-convert is missing (see tools/README.md)" >&2
  exit 1
fi

mkdir -p "$out"
for svg in "$tools"/svg/farm/*.svg; do
  rsvg-convert -o "$out/$(basename "${svg%.svg}").png" "$svg"
done
echo "make_farm_pictures: done" >&2
