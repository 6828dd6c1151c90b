#!/usr/bin/env bash
# The real program on a Wayland compositor (headless weston):
#   1. the splash picture shows in front of the main window, whole and
#      unobstructed, and goes by itself, not before about four seconds;
#   2. the main window is "Dravontile - Dravon1", whole inside the work area
#      (the screen below weston's panel);
#   3. a click on "34. Brown" ticks it, and Enter puts the report into the
#      analysis box;
#   4. in a second run, a key press closes the splash picture at once, well
#      before its timer could.
# Weston places both windows itself (a Wayland client cannot), so the test
# reads their places from the compositor's scene graph.
source "$(dirname "$0")/harness.sh"
e2e_begin_wayland "$0"
e2e_require DRAVONTILE_PICTURES
e2e_start_accessibility

MAIN="Dravontile - Dravon1"

# The program's views as "TITLE<tab>X1 Y1 X2 Y2", front-most first.
views() { e2e_wl_scene "$program"; }

# The splash window: the program's 520 x 317 window, untitled; in the views
# given as $1, or on screen now.
splash_rect() {
  printf '%s\n' "${1:-$(views)}" |
    awk -F'\t' '{ split($2, r, " "); if (r[3] - r[1] == 520 && r[4] - r[2] == 317) { print $2; exit } }'
}

inside() { # inside X1 Y1 X2 Y2 AX1 AY1 AX2 AY2
  [ "$1" -ge "$5" ] && [ "$2" -ge "$6" ] && [ "$3" -le "$7" ] && [ "$4" -le "$8" ]
}

# Pixels of the screenshot $1 inside rectangle $2 that differ from the
# picture $3 (same size). A channel off by a step or two is the same colour:
# the compositor may round colours on their way to the screenshot.
differing_pixels() {
  local x1 y1 x2 y2
  read -r x1 y1 x2 y2 <<<"$2"
  convert "$1" -crop "$((x2 - x1))x$((y2 - y1))+$x1+$y1" +repage "$E2E_ROOT/crop.png"
  compare -fuzz 2% -metric AE "$E2E_ROOT/crop.png" "$3" null: 2>&1 || true
}

e2e_start_program
program=$E2E_LAST_PID

# 1. The splash picture, in front of the main window.
# Both windows in one look at the scene.
deadline=$((SECONDS + E2E_TIMEOUT))
until scene=$(views) && [ -n "$(splash_rect "$scene")" ] && grep -q "^$MAIN	" <<<"$scene"; do
  [ $SECONDS -ge $deadline ] && e2e_fail "no splash window and main window within ${E2E_TIMEOUT}s: $scene"
  sleep 0.1
done
shown_at=$(e2e_now)
splash=$(splash_rect "$scene")
order=$(awk -F'\t' -v m="$MAIN" -v s="$splash" '$2 == s { print "splash" } $1 == m { print "main" }' <<<"$scene" | tr '\n' ' ')
[ "$order" = "splash main " ] || e2e_fail "stacking front to back is \"$order\", not the splash in front of the main window"
# The window can be in the scene before its first picture is: look again
# until the program has drawn it (well inside its four seconds).
deadline=$((SECONDS + 3))
while :; do
  e2e_wl_screenshot weston-splash
  differing=$(differing_pixels "$E2E_ART/weston-splash.png" "$splash" "$DRAVONTILE_PICTURES/splash102.png")
  [ "$differing" -le 1600 ] || [ $SECONDS -ge $deadline ] && break
  sleep 0.2
done
e2e_log "splash at $splash; $differing of 164840 pixels differ from the picture"
[ "$differing" -le 1600 ] || e2e_fail "the splash picture is not what the screen shows there ($differing pixels differ)"

# It goes by itself, not before about four seconds. (The exact interval is
# checked in-process; the bound here does not lean on the program's speed.)
deadline=$((SECONDS + 30))
while [ -n "$(splash_rect)" ]; do
  [ $SECONDS -ge $deadline ] && e2e_fail "splash still shown after 30 s"
  sleep 0.1
done
lasted=$(e2e_since "$shown_at")
e2e_log "splash closed by its timer after about ${lasted} s"
awk -v t="$lasted" 'BEGIN { exit !(t >= 3.0) }' || e2e_fail "splash lasted ${lasted} s, not four"

# 2. The main window, whole inside the work area.
main=$(e2e_wl_wait_view "$MAIN")
work=$(e2e_wl_work_area)
e2e_log "main window at $main, work area $work"
# shellcheck disable=SC2086
inside $main $work || e2e_fail "main window $main is not inside the work area $work"
e2e_a11y frame "$MAIN"
sleep 0.3
e2e_wl_screenshot weston-main

# 3. A click ticks "34. Brown"; Enter gives the report. The control's place
# is known inside the window's content; the client-side frame around it is
# as wide left, right and below, and takes the rest at the top.
read -r place content <<<"$(e2e_a11y place "check box" "34. Brown" | tr '\t' ' ' | awk '{ print $1","$2","$3","$4, $5","$6 }')"
IFS=, read -r bx by bw bh <<<"$place"
IFS=, read -r cw ch <<<"$content"
read -r x1 y1 x2 y2 <<<"$main"
side=$(((x2 - x1 - cw) / 2))
top=$((y2 - y1 - ch - side))
e2e_log "\"34. Brown\" at $place of the content $content; frame $side at the sides, $top at the top"
e2e_wl_click $((x1 + side + bx + 8)) $((y1 + top + by + bh / 2))
ticked() { [ "$(e2e_a11y checked "34. Brown")" = checked ]; }
e2e_wait_for ticked
e2e_wl_key Return
expected=$(printf '%s\n' \
  "[Nitricum Acidum 12X, 12C, 30X, 30C]	" \
  "[Lilium Tigrinum  12X, 12C, 30X, 30C]	" \
  "[Secale Cor 12X, 12C, 30X, 30C, 200C]	" \
  "[Silicea      12X, 12C, 30X, 30C, 200C]" \
  "[Sepia    9C, 12X, 12C, 30X, 30C, 200C]")
report() { [ "$(e2e_a11y text Analysis)" = "$expected" ]; }
e2e_wait_for report
e2e_wl_move 20 1000
sleep 0.3
e2e_wl_screenshot weston-report

# 4. A key press, early, closes the picture at once: well before its timer
# could (four seconds after it showed).
kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null
e2e_start_program
program=$E2E_LAST_PID
deadline=$((SECONDS + E2E_TIMEOUT))
until [ -n "$(splash_rect)" ]; do
  [ $SECONDS -ge $deadline ] && e2e_fail "no splash window in the second run within ${E2E_TIMEOUT}s"
  sleep 0.1
done
shown_at=$(e2e_now)
e2e_wl_key shift
pressed=$(e2e_since "$shown_at")
deadline=$((SECONDS + 10))
while [ -n "$(splash_rect)" ]; do
  [ $SECONDS -ge $deadline ] && e2e_fail "splash still shown 10 s after a key press"
  sleep 0.1
done
gone=$(e2e_since "$shown_at")
e2e_require_key_close "$pressed" "$gone"
e2e_pass
