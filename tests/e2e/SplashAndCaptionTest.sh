#!/usr/bin/env bash
# The real program on Xvfb: the splash picture shows at start and closes by
# itself after about four seconds, or at once on a key press; the main
# window's caption is "Dravontile - Dravon1". Screenshots of the splash and
# of the whole main window are kept in the artifacts folder.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"

# The splash window has no title: it is the program's visible 520 x 317 window.
splash_shown() {
  local w
  for w in $(timeout 5 xdotool search --onlyvisible --classname dravontile 2>/dev/null); do
    timeout 5 xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 520x317' && return 0
  done
  return 1
}

wait_splash() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until splash_shown; do
    [ $SECONDS -ge $deadline ] && e2e_fail "no splash window within ${E2E_TIMEOUT}s"
    sleep 0.1
  done
}

# Seconds (with tenths) until the splash window has gone, at most $1 seconds.
time_until_splash_gone() {
  local start end
  start=$(date +%s.%N)
  while splash_shown; do
    end=$(date +%s.%N)
    if awk -v s="$start" -v e="$end" -v l="$1" 'BEGIN { exit !(e - s > l) }'; then
      e2e_fail "splash still shown after $1 s"
    fi
    sleep 0.1
  done
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", e - s }'
}

# 1. No input: the picture goes by itself after about four seconds.
e2e_start_program
program=$E2E_LAST_PID
wait_splash
shown_at=$(date +%s.%N)
e2e_screenshot splash
main=$(e2e_wait_window "Dravontile - Dravon1")
time_until_splash_gone 8 >/dev/null
lasted=$(awk -v s="$shown_at" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
e2e_log "splash closed by its timer after about ${lasted} s"
awk -v t="$lasted" 'BEGIN { exit !(t >= 3.0 && t <= 6.0) }' || e2e_fail "splash lasted ${lasted} s, not about 4"
[ "$(e2e_window_title "$main")" = "Dravontile - Dravon1" ] || e2e_fail "caption is $(e2e_window_title "$main")"
sleep 0.5
timeout 15 import -window "$main" "$E2E_ART/main-window.png" || e2e_fail "no screenshot of the main window"
e2e_log "screenshot: $E2E_ART/main-window.png"
kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null

# 2. A key press closes the picture at once.
e2e_start_program
wait_splash
main=$(e2e_wait_window "Dravontile - Dravon1")
e2e_key "$main" shift
gone=$(time_until_splash_gone 2)
e2e_log "splash closed ${gone} s after the key press"
e2e_pass
