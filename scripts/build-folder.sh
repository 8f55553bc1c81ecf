# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh and test.sh, after language.sh. build_folder BASE prints the folder to build
# in: BASE when it is new or all in it belongs to this user, otherwise (a
# folder left by a root run, or by another user) BASE-USER, so that no
# user's build breaks another's. When neither can be used it says what to do.
build_folder() {
  local base="$1" user uid dir
  user="$(id -un)"
  uid="$(id -u)"
  for dir in "$base" "$base-$user"; do
    if [ ! -e "$dir" ]; then
      if [ -w "$(dirname "$dir")" ]; then
        echo "$dir"
        return 0
      fi
      say "In $(dirname "$dir") darf $user keinen Build-Ordner anlegen. Bitte das Projekt in einen eigenen Ordner kopieren (git clone) und dort starten." \
        "$user may not create a build folder in $(dirname "$dir"). Please copy the project into a folder of your own (git clone) and start it there." >&2
      return 1
    fi
    if [ -d "$dir" ] && [ -z "$(find "$dir" ! -user "$uid" -print -quit 2>/dev/null)" ]; then
      echo "$dir"
      return 0
    fi
  done
  say "Die Build-Ordner $base und $base-$user gehören anderen Benutzern. Bitte einen davon löschen, z. B.: sudo rm -rf $base-$user" \
    "The build folders $base and $base-$user belong to other users. Please remove one of them, e.g.: sudo rm -rf $base-$user" >&2
  return 1
}
