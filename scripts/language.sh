# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh, test.sh and the scripts they call: their messages speak
# the language the program would, English when --lang en is among the
# arguments or, without --lang, when the first of LANGUAGE, LC_ALL,
# LC_MESSAGES and LANG that is set and not empty begins with "en"; German
# otherwise. The choice is passed on in LIBRATION_SCRIPT_LANGUAGE.
choose_script_language() {
  local chosen=de name value
  for name in LANGUAGE LC_ALL LC_MESSAGES LANG; do
    value="${!name:-}"
    [ -n "$value" ] || continue
    [[ "$value" == en* ]] && chosen=en
    break
  done
  while [ $# -gt 0 ]; do
    case "$1" in
      --lang) [ $# -gt 1 ] && shift && case "$1" in de | en) chosen="$1" ;; esac ;;
      --lang=de | --lang=en) chosen="${1#--lang=}" ;;
    esac
    shift
  done
  echo "$chosen"
}
LIBRATION_SCRIPT_LANGUAGE="${LIBRATION_SCRIPT_LANGUAGE:-$(choose_script_language "$@")}"
export LIBRATION_SCRIPT_LANGUAGE

# say GERMAN ENGLISH: the line in the scripts' language.
say() {
  if [ "$LIBRATION_SCRIPT_LANGUAGE" = en ]; then echo "$2"; else echo "$1"; fi
}
