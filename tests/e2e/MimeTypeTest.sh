#!/usr/bin/env bash
# How a ".dvn" file reaches the program from a file manager: the file's MIME
# type, with only the registration that a start writes for the user in place
# (no system-wide package, no other data folder).
#   1. xdg-mime (generic desktop: shared-mime-info through File::MimeInfo)
#      and Qt's QMimeDatabase type an empty file (every file the program
#      saves) and a non-empty one as application/x-dravontile-document;
#   2. GIO does so for the non-empty one; for an empty regular file GIO
#      answers text/plain before it looks at the name (a GLib rule, whatever
#      is registered), which is why GNOME users choose the program once with
#      Open With (README).
#   3. xdg-mime names the program's desktop entry as the default for the type.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_MIME_TYPE_OF
E2E_TIMEOUT=20
for tool in xdg-mime mimetype gio update-mime-database; do
  command -v "$tool" >/dev/null || e2e_fail "$tool is not installed (scripts/install-deps.sh)"
done

type=application/x-dravontile-document
# Only the user's data folder: no system MIME database, no desktop session
# (xdg-mime then takes the generic, shared-mime-info answer).
export XDG_DATA_DIRS="$E2E_ROOT/system"
mkdir -p "$XDG_DATA_DIRS"
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID

mkdir -p "$HOME/cases"
: >"$HOME/cases/Empty.dvn"
printf 'notes of another program\n' >"$HOME/cases/Full.dvn"

e2e_start_program -Embedding
program=$E2E_LAST_PID
e2e_wait_window "Dravontile - Dravon1" >/dev/null
e2e_wait_for test -s "$XDG_DATA_HOME/mime/globs2"
kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null

# 1.
for file in Empty.dvn Full.dvn; do
  got=$(xdg-mime query filetype "$HOME/cases/$file")
  [ "$got" = "$type" ] || e2e_fail "xdg-mime types $file as \"$got\""
  got=$("$DRAVONTILE_MIME_TYPE_OF" "$HOME/cases/$file")
  [ "$got" = "$type" ] || e2e_fail "QMimeDatabase types $file as \"$got\""
done

# 2.
got=$(gio info -a standard::content-type "$HOME/cases/Full.dvn" | sed -n 's/^ *standard::content-type: //p')
[ "$got" = "$type" ] || e2e_fail "GIO types Full.dvn as \"$got\""
got=$(gio info -a standard::content-type "$HOME/cases/Empty.dvn" | sed -n 's/^ *standard::content-type: //p')
e2e_log "GIO types the empty Empty.dvn as \"$got\""

# 3.
got=$(xdg-mime query default "$type")
[ "$got" = "dravontile.desktop" ] || e2e_fail "default application for $type: \"$got\""
e2e_pass
