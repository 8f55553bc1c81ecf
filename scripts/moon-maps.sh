#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the folder that holds the Moon's maps, moon.png (1024 x 512) and
# moon_4k.jpg (4096 x 2048), taken once from Debian's stellarium-data
# (public domain: USGS Astrogeology and Clementine data) without installing
# it: apt-get download and dpkg-deb into a cache outside the source tree
# (LIBRATION_CACHE, else ~/.cache/libration), so the 246 MB come once. Where
# the package cannot be fetched it says so in one line and prints nothing.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/language.sh"
maps="${LIBRATION_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/libration}/moon"
if [ ! -s "$maps/moon.png" ] || [ ! -s "$maps/moon_4k.jpg" ]; then
  say "Die Mondkarte wird einmal aus Debians stellarium-data geholt (246 MB) ..." \
    "Fetching the Moon's map once from Debian's stellarium-data (246 MB) ..." >&2
  mkdir -p "$maps" 2>/dev/null
  download="$(mktemp -d "${TMPDIR:-/tmp}/libration-moon.XXXXXX")"
  textures=./usr/share/stellarium/textures
  if (cd "$download" && apt-get download -q stellarium-data >/dev/null 2>&1) &&
    dpkg-deb --fsys-tarfile "$download"/stellarium-data_*.deb |
    tar -x -C "$download" "$textures/moon.png" "$textures/moon_4k.jpg" 2>/dev/null &&
    mv "$download/$textures/moon.png" "$download/$textures/moon_4k.jpg" "$maps/" 2>/dev/null; then
    :
  else
    say "Keine Mondkarte: stellarium-data ließ sich nicht holen; die Scheibe bleibt ohne Karte." \
      "No Moon map: stellarium-data could not be fetched; the disc stays without a map." >&2
  fi
  rm -rf "$download"
fi
if [ -s "$maps/moon.png" ] && [ -s "$maps/moon_4k.jpg" ]; then echo "$maps"; fi
exit 0
