#!/usr/bin/env bash
# Hand-offs to a program that stops answering or goes away:
#   1. a stopped program (SIGSTOP): the launcher waits no longer than its
#      bound for a sign of life (shortened for the test), then says "the
#      program did not answer" and ends with status 1; the program, let go
#      on, runs on and serves;
#   2. the program killed (SIGKILL) in the middle of a burst of 100
#      launchers: every launcher still ends with 0 (those whose connection
#      broke start a new program or find it and send again), one program
#      runs afterwards, and it has each file it opened open once.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/launchers.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_LAUNCHER
E2E_TIMEOUT=60
e2e_start_accessibility

socket="$XDG_RUNTIME_DIR/dravontile.system"
mkdir -p "$HOME/cases"
: >"$HOME/cases/stopped.dvn"
: >"$HOME/cases/resumed.dvn"

e2e_start_program
program=$E2E_LAST_PID
e2e_wait_window_matching '^Dravontile' >/dev/null
e2e_wait_for test -S "$socket"

# 1.
kill -STOP "$program"
start=$SECONDS
status=0
AFX_SHELL_ANSWER_WAIT_MS=2000 timeout 30 "$DRAVONTILE_LAUNCHER" open "$HOME/cases/stopped.dvn" \
  2>"$E2E_ART/stopped.log" || status=$?
e2e_log "the launcher ended with $status after $((SECONDS - start)) s"
[ "$status" = 1 ] || e2e_fail "to a stopped program the launcher ended with $status, expected 1"
[ "$(cat "$E2E_ART/stopped.log")" = "dravontile-open: the program did not answer" ] ||
  e2e_fail "the launcher wrote: $(cat "$E2E_ART/stopped.log")"
kill -CONT "$program"
"$DRAVONTILE_LAUNCHER" open "$HOME/cases/resumed.dvn" || e2e_fail "the resumed program did not serve"
e2e_wait_window_matching 'resumed\.dvn' >/dev/null

# 2.
start_launchers k 100
# Killed once a launcher has its answer, while the others wait for theirs.
some_ended() {
  local pid
  for pid in "${LAUNCHER_PIDS[@]}"; do
    kill -0 "$pid" 2>/dev/null || return 0
  done
  return 1
}
e2e_wait_for some_ended
kill -KILL "$program"
e2e_log "the program was killed"
wait_launchers
[ "$(e2e_count_programs)" = 1 ] || e2e_fail "$(e2e_count_programs) programs run, expected 1"
program=$(e2e_program_pids)
documents=$(timeout 300 /usr/bin/python3 "$(dirname "$0")/open_documents.py" "$program") ||
  e2e_fail "cannot list the open documents"
count=$(grep -c '^k-[0-9]*\.dvn$' <<<"$documents" || true)
e2e_log "the new program has $count files of the burst open"
[ "$count" -gt 0 ] || e2e_fail "the new program has none of the burst's files open: $documents"
duplicates=$(sort <<<"$documents" | uniq -d)
[ -z "$duplicates" ] || e2e_fail "files open twice: $duplicates"
e2e_screenshot after-restart
e2e_pass
