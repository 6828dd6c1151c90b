#!/usr/bin/env bash
# The result in sight: at the main window's default size, on a 1280x1024 and
# a 1920x1080 screen under openbox, the form shows its whole width, and a
# rubric ticked from the keyboard and Enter bring the analysis box into the
# view, whole. Each screen leaves its screenshot after Enter and the box's
# geometry against what the view shows in <artifacts>/ResultInSight-<size>/.
source "$(dirname "$0")/harness.sh"
e2e_on_each_screen "$0" "$@"
e2e_begin "ResultInSight-$1"
e2e_start_accessibility

e2e_start_form
main=$E2E_MAIN

# whole_in_sight ROLE NAME [FILE]: the control lies whole in what the view
# shows; its geometry and that of the part in sight go into FILE.
whole_in_sight() {
  local out="$E2E_ART/${3:-whole-width}.txt"
  /usr/bin/python3 "$(dirname "$0")/a11y.py" "$E2E_LAST_PID" inview "$1" "$2" >>"$out" ||
    e2e_fail "$1 \"$2\" is not whole in sight (x y w h, then the part in sight): $(tail -n 1 "$out")"
  e2e_log "$1 \"$2\" in sight (x y w h, then the part in sight): $(tail -n 1 "$out")"
}

# The form's whole width: the "Variety" group, 791 of its 808 units wide,
# and its right-most rubric, in the eighth column.
whole_in_sight panel Variety
whole_in_sight "check box" "20. Ichorous"

# ANALYZE has the focus; Tab, Tab: "14. Bloody", ticked with Space; Enter.
e2e_key "$main" Tab Tab space
[ "$(e2e_a11y checked "14. Bloody")" = checked ] || e2e_fail "Space did not tick 14. Bloody"
e2e_key "$main" Return
reported() { [ -n "$(e2e_a11y text Analysis)" ]; }
e2e_wait_for reported
sleep 0.5
e2e_screenshot after-enter
whole_in_sight text Analysis geometry
e2e_pass
