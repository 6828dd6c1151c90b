#!/usr/bin/env bash
# The unregister switches: "/unregister" (any case) removes the desktop
# registration (with the folders and caches it made), the settings file and
# the record of the form's font measures,
# shows its message, ends, and writes no settings at exit; with "-Embedding"
# as well it shows no message.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
# The main window, with or without the new document in its caption.
MAIN_WINDOW='^Dravontile( - Dravon1)?$'
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=20

entry="$XDG_DATA_HOME/applications/dravontile.desktop"
package="$XDG_DATA_HOME/mime/packages/dravontile.xml"
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Dravontile.conf"
units="$XDG_CACHE_HOME/Dravontile/dialog-units"

# A start leaves a registration; a settings file as an earlier run wrote it.
register_and_remember() {
  e2e_start_program
  local pid=$E2E_LAST_PID
  e2e_wait_window_matching "$MAIN_WINDOW" >/dev/null
  kill -TERM "$pid"
  e2e_wait_exit "$pid" >/dev/null
  [ -f "$entry" ] && [ -f "$package" ] || e2e_fail "the start left no registration"
  [ -f "$units" ] || e2e_fail "the start left no record of the form's font measures"
  mkdir -p "$(dirname "$settings")"
  printf '[Recent File List]\nFile1=%s\n[Settings]\nPreviewPages=2\n' "$HOME/a.dvn" >"$settings"
}

expect_removed() {
  [ ! -e "$entry" ] || e2e_fail "$1: desktop entry still there"
  [ ! -e "$package" ] || e2e_fail "$1: MIME package still there"
  [ ! -e "$settings" ] || e2e_fail "$1: settings file still there (or written again at exit)"
  [ ! -e "$units" ] && [ ! -e "$(dirname "$units")" ] ||
    e2e_fail "$1: the record of the font measures or its folder is still there"
  # Nor the folders and the desktop's caches that the registration made.
  local left
  left=$(cd "$XDG_DATA_HOME" && find . -mindepth 1)
  [ -z "$left" ] || e2e_fail "$1: left in the data folder:"$'\n'"$left"
}

register_and_remember
e2e_start_program /unregister
pid=$E2E_LAST_PID
# The message box has the program's title as its caption; Return confirms
# it. (Should a splash window take the first key press, the box is still
# there and gets another.)
box=$(e2e_wait_window "Dravontile")
e2e_screenshot unregister-message
e2e_press_until_closed "$box" "Dravontile" Return "$pid" || true
e2e_wait_exit "$pid" >/dev/null; status=$E2E_STATUS
e2e_log "/unregister ended with status $status"
expect_removed "/unregister"

register_and_remember
e2e_start_program -UNREGSERVER -Embedding
e2e_wait_exit "$E2E_LAST_PID" >/dev/null; status=$E2E_STATUS
expect_removed "-UNREGSERVER -Embedding"
e2e_pass
