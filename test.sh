#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds libration with AddressSanitizer and UBSan and runs all tests on
# Qt's offscreen platform (no display needed), and builds the page (web.sh)
# for the checks in headless Chromium; --build-only stops after the build. Packages that are missing are installed first (with sudo when not
# run as root). The build goes to build-test/, or to build-test-USER/ when
# build-test/ belongs to another user (say, a root run before).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/language.sh"
source "$here/scripts/build-folder.sh"
"$here/scripts/install-packages.sh" test
build="$(build_folder "$here/build-test")"
say "Die Tests werden in $build gebaut ..." "Building the tests in $build ..."
web="$(build_folder "$here/build-web")"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLIBRATION_SANITIZE=ON \
  -DLIBRATION_BENCH=ON -DLIBRATION_WEB_SITE="$web/site" \
  -DLIBRATION_MOON_MAPS="$("$here/scripts/moon-maps.sh")"
cmake --build "$build" -j"$(nproc)"
LIBRATION_WEB_INSTALL=test LIBRATION_BAKE_TOOL="$build/src/platform-web/bake/bake_web_data" \
  "$here/web.sh" --build-only
[ "${1:-}" = --build-only ] && exit 0
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
