#!/usr/bin/env bash
# `dravontile /p FILE` shows the splash picture as its (hidden) main frame
# is made, centred on the screen, while the Print dialog (no printer is
# installed) asks; the first press closes the picture, the next cancels
# the dialog, and the program ends with status 0. The screenshot with the
# picture stays in the artifacts (splash-with-p.png).
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PICTURES

mkdir -p "$HOME/cases"
: >"$HOME/cases/case.dvn"
cd "$HOME/cases"

e2e_start_program /p "$HOME/cases/case.dvn"
pid=$E2E_LAST_PID
e2e_wait_splash >/dev/null
splash=$(e2e_splash_window)
e2e_screenshot splash-with-p
read -r x y w h <<<"$(timeout 5 xwininfo -id "$splash" | awk '
  /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
  /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }')"
read -r sw sh <<<"$(timeout 5 xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')"
dx=$((x + w / 2 - sw / 2))
dy=$((y + h / 2 - sh / 2))
# Centred on the work area: openbox's has no panel, so the screen's middle.
[ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
  e2e_fail "the splash picture is at $x,$y (${w}x$h), not centred on the ${sw}x$sh screen"
# The main window never shows.
e2e_search --onlyvisible --name '^Dravontile' >/dev/null &&
  e2e_fail "the main window shows during a print run"

dialog=$(e2e_wait_window "Print")
e2e_press_until_closed "$dialog" "Print" Escape "$pid" ||
  e2e_fail "the Print dialog is still open after five presses of Escape"
e2e_wait_exit "$pid" >/dev/null
[ "$E2E_STATUS" = 0 ] || e2e_fail "/p cancelled in the Print dialog ended with status $E2E_STATUS"
e2e_pass
