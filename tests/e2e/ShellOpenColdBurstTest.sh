#!/usr/bin/env bash
# A burst of hand-offs with no program running: 30 launchers at once start
# one program between them (one launcher starts it, the others wait for it),
# every launcher ends with 0 (the program opened its file), and afterwards
# one program runs, whose recent files at exit are files of the burst.
source "$(dirname "$0")/harness.sh"
source "$(dirname "$0")/launchers.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_LAUNCHER
E2E_TIMEOUT=60
start_launchers c 30
wait_launchers
e2e_wait_window_matching '^Dravontile - c-[0-9]+\.dvn' >/dev/null
[ "$(e2e_count_programs)" = 1 ] || e2e_fail "$(e2e_count_programs) programs run, expected 1"
program=$(e2e_program_pids)
kill -TERM "$program"
e2e_wait_for bash -c "! kill -0 $program 2>/dev/null"
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Dravontile.conf"
[ "$(grep -c "^File[1-4]=$HOME/cases/c-[0-9]*\.dvn$" "$settings")" = 4 ] ||
  e2e_fail "the settings hold: $(cat "$settings" 2>&1)"
e2e_pass
