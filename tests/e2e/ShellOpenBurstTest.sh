#!/usr/bin/env bash
# A burst of hand-offs, as when a user selects many cases in a file manager
# and presses Enter: 150 launchers at once against the running program, first
# on their own, then while 16 idle connections take every place the program
# serves at once. Each time every launcher ends with 0, every file is open
# exactly once in the first program, no other program runs afterwards, and
# the socket is still served by the first program.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/launchers.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_LAUNCHER
E2E_TIMEOUT=120
e2e_start_accessibility

socket="$XDG_RUNTIME_DIR/dravontile.system"
mkdir -p "$HOME/cases"

e2e_start_program
program=$E2E_LAST_PID
e2e_wait_window_matching '^Dravontile' >/dev/null
e2e_wait_for test -S "$socket"
e2e_log "programs before the bursts: $(e2e_count_programs)"

# The names of the documents open in the program, one a line, sorted, as the
# accessibility bus shows the document windows.
open_documents() {
  timeout 300 /usr/bin/python3 "$(dirname "$0")/open_documents.py" "$program"
}

# burst NAME COUNT: COUNT launchers at once, each opening NAME-<n>.dvn.
burst() {
  start_launchers "$1" "$2"
  wait_launchers
}

burst a 150
e2e_running "$program" || e2e_fail "the first program ended"
[ "$(e2e_count_programs)" = 1 ] || e2e_fail "$(e2e_count_programs) programs run after the burst, expected 1"
expected=$(for i in $(seq -w 1 150); do echo "a-$i.dvn"; done)
documents=$(open_documents) || e2e_fail "cannot list the open documents"
[ "$documents" = "$expected" ] ||
  e2e_fail "documents open after the burst differ: $(diff <(echo "$expected") <(echo "$documents") | head -20)"
e2e_screenshot after-burst

# 16 idle connections, each held until the program drops it; the launchers
# wait for places to come free.
holders=()
for i in $(seq 1 16); do
  /usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.connect(sys.argv[1]); time.sleep(30)' "$socket" &
  holders+=($!)
done
sleep 0.5
burst b 150
kill "${holders[@]}" 2>/dev/null || true
[ "$(e2e_count_programs)" = 1 ] || e2e_fail "$(e2e_count_programs) programs run after the second burst, expected 1"
expected=$( (echo "$expected"; for i in $(seq -w 1 150); do echo "b-$i.dvn"; done) | sort)
documents=$(open_documents) || e2e_fail "cannot list the open documents"
[ "$documents" = "$expected" ] ||
  e2e_fail "documents open after the second burst differ: $(diff <(echo "$expected") <(echo "$documents") | head -20)"

# The socket is the first program's: one more request reaches it.
: >"$HOME/cases/last.dvn"
"$DRAVONTILE_LAUNCHER" open "$HOME/cases/last.dvn" || e2e_fail "the last request failed"
[ "$(e2e_count_programs)" = 1 ] || e2e_fail "$(e2e_count_programs) programs run, expected 1"
open_documents | grep -qx 'last.dvn' || e2e_fail "the first program did not open last.dvn"
e2e_log "programs after the bursts: $(e2e_count_programs)"
e2e_pass
