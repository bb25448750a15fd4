#!/usr/bin/env bash
# Writes the tables of the help's validation page (help/VELK-Validierung.html) anew from the cases the tests
# hold and the values the program computes today, with today's date. Run after a change of the calculation
# that moves a value of the page; the test ValidationPage.ShowsWhatTheProgramComputesToday fails until then.
#
#   scripts/update-validation-page.sh [preset]
set -euo pipefail
preset="${1:-dev}"
cd "$(dirname "$0")/.."
cmake --preset "$preset" > /dev/null
cmake --build --preset "$preset" --target test_core
VELK_WRITE_VALIDATION_PAGE=1 "build/$preset/bin/test_core" --gtest_filter='ValidationPage.*' || true
"build/$preset/bin/test_core" --gtest_filter='ValidationPage.*'
