# Runs the start-up benchmark on a private Xvfb display with a window
# manager and a temporary home, from the end-to-end harness. No time is
# judged: it fails only when the benchmark does, e.g. when a window does not
# show. With --lean (the lean bare Qt program as the reference) the window
# manager is stopped first: that comparison runs on the bare X server.
#
# Usage: bash StartupOnDesktop.sh BENCH_STARTUP [ARGS...]
#   e.g. --smoke for one round (the test command's smoke run)

source "$(dirname "$0")/../../tests/e2e/harness.sh"
bench=$1
shift
e2e_begin "$0"
for arg in "$@"; do
  if [ "$arg" = --lean ] && [ -n "$E2E_WM_PID" ]; then
    kill -TERM "$E2E_WM_PID"
    _e2e_reap "$E2E_WM_PID" 5 || e2e_fail "the window manager did not end"
    E2E_WM_PID=""
    e2e_log "window manager stopped: the lean comparison runs without one"
  fi
done
"$bench" "$@" || e2e_fail "$bench $* failed"
e2e_pass
