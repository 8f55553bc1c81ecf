#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds libration and starts it from this folder, where its title text
# libration.txt lies. Arguments are passed on (a parameter file, --table, ...).
# Packages that are missing are installed first (with sudo, which asks for the
# password, when not run as root). The build goes to build/, or to
# build-USER/ when build/ belongs to another user (say, a root run before).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/language.sh"
source "$here/scripts/build-folder.sh"
"$here/scripts/install-packages.sh" run
build="$(build_folder "$here/build")"
# The build's progress goes to standard error: standard output stays the
# program's (--version, --table).
say "libration wird in $build gebaut ..." "Building libration in $build ..." >&2
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLIBRATION_TESTS=OFF \
  -DLIBRATION_MOON_MAPS="$("$here/scripts/moon-maps.sh")" >&2
cmake --build "$build" --target libration -j"$(nproc)" >&2
# A parameter file named relative to the caller's folder stays valid here.
args=("$@")
if [ ${#args[@]} -gt 0 ] && [ -e "${args[0]}" ]; then args[0]="$(realpath "${args[0]}")"; fi
cd "$here"
exec "$build/src/app/libration" "${args[@]}"
