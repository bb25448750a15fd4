#!/usr/bin/env bash
# Sets up and builds the program, prepares a demo project and starts the program on it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
# Only the programs: the tests and benchmarks are built by scripts/test.sh.
cmake --build --preset release --target VELK TELMARO
build="$PWD/build/release"
# TELMARO stands in for the frame program: it writes the settings value (database folder) and the user's
# ADMIN row, creates the demo project with six example data sets when it has none, and then runs VELK.
exec "$build/TELMARO" --database "$build/DATENBANK" --projects "$build/PROJEKTE" --project DEMO --demo --start
