#!/usr/bin/env bash
# Ending by a signal, and programs started for the desktop:
#   1. SIGTERM (a logout, `kill`), SIGINT and SIGHUP end the program as File >
#      Exit does: status 0, the two files opened in the session are the
#      recent files in the settings file, and no socket file stays behind;
#      started under `nohup`, the program lives on after SIGHUP;
#   2. with no program running, `dravontile-open open FILE | cat` ends while
#      the program it started runs on (the program does not hold the
#      launcher's output);
#   3. a program started for the desktop's request (`/dde`) that gets none
#      ends by itself once its wait is over (shortened for the test).
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_LAUNCHER
E2E_TIMEOUT=30

socket="$XDG_RUNTIME_DIR/dravontile.system"
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Dravontile.conf"
mkdir -p "$HOME/cases"
: >"$HOME/cases/Smith.dvn"
: >"$HOME/cases/Jones.dvn"

for signal in TERM INT HUP; do
  rm -f "$settings"
  # A shell without job control starts a background program with SIGINT
  # ignored, and the program leaves an ignored signal ignored: it starts here
  # with SIGINT's default action, as from a terminal.
  e2e_start env --default-signal=INT "$DRAVONTILE_PROGRAM"
  program=$E2E_LAST_PID
  e2e_wait_window_matching '^Dravontile' >/dev/null
  e2e_wait_for test -S "$socket"
  "$DRAVONTILE_LAUNCHER" open "$HOME/cases/Smith.dvn" || e2e_fail "Smith.dvn did not open"
  "$DRAVONTILE_LAUNCHER" open "$HOME/cases/Jones.dvn" || e2e_fail "Jones.dvn did not open"
  kill "-$signal" "$program"
  e2e_wait_exit "$program" >/dev/null; status=$E2E_STATUS
  [ "$status" = 0 ] || e2e_fail "after SIG$signal the program ended with status $status"
  [ ! -e "$socket" ] || e2e_fail "after SIG$signal the socket file stayed behind"
  expected="[Recent%20File%20List]
File1=$HOME/cases/Jones.dvn
File2=$HOME/cases/Smith.dvn"
  [ "$(cat "$settings" 2>/dev/null)" = "$expected" ] ||
    e2e_fail "after SIG$signal the settings file holds: $(cat "$settings" 2>&1)"
done

# Under nohup SIGHUP stays ignored: the program answers a request after it.
e2e_start nohup "$DRAVONTILE_PROGRAM"
program=$E2E_LAST_PID
e2e_wait_window_matching '^Dravontile' >/dev/null
e2e_wait_for test -S "$socket"
kill -HUP "$program"
"$DRAVONTILE_LAUNCHER" open "$HOME/cases/Smith.dvn" || e2e_fail "after SIGHUP under nohup Smith.dvn did not open"
e2e_running "$program" || e2e_fail "SIGHUP ended the program started under nohup"
kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null
[ "$E2E_STATUS" = 0 ] || e2e_fail "after SIGTERM the nohup program ended with status $E2E_STATUS"

# The launcher's output is a pipe: the pipe ends with the launcher.
start=$SECONDS
timeout 20 bash -c '"$1" open "$2" | cat' _ "$DRAVONTILE_LAUNCHER" "$HOME/cases/Smith.dvn" ||
  e2e_fail "the launcher with its output in a pipe did not end (status $?)"
e2e_log "launcher and pipe ended after $((SECONDS - start)) s"
e2e_wait_window_matching 'Smith\.dvn' >/dev/null
[ "$(e2e_count_programs)" = 1 ] || e2e_fail "$(e2e_count_programs) programs run, expected 1"
program=$(e2e_program_pids)
kill -TERM "$program"
e2e_wait_for bash -c "! kill -0 $program 2>/dev/null"

# Started for a request that never comes, with the wait shortened from its
# 20 s (AFX_SHELL_REQUEST_WAIT_MS): the program waits on its socket, then
# ends by itself, not before the wait is over.
wait_ms=2000
started_ms=$(date +%s%3N)
AFX_SHELL_REQUEST_WAIT_MS=$wait_ms e2e_start_program /dde
program=$E2E_LAST_PID
e2e_wait_for test -S "$socket"
e2e_wait_exit "$program" >/dev/null; status=$E2E_STATUS
waited_ms=$(($(date +%s%3N) - started_ms))
e2e_log "the /dde program ended after $waited_ms ms"
[ "$status" = 0 ] || e2e_fail "the waiting /dde program ended with status $status"
[ "$waited_ms" -ge "$wait_ms" ] ||
  e2e_fail "the /dde program ended after $waited_ms ms, before its wait of $wait_ms ms"
[ ! -e "$socket" ] || e2e_fail "the /dde program left its socket file behind"
e2e_pass
