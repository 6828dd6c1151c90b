#!/usr/bin/env bash
# A print job that fails says so and ends the program with status 1: "/p"
# with no printer installed, the Print dialog's PDF file (print.pdf in the
# working folder) being /dev/full, which takes no byte. The overwrite
# question is answered Yes; the message box names the file and the reason
# (screenshot print-failed.png); status 1. Then "/p" to a healthy file:
# status 0 and a whole PDF file.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=20

mkdir -p "$HOME/cases"
: >"$HOME/cases/case.dvn"
cd "$HOME/cases"
ln -s /dev/full print.pdf

e2e_start_program /p "$HOME/cases/case.dvn"
program=$E2E_LAST_PID
dialog=$(e2e_wait_window "Print")
# The splash picture shows over the dialog and takes the first key press.
e2e_wait_splash_gone
box=$(e2e_print_over_existing "$dialog")
e2e_screenshot print-failed
e2e_press_until_closed "$box" "Dravontile" Return "$program" || e2e_fail "the message box stays"
e2e_wait_exit "$program" >/dev/null
[ "$E2E_STATUS" = 1 ] || e2e_fail "/p into /dev/full: status $E2E_STATUS, expected 1"

rm print.pdf
e2e_start_program /p "$HOME/cases/case.dvn"
program=$E2E_LAST_PID
dialog=$(e2e_wait_window "Print")
e2e_press_until_closed "$dialog" "Print" Return "$program" || e2e_fail "the Print dialog stays"
e2e_wait_exit "$program" >/dev/null
[ "$E2E_STATUS" = 0 ] || e2e_fail "/p into print.pdf: status $E2E_STATUS, expected 0"
tail -c 7 print.pdf | grep -q '%%EOF' || e2e_fail "print.pdf is not a whole PDF file"
e2e_pass
