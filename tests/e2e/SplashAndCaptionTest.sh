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

# Prints the time now, in seconds since the epoch with nanoseconds.
now() { date +%s.%N; }

# Seconds (one decimal) from $1 to now.
since() { awk -v s="$1" -v e="$(now)" 'BEGIN { printf "%.1f\n", e - s }'; }

# Waits for the splash picture and prints when the test first saw it.
wait_splash() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_splash_window >/dev/null; do
    [ $SECONDS -ge $deadline ] && e2e_fail "no splash window within ${E2E_TIMEOUT}s"
    sleep 0.1
  done
  now
}

# 1. No input: the picture goes by itself, not before about four seconds.
e2e_start_program
program=$E2E_LAST_PID
shown_at=$(wait_splash)
e2e_screenshot splash
main=$(e2e_wait_window "Dravontile - Dravon1")
e2e_wait_splash_gone 30
lasted=$(since "$shown_at")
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
shown_at=$(wait_splash)
main=$(e2e_wait_window "Dravontile - Dravon1")
e2e_key "$main" shift
pressed=$(since "$shown_at")
e2e_wait_splash_gone 10
gone=$(since "$shown_at")
e2e_log "key pressed ${pressed} s and splash gone ${gone} s after it showed"
awk -v p="$pressed" 'BEGIN { exit !(p < 1.5) }' ||
  e2e_fail "the key went ${pressed} s after the splash showed: too late to tell a key close from a timer close"
awk -v g="$gone" 'BEGIN { exit !(g < 2.5) }' ||
  e2e_fail "splash gone ${gone} s after it showed: closed by its timer, not by the key"
e2e_pass
