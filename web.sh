#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds libration for the browser into build-web/site/ (a static folder:
# put it on any web server) and serves it on http://127.0.0.1:8000/;
# --build-only builds and stops; --zip builds and writes the site as
# build-web/libration-site-VERSION.zip; --lan builds and serves it on all
# interfaces at port 8000, printing the addresses the class can open. Missing Debian packages and ERFA's source
# are installed first (with sudo when not run as root). The build goes to
# build-web/, or to build-web-USER/ when build-web/ belongs to another user.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/scripts/language.sh"
source "$here/scripts/build-folder.sh"
"$here/scripts/install-packages.sh" run
build="$(build_folder "$here/build-web")"
"$here/scripts/install-web.sh" "$build" "${LIBRATION_WEB_INSTALL:-build}" "${1:-}"
export NODE_PATH=/usr/share/nodejs  # Emscripten's optimiser needs Debian's node modules
jobs="$(nproc)"

# Debian's Emscripten cache comes filled; a user who may not write it (to
# lock it) uses it as it is.
[ -w /usr/share/emscripten/cache ] || export EM_FROZEN_CACHE=1

# 1. The desktop's tool draws the fonts and bakes them with the catalogue
#    (test.sh passes its own build of the tool in LIBRATION_BAKE_TOOL).
tool="${LIBRATION_BAKE_TOOL:-}"
if [ -z "$tool" ]; then
  say "Das Werkzeug für Schriften und Texte wird in $build/host gebaut ..." \
    "Building the tool for fonts and texts in $build/host ..." >&2
  cmake -S "$here" -B "$build/host" -DCMAKE_BUILD_TYPE=Release -DLIBRATION_TESTS=OFF >/dev/null
  cmake --build "$build/host" --target bake_web_data -j"$jobs" >&2
  tool="$build/host/src/platform-web/bake/bake_web_data"
fi
mkdir -p "$build/data"
if [ ! -s "$build/data/Glyphs.cpp" ] || [ "$tool" -nt "$build/data/Glyphs.cpp" ]; then
  say "Die Schriften werden gebacken ..." "Baking the fonts ..." >&2
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$tool" glyphs "$build/data/Glyphs.cpp.part"
  mv "$build/data/Glyphs.cpp.part" "$build/data/Glyphs.cpp"
fi
ASAN_OPTIONS=detect_leaks=0 "$tool" catalogue "$build/data/Catalogue.cpp.part" \
  "$here"/translations/libration_{en,fr,es}.ts
cmp -s "$build/data/Catalogue.cpp.part" "$build/data/Catalogue.cpp" 2>/dev/null ||
  cp "$build/data/Catalogue.cpp.part" "$build/data/Catalogue.cpp"
rm -f "$build/data/Catalogue.cpp.part"

# The Moon's map for the page, 2048 x 1024 from the package's 4K one.
maps="$("$here/scripts/moon-maps.sh")"
if [ -n "$maps" ] && [ "$maps/moon_4k.jpg" -nt "$build/data/moon.jpg" ]; then
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$tool" moonmap "$maps/moon_4k.jpg" \
    "$build/data/moon.jpg.part" 2048 1024
  mv "$build/data/moon.jpg.part" "$build/data/moon.jpg"
fi
[ -n "$maps" ] || rm -f "$build/data/moon.jpg"

# 2. The program as WebAssembly, and the page around it.
say "libration wird in $build/wasm für den Browser gebaut ..." \
  "Building libration for the browser in $build/wasm ..." >&2
emcmake cmake -S "$here" -B "$build/wasm" -DCMAKE_BUILD_TYPE=Release \
  -DLIBRATION_WEB_DATA="$build/data" -DERFA_SOURCE_DIR="$build/erfa" \
  -DLIBRATION_SITE_DIR="$build/site" -DLIBRATION_BENCH_SITE_DIR="$build/bench" \
  -DLIBRATION_QR_SCRIPT="$build/npm/node_modules/qrcode-generator/dist/qrcode.js" >/dev/null
cmake --build "$build/wasm" -j"$jobs" >&2
# The benchmark page once lay in the site; it has a folder of its own now.
rm -f "$build/site/bench.html" "$build/site"/bench_web.*
say "Die Seite liegt in $build/site/." "The page is in $build/site/." >&2
[ "${1:-}" = --build-only ] && exit 0

if [ "${1:-}" = --zip ]; then
  zip="$("$here/scripts/zip-site.sh" "$build/site" "$build")"
  say "Die Seite als ZIP: $zip" "The site as a ZIP file: $zip"
  exit 0
fi

if [ "${1:-}" = --lan ]; then
  say "libration im Netz der Klasse, Port 8000 (Ende mit Strg+C)" \
    "libration on the class's network, port 8000 (Ctrl+C ends)"
  exec node "$here/scripts/serve-site.js" "$build/site" 8000 --lan
fi

say "libration im Browser: http://127.0.0.1:8000/ (Ende mit Strg+C)" \
  "libration in the browser: http://127.0.0.1:8000/ (Ctrl+C ends)"
exec node "$here/scripts/serve-site.js" "$build/site" 8000
