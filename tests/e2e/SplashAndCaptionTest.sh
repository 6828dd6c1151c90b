#!/usr/bin/env bash
# The real program on Xvfb: the splash picture shows at start and closes by
# itself after about four seconds, or at once on a key press; the main
# window's caption is "Dravontile - Dravon1". Screenshots of the splash and
# of the whole main window are kept in the artifacts folder.
#
# Times are measured from the moment the test first sees the picture, which
# is at most a poll (a tenth of a second and a look at the windows) after it
# showed. Its timer ends it four seconds after it showed; the exact interval
# is checked in-process (SplashWindowTest), so here the bounds only tell a
# timer close from a key close, and never lean on the program's speed.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"

# 1. No input: the picture goes by itself, not before about four seconds.
e2e_start_program
program=$E2E_LAST_PID
shown_at=$(e2e_wait_splash)
e2e_screenshot splash
main=$(e2e_wait_window "Dravontile - Dravon1")
e2e_wait_splash_gone 30
lasted=$(e2e_since "$shown_at")
e2e_log "splash closed by its timer after about ${lasted} s"
awk -v t="$lasted" 'BEGIN { exit !(t >= 3.0) }' || e2e_fail "splash lasted ${lasted} s, not four"
[ "$(e2e_window_title "$main")" = "Dravontile - Dravon1" ] || e2e_fail "caption is $(e2e_window_title "$main")"
sleep 0.5
timeout 15 import -window "$main" "$E2E_ART/main-window.png" || e2e_fail "no screenshot of the main window"
e2e_log "screenshot: $E2E_ART/main-window.png"
kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null

# 2. A key press, early, closes the picture at once: well before its timer
# could (four seconds after it showed).
e2e_start_program
shown_at=$(e2e_wait_splash)
main=$(e2e_wait_window "Dravontile - Dravon1")
e2e_key "$main" shift
pressed=$(e2e_since "$shown_at")
e2e_wait_splash_gone 10
gone=$(e2e_since "$shown_at")
e2e_require_key_close "$pressed" "$gone"
e2e_pass
