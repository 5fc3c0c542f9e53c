#!/usr/bin/env bash
# The window run where nothing can be seen (no X or Wayland session, so SDL would take its
# offscreen driver): one line on standard error that says so and points to --headless, exit
# status 3, and the data folder untouched.
#   window_without_display.sh ORVIK CONTENT_DIR
set -euo pipefail

orvik=$1
content=$2

work=$(mktemp -d "${TMPDIR:-/tmp}/orvik-window.XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
# The timeout only turns a run that never ends into a failure.
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 30 \
  "$orvik" --content "$content" --data-dir "$work/data" --shared-dir "$work/shared" \
  >"$work/stdout" 2>"$work/stderr" </dev/null || status=$?

fail() {
  echo "window without a display: $1" >&2
  echo "--- standard output" >&2
  cat "$work/stdout" >&2
  echo "--- standard error" >&2
  cat "$work/stderr" >&2
  exit 1
}

[[ "$status" == 3 ]] || fail "exit status $status, expected 3"
[[ $(wc -l <"$work/stderr") == 1 ]] || fail "expected one line on standard error"
grep -q "^orvik: no display" "$work/stderr" || fail "the line does not say that there is no display"
grep -qF -- "--headless" "$work/stderr" || fail "the line does not point to --headless"
[[ ! -s "$work/stdout" ]] || fail "the console is not quiet"
[[ ! -e "$work/data" ]] || fail "the data folder was touched"
