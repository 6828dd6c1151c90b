# Runs the start-up benchmark on a private Xvfb display with a window
# manager and a temporary home, from the end-to-end harness. No time is
# judged: it fails only when the benchmark does, e.g. when a window does not
# show.
#
# Usage: bash StartupOnDesktop.sh BENCH_STARTUP [ARGS...]
#   e.g. --smoke for one round (the test command's smoke run)

source "$(dirname "$0")/../../tests/e2e/harness.sh"
bench=$1
shift
e2e_begin "$0"
"$bench" "$@" || e2e_fail "$bench $* failed"
e2e_pass
