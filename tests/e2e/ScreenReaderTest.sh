#!/usr/bin/env bash
# The program as a screen reader user works it, through the accessibility
# bus, with a listener on the bus that takes every event and every key (as
# Orca does; the bridge then holds each key press and delivers it again):
#   - the Toggle action ticks three rubrics and the Press action on ANALYZE
#     gives the report of the command-line program's `run` with them, told
#     as a notification that comes into sight;
#   - Ctrl+N pressed twice makes Dravon2 and Dravon3, nothing more;
#   - every rubric check box tells its section as its description;
#   - Alt alone highlights "File"; Alt+F opens the File menu and it stays
#     open; F10 opens the File menu, whose items are
#     named without their shortcuts and have access key, access path and
#     shortcut as their key bindings;
#   - the status bar's panes read as they show: "Ready", a menu item's
#     prompt, "CAP" while Caps Lock is on and nothing while it is off;
#   - print preview: its bar's buttons and the named page area are there,
#     Tab reaches the buttons, Escape closes it.
# The listener's log (atspi-events.log) and a dump of the tree at each step
# are left in the artifacts.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_CLI
e2e_start_accessibility

e2e_start_program
pid=$E2E_LAST_PID
main=$(e2e_wait_window "Dravontile - Dravon1")
e2e_key "$main" shift # closes the splash picture, if it still shows
e2e_a11y frame "Dravontile - Dravon1"

events="$E2E_ART/atspi-events.log"
e2e_start /usr/bin/python3 "$(dirname "$0")/a11y.py" "$pid" listen "$events"
E2E_LAST_PID=$pid
e2e_wait_for grep -q listening "$events"

# step NAME: a marker in the event log.
step() {
  printf '=== %s\n' "$1" >>"$events"
  e2e_log "step: $1"
}
# dump NAME CHECK...: the tree into <artifacts>/NAME.txt, dumped again until
# CHECK (which reads that file) holds, at most E2E_TIMEOUT seconds; the
# checks after it tell what is missing.
dump() {
  dump_name=$1
  shift
  e2e_within dump_holds "$@" || true
}
dump_holds() { e2e_a11y dump >"$E2E_ART/$dump_name.txt" && "$@"; }

# Three rubrics ticked by the assistive tool's Toggle, then ANALYZE by Press.
for name in "34. Brown" "14. Bloody" "53. Old cheese"; do
  step "Toggle $name"
  e2e_a11y action "check box" "$name" Toggle
  [ "$(e2e_a11y checked "$name")" = checked ] || e2e_fail "Toggle did not tick $name"
done
step "Press ANALYZE"
e2e_a11y action "push button" ANALYZE Press
expected=$("$DRAVONTILE_CLI" run 1078 1076 1077 analyze | sed 's/[[:space:]]*$//')
report() { e2e_a11y text Analysis | tr -d '\r' | sed 's/[[:space:]]*$//'; }
report_is_expected() { [ "$(report)" = "$expected" ]; }
e2e_within report_is_expected ||
  e2e_fail "the analysis box shows \"$(report)\", the command line \"$expected\""
e2e_log "report as the command line's run: $(printf '%s' "$expected" | head -n 1) ..."
# The report is told as a notification that comes into sight.
first_line=$(printf '%s\n' "$expected" | head -n 1)
told() { grep -F $'object:state-changed:showing\tnotification' "$events" | grep -qF "$first_line"; }
e2e_wait_for told

# Every rubric check box tells its section, and the sections are groupings.
tells_sections() {
  /usr/bin/python3 - "$E2E_ART/after-analyze.txt" "$(dirname "$0")/../cli/KnowledgeBaseDump.json" <<'EOF'
import json, sys
tree, knowledge = sys.argv[1], sys.argv[2]
sections = {r["label"]: r["section"] for r in json.load(open(knowledge))["rubrics"]}
seen = {}
for line in open(tree, encoding="utf-8"):
    role, name, description, _ = (line.rstrip("\n").split("\t") + ["", "", "", ""])[:4]
    if role == "check box" and name in sections:
        seen[name] = description
wrong = [f"{n}: {seen.get(n)!r} (not {s!r})" for n, s in sections.items() if seen.get(n) != s]
if wrong:
    sys.exit("check boxes without their section: " + "; ".join(wrong[:5]))
print(f"{len(seen)} check boxes tell their section")
EOF
}
grouped() { grep -qP '^panel\tColor\t' "$E2E_ART/after-analyze.txt"; }
sections_grouped() { tells_sections >/dev/null 2>&1 && grouped; }
dump after-analyze sections_grouped
tells_sections || e2e_fail "check boxes do not tell their sections"
grouped || e2e_fail "no grouping named Color"

# The status bar: the panes read as they show.
panes() {
  e2e_a11y dump | awk -F'\t' '$1 == "status bar" { on = 1; next } on && $1 == "label" { print $2; if (++n == 4) exit }'
}
# pane_reads N TEXT: pane N (1 the message pane, 2 CAP) reads TEXT.
pane_reads() { [ "$(panes | sed -n "$1p")" = "$2" ]; }
pane_reads 1 Ready || e2e_fail "message pane reads \"$(panes | head -n 1)\""
pane_reads 2 "" || e2e_fail "CAP pane reads \"$(panes | sed -n 2p)\" with Caps Lock off"
step "Caps Lock on"
e2e_key "$main" Caps_Lock
e2e_wait_for pane_reads 2 CAP
step "Caps Lock off"
e2e_key "$main" Caps_Lock
e2e_wait_for pane_reads 2 ""

