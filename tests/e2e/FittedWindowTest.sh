#!/usr/bin/env bash
# Fitted windows under openbox show the form's whole width with no needless
# horizontal scroll bar: on a 1280x1024 screen the first document window and,
# after Ctrl+F4 and Ctrl+N, the next one; on a 1920x1080 screen the window at
# the main window's default size. A start for the desktop's request (/dde)
# gets the main window a plain start gets once its first document opens, and
# so does a start whose record of the form's font measure is wrong (fonts
# changed since): the form is laid out again and the window fitted anew.
# The About box asks for a close box only. Screenshots of
# each fitted window stay in <artifacts>/FittedWindow-<size>/.
source "$(dirname "$0")/harness.sh"
e2e_on_each_screen "$0" "$@"
e2e_begin "FittedWindow-$1"
e2e_start_accessibility

# no_horizontal_bar NAME: the program shows no horizontal scroll bar, and a
# vertical one (the form is taller than any of these screens).
no_horizontal_bar() {
  local bars
  bars=$(e2e_a11y bars)
  printf '%s\n' "$bars" >"$E2E_ART/$1-bars.txt"
  grep -q '^horizontal' <<<"$bars" && e2e_fail "$1: a horizontal scroll bar shows: $bars"
  grep -q '^vertical' <<<"$bars" || e2e_fail "$1: no vertical scroll bar shows: $bars"
  e2e_log "$1: scroll bars: $(tr '\n' ' ' <<<"$bars")"
}

# main_size WINDOW: "W H" of a window's inside.
main_size() {
  timeout 5 xwininfo -id "$1" | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }'
}

e2e_start_form
pid=$E2E_LAST_PID
main=$E2E_MAIN
no_horizontal_bar first
e2e_screenshot "fitted-$1"
plain=$(main_size "$main")

if [ "$1" = 1280x1024 ]; then
  e2e_key "$main" ctrl+F4
  e2e_wait_window "Dravontile" >/dev/null
  e2e_key "$main" ctrl+n
  e2e_wait_window "Dravontile - Dravon2" >/dev/null
  e2e_a11y frame "Dravontile - Dravon2"
  sleep 0.5
  no_horizontal_bar "after Ctrl+F4, Ctrl+N"
  e2e_screenshot "fitted-after-ctrl-n-$1"

  # The About box asks the window manager for a close box and no minimise
  # or maximise button (Motif hints: functions without MINIMIZE 0x8 and
  # MAXIMIZE 0x10, decorations without their buttons 0x20 and 0x40).
  # openbox 3.6 takes no button away on such hints ("don't let mwm hints
  # kill any buttons") and still offers minimising a dialog: what it allows
  # is logged, not judged.
  e2e_key "$main" alt+h a
  about=$(e2e_wait_window "About Dravontile")
  hints=$(timeout 5 xprop -id "$about" _MOTIF_WM_HINTS)
  e2e_log "About box: $hints; the window manager allows: $(timeout 5 xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)"
  read -r functions decorations < <(sed 's/.*= //; s/,//g' <<<"$hints" | awk '{ print $2, $3 }')
  [ $((functions & 0x4)) -ne 0 ] || [ $((functions & 0x20)) -ne 0 ] ||
    e2e_fail "About box asks for no close box: $hints"
  [ $((functions & 0x18)) -eq 0 ] && [ $((decorations & 0x60)) -eq 0 ] ||
    e2e_fail "About box asks for a minimise or maximise button: $hints"
  e2e_key "$about" Return
  e2e_wait_window_gone "About Dravontile"
  e2e_key "$main" ctrl+q 2>/dev/null || true
  kill -TERM "$pid"
  e2e_wait_exit "$pid" >/dev/null

  # /dde, then the desktop's open request: the plain start's size.
  e2e_require DRAVONTILE_LAUNCHER
  : >"$E2E_ROOT/case.dvn"
  e2e_start_program /dde
  pid=$E2E_LAST_PID
  e2e_start "$DRAVONTILE_LAUNCHER" open "$E2E_ROOT/case.dvn"
  main=$(e2e_wait_window "Dravontile - case.dvn")
  sleep 0.5
  dde=$(main_size "$main")
  [ "$dde" = "$plain" ] || e2e_fail "a /dde start's main window is $dde, a plain start's $plain"
  e2e_log "main window $dde after /dde, as after a plain start"
  # Whichever program shows the window ends: on a slow machine the launcher
  # may start its own before the /dde program listens, which then leaves.
  shown=$(timeout 5 xprop -id "$main" _NET_WM_PID | sed 's/.*= //')
  for program in "$pid" "$shown"; do
    kill -TERM "$program" 2>/dev/null || true
  done
  e2e_wait_exit "$pid" >/dev/null
  e2e_wait_for bash -c "! kill -0 $shown 2>/dev/null"

  units="$XDG_CACHE_HOME/Dravontile/dialog-units"
  [ -f "$units" ] || e2e_fail "no record of the form's font measure after a start"
  sed -i 's/\t6\t13$/\t7\t14/' "$units"
  grep -q $'\t7\t14$' "$units" || e2e_fail "the record does not read as expected: $(cat "$units")"
  e2e_start_form
  pid=$E2E_LAST_PID
  e2e_wait_for grep -q $'\t6\t13$' "$units"
  sleep 0.5
  corrected=$(main_size "$E2E_MAIN")
  [ "$corrected" = "$plain" ] ||
    e2e_fail "after a wrong record the main window is $corrected, a plain start's $plain"
  no_horizontal_bar "after a wrong record"
  e2e_screenshot "fitted-after-wrong-record-$1"
fi
e2e_pass
