#!/usr/bin/env bash
# Registration with the desktop at every start, in the user's data folder:
#   1. a plain start from the build folder writes the desktop entry
#      (commands through the launcher beside the program, no actions), the
#      MIME package and the four icons; the
#      desktop's caches follow after the window shows, by the next start if
#      the first could not refresh them (here: no cache tools on its PATH);
#   2. when another type already claims "*.dvn", only the program's own
#      files are written and the other package is left as it was;
#   3. a data folder that cannot be written: nothing is written and the
#      program starts all the same.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
# The main window, with or without the new document in its caption.
MAIN_WINDOW='^Dravontile( - Dravon1)?$'
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_LAUNCHER DRAVONTILE_PICTURES
E2E_TIMEOUT=20

data=$XDG_DATA_HOME
entry="$data/applications/dravontile.desktop"
package="$data/mime/packages/dravontile.xml"
app_icon="$data/icons/hicolor/%s/apps/dravontile.png"
type_icon="$data/icons/hicolor/%s/mimetypes/application-x-dravontile-document.png"
export XDG_DATA_DIRS="$E2E_ROOT/system"
mkdir -p "$XDG_DATA_DIRS"

# run_once NAME [COMMAND...]: starts the program, waits for its window, runs
# COMMAND (if any) while it is up, ends it.
run_once() {
  local name=$1
  shift
  e2e_start_program
  local pid=$E2E_LAST_PID
  e2e_wait_window_matching "$MAIN_WINDOW" >/dev/null
  e2e_screenshot "$name"
  [ $# -eq 0 ] || "$@"
  kill -TERM "$pid"
  e2e_wait_exit "$pid" >/dev/null
}

# 1. a plain start, first without the cache tools
e2e_start env PATH=/nonexistent "$DRAVONTILE_PROGRAM"
first=$E2E_LAST_PID
e2e_wait_window_matching "$MAIN_WINDOW" >/dev/null
kill -TERM "$first"
e2e_wait_exit "$first" >/dev/null
[ -f "$entry" ] || e2e_fail "no desktop entry"
[ ! -e "$data/mime/globs2" ] || e2e_fail "a MIME database without the tool that makes it"
mime_database_has_type() {
  e2e_wait_for grep -q ':application/x-dravontile-document:\*\.dvn' "$data/mime/globs2"
}
if command -v update-mime-database >/dev/null; then
  run_once plain-start mime_database_has_type
else
  run_once plain-start
fi
[ -f "$entry" ] || e2e_fail "no desktop entry"
grep -qxF "TryExec=$DRAVONTILE_PROGRAM" "$entry" || e2e_fail "TryExec does not name the program: $(cat "$entry")"
grep -q "^Exec=.*$DRAVONTILE_LAUNCHER.* open %f\$" "$entry" || e2e_fail "Exec does not open through the launcher"
! grep -q '^Actions=\|^\[Desktop Action' "$entry" || e2e_fail "an action, which the desktop starts without a file"
grep -qxF 'GenericName=Homeopathic Repertory' "$entry" || e2e_fail "entry lacks its generic name"
grep -q '^Keywords=repertory;.*homeopathy;' "$entry" || e2e_fail "entry lacks its keywords"
grep -qxF "MimeType=application/x-dravontile-document;" "$entry" || e2e_fail "entry lacks the MIME type"
grep -qF '<mime-type type="application/x-dravontile-document">' "$package" || e2e_fail "no MIME package"
grep -qF '<comment>Dravon Document</comment>' "$package" || e2e_fail "MIME comment"
grep -qF '<glob pattern="*.dvn"/>' "$package" || e2e_fail "MIME glob"
grep -qF '<icon name="application-x-dravontile-document"/>' "$package" || e2e_fail "MIME icon"
for size in 16 32; do
  # shellcheck disable=SC2059
  cmp -s "$(printf "$app_icon" "${size}x${size}")" "$DRAVONTILE_PICTURES/icon128-$size.png" ||
    e2e_fail "program icon ${size}x${size} is not icon 128"
  # shellcheck disable=SC2059
  cmp -s "$(printf "$type_icon" "${size}x${size}")" "$DRAVONTILE_PICTURES/icon129-$size.png" ||
    e2e_fail "document icon ${size}x${size} is not icon 129"
done

# 2. a foreign association of *.dvn
rm -rf "$data"/*
mkdir -p "$XDG_DATA_DIRS/mime/packages"
foreign='<?xml version="1.0"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
<mime-type type="application/x-other"><glob pattern="*.dvn"/></mime-type></mime-info>'
printf '%s\n' "$foreign" >"$XDG_DATA_DIRS/mime/packages/other.xml"
run_once foreign-association
[ -f "$entry" ] || e2e_fail "no desktop entry beside a foreign association"
[ ! -e "$package" ] || e2e_fail "MIME package written over a foreign association"
[ "$(cat "$XDG_DATA_DIRS/mime/packages/other.xml")" = "$foreign" ] || e2e_fail "foreign package changed"
rm -rf "$XDG_DATA_DIRS/mime"

# 3. a data folder that cannot be written (a plain file stands in its way,
# which holds even for root)
: >"$E2E_ROOT/blocked"
export XDG_DATA_HOME="$E2E_ROOT/blocked/data"
run_once unwritable-data-folder
[ -f "$E2E_ROOT/blocked" ] && [ ! -s "$E2E_ROOT/blocked" ] || e2e_fail "the blocking file changed"
e2e_pass
