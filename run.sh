#!/usr/bin/env bash
# Builds libration and starts it from this folder, where its title text
# libration.txt lies. Arguments are passed on (a parameter file, --table, ...).
# Run as root on a fresh Debian machine, it first installs what it needs.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/install-packages.sh" run
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release -DLIBRATION_TESTS=OFF >/dev/null
cmake --build "$here/build" --target libration -j"$(nproc)" >/dev/null
# A parameter file named relative to the caller's folder stays valid here.
args=("$@")
if [ ${#args[@]} -gt 0 ] && [ -e "${args[0]}" ]; then args[0]="$(realpath "${args[0]}")"; fi
cd "$here"
exec "$here/build/src/simulator/libration" "${args[@]}"
