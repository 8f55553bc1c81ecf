#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages libration needs: "run" for building and
# running the program, "test" for the tests as well. Only when one is
# missing: as root directly, otherwise through sudo (which asks for the
# password); without sudo it names the command to run and stops.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/language.sh"
packages=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools liberfa-dev
  fonts-urw-base35)
# The tests also check the installed files and build the Debian package, and
# run the program under a real X server of their own, and read local time in
# named zones.
if [ "${1:-run}" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev desktop-file-utils man-db dpkg-dev file xvfb xdotool
    tzdata lintian)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    say "Es fehlen Debian-Pakete. Bitte zuerst als root ausführen:" \
      "Debian packages are missing. Please run this as root first:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  say "Es fehlen Debian-Pakete: ${missing[*]}. Sie werden mit sudo installiert." \
    "Debian packages are missing: ${missing[*]}. They are installed with sudo." >&2
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
