# End-to-end test harness: runs the real program on a private X server.
#
# Source this file from a test script (bash), then call e2e_begin:
#
#   source "$(dirname "$0")/harness.sh"
#   e2e_begin "$0"                        # temp home, Xvfb, artifacts folder
#   e2e_start_program                     # runs $DRAVONTILE_PROGRAM (args allowed)
#   win=$(e2e_wait_window "Dravontile - Dravon1")   # set -e ends the test
#                                                   # when the wait fails
#   e2e_key "$win" Escape
#   e2e_screenshot after-escape
#   e2e_pass
#
# Environment (set by the ctest registration in CMakeLists.txt):
#   DRAVONTILE_PROGRAM   the window program
#   DRAVONTILE_LAUNCHER  the desktop's launcher (dravontile-open)
#   E2E_ARTIFACTS        folder for screenshots and program logs; each test
#                        writes into a subfolder named after its script
#   DRAVONTILE_PICTURES  the pictures drawn at build time (icons as PNG)
#   E2E_TIMEOUT          default bound in seconds of every wait (10)
#   E2E_SCREEN           the X screen's size, WIDTHxHEIGHT (1280x1024)
#   DRAVONTILE_CLI       the command-line program (dravontile-cli)
#   E2E_WINDOW_MANAGER   the window manager on the X display (openbox, or
#                        another that takes --replace, e.g. metacity)
#   ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS
#                        for programs built with the sanitizers; the harness
#                        adds a log_path in the artifacts folder
#
# A program built with the sanitizers writes a report of a memory error or
# a leak at exit to <artifacts>/sanitizer.<pid>, and one of undefined
# behaviour to its standard error (its log: GCC's UndefinedBehaviorSanitizer
# ignores log_path beside AddressSanitizer); a test with such a report fails
# at e2e_pass, whatever the program's exit status.
#
# Every wait is bounded: a step that does not happen in time fails the test
# with a message, a screenshot ("failure.png") and the program's log, and the
# exit trap stops every process the test started (programs, Xvfb) and removes
# the temporary folder. Nothing here touches the real home folder: HOME and
# the XDG folders point into the temporary folder before anything starts.
#
# A window manager runs on the X display, as on a desktop: it decorates,
# places and stacks the windows, and windows are activated through it
# (xdotool windowactivate) before keys go to them.
#
# Wayland: e2e_begin_wayland starts a headless weston instead (see the
# functions e2e_wl_* further down).

set -euo pipefail

E2E_TIMEOUT=${E2E_TIMEOUT:-10}
E2E_NAME=""
E2E_ROOT=""
E2E_ART=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_WESTON_PID=""
E2E_DBUS_PID=""
E2E_PIDS=()
E2E_LAST_PID=""
E2E_LAST_LOG=""

e2e_log() {
  printf '[e2e %s] %s\n' "$(date +%H:%M:%S)" "$*" >&2
}

