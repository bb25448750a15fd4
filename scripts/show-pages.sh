#!/usr/bin/env bash
# Shows the pages of a demo data set twice: as PDF sheets (render-pages) and as images of the program's
# window (VELK_SHOW_PAGES), all in <folder>.
#
#   scripts/show-pages.sh <folder> <data-set ID> [<reference data-set ID>]
#
# The demo project, its shared databases and its settings live under <folder>, so the demo project of
# scripts/run.sh stays as it is. The reference data set (of an influence study) is calculated first.
set -euo pipefail
if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: scripts/show-pages.sh <folder> <data-set ID> [<reference data-set ID>]" >&2
    exit 2
fi
mkdir -p "$1"
folder="$(cd "$1" && pwd)"
id="$2"
reference="${3:-}"
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release
cmake --build --preset release -j 4 --target VELK TELMARO calc-dataset render-pages
build="$PWD/build/release"
export VELK_SETTINGS_DIR="$folder/settings"
"$build/TELMARO" --database "$folder/DATENBANK" --projects "$folder/PROJEKTE" --project DEMO --demo
project="$folder/PROJEKTE/DEMO/VELK.mdb"
if [[ -n "$reference" ]]; then
    "$build/bin/calc-dataset" "$project" "$reference"
fi
"$build/bin/calc-dataset" "$project" "$id"
"$build/bin/render-pages" "$project" "$id" "$folder" --fresh --elements
VELK_SHOW_PAGES="$folder" QT_QPA_PLATFORM=xcb xvfb-run -a "$build/bin/VELK"
ls "$folder"/*.pdf "$folder"/*.png
