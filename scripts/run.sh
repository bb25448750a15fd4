#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release
if [ -x build/release/bin/VELK ]; then
    exec build/release/bin/VELK "$@"
fi
echo "Built. The program's windows come with the run context; for now the libraries and tests are built."
