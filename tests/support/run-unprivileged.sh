#!/usr/bin/env bash
# Runs a test executable as an unprivileged user (nobody), for the cases that
# need a write to be denied by permission bits: root ignores them, so as root
# those tests skip themselves. Run as anybody but root, this wrapper has
# nothing to add and reports the test as skipped (77).
#
# The executable is copied to a fresh folder that nobody may read, since the
# build folder may lie below a folder only root can enter.
set -euo pipefail
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  exit 77
fi
program=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
cp "$program" "$folder/"
cd /tmp
env -i PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
  setpriv --reuid=65534 --regid=65534 --clear-groups "$folder/$(basename "$program")" "$@"
