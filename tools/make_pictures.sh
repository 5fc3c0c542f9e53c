#!/usr/bin/env bash
# Renders our own drawings that are bigger than icons (the layers of the house on the village's
# building site, the trader's stall, the fishing spot, the farm and the lake) into content/images/, each at the size tools/pictures.txt
# gives it. Needs rsvg-convert (Debian librsvg2-bin); see tools/README.md. The PNGs are
# committed, so the game itself needs nothing of this.
set -euo pipefail

tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
images="$(dirname "$tools")/content/images"

if ! command -v rsvg-convert >/dev/null; then
  echo "make_pictures: rsvg-convert is missing (see tools/README.md)" >&2
  exit 1
fi

while read -r output width height drawing; do
  [[ -z "$output" || "$output" == \#* ]] && continue
  if [[ ! "$width" =~ ^[0-9]+$ || ! "$height" =~ ^[0-9]+$ || -z "$drawing" ]]; then
    echo "make_pictures: $output: write <output> <width> <height> <drawing>" >&2
    exit 1
  fi
  if [[ ! -f "$tools/svg/$drawing" ]]; then
    echo "make_pictures: $output: no drawing tools/svg/$drawing" >&2
    exit 1
  fi
  mkdir -p "$(dirname "$images/$output")"
  rsvg-convert -w "$width" -h "$height" -o "$images/$output" "$tools/svg/$drawing"
done <"$tools/pictures.txt"
echo "make_pictures: done" >&2
