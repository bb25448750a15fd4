#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its benchmarks need. Safe to run again.
set -euo pipefail
# The list lives in scripts/packages.txt, one or more names a line.
cd "$(dirname "$0")"
read -r -a packages <<< "$(tr '\n' ' ' < packages.txt)"
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo_cmd apt-get update
    $sudo_cmd apt-get install -y "${missing[@]}"
fi
