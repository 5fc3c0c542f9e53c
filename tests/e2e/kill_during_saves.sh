#!/usr/bin/env bash
# Kills the real game with SIGKILL at random moments while it saves slot 2 over and over, then
# starts it again each time. Every save writes one generation into the item file (the coin
# count) and the use file (its data); after the restart's recovery both must hold the same
# one, every file of the slot must read back, and no temp file or record may be left.
#   kill_during_saves.sh ORVIK CONTENT_DIR [KILLS]
set -euo pipefail

orvik=$1
content=$2
kills=${3:-36}
RANDOM=1230  # a fixed seed: the same moments of kill every run

work=$(mktemp -d "${TMPDIR:-/tmp}/orvik-kill.XXXXXX")
trap 'rm -rf "$work"' EXIT
data=$work/data

saves=$work/saves.orvik
{
  echo "call /root/Manager start_game 2"
  for generation in $(seq 1 3000); do
    echo "set_count coin $generation"
    echo "set /root/Manager/UseItemData data {\"gen\": $generation}"
    # Now and then the autosave writes it instead of a save call.
    if ((generation % 50 == 0)); then echo "wait 30.1"; else echo "call /root/Manager save_game"; fi
  done
} >"$saves"
printf '%s\n' "call /root/Manager start_game 2" "count coin" "get /root/Manager/UseItemData data" >"$work/check.orvik"

run() {
  "$orvik" --headless --content "$content" --data-dir "$data" --shared-dir "$work/shared" --script "$1" \
    >"$work/stdout" 2>"$work/stderr" </dev/null
}

fail() {
  echo "kill $kill: $1" >&2
  ls -la "$data" >&2
  echo "--- standard output" >&2
  cat "$work/stdout" >&2
  echo "--- standard error" >&2
  cat "$work/stderr" >&2
  exit 1
}

slot_files=(item_data2.save use_data2.save dane_etapy2.save dane_roslin2.save)
finished=0 dropped=0 removed=0 whole=0 empty=0
for ((kill = 1; kill <= kills; kill++)); do
  "$orvik" --headless --content "$content" --data-dir "$data" --shared-dir "$work/shared" --script "$saves" \
    >/dev/null 2>&1 </dev/null &
  pid=$!
  sleep "0.$(printf '%03d' $((150 + RANDOM % 450)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  run "$work/check.orvik" || fail "the restart failed"
  finished=$((finished + $(grep -c "^Files: finished the interrupted save" "$work/stdout" || true)))
  dropped=$((dropped + $(grep -c "^Files: dropped the unfinished save" "$work/stdout" || true)))
  removed=$((removed + $(grep -c "^Files: removed the left-over temp file" "$work/stdout" || true)))
  if grep -q "cannot read\|skipping" "$work/stdout"; then fail "a file of the slot does not read back"; fi
  if compgen -G "$data/*.tmp*" >/dev/null || compgen -G "$data/*.commit" >/dev/null; then
    fail "a temp file or a record is left after the restart"
  fi

  present=0
  for file in "${slot_files[@]}"; do [[ -f "$data/$file" ]] && present=$((present + 1)); done
  if ((present == 0)); then
    empty=$((empty + 1))  # killed before the first save
    continue
  fi
  ((present == 4)) || fail "the slot has $present of its four files"
  coins=$(sed -n 's/^line 2: count coin = //p' "$work/stderr")
  generation=$(sed -n 's/^line 3: get \/root\/Manager\/UseItemData data = {"gen":\([0-9]*\)}$/\1/p' "$work/stderr")
  [[ -n "$coins" && "$coins" == "$generation" ]] || fail "mixed slot: coins $coins, use data generation $generation"
  whole=$((whole + 1))
done
echo "kills: $kills, slots checked: $whole whole, $empty not saved yet, mixed: 0;" \
  "at restart: $finished saves finished, $dropped dropped, $removed temp files removed"
