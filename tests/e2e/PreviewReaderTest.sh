#!/usr/bin/env bash
# Print Preview by keyboard and screen reader: twelve rubrics ticked with
# the mouse, Print Preview from the File menu; the page area, read through
# the accessibility bus line by line as a screen reader reads it, holds the
# sheet's five report lines; Tab to "Two Page" and Enter shows pages 1|2,
# which the page area's name tells. Screenshots: openbox-preview-page1.png
# (the page area framed, having the focus), openbox-preview-two-page.png.
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_require DRAVONTILE_PROGRAM
E2E_TIMEOUT=20

e2e_start_accessibility
cd "$HOME"
e2e_start_form
main=$E2E_MAIN

for rubric in "1. Chronic" "2. Constant" "3. Gonorrheal" "4. Corrodes linen" "5. Profuse" \
              "6. Scanty" "7. Stains brown" "8. Stains Green" "9.  Stains Stiff" \
              "10. Stains yellow" "11. Suppressed" "12. Sudden appears/disappears"; do
  e2e_tick "$main" "$rubric"
done

e2e_key "$main" alt+f v
e2e_a11y document "Page 1" >"$E2E_ART/page-area.txt"
e2e_screenshot openbox-preview-page1
for line in "[Lachesis  12C, 30X, 30C, 200X, 200C]" "[Carboneum Animalis 6C, 12X, 12C, 30C]" \
            "[Kreosotum 6C, 9C, 12X, 12C, 30X, 30C]" "[Alumina               30C, 200X, 200C]" \
            "[Sulphur  12X, 12C, 30X, 30C, 200C, 1M]"; do
  grep -qxF -- "$line" "$E2E_ART/page-area.txt" ||
    e2e_fail "the preview's page text lacks the line \"$line\" (page-area.txt)"
done
[ "$(e2e_a11y focused)" = "$(printf 'document frame\tPage 1')" ] ||
  e2e_fail "the page area does not have the focus: $(e2e_a11y focused)"

# Tab: Print..., Next Page, (Prev Page is disabled), Two Page.
e2e_key "$main" Tab Tab Tab
[ "$(e2e_a11y focused)" = "$(printf 'push button\tTwo Page')" ] ||
  e2e_fail "three Tabs lead to $(e2e_a11y focused), not Two Page"
e2e_key "$main" Return
e2e_a11y document "Pages 1-2" >"$E2E_ART/page-area-two.txt"
grep -qF "Page 2 of" "$E2E_ART/page-area-two.txt" || e2e_fail "Pages 1-2 lack page 2's text"
sleep 0.5
e2e_screenshot openbox-preview-two-page
e2e_key "$main" Escape
e2e_pass
