#!/usr/bin/env bash
# The compositor (weston) ends under the running program: the program ends
# with status 1 and Qt's one line on standard error, the file it opened is
# the recent file in its settings, and no socket file stays behind.
source "$(dirname "$0")/harness.sh"
e2e_begin_wayland "$0"
e2e_require DRAVONTILE_PROGRAM

settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Dravontile.conf"
mkdir -p "$HOME/cases"
: >"$HOME/cases/Smith.dvn"

e2e_start_program "$HOME/cases/Smith.dvn"
e2e_wl_wait_view "Dravontile - Smith.dvn" >/dev/null
e2e_wait_for test -S "$XDG_RUNTIME_DIR/dravontile.system"
e2e_lose_display "The Wayland connection broke" kill -TERM "$E2E_WESTON_PID"
[ "$(cat "$settings" 2>/dev/null)" = "[Recent%20File%20List]
File1=$HOME/cases/Smith.dvn" ] ||
  e2e_fail "after weston ended the settings file holds: $(cat "$settings" 2>&1)"
e2e_pass
