#!/usr/bin/env bash
# The main window under a window manager: the whole frame, title bar and
# borders included, lies inside the work area, at a normal (not maximised)
# size that the window manager placed, so its caption and buttons can be
# reached.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"

e2e_start_program
main=$(e2e_wait_window "Dravontile - Dravon1")
# The window manager has framed the window once it reports the frame's size.
framed() { timeout 5 xprop -id "$main" _NET_FRAME_EXTENTS | grep -q '='; }
e2e_wait_for framed
# A key press closes the splash picture, which would hide part of the window
# in the screenshot.
e2e_key "$main" shift
sleep 0.5

read -r left right top bottom <<<"$(timeout 5 xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
read -r x y w h <<<"$(timeout 5 xwininfo -id "$main" | awk '
  /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
  /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
  END { print x, y, w, h }')"
read -r wx wy ww wh _ <<<"$(timeout 5 xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')"
fx=$((x - left)) fy=$((y - top)) fw=$((w + left + right)) fh=$((h + top + bottom))
e2e_log "frame $fx,$fy ${fw}x$fh (title bar $top high), work area $wx,$wy ${ww}x$wh"
e2e_screenshot openbox-main-whole

[ "$fx" -ge "$wx" ] && [ "$fy" -ge "$wy" ] && [ $((fx + fw)) -le $((wx + ww)) ] &&
  [ $((fy + fh)) -le $((wy + wh)) ] ||
  e2e_fail "the frame $fx,$fy ${fw}x$fh is not inside the work area $wx,$wy ${ww}x$wh"
[ "$top" -gt 0 ] || e2e_fail "the window manager gave the main window no title bar"
states=$(timeout 5 xprop -id "$main" _NET_WM_STATE)
case "$states" in
  *MAXIMIZED*|*FULLSCREEN*) e2e_fail "the main window opened as $states" ;;
esac
e2e_pass
