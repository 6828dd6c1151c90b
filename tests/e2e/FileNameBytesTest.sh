#!/usr/bin/env bash
# Files whose names are not UTF-8 (a Latin-1 "café.dvn", a folder "d\xFF"):
#   1. the program opens one given on its command line, and the launcher
#      hands it another; each caption shows the name with U+FFFD;
#   2. File > Save writes the file itself (a document holds no data, so the
#      file is emptied), with no Save As prompt and no second file under a
#      look-alike name;
#   3. after SIGTERM the settings file holds both as recent files, as
#      "file://" URLs with every byte;
#   4. the next start opens the first recent file from the File menu.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM DRAVONTILE_LAUNCHER
E2E_TIMEOUT=20

settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Dravontile.conf"
cases="$HOME/cases"
cafe="$cases/caf"$'\xe9'".dvn"
folder="$cases/d"$'\xff'
jones="$folder/Jones.dvn"
replacement=$'\xef\xbf\xbd'
mkdir -p "$folder"
printf 'old contents' >"$cafe"
: >"$jones"

e2e_start_program "$cafe"
program=$E2E_LAST_PID
window=$(e2e_wait_window_matching 'caf.+\.dvn')
title=$(e2e_window_title "$window")
[[ $title == *"caf${replacement}.dvn"* ]] || e2e_fail "the caption reads: $title"
e2e_screenshot opened-from-command-line

e2e_key "$window" ctrl+s
e2e_wait_for bash -c '! test -s "$1"' _ "$cafe"
e2e_screenshot saved
[ "$(ls -A "$cases" | wc -l)" = 2 ] || e2e_fail "the cases folder holds: $(ls -A "$cases")"
if e2e_search --onlyvisible --name '^Save As$' >/dev/null; then
  e2e_fail "Save asked for a new name"
fi

"$DRAVONTILE_LAUNCHER" open "$jones" || e2e_fail "the launcher could not hand over $jones"
e2e_wait_window_matching 'Jones\.dvn' >/dev/null
[ "$(e2e_count_programs)" = 1 ] || e2e_fail "$(e2e_count_programs) programs run, expected 1"

kill -TERM "$program"
e2e_wait_exit "$program" >/dev/null
expected="[Recent%20File%20List]
File1=file://$HOME/cases/d%FF/Jones.dvn
File2=file://$HOME/cases/caf%E9.dvn"
[ "$(cat "$settings" 2>/dev/null)" = "$expected" ] ||
  e2e_fail "the settings file holds: $(cat "$settings" 2>&1)"

e2e_start_program
window=$(e2e_wait_window_matching '^Dravontile')
e2e_key "$window" alt+f 1
e2e_wait_window_matching 'Jones\.dvn' >/dev/null
e2e_screenshot reopened-from-recent-files
e2e_pass
