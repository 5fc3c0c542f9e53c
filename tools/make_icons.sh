#!/usr/bin/env bash
# Renders the game's pictures into content/images/: the item icons (icons.txt), the interface
# icons (ui_icons.txt) and our own drawings in tools/svg/ (background, title board).
# Needs npm and rsvg-convert (Debian librsvg2-bin); see tools/README.md. The PNGs are committed,
# so the game itself needs neither.
set -euo pipefail

tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$tools")
images="$repo/content/images"
icon_size=${ICON_SIZE:-96}

for command in npm rsvg-convert; do
  if ! command -v "$command" >/dev/null; then
    echo "make_icons: $command is missing (see tools/README.md)" >&2
    exit 1
  fi
done

twemoji="$tools/.npm/node_modules/@twemoji/svg"
if [[ ! -d "$twemoji" ]]; then
  npm install --silent --no-save --prefix "$tools/.npm" @twemoji/svg >&2
fi

# The source SVG of a mapping's second column: a Twemoji code point or own:NAME.
source_svg() {
  if [[ "$1" == own:* ]]; then
    echo "$tools/svg/${1#own:}.svg"
  else
    echo "$twemoji/$1.svg"
  fi
}

# Every fill colour turned into its grey of equal brightness, for "empty" looks.
greyed() {
  perl -pe 's/#([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})([0-9A-Fa-f]{2})\b/sprintf("#%02X%02X%02X", ($v = int(0.299*hex($1) + 0.587*hex($2) + 0.114*hex($3))), $v, $v)/ge' "$1"
}

# render MAPPING_FILE OUTPUT_FOLDER: one PNG per "<name> <source> [grey]" line.
render() {
  local mapping=$1 folder=$2 name source style svg
  mkdir -p "$folder"
  while read -r name source style; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    svg=$(source_svg "$source")
    if [[ ! -f "$svg" ]]; then
      echo "make_icons: $name: no picture $svg" >&2
      exit 1
    fi
    if [[ "$style" == grey ]]; then
      greyed "$svg" | rsvg-convert -w "$icon_size" -h "$icon_size" -o "$folder/$name.png"
    else
      rsvg-convert -w "$icon_size" -h "$icon_size" -o "$folder/$name.png" "$svg"
    fi
  done <"$mapping"
}

# Every item record must have its icon, so a new item does not go without one unnoticed.
items_json="$repo/content/scenes/globals/items.json"
missing=0
for id in $(grep -o '"id": *"[^"]*"' "$items_json" | sed 's/.*"\([^"]*\)"$/\1/'); do
  if ! grep -q "^$id " "$tools/icons.txt"; then
    echo "make_icons: the item $id has no line in tools/icons.txt" >&2
    missing=1
  fi
done
((missing == 0)) || exit 1

render "$tools/icons.txt" "$images/items"
render "$tools/ui_icons.txt" "$images/ui"
rsvg-convert -w 1280 -h 720 -o "$images/ui/background.png" "$tools/svg/background.svg"
for drawing in title_board shadow status_bar; do
  rsvg-convert -o "$images/ui/$drawing.png" "$tools/svg/$drawing.svg"
done
echo "make_icons: done" >&2
