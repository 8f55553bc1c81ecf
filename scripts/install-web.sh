#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the browser build and its tests need beyond the desktop's packages:
# Emscripten (Debian), ERFA's C source (Debian's source
# package, into FOLDER/erfa), the page's QR code library from npm (into
# FOLDER/npm), and, with "test", Chromium and puppeteer-core, pngjs and
# jsqr from npm into tests/web/node_modules; zip for web.sh --zip and
# qrencode for web.sh --lan (and for the tests of both). Each only when
# missing; Debian packages as root directly, otherwise through sudo.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/language.sh"
folder="$1"
mode="${2:-build}"
serving="${3:-}"
packages=(emscripten dpkg-dev)
[ "$mode" = test ] && packages+=(chromium zip qrencode)
[ "$serving" = --zip ] && packages+=(zip)
[ "$serving" = --lan ] && packages+=(qrencode)
# Node.js and npm usually come with the machine; Debian's only where they do not.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "Es fehlen Debian-Pakete: ${missing[*]}" "Debian packages are missing: ${missing[*]}" >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi

# ERFA's source: apt-get source needs a deb-src entry beside the deb one.
mkdir -p "$folder"
if [ ! -f "$folder/erfa/src/erfa.h" ]; then
  sources=/etc/apt/sources.list.d/debian.sources
  if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    say "Für ERFAs Quelltext wird ein deb-src-Eintrag angelegt." \
      "A deb-src entry is added for ERFA's source." >&2
    if [ -f "$sources" ]; then
      "${as_root[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$sources"
    else
      grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
        "${as_root[@]}" tee /etc/apt/sources.list.d/libration-src.list >/dev/null
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  fi
  download="$(mktemp -d "$folder/erfa-download.XXXXXX")"
  (cd "$download" && apt-get source --download-only erfa >&2)
  rm -rf "$folder/erfa"
  mkdir "$folder/erfa"
  tar -xzf "$download"/erfa_*.orig.tar.gz -C "$folder/erfa" --strip-components=1
  rm -rf "$download"
fi

# The QR code of the page's link, as its lock file names it.
site="$here/src/platform-web/site"
if [ ! -f "$folder/npm/node_modules/qrcode-generator/dist/qrcode.js" ] ||
  ! cmp -s "$site/package-lock.json" "$folder/npm/package-lock.json"; then
  mkdir -p "$folder/npm"
  cp "$site/package.json" "$site/package-lock.json" "$folder/npm/"
  (cd "$folder/npm" && npm ci --no-audit --no-fund --loglevel=error >&2)
fi

if [ "$mode" = test ] && { [ ! -d "$here/tests/web/node_modules/puppeteer-core" ] ||
  [ ! -d "$here/tests/web/node_modules/jsqr" ]; }; then
  (cd "$here/tests/web" && npm install --no-audit --no-fund --loglevel=error >&2)
fi
