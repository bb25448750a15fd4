#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
#
#   scripts/test.sh [preset]
#
# The preset is a configure, build and test preset of CMakePresets.json: dev (the default, GCC) or clang.
set -euo pipefail
preset="${1:-dev}"
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
