#!/usr/bin/env bash
# Qt's own command-line options are not Qt's here: the program reads the
# whole command line by its own rules, where they are switches (ignored)
# and parameters (a file name), while Qt's environment variables still work
# (the harness chooses the platform with QT_QPA_PLATFORM):
#   1. "-reverse -Embedding": an ordinary start, laid out left to right (the
#      menu bar starts at the left edge, nothing at the right);
#   2. "-platform nosuch": "nosuch" is the file to open, which is not there:
#      the file-error message, then status 1 (not Qt's abort).
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=20
mkdir -p "$HOME/cases"
cd "$HOME/cases"

# darkest WINDOW-PNG X Y: the darkest grey level (0 black .. 1 white) of the
# 60 x 14 pixels at X,Y of a window picture.
darkest() {
  convert "$1" -crop "60x14+$2+$3" +repage -colorspace Gray -format '%[fx:minima]' info:
}

# 1.
e2e_start_program -reverse -Embedding
program=$E2E_LAST_PID
main=$(e2e_wait_window "Dravontile - Dravon1")
picture="$E2E_ART/main-window.png"
# Looked at until it holds: a window just mapped may not be painted yet.
menu_bar_from_the_left() {
  timeout 15 import -window "$main" "$picture" || e2e_fail "no picture of the main window"
  width=$(identify -format '%w' "$picture")
  left=$(darkest "$picture" 4 4)
  right=$(darkest "$picture" $((width - 64)) 4)
  e2e_log "menu bar darkest grey: left $left, right $right (window $width px wide)"
  awk -v l="$left" -v r="$right" 'BEGIN { exit !(l < 0.5 && r > 0.7) }'
}
e2e_wait_for menu_bar_from_the_left
e2e_running "$program" || e2e_fail "the program ended"
kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null

# 2.
e2e_start_program -platform nosuch
program=$E2E_LAST_PID
box=$(e2e_wait_window "Dravontile")
e2e_screenshot platform-option
e2e_press_until_closed "$box" "Dravontile" Return "$program" || true
e2e_wait_exit "$program" >/dev/null
[ "$E2E_STATUS" = 1 ] || e2e_fail "-platform nosuch ended with status $E2E_STATUS, expected 1"
e2e_pass
