#!/usr/bin/env bash
# The exit status of a start that ends by itself, and what it says first:
#   1. "/p" with a file that cannot be opened: the file-error box, status 1;
#   2. "/p" with no printer: the Print dialog; cancelled, status 0;
#   3. the same, accepted: the page goes to the PDF file, status 0;
#   4. "/pt" on a printer that does not exist: one message box, status 1;
#   5. "/unregister": its message, status 0.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=20

mkdir -p "$HOME/cases"
: >"$HOME/cases/case.dvn"
# The Print dialog proposes its PDF file in the working folder.
cd "$HOME/cases"

# answer TITLE KEY PID: presses KEY in the window titled TITLE until it has
# gone or PID has ended. (The splash window takes the first key press when it
# is still up; the window is then still there and gets another.)
answer() {
  local title=$1 key=$2 pid=$3 window
  window=$(e2e_wait_window "$title")
  e2e_press_until_closed "$window" "$title" "$key" "$pid" ||
    e2e_fail "window \"$title\" still open after five presses of $key"
}

# expect_status STATUS WHAT: the last program started ends with STATUS, with
# no further message box of its own.
expect_status() {
  local pid=$E2E_LAST_PID
  e2e_wait_exit "$pid" >/dev/null
  [ "$E2E_STATUS" = "$1" ] || e2e_fail "$2: status $E2E_STATUS, expected $1"
  e2e_log "$2: status $E2E_STATUS"
}

# 1.
e2e_start_program /p "$HOME/cases/missing.dvn"
answer "Dravontile" Return "$E2E_LAST_PID"
expect_status 1 "/p of a missing file"

# 2. and 3. No printer is installed: the Print dialog asks.
e2e_start_program /p "$HOME/cases/case.dvn"
e2e_wait_window "Print" >/dev/null
e2e_screenshot print-dialog
answer "Print" Escape "$E2E_LAST_PID"
expect_status 0 "/p cancelled in the Print dialog"
[ -z "$(find "$HOME" -name '*.pdf')" ] || e2e_fail "a cancelled print wrote $(find "$HOME" -name '*.pdf')"

e2e_start_program /p "$HOME/cases/case.dvn"
answer "Print" Return "$E2E_LAST_PID"
expect_status 0 "/p printed to a file"
pdf=$(find "$HOME" -name '*.pdf' | head -n 1)
{ [ -n "$pdf" ] && head -c 4 "$pdf" | grep -q '%PDF'; } || e2e_fail "/p wrote no PDF file"

# 4. One press of Return, once the splash picture has gone, must end it:
# a second message box would keep the program running.
e2e_start_program /pt "$HOME/cases/case.dvn" NoSuch drv port
box=$(e2e_wait_window "Dravontile")
# Its timer closes the splash picture after four seconds.
e2e_wait_splash_gone
e2e_screenshot no-such-printer
e2e_key "$box" Return
expect_status 1 "/pt on a printer that does not exist"

# 5.
e2e_start_program /unregister
answer "Dravontile" Return "$E2E_LAST_PID"
expect_status 0 "/unregister"

e2e_pass
