#!/usr/bin/env bash
# A launcher that ends while the program carries its request out (the user
# presses Ctrl+C, the file manager gives up) leaves the program unharmed:
#   1. `dravontile-open open MISSING`: the program says the file was not
#      found; the launcher is killed; Return closes the box;
#   2. `dravontile-open print FILE` with no printer: the Print dialog; the
#      launcher is killed; Escape cancels the dialog.
# Each time the program runs on and serves the next request; at the end it
# ends with status 0 when asked to.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_LAUNCHER
E2E_TIMEOUT=20

socket="$XDG_RUNTIME_DIR/dravontile.system"
mkdir -p "$HOME/cases"
: >"$HOME/cases/kept.dvn"
: >"$HOME/cases/next.dvn"

e2e_start_program "$HOME/cases/kept.dvn"
program=$E2E_LAST_PID
e2e_wait_window_matching '^Dravontile - kept\.dvn' >/dev/null
e2e_wait_for test -S "$socket"

# gone ARGS... -- TITLE KEY: starts the launcher with ARGS, waits for the
# window TITLE, kills the launcher, then presses KEY in the window.
gone() {
  local args=() window launcher
  while [ "$1" != -- ]; do args+=("$1"); shift; done
  shift
  e2e_start "$DRAVONTILE_LAUNCHER" "${args[@]}"
  launcher=$E2E_LAST_PID
  window=$(e2e_wait_window "$1")
  e2e_running "$launcher" || e2e_fail "the launcher did not wait for the program"
  kill -TERM "$launcher"
  e2e_wait_exit "$launcher" >/dev/null
  # The program notices the launcher gone while its window is up.
  sleep 0.5
  e2e_screenshot "launcher-gone-${args[0]}"
  # A splash picture still up takes the first key.
  e2e_press_until_closed "$window" "$1" "$2" "$program" ||
    e2e_fail "\"$1\" stayed open after five presses of $2"
  sleep 0.5
  e2e_running "$program" || e2e_fail "the program ended after ${args[*]}: $(cat "$E2E_ART"/dravontile-0.log)"
}

gone open "$HOME/cases/deleted.dvn" -- Dravontile Return
gone print "$HOME/cases/kept.dvn" -- Print Escape

"$DRAVONTILE_LAUNCHER" open "$HOME/cases/next.dvn" || e2e_fail "the next request failed"
e2e_wait_window_matching '^Dravontile - next\.dvn' >/dev/null
kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null
[ "$E2E_STATUS" = 0 ] || e2e_fail "the program ended with status $E2E_STATUS, expected 0"
e2e_pass
