#!/usr/bin/env bash
# Accelerators that open a dialog, with real X key events: Ctrl+O, Ctrl+S
# on the untitled document and Ctrl+P each open their dialog once; closed
# from the keyboard (Escape, or Return to print), the dialog does not come
# back and a print job is written once.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"

# $1 the dialog's title; true when it shows again within 2 s of closing.
comes_back() {
  local deadline=$((SECONDS + 2))
  while [ $SECONDS -lt $deadline ]; do
    e2e_window_shown "$1" && return 0
    sleep 0.2
  done
  return 1
}

# $1 the accelerator, $2 the dialog's title, $3 the closing key.
press_and_close() {
  local main dialog
  main=$(e2e_wait_window "Dravontile - Dravon1")
  e2e_key "$main" "$1"
  dialog=$(e2e_wait_window "$2")
  e2e_screenshot "$1-$3"
  e2e_key "$dialog" "$3"
  e2e_wait_window_gone "$2"
  ! comes_back "$2" || e2e_fail "$1: the \"$2\" dialog came back after $3"
  e2e_log "$1: \"$2\" opened once and closed with $3"
}

e2e_start_program
main=$(e2e_wait_window "Dravontile - Dravon1")
e2e_key "$main" shift # closes the splash picture, if it still shows

press_and_close ctrl+o "Open" Escape
press_and_close ctrl+s "Save As" Escape
press_and_close ctrl+p "Print" Escape

# Printing for real: with no print service the dialog proposes a PDF file
# in the home folder; one job writes it, and the dialog does not come back.
if command -v lpstat >/dev/null && lpstat -r >/dev/null 2>&1; then
  e2e_log "a print service runs: Return in the Print dialog is not tried"
  e2e_pass
fi
pdf="$HOME/print.pdf"
rm -f "$pdf"
press_and_close ctrl+p "Print" Return
e2e_wait_for test -s "$pdf"
e2e_pass
