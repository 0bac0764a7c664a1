#!/usr/bin/env bash
# `make install` and `make uninstall` on a user's build, run as root as the
# README says (`sudo make install`): a small CMake project stands in for the
# build, owned by another user, and installs into a DESTDIR.
# - What the install writes into the build tree belongs to the tree's owner
#   afterwards, or the user's next build or test could not rewrite it.
# - Uninstall removes the files and the folders the install made, and leaves
#   what was there before.
# As root the build belongs to nobody; as a user the install runs under
# fakeroot with the build the user's (absent: the test is skipped, status 77).
#   install_make.sh SOURCE_DIR
set -u
source=$1
if [ "$(id -u)" != 0 ] && [ -z "${FAKEROOTKEY:-}" ]; then
  command -v fakeroot >/dev/null || { echo "skipped: neither root nor fakeroot"; exit 77; }
  # Under fakeroot what the test makes looks root's; the build is handed to the real user.
  INSTALL_TEST_OWNER=$(id -u) exec fakeroot -- "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
owner() { stat -c %u "$1"; }

project=$work/project build=$work/build dest=$work/dest
mkdir -p "$project" "$dest/usr/share/doc"
echo kept >"$dest/usr/share/doc/kept.txt"
echo game >"$project/game.txt"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(stand_in NONE)
install(FILES game.txt DESTINATION share/doc/vessaryn)
install(FILES game.txt DESTINATION share/games/vessaryn/deep)
CMAKE
cmake -S "$project" -B "$build" >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
mkdir -p "$build/desktop" && printf '#!/bin/sh\n' >"$build/desktop/vessaryn" && chmod +x "$build/desktop/vessaryn"
user=${INSTALL_TEST_OWNER:-65534}
chown -R "$user" "$build"

make -s -C "$source" install BUILD="$build" DESTDIR="$dest" PREFIX=/usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
check "the files are installed" test -f "$dest/usr/share/games/vessaryn/deep/game.txt"
for made in install_manifest.txt installed-files.txt installed-folders.txt; do
  check "the build's $made belongs to the build's owner" test "$(owner "$build/$made")" = "$user"
done

make -s -C "$source" uninstall BUILD="$build" >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; exit 1; }
(cd "$dest" && find . -mindepth 1 | LC_ALL=C sort) >"$work/left.txt"
printf '%s\n' ./usr ./usr/share ./usr/share/doc ./usr/share/doc/kept.txt >"$work/expected.txt"
check "uninstall removes the files and the folders the install made, and only those" \
  diff -u "$work/expected.txt" "$work/left.txt"
check "uninstall forgets the lists" test ! -e "$build/installed-files.txt" -a ! -e "$build/installed-folders.txt"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