# e2e_fail MESSAGE: screenshot, program logs to stderr, exit 1.
e2e_fail() {
  e2e_log "FAIL: $*"
  if [ -n "${DISPLAY:-}" ] && [ -n "$E2E_XVFB_PID" ]; then
    timeout 10 import -window root "$E2E_ART/failure.png" 2>/dev/null &&
      e2e_log "screenshot: $E2E_ART/failure.png"
  elif [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "$E2E_WESTON_PID" ]; then
    (e2e_wl_screenshot failure) || true
  fi
  local log
  for log in "$E2E_ART"/*.log; do
    [ -s "$log" ] || continue
    e2e_log "--- $log"
    tail -n 40 "$log" >&2
  done
  for log in "$E2E_ART"/sanitizer.*; do
    [ -s "$log" ] || continue
    e2e_log "--- $log"
    head -n 60 "$log" >&2
  done
  exit 1
}

e2e_pass() {
  local reports
  reports=$(find "$E2E_ART" -maxdepth 1 -name 'sanitizer.*' | sort | tr '\n' ' ')
  [ -z "$reports" ] || e2e_fail "sanitizer reports: $reports"
  reports=$(grep -lE '(^|: )runtime error: |^==[0-9]+==ERROR: ' "$E2E_ART"/*.log 2>/dev/null | tr '\n' ' ' || true)
  [ -z "$reports" ] || e2e_fail "sanitizer reports in the logs: $reports"
  e2e_log "PASS: $E2E_NAME"
  exit 0
}

# e2e_require VAR...: fails unless each named variable is set and non-empty.
e2e_require() {
  local name
  for name in "$@"; do
    [ -n "${!name:-}" ] || e2e_fail "$name is not set"
  done
}

_e2e_cleanup() {
  set +e
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    kill -TERM "$pid" 2>/dev/null
  done
  for pid in "${E2E_PIDS[@]}"; do
    _e2e_reap "$pid" 3 || { kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
  done
  # Programs that others started (the launcher, for one), before the display
  # they draw on goes.
  local others
  others=$(e2e_program_pids)
  for pid in $others; do
    kill -TERM "$pid" 2>/dev/null
  done
  for pid in $others; do
    _e2e_reap "$pid" 3 || kill -KILL "$pid" 2>/dev/null
  done
  for pid in $E2E_WM_PID $E2E_WESTON_PID $E2E_DBUS_PID; do
    kill -TERM "$pid" 2>/dev/null
    _e2e_reap "$pid" 3 || kill -KILL "$pid" 2>/dev/null
  done
  if [ -n "$E2E_XVFB_PID" ]; then
    kill -TERM "$E2E_XVFB_PID" 2>/dev/null
    _e2e_reap "$E2E_XVFB_PID" 3 || kill -KILL "$E2E_XVFB_PID" 2>/dev/null
  fi
  [ -n "$E2E_ROOT" ] && rm -rf "$E2E_ROOT"
}

# _e2e_reap PID SECONDS: true once PID has ended (within SECONDS).
_e2e_reap() {
  local pid=$1 deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
  wait "$pid" 2>/dev/null
  return 0
}

# _e2e_setup SCRIPT: names the test after SCRIPT, makes the temporary home
# and the artifacts folder and points HOME and the XDG folders into it.
_e2e_setup() {
  E2E_NAME=$(basename "${1%.*}")
  trap _e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/dravontile-e2e.XXXXXX") || e2e_fail "no temporary folder"
  E2E_ART="${E2E_ARTIFACTS:-$E2E_ROOT/artifacts}/$E2E_NAME"
  rm -rf "$E2E_ART"
  mkdir -p "$E2E_ART" || e2e_fail "cannot make $E2E_ART"

  export HOME="$E2E_ROOT/home" XDG_CONFIG_HOME="$E2E_ROOT/config" XDG_DATA_HOME="$E2E_ROOT/data" \
         XDG_CACHE_HOME="$E2E_ROOT/cache" XDG_STATE_HOME="$E2E_ROOT/state" \
         XDG_RUNTIME_DIR="$E2E_ROOT/runtime"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
  local sanitizer_log="log_path=$E2E_ART/sanitizer"
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}$sanitizer_log"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}$sanitizer_log"
}

# e2e_begin SCRIPT: as _e2e_setup, then starts Xvfb on a free display,
# exports DISPLAY and starts the window manager on it.
e2e_begin() {
  _e2e_setup "$1"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  e2e_start_display
}

# e2e_start_display: starts Xvfb on a free display (E2E_XVFB_PID), exports
# DISPLAY and starts the window manager on it; e2e_begin does, and a test
# whose X server ended does again for a new one.
e2e_start_display() {
  # Xvfb picks a free display itself and writes its number once it accepts
  # connections.
  local fifo="$E2E_ROOT/displayfd"
  rm -f "$fifo"
  mkfifo "$fifo" || e2e_fail "cannot make $fifo"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024}x24" -nolisten tcp -noreset 3>"$fifo" \
       >"$E2E_ART/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  local display=""
  read -r -t "$E2E_TIMEOUT" display <"$fifo" || true
  [ -n "$display" ] || e2e_fail "Xvfb did not start within ${E2E_TIMEOUT}s"
  export DISPLAY=":$display"
  _e2e_start_window_manager
  e2e_log "test $E2E_NAME on DISPLAY=$DISPLAY with $E2E_WINDOW_MANAGER, home $HOME, artifacts $E2E_ART"
}

# _e2e_start_window_manager: starts $E2E_WINDOW_MANAGER (openbox by default)
# and waits until it manages the display (it has set the root window's
# _NET_SUPPORTING_WM_CHECK and _NET_WORKAREA).
_e2e_start_window_manager() {
  E2E_WINDOW_MANAGER=${E2E_WINDOW_MANAGER:-openbox}
  case "$E2E_WINDOW_MANAGER" in
    openbox) "$E2E_WINDOW_MANAGER" --sm-disable --replace >"$E2E_ART/wm.log" 2>&1 & ;;
    *) "$E2E_WINDOW_MANAGER" --replace >"$E2E_ART/wm.log" 2>&1 & ;;
  esac
  E2E_WM_PID=$!
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
        timeout 5 xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; do
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "$E2E_WINDOW_MANAGER ended at start"
    [ $SECONDS -ge $deadline ] && e2e_fail "$E2E_WINDOW_MANAGER did not start within ${E2E_TIMEOUT}s"
    sleep 0.1
  done
}

# e2e_start PROGRAM ARGS...: runs PROGRAM in the background with its output in
# <artifacts>/<program>-<n>.log; sets E2E_LAST_PID and E2E_LAST_LOG (that
# log). The process is stopped at the end of the test if still running.
e2e_start() {
  local log="$E2E_ART/$(basename "$1")-${#E2E_PIDS[@]}.log"
  "$@" >"$log" 2>&1 &
  E2E_LAST_PID=$!
  E2E_LAST_LOG=$log
  E2E_PIDS+=("$E2E_LAST_PID")
  e2e_log "started $* (pid $E2E_LAST_PID, log $log)"
}

# e2e_start_program ARGS...: the window program with ARGS.
e2e_start_program() {
  e2e_require DRAVONTILE_PROGRAM
  e2e_start "$DRAVONTILE_PROGRAM" "$@"
}

# e2e_start_form: the window program with no arguments, its main window
# "Dravontile - Dravon1" ($E2E_MAIN) shown with the splash picture closed
# (e2e_close_splash) and readable on the accessibility bus (after
# e2e_start_accessibility).
E2E_MAIN=""
e2e_start_form() {
  e2e_start_program
  E2E_MAIN=$(e2e_wait_window "Dravontile - Dravon1")
  e2e_close_splash "$E2E_MAIN"
  e2e_a11y frame "Dravontile - Dravon1"
  sleep 0.5
}

# e2e_on_each_screen SCRIPT ARGS...: called with the script's own path and
# arguments before e2e_begin. Without arguments it runs SCRIPT once for a
# 1280x1024 and once for a 1920x1080 screen (E2E_SCREEN, and the size as
# its argument) and exits with the first failure; with them it returns.
e2e_on_each_screen() {
  [ $# -gt 1 ] && return 0
  local size
  for size in 1280x1024 1920x1080; do
    E2E_SCREEN=$size bash "$1" "$size" || exit 1
  done
  exit 0
}

# e2e_wait_window TITLE [SECONDS]: prints the id of the first visible window
# whose whole title is TITLE (a literal text), waiting for it to appear.
e2e_wait_window() {
  e2e_wait_window_matching "^$(_e2e_regex_quote "$1")\$" "${2:-$E2E_TIMEOUT}"
}

# e2e_wait_window_matching REGEX [SECONDS]: as e2e_wait_window, for a title
# that matches the extended regular expression REGEX.
e2e_wait_window_matching() {
  local pattern=$1 limit=${2:-$E2E_TIMEOUT} ids deadline
  deadline=$((SECONDS + limit))
  until ids=$(e2e_search --onlyvisible --name "$pattern"); do
    [ $SECONDS -ge $deadline ] &&
      e2e_fail "no window with a title matching /$pattern/ within ${limit}s"
    sleep 0.1
  done
  printf '%s\n' "${ids%%$'\n'*}"
}

# e2e_search OPTIONS...: the ids `xdotool search OPTIONS...` prints; false
# when no window matches. The xdotool of Debian 12 ends at the first
# BadWindow error, which a window destroyed while it looks (a splash
# picture closing, a menu) gives; such a look is made again, up to 20 times.
e2e_search() {
  local out err="$E2E_ROOT/search.err" status
  for _ in $(seq 20); do
    status=0
    out=$(timeout 5 xdotool search "$@" 2>"$err") || status=$?
    if [ $status -eq 0 ]; then
      printf '%s\n' "$out"
      return 0
    fi
    grep -q 'X Error' "$err" || return 1
  done
  e2e_fail "xdotool search $* kept failing: $(head -n 1 "$err")"
}

# e2e_window_shown TITLE: true when a visible window has exactly TITLE now.
e2e_window_shown() {
  local pattern
  pattern="^$(_e2e_regex_quote "$1")\$"
  e2e_search --onlyvisible --name "$pattern" >/dev/null
}

# e2e_wait_window_gone TITLE [SECONDS]: waits until no visible window has
# exactly TITLE.
e2e_wait_window_gone() {
  local title=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while e2e_window_shown "$title"; do
    [ $SECONDS -ge $deadline ] && e2e_fail "window \"$title\" still shown after ${2:-$E2E_TIMEOUT}s"
    sleep 0.2
  done
}

# e2e_window_title WINDOW: the title of a window id.
e2e_window_title() {
  timeout 5 xdotool getwindowname "$1" 2>/dev/null
}

# e2e_activate WINDOW: asks the window manager to activate WINDOW and waits
# until it is the active window.
e2e_activate() {
  timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null ||
    e2e_fail "cannot activate window $1"
}

# e2e_key WINDOW KEY...: activates WINDOW, then types each KEY (xdotool key
# names, e.g. Escape, ctrl+n, alt+f).
e2e_key() {
  local window=$1
  shift
  e2e_activate "$window"
  timeout 5 xdotool key --delay 50 "$@" || e2e_fail "cannot send keys $*"
}

# e2e_click WINDOW X Y: a left click at X,Y inside WINDOW (pixels).
e2e_click() {
  timeout 5 xdotool mousemove --window "$1" "$2" "$3" click 1 ||
    e2e_fail "cannot click at $2,$3 in window $1"
}

# e2e_screenshot NAME: the whole screen into <artifacts>/NAME.png.
e2e_screenshot() {
  timeout 15 import -window root "$E2E_ART/$1.png" 2>>"$E2E_ART/import.log" ||
    e2e_fail "screenshot $1 failed"
  e2e_log "screenshot: $E2E_ART/$1.png"
}

# e2e_wait_exit PID [SECONDS]: waits for PID (started by e2e_start) to end
# and sets E2E_STATUS to its exit status (also printed). Call it directly,
# not inside $(...): a subshell cannot collect the status of this shell's
# children.
E2E_STATUS=""
e2e_wait_exit() {
  local pid=$1 limit=${2:-$E2E_TIMEOUT} deadline
  deadline=$((SECONDS + limit))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && e2e_fail "process $pid still running after ${limit}s"
    sleep 0.1
  done
  E2E_STATUS=0
  wait "$pid" 2>/dev/null || E2E_STATUS=$?
  printf '%s\n' "$E2E_STATUS"
}

# e2e_running PID: true while PID runs.
e2e_running() {
  kill -0 "$1" 2>/dev/null
}

# e2e_press_until_closed WINDOW TITLE KEY PID: presses KEY in WINDOW (a box
# titled TITLE of process PID) until no window has that title or the process
# has ended, at most five times, a second apart: a splash picture may take
# the first press. False when the window is still open after five presses.
e2e_press_until_closed() {
  local window=$1 title=$2 key=$3 pid=$4
  for _ in 1 2 3 4 5; do
    e2e_running "$pid" && e2e_window_shown "$title" || return 0
    # The window may close between the look and the key: no failure then.
    timeout 5 xdotool windowfocus --sync "$window" key "$key" 2>/dev/null || return 0
    sleep 1
  done
  return 1
}

# e2e_splash_window: prints the id of the splash picture (the program's
# visible 520 x 317 window; it has no title) while one shows, else is false.
e2e_splash_window() {
  local w
  for w in $(e2e_search --onlyvisible --classname dravontile); do
    if timeout 5 xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 520x317'; then
      printf '%s\n' "$w"
      return 0
    fi
  done
  return 1
}

# e2e_wait_splash_gone [SECONDS]: waits until no splash picture shows.
e2e_wait_splash_gone() {
  local limit=${1:-$E2E_TIMEOUT} deadline
  deadline=$((SECONDS + limit))
  while e2e_splash_window >/dev/null; do
    [ $SECONDS -ge $deadline ] && e2e_fail "splash picture still shown after ${limit}s"
    sleep 0.1
  done
}

# e2e_close_splash WINDOW: waits for the splash picture over the main window
# WINDOW, closes it with a key press (shift, which then reaches nothing) and
# waits until it has gone, so that the next key goes where it is sent.
e2e_close_splash() {
  e2e_wait_splash >/dev/null
  e2e_key "$1" shift
  e2e_wait_splash_gone
}

# e2e_wait_splash: waits for the splash picture; prints when it was seen
# (e2e_now).
e2e_wait_splash() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until e2e_splash_window >/dev/null; do
    [ $SECONDS -ge $deadline ] && e2e_fail "no splash picture within ${E2E_TIMEOUT}s"
    sleep 0.1
  done
  e2e_now
}

# e2e_now: the time now, in seconds since the epoch with nanoseconds.
e2e_now() { date +%s.%N; }

# e2e_since START: seconds (one decimal) from START (e2e_now) to now.
e2e_since() { awk -v s="$1" -v e="$(e2e_now)" 'BEGIN { printf "%.1f\n", e - s }'; }

# e2e_require_key_close PRESSED GONE: a key went PRESSED seconds and the
# splash picture went GONE seconds after it showed. Only a key sent early
# and a picture gone well before its four seconds tell a key close from a
# timer close: fails unless PRESSED < 1.5 and GONE < 2.5.
e2e_require_key_close() {
  e2e_log "key pressed $1 s and splash gone $2 s after it showed"
  awk -v p="$1" 'BEGIN { exit !(p < 1.5) }' ||
    e2e_fail "the key went $1 s after the splash showed: too late to tell a key close from a timer close"
  awk -v g="$2" 'BEGIN { exit !(g < 2.5) }' ||
    e2e_fail "splash gone $2 s after it showed: closed by its timer, not by the key"
}

# e2e_program_pids: the processes of $DRAVONTILE_PROGRAM that run with this
# test's home folder (so programs of other tests are left out), one a line.
e2e_program_pids() {
  local pid exe
  [ -n "${DRAVONTILE_PROGRAM:-}" ] || return 0
  for pid in $(pgrep -x "$(basename "$DRAVONTILE_PROGRAM" | cut -c1-15)" 2>/dev/null); do
    exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
    [ "$exe" = "$(readlink -f "$DRAVONTILE_PROGRAM")" ] || continue
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "HOME=$HOME" || continue
    printf '%s\n' "$pid"
  done
}

# e2e_count_programs: how many of them run.
e2e_count_programs() {
  e2e_program_pids | grep -c '' || true
}

# e2e_within COMMAND... : runs COMMAND every 0.2 s until it succeeds, at
# most E2E_TIMEOUT seconds; status 1 when it never did.
e2e_within() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}

# e2e_wait_for COMMAND... : as e2e_within, and fails the test when COMMAND
# never succeeded.
e2e_wait_for() {
  e2e_within "$@" || e2e_fail "condition not met within ${E2E_TIMEOUT}s: $*"
}

# e2e_start_accessibility: a private session bus for the programs started
# after it, with their accessibility bridge on, so that e2e_a11y can read
# their windows (the bus starts the accessibility services itself).
e2e_start_accessibility() {
  local fifo="$E2E_ROOT/dbus-address" address=""
  mkfifo "$fifo" || e2e_fail "cannot make $fifo"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$fifo" \
    >"$E2E_ART/dbus.log" 2>&1 &
  E2E_DBUS_PID=$!
  read -r -t "$E2E_TIMEOUT" address <"$fifo" || true
  [ -n "$address" ] || e2e_fail "no session bus within ${E2E_TIMEOUT}s"
  export DBUS_SESSION_BUS_ADDRESS=$address QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# e2e_a11y COMMAND ARGS...: what the accessibility bus shows of the program
# last started (a11y.py has the commands); fails the test when it cannot.
e2e_a11y() {
  timeout $((E2E_TIMEOUT + 20)) /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/a11y.py" \
    "$E2E_LAST_PID" "$@" 2>>"$E2E_ART/a11y.log" || e2e_fail "accessibility query failed: $*"
}

# e2e_tick WINDOW NAME [AT]: clicks the check box NAME of WINDOW (found on the
# accessibility bus) AT pixels from its left edge (6 unless told; a negative
# AT counts from the right edge) and waits until the bus shows it ticked.
e2e_tick() {
  local window=$1 name=$2 at=${3:-6} x y w h
  read -r x y w h _ <<<"$(e2e_a11y place "check box" "$name")"
  [ "$at" -lt 0 ] && at=$((w + at))
  e2e_click "$window" $((x + at)) $((y + h / 2))
  _e2e_ticked() { [ "$(e2e_a11y checked "$name")" = checked ]; }
  e2e_within _e2e_ticked || e2e_fail "a click $at px into \"$name\" ($x $y $w $h) did not tick it"
}

# e2e_print_over_existing DIALOG: accepts the Print dialog DIALOG with Return
# and answers Yes to the question whether to replace its existing output
# file (it comes over the dialog, titled as it is); prints the id of the
# program's message box that follows.
e2e_print_over_existing() {
  e2e_key "$1" Return
  _e2e_two_asking() { [ "$(e2e_search --onlyvisible --name '^Print$' | wc -l)" -ge 2 ]; }
  e2e_wait_for _e2e_two_asking
  sleep 0.3
  xdotool key y
  e2e_wait_window "Dravontile"
}

_e2e_regex_quote() {
  printf '%s' "$1" | sed 's/[][\.*^$+?(){}|/]/\\&/g'
}

# e2e_desktop_exec ENTRY GROUP FILE: runs, through e2e_start, the Exec command
# of group GROUP ("Desktop Entry", or an action's "Desktop Action NAME") of the desktop
# entry file ENTRY with FILE for %f, unquoted and unescaped as the desktop
# entry rules say (no shell involved).
e2e_desktop_exec() {
  local entry=$1 group=$2 file=$3 argv=()
  [ -f "$entry" ] || e2e_fail "no desktop entry $entry"
  mapfile -d '' argv < <(python3 - "$entry" "$group" "$file" <<'PY'
import sys
entry, group, file = sys.argv[1:]
section, command = None, None
for line in open(entry, encoding="utf-8"):
    line = line.rstrip("\n")
    if line.startswith("["):
        section = line[1:-1]
    elif section == group and line.startswith("Exec="):
        command = line[len("Exec="):]
        break
if command is None:
    sys.exit(1)
# String-level escapes first, then the Exec quoting: inside double quotes a
# backslash escapes ", `, $ and \; outside, arguments split at blanks.
value = command.replace("\\\\", "\\")
args, current, quoted, started, i = [], "", False, False, 0
while i < len(value):
    c = value[i]
    if quoted:
        if c == "\\" and i + 1 < len(value) and value[i + 1] in '"`$\\':
            current += value[i + 1]; i += 1
        elif c == '"':
            quoted = False
        else:
            current += c
    elif c == '"':
        quoted, started = True, True
    elif c == " ":
        if started or current:
            args.append(current)
        current, started = "", False
    else:
        current += c
    i += 1
if started or current:
    args.append(current)
out = []
for arg in args:
    if arg == "%f":
        out.append(file)
    else:
        out.append(arg.replace("%%", "%"))
sys.stdout.write("\0".join(out) + "\0")
PY
) || true
  [ ${#argv[@]} -gt 0 ] || e2e_fail "no Exec in [$group] of $entry"
  e2e_start "${argv[@]}"
}

# ---------------------------------------------------------------------------
# Wayland: a headless weston (pixman renderer, its debug protocol on for
# screenshots and the scene graph) with the input module of the tests
# (WestonInputModule.cpp) for keys and clicks. The program runs on Qt's
# wayland platform. Needs DRAVONTILE_WESTON_INPUT_MODULE.
#
#   e2e_begin_wayland "$0"
#   e2e_start_program
#   e2e_wl_wait_view "Dravontile - Dravon1"    # prints "X1 Y1 X2 Y2"
#   e2e_wl_key Tab space Return
#   e2e_wl_screenshot main
#
# Weston places every window itself; a client can neither place nor raise
# one. What the compositor shows is read from its scene graph: each view's
# title, place and stacking (views earlier in a layer are in front).

E2E_WL_SCREEN_WIDTH=1280
E2E_WL_SCREEN_HEIGHT=1024
E2E_WL_INPUT=""
E2E_WL_SERIAL=0

# e2e_begin_wayland SCRIPT: as e2e_begin, with weston instead of Xvfb and a
# window manager; exports WAYLAND_DISPLAY and QT_QPA_PLATFORM=wayland.
e2e_begin_wayland() {
  _e2e_setup "$1"
  e2e_require DRAVONTILE_WESTON_INPUT_MODULE
  unset DISPLAY
  E2E_WL_INPUT="$XDG_RUNTIME_DIR/input"
  mkfifo "$E2E_WL_INPUT" || e2e_fail "cannot make $E2E_WL_INPUT"
  local socket=dravontile-e2e
  DRAVONTILE_WESTON_INPUT="$E2E_WL_INPUT" \
    weston --backend=headless-backend.so --use-pixman --debug --no-config \
           --width=$E2E_WL_SCREEN_WIDTH --height=$E2E_WL_SCREEN_HEIGHT --socket=$socket \
           --modules="$DRAVONTILE_WESTON_INPUT_MODULE" --log="$E2E_ART/weston.log" \
           >"$E2E_ART/weston-output.log" 2>&1 &
  E2E_WESTON_PID=$!
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until [ -S "$XDG_RUNTIME_DIR/$socket" ] && grep -q 'dravontile-input: reading' "$E2E_ART/weston.log" 2>/dev/null &&
        WAYLAND_DISPLAY=$socket timeout 5 weston-debug scene-graph 2>/dev/null | grep -q 'panel for output'; do
    kill -0 "$E2E_WESTON_PID" 2>/dev/null || e2e_fail "weston ended at start"
    [ $SECONDS -ge $deadline ] && e2e_fail "weston did not start within ${E2E_TIMEOUT}s"
    sleep 0.1
  done
  export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
  e2e_log "test $E2E_NAME on weston ($WAYLAND_DISPLAY), home $HOME, artifacts $E2E_ART"
}

# e2e_wl_scene: weston's scene graph now, as lines "TITLE<tab>X1 Y1 X2 Y2"
# for the top-level windows of process PID ($1, default the last started),
# front-most first. An untitled window shows the program's name as title.
e2e_wl_scene() {
  local pid=${1:-$E2E_LAST_PID}
  timeout 5 weston-debug scene-graph 2>/dev/null | /usr/bin/python3 -c '
import re, sys
pid = sys.argv[1]
view = None
for line in sys.stdin:
    m = re.search(r"View \d+ \(role xdg_toplevel, PID (\d+), .*top-level window \x27(.*)\x27 of ", line)
    if m:
        view = m.group(2) if m.group(1) == pid else None
        continue
    m = re.search(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", line)
    if m and view is not None:
        print(view + "\t" + " ".join(m.groups()))
        view = None
' "$pid"
}

# e2e_wl_work_area: "X1 Y1 X2 Y2" of the screen less weston's panel.
e2e_wl_work_area() {
  local panel
  panel=$(timeout 5 weston-debug scene-graph 2>/dev/null |
          awk '/panel for output/ { getline; gsub(/[(),]/, " "); print $6; exit }')
  printf '0 %s %s %s\n' "${panel:-0}" "$E2E_WL_SCREEN_WIDTH" "$E2E_WL_SCREEN_HEIGHT"
}

# e2e_wl_wait_view TITLE [SECONDS]: waits until the program has a window
# titled TITLE on screen and prints its place "X1 Y1 X2 Y2".
e2e_wl_wait_view() {
  local title=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT})) rect
  while :; do
    rect=$(e2e_wl_scene | awk -F'\t' -v t="$title" '$1 == t { print $2; exit }')
    [ -n "$rect" ] && { printf '%s\n' "$rect"; return 0; }
    [ $SECONDS -ge $deadline ] && e2e_fail "no window \"$title\" on weston within ${2:-$E2E_TIMEOUT}s"
    sleep 0.1
  done
}

# e2e_wl_screenshot NAME: the whole output into <artifacts>/NAME.png.
e2e_wl_screenshot() {
  local dir="$E2E_ROOT/shot" shot
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && timeout 15 weston-screenshooter >>"$E2E_ART/screenshooter.log" 2>&1) ||
    e2e_fail "screenshot $1 failed"
  shot=$(ls "$dir"/*.png 2>/dev/null | head -n 1)
  [ -n "$shot" ] || e2e_fail "screenshot $1 wrote no file"
  mv "$shot" "$E2E_ART/$1.png"
  e2e_log "screenshot: $E2E_ART/$1.png"
}

# _e2e_wl_input COMMAND...: hands one command to the input module and waits
# until weston has fed it in.
_e2e_wl_input() {
  E2E_WL_SERIAL=$((E2E_WL_SERIAL + 1))
  printf '%s %s\n' "$E2E_WL_SERIAL" "$*" >"$E2E_WL_INPUT"
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until grep -q "dravontile-input: done $E2E_WL_SERIAL\$" "$E2E_ART/weston.log"; do
    grep -q "dravontile-input: bad $E2E_WL_SERIAL\$" "$E2E_ART/weston.log" &&
      e2e_fail "weston's input module did not understand: $*"
    [ $SECONDS -ge $deadline ] && e2e_fail "weston did not take the input: $*"
    sleep 0.05
  done
}

# Linux input key codes of the xdotool key names the tests use.
declare -A E2E_WL_KEYCODES=(
  [Escape]=1 [BackSpace]=14 [Tab]=15 [Return]=28 [ctrl]=29 [Control_L]=29 [shift]=42
  [Shift_L]=42 [alt]=56 [Alt_L]=56 [space]=57 [F1]=59 [F2]=60 [F3]=61 [F4]=62 [F5]=63
  [F6]=64 [F7]=65 [F8]=66 [F9]=67 [F10]=68 [F11]=87 [F12]=88 [Home]=102 [Up]=103
  [Prior]=104 [Left]=105 [Right]=106 [End]=107 [Down]=108 [Next]=109 [Insert]=110
  [Delete]=111 [super]=125
  [1]=2 [2]=3 [3]=4 [4]=5 [5]=6 [6]=7 [7]=8 [8]=9 [9]=10 [0]=11
  [q]=16 [w]=17 [e]=18 [r]=19 [t]=20 [y]=21 [u]=22 [i]=23 [o]=24 [p]=25
  [a]=30 [s]=31 [d]=32 [f]=33 [g]=34 [h]=35 [j]=36 [k]=37 [l]=38
  [z]=44 [x]=45 [c]=46 [v]=47 [b]=48 [n]=49 [m]=50
)

# e2e_wl_key KEY...: types each KEY, an xdotool-style name or chord
# (Return, Tab, ctrl+w, shift+Tab, alt+f), to the window weston has focused.
e2e_wl_key() {
  local chord part codes
  for chord in "$@"; do
    codes=()
    IFS=+ read -r -a parts <<<"$chord"
    for part in "${parts[@]}"; do
      [ -n "${E2E_WL_KEYCODES[$part]:-}" ] || e2e_fail "no key code for \"$part\" in $chord"
      codes+=("${E2E_WL_KEYCODES[$part]}")
    done
    _e2e_wl_input key "${codes[@]}"
    sleep 0.05
  done
}

# e2e_wl_click X Y: a left click at X,Y of the screen.
e2e_wl_click() {
  _e2e_wl_input click "$1" "$2"
}

# e2e_wl_move X Y: the pointer to X,Y of the screen.
e2e_wl_move() {
  _e2e_wl_input move "$1" "$2"
}

# e2e_lose_display MESSAGE COMMAND...: runs COMMAND, which ends the display
# server under the program last started (E2E_LAST_PID); the program then
# ends with status 1 and one more line in its log, which begins with
# MESSAGE (a literal text), and its socket file has gone.
e2e_lose_display() {
  local message=$1 before added
  shift
  before=$(grep -c '' "$E2E_LAST_LOG" || true)
  "$@"
  e2e_wait_exit "$E2E_LAST_PID" >/dev/null
  [ "$E2E_STATUS" = 1 ] || e2e_fail "without its display the program ended with status $E2E_STATUS"
  added=$(tail -n +"$((before + 1))" "$E2E_LAST_LOG")
  [ "$(printf '%s\n' "$added" | grep -c '')" = 1 ] && [[ $added == "$message"* ]] ||
    e2e_fail "without its display the program wrote: $added"
  [ ! -e "$XDG_RUNTIME_DIR/dravontile.system" ] ||
    e2e_fail "without its display the program left its socket file behind"
}
