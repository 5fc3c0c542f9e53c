#!/usr/bin/env bash
# Runs the balance tool on the content and holds the committed page to what it writes:
# compare_page.sh TOOL CONTENT_DIR COMMITTED_PAGE. Fails with the difference and the command that
# regenerates the page, when the tool cannot play the route, and when the route breaks its promise
# (written on the page itself, its last section, for the designers to mend in the content).
set -u
tool=$1 content=$2 committed=$3
written=$(mktemp)
trap 'rm -f "$written"' EXIT
"$tool" --content "$content" --out "$written"
status=$?
if [ $status -gt 1 ]; then
    echo "the balance tool could not write the page (exit $status)" >&2
    exit 1
fi
if [ ! -f "$committed" ] || ! diff -u "$committed" "$written"; then
    echo "$committed is not what the balance tool writes from $content; regenerate it with:" >&2
    echo "  $tool --content $content --out $committed" >&2
    exit 1
fi
if [ $status -eq 1 ]; then
    echo "the route breaks its promise (see the end of $committed)" >&2
    exit 1
fi
exit 0
