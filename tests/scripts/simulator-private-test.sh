#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The simulator's private headers (src/simulator/internal/) are included by
# the simulator's own files and its own tests only, and by the program's
# tests that watch a frame in its parts or read the read-outs' values; no
# other folder reaches them.
set -uo pipefail
source_dir="$1"
cd "$source_dir" || exit 2
allowed='^(src/simulator/|tests/simulator/|tests/app/(LessonTest\.cpp|ProgramTest\.h|ProgramWindowTest\.cpp|UprightScreenTest\.cpp):)'
found="$(grep -rnE '#[[:space:]]*include[[:space:]]*["<][^">]*internal/' src tests bench \
  --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --exclude-dir=node_modules)"
if [ -z "$(grep -E '^src/simulator/' <<<"$found")" ]; then
  echo "FAIL: the simulator includes none of its private headers; the check looks in the wrong place" >&2
  exit 1
fi
outside="$(grep -vE "$allowed" <<<"$found")"
if [ -n "$outside" ]; then
  echo "FAIL: the simulator's private headers included from outside it:" >&2
  echo "$outside" >&2
  exit 1
fi
exit 0
