#!/usr/bin/env bash
# A second copy of the game on a data folder another running copy holds: it says so on standard
# error, exits 3 and touches nothing (no clean-up, no write). Once the first is killed with
# SIGKILL the folder is free, and the next start cleans up as usual.
#   second_copy.sh ORVIK CONTENT_DIR
set -euo pipefail

orvik=$1
content=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/orvik-second.XXXXXX")
first=
cleanup() {
  [[ -n "$first" ]] && kill -KILL "$first" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "second copy: $1" >&2
  for file in "$work"/*.out "$work"/*.err; do
    [[ -f "$file" ]] && { echo "--- $(basename "$file")" >&2; cat "$file" >&2; }
  done
  exit 1
}

options=(--headless --content "$content" --data-dir "$work/data" --shared-dir "$work/shared" --script -)
run() { "$orvik" "${options[@]}"; }

# The first copy reads its script from a pipe kept open, so it runs until it is killed.
mkfifo "$work/script"
"$orvik" "${options[@]}" <"$work/script" >"$work/first.out" 2>"$work/first.err" &
first=$!
exec 3>"$work/script"
echo "get /root/Manager save_slot" >&3
# Its answer comes once it has started and cleaned up; then it waits on the pipe, idle.
for ((tries = 0; tries < 600; tries++)); do
  grep -q "^line 1: get" "$work/first.err" && break
  kill -0 "$first" 2>/dev/null || fail "the first copy ended"
  sleep 0.1
done
grep -q "^line 1: get" "$work/first.err" || fail "the first copy did not start"

# Left-overs that only a start's clean-up would remove, in the data and the shared folder (by a
# writer no longer running: no pid goes that high).
mkdir -p "$work/shared"
echo "half a save" >"$work/data/item_data2.save.tmp999999999-2"
echo "half an export" >"$work/shared/orvik2.save.tmp999999999-2"
listing() { find "$work/data" "$work/shared" -printf '%p %s %T@\n' | sort; }
before=$(listing)

status=0
echo "call /root/Manager save_game" | run >"$work/second.out" 2>"$work/second.err" || status=$?
[[ "$status" == 3 ]] || fail "the second copy's exit status is $status, expected 3"
grep -q "^orvik: the data folder $work/data is in use by another running copy of the game" "$work/second.err" ||
  fail "the second copy does not say why it does not start"
[[ "$(listing)" == "$before" ]] || fail "the second copy touched the folders: $(diff <(echo "$before") <(listing))"

kill -KILL "$first"
wait "$first" 2>/dev/null || true
first=
status=0
echo "get /root/Manager save_slot" | run >"$work/third.out" 2>"$work/third.err" || status=$?
[[ "$status" == 0 ]] || fail "the start after the first copy was killed exits $status"
[[ ! -e "$work/data/item_data2.save.tmp999999999-2" && ! -e "$work/shared/orvik2.save.tmp999999999-2" ]] ||
  fail "the start after the kill left the temp files"
echo "second copy: ok"
