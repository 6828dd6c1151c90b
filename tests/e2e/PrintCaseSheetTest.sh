#!/usr/bin/env bash
# The case sheet on paper, as a practitioner without a printer prints it:
# two rubrics ticked with the mouse, the report, Ctrl+P, the Print dialog's
# "Print to File (PDF)" accepted with Enter; the file holds the sheet (read
# back with pdftotext). Then Print Preview shows the same sheet inside the
# main window (screenshot openbox-print-preview.png) and Escape closes it.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=20
command -v pdftotext >/dev/null || e2e_fail "pdftotext (poppler-utils) is not installed"

e2e_start_accessibility
cd "$HOME"
e2e_start_form
main=$E2E_MAIN

e2e_tick "$main" "33. Black"
e2e_tick "$main" "34. Brown"
e2e_key "$main" Return

# With no printer installed the dialog offers the file alone, named after
# the working folder (the home).
e2e_key "$main" ctrl+p
dialog=$(e2e_wait_window "Print")
e2e_screenshot openbox-print-dialog
e2e_key "$dialog" Return
pdf="$HOME/print.pdf"
printed() { [ -s "$pdf" ] && ! e2e_window_shown "Print"; }
e2e_wait_for printed
sleep 0.5
pdftotext -layout "$pdf" "$E2E_ART/sheet.txt" || e2e_fail "pdftotext cannot read $pdf"
cp "$pdf" "$E2E_ART/sheet.pdf"
sheet=$(tr -s ' ' <"$E2E_ART/sheet.txt")
for expected in "Dravontile" "Dravon1" "Page 1 of 1" "Patient" "Date of consultation" \
                "Practitioner" "Notes and prescription" "Analysis" \
                "[Secale Cor 12X, 12C, 30X, 30C, 200C]" "[Nitricum Acidum 12X, 12C, 30X, 30C]" \
                "Chart" "Rank 1 2 3" "Color" "33. Black 1.66+1.66" "34. Brown" "Ranking"; do
  grep -qF -- "$expected" <<<"$sheet" || e2e_fail "the printed sheet lacks \"$expected\""
done

# Print Preview shows the same page in the main window.
e2e_key "$main" alt+f v
e2e_a11y frame "Dravontile - Dravon1"
sleep 1
e2e_screenshot openbox-print-preview
e2e_key "$main" Escape
e2e_pass
