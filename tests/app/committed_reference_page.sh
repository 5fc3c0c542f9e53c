#!/usr/bin/env bash
# Holds the committed designers' page to what the class registry writes into its class blocks:
# committed_reference_page.sh ORVIK PAGE. Fails with the faults or the difference, and the command
# that mends the page.
set -u
orvik=$1 committed=$2
written=$(mktemp --suffix=.md)
trap 'rm -f "$written"' EXIT
cp "$committed" "$written" || exit 1
faults=$("$orvik" --update-reference "$written" 2>&1 >/dev/null)
status=$?
if [ $status -ne 0 ]; then
    # The faults name the copy; the designer mends the page itself.
    echo "${faults//$written/$committed}" >&2
    echo "mend the class blocks of $committed, then write them with scripts/update-content-doc" >&2
    exit 1
fi
if ! diff -u --label "$committed (committed)" --label "$committed (as the class registry writes it)" "$committed" "$written"; then
    echo "$committed is not what the class registry writes; mend it with:" >&2
    echo "  scripts/update-content-doc   (or: $orvik --update-reference $committed)" >&2
    exit 1
fi
