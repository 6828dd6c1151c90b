# Bursts of launchers for the hand-off tests (ShellOpen*Test.sh), sourced
# after harness.sh.

# start_launchers NAME COUNT: COUNT launchers at once, each opening a new
# empty $HOME/cases/NAME-<n>.dvn (n from 01 or 001), with its output in
# <artifacts>/launcher-NAME-<n>.log; their process ids in LAUNCHER_PIDS.
start_launchers() {
  local name=$1 count=$2 i
  mkdir -p "$HOME/cases"
  LAUNCHER_PIDS=()
  for i in $(seq -w 1 "$count"); do
    : >"$HOME/cases/$name-$i.dvn"
  done
  for i in $(seq -w 1 "$count"); do
    "$DRAVONTILE_LAUNCHER" open "$HOME/cases/$name-$i.dvn" >"$E2E_ART/launcher-$name-$i.log" 2>&1 &
    LAUNCHER_PIDS+=($!)
  done
}

# wait_launchers: waits for every launcher of LAUNCHER_PIDS and fails the
# test, with what they wrote, unless each ended with 0.
wait_launchers() {
  local pid failed=0
  for pid in "${LAUNCHER_PIDS[@]}"; do
    wait "$pid" || failed=$((failed + 1))
  done
  [ "$failed" = 0 ] ||
    e2e_fail "$failed of ${#LAUNCHER_PIDS[@]} launchers failed: $(cat "$E2E_ART"/launcher-*.log | sort | uniq -c)"
}
