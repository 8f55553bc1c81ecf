#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# As root (CI, after ./test.sh): the README's commands work for a normal user
# in a checkout where root has built before. A copy of this working tree,
# owned by a throwaway user, gets root's build of run.sh and a build-test/
# that root configured; then the user runs ./run.sh --version and test.sh's
# build. Both go to build folders of the user's own; root's stay as they are.
# The user and the copy are removed at the end, whatever happens.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$(id -u)" -ne 0 ]; then
  echo "check-normal-user.sh: only as root (it adds a throwaway user)" >&2
  exit 1
fi
user="libration-probe-$$"
work="$(mktemp -d /tmp/libration-user.XXXXXX)"
cleanup() {
  if id "$user" >/dev/null 2>&1; then userdel --remove "$user" 2>/dev/null || userdel "$user"; fi
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
useradd --create-home --home-dir "$work/home" --shell /bin/bash "$user"

copy="$work/libration"
mkdir "$copy"
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # The working tree as it is: tracked and new files, no build folders.
  git -C "$here" ls-files -z --cached --others --exclude-standard |
    tar -C "$here" --null --files-from=- --ignore-failed-read -cf - | tar -C "$copy" -xf -
else
  tar -C "$here" --exclude='./build*' -cf - . | tar -C "$copy" -xf -
fi
chown -R "$user:" "$copy"

echo "== root baut mit run.sh"
"$copy/run.sh" --version
cmake -S "$copy" -B "$copy/build-test" >/dev/null

as_user() {
  runuser -u "$user" -- env -i HOME="$work/home" PATH=/usr/local/bin:/usr/bin:/bin \
    LANG=C.UTF-8 "$@"
}
echo "== $user: ./run.sh --version"
version="$(as_user "$copy/run.sh" --version)"
echo "$version"
echo "== $user: ./test.sh --build-only"
as_user "$copy/test.sh" --build-only
# Right after run.sh, which builds only the program, the build installs;
# the man page names the prefix it went to.
echo "== $user: cmake --install build-$user --prefix ~/opt"
as_user cmake --install "$copy/build-$user" --prefix "$work/home/opt" >/dev/null

fail=0
[[ "$version" == "libration "* ]] || { echo "run.sh --version gave: $version" >&2; fail=1; }
for dir in build build-test; do
  [ "$(stat -c %U "$copy/$dir")" = root ] || { echo "$dir is no longer root's" >&2; fail=1; }
  [ -z "$(find "$copy/$dir" ! -user root -print -quit)" ] ||
    { echo "the user wrote into root's $dir" >&2; fail=1; }
  [ -x "$copy/$dir-$user/src/app/libration" ] ||
    { echo "no build of the user's in $dir-$user" >&2; fail=1; }
done
gzip -dc "$work/home/opt/share/man/man1/libration.1.gz" | grep -q "$work/home/opt/share/libration/" ||
  { echo "the installed man page does not name its prefix" >&2; fail=1; }
[ "$fail" -eq 0 ] && echo "== ein normaler Benutzer baut nach root: gut"
exit "$fail"
