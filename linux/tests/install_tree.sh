#!/usr/bin/env bash
# What `make install` and the Debian package put on a player's system, checked
# without a Debian root: the build's install rules run into a scratch folder
# under /usr, and the tree must hold exactly the expected files, pass the
# desktop entry's and AppStream's validators, render its manual page without
# warnings, size every icon as its folder says, and use one application id and
# one version throughout.
#   install_tree.sh BUILD_DIR SOURCE_DIR
set -u
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}
same() { [ "$1" = "$2" ] || { echo "  got '$1', expected '$2'"; return 1; }; }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

app=app.lumenfold.kindredvault
(cd "$root" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$work/files.txt"
cat >"$work/expected.txt" <<LIST
usr/bin/vessaryn
usr/share/applications/$app.desktop
usr/share/icons/hicolor/128x128/apps/$app.png
usr/share/icons/hicolor/16x16/apps/$app.png
usr/share/icons/hicolor/24x24/apps/$app.png
usr/share/icons/hicolor/256x256/apps/$app.png
usr/share/icons/hicolor/32x32/apps/$app.png
usr/share/icons/hicolor/48x48/apps/$app.png
usr/share/icons/hicolor/512x512/apps/$app.png
usr/share/icons/hicolor/64x64/apps/$app.png
usr/share/icons/hicolor/scalable/apps/$app.svg
usr/share/man/man6/vessaryn.6
usr/share/metainfo/$app.metainfo.xml
LIST
check "the install tree holds exactly the program, entry, icons, metainfo and manual page" \
  diff -u "$work/expected.txt" "$work/files.txt"
check "the program is executable" test -x "$root/usr/bin/vessaryn"

entry=$root/usr/share/applications/$app.desktop
metainfo=$root/usr/share/metainfo/$app.metainfo.xml
check "desktop-file-validate passes the entry" desktop-file-validate "$entry"
check "appstreamcli passes the metainfo" appstreamcli validate --no-net --pedantic "$metainfo"
check "appstreamcli passes the tree (metainfo, entry and icons together)" appstreamcli validate-tree --no-net "$root"
groff -man -Tutf8 -ww -z "$root/usr/share/man/man6/vessaryn.6" >"$work/groff.txt" 2>&1
check "the manual page renders without warnings" test ! -s "$work/groff.txt"
cat "$work/groff.txt"

# Every icon is as large as its folder says: PNG's width and height are bytes 16 to 23.
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/$app.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
  check "the $folder icon is $folder pixels" same "$size" "$folder"
done
check "the scalable icon is an SVG drawing" grep -q '<svg xmlns="http://www.w3.org/2000/svg"' \
  "$root/usr/share/icons/hicolor/scalable/apps/$app.svg"

# The screenshots the metainfo lists are the committed ones (published at the maker's address), at their sizes.
grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*</image>' "$metainfo" >"$work/shots.txt"
check "the metainfo lists screenshots" test -s "$work/shots.txt"
while read -r line; do
  name=$(printf '%s' "$line" | sed 's|.*/screenshots/\([a-z]*\.png\)</image>|\1|')
  listed=$(printf '%s' "$line" | sed 's|.*width="\([0-9]*\)" height="\([0-9]*\)".*|\1x\2|')
  shot=$source/linux/screenshots/$name
  size=$(od -An -tu1 -j16 -N8 "$shot" 2>/dev/null | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
  check "the screenshot $name is committed at its listed size" same "$size" "$listed"
done <"$work/shots.txt"

# One application id: the entry's file, its icon and window class, the metainfo's id and launchable.
key() { sed -n "s/^$1=//p" "$entry"; }
check "the entry's icon is the application id" same "$(key Icon)" "$app"
check "the entry's window class is the application id" same "$(key StartupWMClass)" "$app"
check "the entry starts the installed program" same "$(key Exec)" "vessaryn"
check "the metainfo's id is the application id" grep -qx "  <id>$app</id>" "$metainfo"
check "the metainfo launches the entry" grep -qF "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo"
check "the metainfo names the program" grep -qF "<binary>vessaryn</binary>" "$metainfo"

# One version: the page package's, in the program, the page, the metainfo, the manual page and the Debian changelog.
version=$(sed -n 's/^  "version": "\(.*\)",$/\1/p' "$source/page/package.json")
debian_version=$(printf '%s' "$version" | sed -E 's/^([0-9]+\.[0-9]+\.[0-9]+)-/\1~/')
check "the installed program prints the version" same "$("$root/usr/bin/vessaryn" --version)" "Vessaryn $version"
check "the page carries the same version" \
  grep -qxF "export const gameVersion = \"$version\";" "$source/page/src/state/version.ts"
check "the metainfo's newest release is this version" \
  same "$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)" "$debian_version"
check "the manual page is this version's" grep -qF "\"Vessaryn $version\"" "$root/usr/share/man/man6/vessaryn.6"
check "the Debian changelog's newest entry is this version" \
  same "$(head -n1 "$source/debian/changelog" | sed -n 's/^vessaryn (\([^)]*\)).*/\1/p')" "$debian_version"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
