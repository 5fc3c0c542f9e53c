#!/usr/bin/env bash
# Runs one e2e script through the real game on a fresh data folder:
#   run.sh ORVIK CONTENT_DIR SCRIPT
# The script may carry directives in comment lines:
#   # expect-exit: N        the exit status the run must end with (default 0)
#   # expect-stderr: TEXT   a text the runner's answers must contain (may repeat)
#   # start-from: FOLDER    a folder beside the script whose files the data folder starts with
# When SCRIPT.check beside it exists, it runs afterwards as
#   bash SCRIPT.check ORVIK CONTENT_DIR DATA_DIR STDOUT_FILE
# and must exit 0.
set -euo pipefail

orvik=$1
content=$2
script=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/orvik-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT

expected_exit=$(sed -n 's/^# expect-exit: *\([0-9]*\) *$/\1/p' "$script" | tail -n 1)
expected_exit=${expected_exit:-0}

start_from=$(sed -n 's/^# start-from: *\(.*[^ ]\) *$/\1/p' "$script" | tail -n 1)
mkdir -p "$work/data"
if [[ -n "$start_from" ]]; then
  cp "$(dirname "$script")/$start_from"/* "$work/data/"
fi

status=0
"$orvik" --headless --content "$content" --data-dir "$work/data" --shared-dir "$work/shared" --script "$script" \
  >"$work/stdout" 2>"$work/stderr" </dev/null || status=$?

show_run() {
  echo "--- standard output" >&2
  cat "$work/stdout" >&2
  echo "--- standard error" >&2
  cat "$work/stderr" >&2
}

if [[ "$status" != "$expected_exit" ]]; then
  echo "e2e $(basename "$script"): exit status $status, expected $expected_exit" >&2
  show_run
  exit 1
fi

while IFS= read -r text; do
  if ! grep -qF -- "$text" "$work/stderr"; then
    echo "e2e $(basename "$script"): the answers lack: $text" >&2
    show_run
    exit 1
  fi
done < <(sed -n 's/^# expect-stderr: *//p' "$script")

if [[ -f "$script.check" ]]; then
  if ! bash "$script.check" "$orvik" "$content" "$work/data" "$work/stdout"; then
    echo "e2e $(basename "$script"): the check failed" >&2
    show_run
    exit 1
  fi
fi
echo "e2e $(basename "$script"): ok"
