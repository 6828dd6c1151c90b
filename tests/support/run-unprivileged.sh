#!/usr/bin/env bash
# run-unprivileged.sh PROGRAM FILTER: runs the tests of the GoogleTest
# executable PROGRAM that match FILTER as an unprivileged user (nobody). These
# are the cases that need a write to be denied by permission bits: root
# ignores them, so as root those tests skip themselves. Here each selected
# test must run and pass: a skip, or a filter that selects nothing, fails.
# Run as anybody but root, this wrapper has nothing to add and reports the
# test as skipped (77).
#
# The executable is copied to a fresh folder that nobody may read, since the
# build folder may lie below a folder only root can enter.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exit 77
fi
command -v setpriv >/dev/null || { echo "setpriv (util-linux) is missing" >&2; exit 1; }
program=$1
filter=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
cp "$program" "$folder/"
cd /tmp
status=0
output=$(env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
  setpriv --reuid=65534 --regid=65534 --clear-groups \
  "$folder/$(basename "$program")" --gtest_filter="$filter" 2>&1) || status=$?
printf '%s\n' "$output"
if [ "$status" -ne 0 ]; then
  exit "$status"
fi
if grep -q '^\[  SKIPPED \]' <<<"$output"; then
  echo "a test skipped although it runs unprivileged" >&2
  exit 1
fi
if ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* test' <<<"$output"; then
  echo "the filter $filter selected no test" >&2
  exit 1
fi
