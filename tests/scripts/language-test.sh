#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The language of run.sh's and test.sh's messages, chosen as the program
# chooses its own; and a message of the build folder's in either language.
set -uo pipefail
source_dir="$1"
fail=0
check() {  # check EXPECTED ENVIRONMENT... -- ARGS...
  local expected="$1" got
  shift
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  got="$(env -i PATH="$PATH" "${environment[@]}" bash -c \
    'source "$0/scripts/language.sh"; echo "$LIBRATION_SCRIPT_LANGUAGE"' "$source_dir" "$@")"
  if [ "$got" != "$expected" ]; then
    echo "FAIL: ${environment[*]} -- $*: $got, not $expected" >&2
    fail=1
  fi
}
check de --
check en LANG=en_GB.UTF-8 --
check de LANG=en_GB.UTF-8 LC_ALL=de_DE.UTF-8 --
check en LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8 --
check en LANGUAGE=en LC_ALL=de_DE.UTF-8 --
check de LANG=fr_FR.UTF-8 --
check en LANG= LC_MESSAGES=en_US.UTF-8 --
check de LANG=en_GB.UTF-8 -- --lang de parameter/moon.txt
check en -- --window --lang=en
check en -- --lang en --lang fr
check de LIBRATION_SCRIPT_LANGUAGE=de LANG=en_GB.UTF-8 --  # passed on from run.sh

for case in "de:darf" "en_GB.UTF-8:may not create a build folder"; do
  message="$(env -i PATH="$PATH" LANG="${case%%:*}" bash -c \
    'source "$0/scripts/language.sh"; source "$0/scripts/build-folder.sh";
     build_folder /nonexistent-libration/build' "$source_dir" 2>&1 >/dev/null)"
  if [[ "$message" != *"${case#*:}"* ]]; then
    echo "FAIL: LANG=${case%%:*}: $message" >&2
    fail=1
  fi
done
exit "$fail"
