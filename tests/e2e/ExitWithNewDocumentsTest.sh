#!/usr/bin/env bash
# Ending the program the two ways a user does, with a saved document and two
# new ones open (File > New twice), none of them changed:
#   1. File > Exit from the keyboard (Alt+F, X);
#   2. the window manager's close of the main window (openbox's Alt+F4).
# Each time: no prompt, exit status 0, and the settings written at the exit,
# with the saved document in the recent file list.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=20

folder="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications"
settings="$folder/Dravontile.conf"
mkdir -p "$HOME/cases"
: >"$HOME/cases/Case.dvn"

file_exit() { e2e_key "$1" alt+f x; }
window_manager_close() { e2e_key "$1" alt+F4; }

for how in file_exit window_manager_close; do
  rm -rf "$folder"
  e2e_start_program "$HOME/cases/Case.dvn"
  program=$E2E_LAST_PID
  main=$(e2e_wait_window "Dravontile - Case.dvn")
  e2e_close_splash "$main"
  e2e_key "$main" ctrl+n
  e2e_wait_window "Dravontile - Dravon1" >/dev/null
  e2e_key "$main" ctrl+n
  e2e_wait_window "Dravontile - Dravon2" >/dev/null
  [ ! -e "$settings" ] || e2e_fail "$how: settings written before the exit"
  e2e_screenshot "$how-three-documents"

  "$how" "$main"
  deadline=$((SECONDS + E2E_TIMEOUT))
  while e2e_running "$program"; do
    # A prompt is a box with the program's name as its caption.
    e2e_window_shown "Dravontile" && { e2e_screenshot "$how-prompt"; e2e_fail "$how: a prompt"; }
    [ $SECONDS -ge $deadline ] && e2e_fail "$how: the program still runs after ${E2E_TIMEOUT}s"
    sleep 0.2
  done
  e2e_wait_exit "$program" >/dev/null
  [ "$E2E_STATUS" = 0 ] || e2e_fail "$how: exit status $E2E_STATUS, expected 0"

  [ -f "$settings" ] || e2e_fail "$how: no settings file $settings"
  expected="[Recent%20File%20List]
File1=$HOME/cases/Case.dvn"
  [ "$(cat "$settings")" = "$expected" ] ||
    e2e_fail "$how: the settings are not the recent file list with Case.dvn: $(cat "$settings")"
  e2e_log "$how: no prompt, status 0, settings: $(tr '\n' ' ' <"$settings")"
done
e2e_pass
