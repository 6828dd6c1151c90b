#!/usr/bin/env bash
# Qt's print support comes with the first print, not before: the window
# program names no libQt6PrintSupport among the libraries it needs
# (readelf), and with its main window shown it has none loaded; the Print
# dialog (Ctrl+P) brings it in with the print module, and Escape cancels.
# A program whose print module is missing (the program alone in a folder
# of its own) says so in a message box on "/p" (screenshot
# print-module-missing.png) and ends with status 1.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=20

if readelf -d "$DRAVONTILE_PROGRAM" | grep -q 'NEEDED.*libQt6PrintSupport'; then
  e2e_fail "the window program needs libQt6PrintSupport at start"
fi

cd "$HOME"
e2e_start_program
program=$E2E_LAST_PID
main=$(e2e_wait_window "Dravontile - Dravon1")
e2e_close_splash "$main"
loaded() { grep -q "$1" "/proc/$program/maps"; }
! loaded libQt6PrintSupport || e2e_fail "Qt's print support is loaded before any print"
e2e_key "$main" ctrl+p
dialog=$(e2e_wait_window "Print")
loaded libQt6PrintSupport || e2e_fail "the Print dialog shows without Qt's print support"
loaded dravontile-printing.so || e2e_fail "the Print dialog shows without the print module"
e2e_press_until_closed "$dialog" "Print" Escape "$program" || e2e_fail "the Print dialog stays"
[ ! -e "$HOME/print.pdf" ] || e2e_fail "a cancelled Print dialog wrote print.pdf"
kill "$program"
e2e_wait_exit "$program" >/dev/null

mkdir -p "$HOME/alone"
cp "$DRAVONTILE_PROGRAM" "$HOME/alone/dravontile"
: >"$HOME/case.dvn"
e2e_start "$HOME/alone/dravontile" /p "$HOME/case.dvn"
program=$E2E_LAST_PID
box=$(e2e_wait_window "Dravontile")
e2e_wait_splash_gone
e2e_screenshot print-module-missing
e2e_press_until_closed "$box" "Dravontile" Return "$program" || e2e_fail "the message box stays"
e2e_wait_exit "$program" >/dev/null
[ "$E2E_STATUS" = 1 ] || e2e_fail "/p without the print module: status $E2E_STATUS, expected 1"
[ ! -e "$HOME/print.pdf" ] || e2e_fail "/p without the print module wrote print.pdf"
e2e_pass
