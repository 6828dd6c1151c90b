#!/usr/bin/env bash
# The desktop's print requests through the launcher (dravontile-open), which
# waits until the program has carried the request out:
#   1. printto a printer that does not exist, to a running program: the
#      program shows one message box and goes on; the launcher ends with
#      status 1 and one line on standard error;
#   2. print with no printer installed: the Print dialog; cancelled, the
#      launcher ends with status 0;
#   2b. print into a file that takes no byte (print.pdf being /dev/full):
#      the overwrite question answered Yes, the program's message box; the
#      launcher ends with status 1; then print again, in the same program,
#      into print.pdf, now a healthy file (chosen: no dialog): status 0
#      and a whole PDF file;
#   3. printto a printer that does not exist with no program running: the
#      launcher starts one (hidden), which shows the message box and ends;
#      the launcher ends with status 1.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_LAUNCHER
E2E_TIMEOUT=20

mkdir -p "$HOME/cases"
: >"$HOME/cases/case.dvn"
cd "$HOME/cases"

# launcher_log: the output of the last launcher started (standard error; it
# writes nothing else).
launcher_log() {
  cat "$E2E_ART/$(basename "$DRAVONTILE_LAUNCHER")-$((${#E2E_PIDS[@]} - 1)).log"
}

expect_one_line() {
  local log lines
  log=$(launcher_log)
  lines=$(printf '%s' "$log" | grep -c '')
  [ "$lines" = 1 ] || e2e_fail "launcher wrote $lines lines, expected 1: $log"
  grep -qF "$1" <<<"$log" || e2e_fail "launcher line \"$log\" lacks \"$1\""
}

e2e_start_program -Embedding
program=$E2E_LAST_PID
e2e_wait_window "Dravontile - Dravon1" >/dev/null

# 1.
e2e_start "$DRAVONTILE_LAUNCHER" printto case.dvn NoSuch drv port
launcher=$E2E_LAST_PID
box=$(e2e_wait_window "Dravontile")
e2e_screenshot no-such-printer
e2e_running "$launcher" || e2e_fail "the launcher did not wait for the program"
e2e_key "$box" Return
e2e_wait_exit "$launcher" >/dev/null
[ "$E2E_STATUS" = 1 ] || e2e_fail "printto NoSuch: launcher status $E2E_STATUS, expected 1"
expect_one_line "could not print $HOME/cases/case.dvn on the printer \"NoSuch\""
e2e_window_shown "Dravontile" && e2e_fail "a second message box"
e2e_running "$program" || e2e_fail "the program ended"

# 2.
e2e_start "$DRAVONTILE_LAUNCHER" print case.dvn
launcher=$E2E_LAST_PID
dialog=$(e2e_wait_window "Print")
e2e_screenshot print-dialog
e2e_key "$dialog" Escape
e2e_wait_exit "$launcher" >/dev/null
[ "$E2E_STATUS" = 0 ] || e2e_fail "print cancelled: launcher status $E2E_STATUS, expected 0"
e2e_running "$program" || e2e_fail "the program ended"

# 2b.
ln -s /dev/full print.pdf
e2e_start "$DRAVONTILE_LAUNCHER" print case.dvn
launcher=$E2E_LAST_PID
dialog=$(e2e_wait_window "Print")
box=$(e2e_print_over_existing "$dialog")
e2e_screenshot print-failed
e2e_key "$box" Return
e2e_wait_exit "$launcher" >/dev/null
[ "$E2E_STATUS" = 1 ] || e2e_fail "print into /dev/full: launcher status $E2E_STATUS, expected 1"
rm print.pdf
# The file chosen in the dialog stays chosen: no dialog this time.
e2e_start "$DRAVONTILE_LAUNCHER" print case.dvn
launcher=$E2E_LAST_PID
e2e_wait_exit "$launcher" >/dev/null
[ "$E2E_STATUS" = 0 ] || e2e_fail "print after a failed job: launcher status $E2E_STATUS, expected 0"
tail -c 7 print.pdf | grep -q '%%EOF' || e2e_fail "print.pdf after a failed job is not a whole PDF file"
e2e_running "$program" || e2e_fail "the program ended"
kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null

# 3.
e2e_start "$DRAVONTILE_LAUNCHER" printto case.dvn NoSuch drv port
launcher=$E2E_LAST_PID
box=$(e2e_wait_window "Dravontile")
[ "$(e2e_count_programs)" = 1 ] || e2e_fail "$(e2e_count_programs) programs run, expected 1"
# The started program shows its splash picture first, which takes one key.
e2e_press_until_closed "$box" "Dravontile" Return "$launcher" || true
e2e_wait_exit "$launcher" >/dev/null
[ "$E2E_STATUS" = 1 ] || e2e_fail "printto NoSuch, started: launcher status $E2E_STATUS, expected 1"
expect_one_line "on the printer \"NoSuch\""
no_program() { [ "$(e2e_count_programs)" = 0 ]; }
e2e_wait_for no_program
e2e_pass
