#!/usr/bin/env bash
# The X server ends under the running program (killed, or told to end):
# the program ends with status 1 and Qt's one line on standard error, the
# file it opened is the recent file in its settings, and no socket file
# stays behind.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM

settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Dravontile.conf"
mkdir -p "$HOME/cases"
: >"$HOME/cases/Smith.dvn"

for signal in KILL TERM; do
  rm -f "$settings"
  e2e_start_program "$HOME/cases/Smith.dvn"
  e2e_wait_window_matching 'Smith\.dvn' >/dev/null
  e2e_wait_for test -S "$XDG_RUNTIME_DIR/dravontile.system"
  e2e_lose_display "The X11 connection broke" kill "-$signal" "$E2E_XVFB_PID"
  [ "$(cat "$settings" 2>/dev/null)" = "[Recent%20File%20List]
File1=$HOME/cases/Smith.dvn" ] ||
    e2e_fail "after SIG$signal to the X server the settings file holds: $(cat "$settings" 2>&1)"
  e2e_log "SIG$signal to the X server: the program ended in order"
  wait "$E2E_XVFB_PID" 2>/dev/null || true
  e2e_start_display
done
e2e_pass
