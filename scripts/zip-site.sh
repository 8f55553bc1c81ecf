#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the built site as FOLDER/libration-site-VERSION.zip (its files at
# the top, ready to unpack into any web server's folder) and prints the
# name: scripts/zip-site.sh SITE FOLDER.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="$(cd "$1" && pwd)"
version="$(sed -n 's/^project(libration VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
zip="$(cd "$2" && pwd)/libration-site-$version.zip"
rm -f "$zip"
(cd "$site" && zip -q -r -X "$zip" .)
echo "$zip"
