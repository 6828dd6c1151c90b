#!/usr/bin/env bash
# The splash picture under a window manager: owned by the main window and in
# front of it, whole and unobstructed on screen, centred on the work area,
# not kept above other programs' windows, without a taskbar entry; it stays
# in front when the main window is activated; a click on the main window's
# menu bar closes it and opens no menu, and the next click opens the menu.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PICTURES

# "X Y W H" of a window's inside, on the screen.
window_rect() {
  timeout 5 xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print x, y, w, h }'
}

# Index of a window in the window manager's stacking list, bottom first.
stacking_index() {
  timeout 5 xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' |
    awk -v w="$(printf '0x%x' "$1")" '$1 == w { print NR; found = 1 } END { exit !found }'
}

visible_program_windows() {
  { e2e_search --onlyvisible --classname dravontile || true; } | wc -l
}

# The splash window is stacked in front of the main window.
check_stacking() {
  local splash_at main_at
  splash_at=$(stacking_index "$splash") || e2e_fail "$1: the splash window is not managed (closed?)"
  main_at=$(stacking_index "$main") || e2e_fail "$1: the main window is not managed"
  [ "$splash_at" -gt "$main_at" ] ||
    e2e_fail "$1: the splash window is stacked below the main window"
}

# The screen shows the splash picture whole where the splash window is, once
# the program has painted it (a window just mapped or raised may show black
# until then): looked at again until it does, while the window is there.
check_pixels() {
  local x y w h differing=""
  while :; do
    read -r x y w h <<<"$(window_rect "$splash")"
    [ -n "$h" ] || e2e_fail "$1: the splash window closed before the screen showed its picture (${differing:-?} pixels differed)"
    e2e_screenshot "$2"
    convert "$E2E_ART/$2.png" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_ROOT/crop.png"
    differing=$(compare -fuzz 2% -metric AE "$E2E_ROOT/crop.png" "$DRAVONTILE_PICTURES/splash102.png" null: 2>&1 || true)
    e2e_log "$1: $differing of 164840 pixels differ from the picture"
    [ "$differing" -le 1600 ] && return 0
    sleep 0.2
  done
}

# start: runs the program and waits for its main window ($main) and its
# splash window ($splash). Each part below runs a program of its own, so
# that it is done within the picture's four seconds.
start() {
  [ -n "${program:-}" ] && { kill -TERM "$program"; e2e_wait_exit "$program" >/dev/null; }
  e2e_start_program
  program=$E2E_LAST_PID
  main=$(e2e_wait_window "Dravontile - Dravon1")
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until splash=$(e2e_splash_window); do
    [ $SECONDS -ge $deadline ] && e2e_fail "no splash window within ${E2E_TIMEOUT}s"
    sleep 0.1
  done
}

# 1. In front of the main window, owned by it, neither above all windows nor
# in the taskbar, centred on the work area.
start
# What the window manager knows first, while the picture surely shows.
check_stacking "at start"
transient=$(timeout 5 xprop -id "$splash" WM_TRANSIENT_FOR) || e2e_fail "the splash window closed too early"
states=$(timeout 5 xprop -id "$splash" _NET_WM_STATE) || e2e_fail "the splash window closed too early"
read -r x y w h <<<"$(window_rect "$splash")"
check_pixels "at start" openbox-splash-over-main
owner=$(sed -n 's/.*# //p' <<<"$transient")
[ -n "$owner" ] && [ "$((owner))" = "$main" ] ||
  e2e_fail "the splash window is not owned by the main window ($transient)"
e2e_log "splash window states: $states"
case "$states" in *_NET_WM_STATE_ABOVE*) e2e_fail "the splash window is kept above all windows" ;; esac
case "$states" in *_NET_WM_STATE_SKIP_TASKBAR*) ;; *) e2e_fail "the splash window would show in the taskbar" ;; esac
read -r wx wy ww wh _ <<<"$(timeout 5 xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')"
off_x=$((2 * x + w - 2 * wx - ww))
off_y=$((2 * y + h - 2 * wy - wh))
[ "${off_x#-}" -le 4 ] && [ "${off_y#-}" -le 4 ] ||
  e2e_fail "splash at $x,$y ${w}x$h is not centred on the work area $wx,$wy ${ww}x$wh"

# 2. Activating the main window keeps the picture in front of it.
start
e2e_activate "$main"
check_stacking "main window activated"
check_pixels "main window activated" openbox-splash-over-active-main

# 3. A click on the menu bar's first item closes the picture and is
# swallowed; the next click opens the menu.
start
before=$(visible_program_windows)
e2e_splash_window >/dev/null || e2e_fail "the splash window closed before the click (machine too slow?)"
e2e_click "$main" 15 10
deadline=$((SECONDS + 2))
while e2e_splash_window >/dev/null; do
  [ $SECONDS -ge $deadline ] && e2e_fail "the splash window stayed after a click on the menu bar"
  sleep 0.1
done
sleep 0.5
[ "$(visible_program_windows)" -eq $((before - 1)) ] || e2e_fail "the click that closed the splash picture opened a window"
e2e_screenshot openbox-after-first-click
e2e_click "$main" 15 10
menu_open() { [ "$(visible_program_windows)" -eq "$before" ]; }
e2e_wait_for menu_open
e2e_screenshot openbox-menu-on-second-click
e2e_key "$main" Escape
e2e_pass
