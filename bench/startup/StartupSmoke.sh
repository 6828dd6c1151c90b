# One round of the start-up benchmark, on a private Xvfb display without a
# window manager and with a temporary home (both from the end-to-end
# harness). No time is judged: it fails only when the benchmark does, e.g.
# when a window does not show.
#
# Usage: bash StartupSmoke.sh HARNESS BENCH_STARTUP

source "$1"
bench=$2
e2e_begin "$0"
"$bench" --smoke || e2e_fail "$bench --smoke failed"
e2e_pass