# Alt alone highlights "File" on the menu bar, visibly: its pixels change.
step "Alt"
e2e_activate "$main"
read -r fx fy fw fh _ <<<"$(e2e_a11y place "menu item" File | tr '\t' ' ')"
file_item() { timeout 15 import -window "$main" -crop "${fw}x${fh}+${fx}+${fy}" +repage "$E2E_ART/$1.png"; }
file_item alt-before
e2e_key "$main" alt
# told_since_step TEXT: the event log has TEXT after the last step marker
# (read in one process: under pipefail, a reader that stops early would
# fail the writer of a long log).
told_since_step() {
  awk -v text="$1" '/^=== / { told = 0 } index($0, text) { told = 1 } END { exit !told }' "$events"
}
e2e_wait_for told_since_step $'object:state-changed:focused\tmenu item "File"\t1'
highlighted() {
  file_item alt-highlight
  changed=$(compare -metric AE "$E2E_ART/alt-before.png" "$E2E_ART/alt-highlight.png" null: 2>&1 || true)
  [ "${changed%% *}" -gt 0 ] 2>/dev/null
}
e2e_within highlighted || e2e_fail "Alt left \"File\" looking as before ($changed pixels differ)"
e2e_screenshot alt-file-highlighted
e2e_key "$main" Escape

# F10 opens the File menu; Down highlights "New", whose prompt the message
# pane reads; Escape twice closes the menu and brings "Ready" back.
# menu_shown: a popup menu has come into sight since the last step marker.
menu_shown() { told_since_step $'object:state-changed:showing\tpopup menu ""\t1'; }
step "F10, Down"
e2e_key "$main" F10
e2e_wait_for menu_shown
e2e_key "$main" Down
e2e_wait_for pane_reads 1 "Create a new document"
# Menu items: named without their shortcut; their key binding is the three
# fields a screen reader speaks: access key, access path, shortcut.
e2e_a11y keys "menu item" New | grep -qxF "n;<Alt>f:n;<Control>n" ||
  e2e_fail "menu item \"New\" has the key bindings: $(e2e_a11y keys "menu item" New | tr '\n' ' ')"
e2e_screenshot f10-file-menu
step "Escape, Escape"
e2e_key "$main" Escape Escape
e2e_wait_for pane_reads 1 Ready

# Alt+F with the listener holding every key: the File menu opens and stays
# open once Alt is released (a second later it has not hidden again).
step "Alt+F"
e2e_key "$main" alt+f
e2e_wait_for menu_shown
sleep 1
menu_hidden() { told_since_step $'object:state-changed:showing\tpopup menu ""\t0'; }
menu_hidden && e2e_fail "Alt+F opened the File menu and closed it again"
e2e_key "$main" Escape
e2e_wait_for pane_reads 1 Ready

# Ctrl+N twice while the listener holds every key: Dravon2, Dravon3.
step "Ctrl+N"
e2e_key "$main" ctrl+n
e2e_wait_window "Dravontile - Dravon2" >/dev/null
step "Ctrl+N"
e2e_key "$main" ctrl+n
e2e_wait_window "Dravontile - Dravon3" >/dev/null
# Counted once the listener has had all eight key events of the two Ctrl+N
# (Ctrl and N, each pressed and released): the bridge delivers a held key
# again on the listener's answer, which comes before the listener takes the
# next key, so by then every N press has reached the program.
ctrl_n_keys_passed() {
  [ "$(sed -n '/^=== Ctrl+N$/,$p' "$events" | grep -c $'\tkey\t')" -ge 8 ]
}
e2e_wait_for ctrl_n_keys_passed
forms=$(e2e_a11y dump | grep -cP '^frame\tDravon[0-9]+\t' || true)
[ "$forms" -eq 3 ] || e2e_fail "Ctrl+N twice gave $forms document windows, not 3"
grep -q $'\tkey\t' "$events" || e2e_fail "the listener received no key"

# Print preview, from the File menu (F10, then its access key).
step "Print Preview"
e2e_key "$main" F10
e2e_wait_for menu_shown
e2e_key "$main" v
# With no print service the preview asks nothing: a preview writes no file.
page_focused() { [ "$(e2e_a11y focused)" = $'document frame\tPage 1' ]; }
e2e_within page_focused || e2e_fail "the page area \"Page 1\" has no focus: $(e2e_a11y focused)"
preview_buttons=("Print..." "Next Page" "Prev Page" "Two Page" "Zoom In" "Zoom Out" "Close")
# has_button NAME: the dump preview has push button NAME.
has_button() { grep -qP "^push button\t\Q$1\E\t" "$E2E_ART/preview.txt"; }
all_buttons() {
  local button
  for button in "${preview_buttons[@]}"; do has_button "$button" || return 1; done
}
dump preview all_buttons
for button in "${preview_buttons[@]}"; do
  has_button "$button" || e2e_fail "print preview has no button \"$button\""
done
e2e_screenshot preview
step "Tab"
e2e_key "$main" Tab
[ "$(e2e_a11y focused)" = $'push button\tPrint...' ] ||
  e2e_fail "Tab gave the focus to $(e2e_a11y focused)"
step "Escape"
e2e_key "$main" Escape
# (grep reads the whole dump: one that stopped at the button would fail it.)
preview_closed() { ! e2e_a11y dump | grep -P '^push button\tZoom In' >/dev/null; }
e2e_within preview_closed || e2e_fail "Escape left print preview open"
step "end"
e2e_pass
