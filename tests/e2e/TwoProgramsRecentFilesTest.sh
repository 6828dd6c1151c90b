#!/usr/bin/env bash
# Two programs started plainly (as a desktop's menu does), each opening its
# own file, that end together (one SIGTERM to both) or 2 s apart: the
# settings file left holds both files in front of the recent file both
# started with; neither program wipes out what the other stored.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=30

settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Dravontile.conf"
mkdir -p "$HOME/cases" "$(dirname "$settings")"
: >"$HOME/cases/Smith.dvn"
: >"$HOME/cases/Jones.dvn"

for gap in 0 2; do
  printf '[Recent%%20File%%20List]\nFile1=%s\n' "$HOME/cases/Earlier.dvn" >"$settings"
  e2e_start_program "$HOME/cases/Smith.dvn"
  first=$E2E_LAST_PID
  e2e_wait_window_matching 'Smith\.dvn' >/dev/null
  e2e_start_program "$HOME/cases/Jones.dvn"
  second=$E2E_LAST_PID
  e2e_wait_window_matching 'Jones\.dvn' >/dev/null
  if [ "$gap" = 0 ]; then
    kill -TERM "$first" "$second"
  else
    kill -TERM "$first"
    sleep "$gap"
    kill -TERM "$second"
  fi
  e2e_wait_exit "$first" >/dev/null
  [ "$E2E_STATUS" = 0 ] || e2e_fail "gap $gap s: the first program ended with status $E2E_STATUS"
  e2e_wait_exit "$second" >/dev/null
  [ "$E2E_STATUS" = 0 ] || e2e_fail "gap $gap s: the second program ended with status $E2E_STATUS"
  stored=$(cat "$settings")
  e2e_log "gap $gap s: the settings file holds: $stored"
  # Which program wrote last decides the order of the two.
  expected_either="[Recent%20File%20List]
File1=$HOME/cases/Jones.dvn
File2=$HOME/cases/Smith.dvn
File3=$HOME/cases/Earlier.dvn"
  expected_or="[Recent%20File%20List]
File1=$HOME/cases/Smith.dvn
File2=$HOME/cases/Jones.dvn
File3=$HOME/cases/Earlier.dvn"
  [ "$stored" = "$expected_either" ] || [ "$stored" = "$expected_or" ] ||
    e2e_fail "gap $gap s: the settings file holds: $stored"
  if [ "$gap" != 0 ]; then
    [ "$stored" = "$expected_either" ] ||
      e2e_fail "gap $gap s: the program that ended last is not in front: $stored"
  fi
done
e2e_pass
