#!/usr/bin/env bash
# A click at the right end of a rubric box's rectangle, in the empty room
# after its label, ticks it: three boxes so clicked, then ANALYZE, give the
# report of those three rubrics (written out in
# expected/RightEndClicksReport.txt: "12. Sudden appears/disappears",
# "14. Bloody", "20. Ichorous").
source "$(dirname "$0")/harness.sh"
e2e_begin "$0"
e2e_start_accessibility

e2e_start_form
main=$E2E_MAIN

# Each click two pixels inside the right end of the box's rectangle.
for name in "12. Sudden appears/disappears" "14. Bloody" "20. Ichorous"; do
  e2e_tick "$main" "$name" -2
done
e2e_screenshot right-end-clicks
# ANALYZE, below the fold of the screen, by Enter (the form's default button).
e2e_key "$main" Return
expected=$(cat "$(dirname "$0")/expected/RightEndClicksReport.txt")
report() { e2e_a11y text Analysis | tr -d '\r' | sed 's/[[:space:]]*$//'; }
report_is_expected() { [ "$(report)" = "$expected" ]; }
e2e_within report_is_expected ||
  e2e_fail "the report is not the expected one: $(diff <(printf '%s\n' "$expected") <(report) | tr '\n' ' ')"
e2e_screenshot report
e2e_pass
